#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace vl {

// What kind of failure an Error is, for the callers that act on it; the message says the rest.
enum class ErrorKind : std::uint8_t {
    other,
    gone,       // what the operation worked on is gone for good: it completes nothing more
    timed_out,  // the work was not done by its deadline, and may still be going on
};

// Why an operation failed, in words fit for the console, and its kind. Error{message} is of
// kind other.
struct Error {
    Error() = default;
    Error(std::string text) : message(std::move(text)) {}  // NOLINT(google-explicit-constructor)
    Error(ErrorKind of, std::string text) : kind(of), message(std::move(text)) {}

    ErrorKind kind = ErrorKind::other;
    std::string message;
};

// The outcome of an operation that can fail: a value or an Error. Errors travel as values
// between modules; nothing throws across them.
template <class T>
class Result {
  public:
    Result(T value) : state_(std::move(value)) {}      // NOLINT(google-explicit-constructor)
    Result(Error error) : state_(std::move(error)) {}  // NOLINT(google-explicit-constructor)

    bool ok() const noexcept { return state_.index() == 0; }
    explicit operator bool() const noexcept { return ok(); }

    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    const Error& error() const { return std::get<1>(state_); }

  private:
    std::variant<T, Error> state_;
};

// Success without a value, or an Error.
template <>
class Result<void> {
  public:
    Result() = default;
    Result(Error error) : error_(std::move(error)), failed_(true) {}  // NOLINT

    bool ok() const noexcept { return !failed_; }
    explicit operator bool() const noexcept { return ok(); }
    const Error& error() const { return error_; }

  private:
    Error error_;
    bool failed_ = false;
};

}  // namespace vl
