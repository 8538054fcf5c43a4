// A small blocking HTTP/1.1 client over loopback for the status endpoint's tests, and the
// probes a hostile client uses.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace vl::test {

struct HttpReply {
    int status = 0;
    std::string head;  // status line and headers
    std::string body;
};

// A TCP connection to 127.0.0.1:port, from the loopback address `source` (another client
// address: 127.0.0.2) or from 127.0.0.1 when it is null; -1 when it cannot be made.
int connect_loopback(std::uint16_t port, const char* source = nullptr);

// Sends the request text whole and reads until the server closes; nullopt on a connection
// failure or when no complete reply came within the time-out.
std::optional<HttpReply> http_exchange(std::uint16_t port, const std::string& request,
                                       std::chrono::milliseconds timeout = std::chrono::seconds(5),
                                       const char* source = nullptr);

// GET (or another method) of a path with "Connection: close".
std::optional<HttpReply> http_request(std::uint16_t port, const std::string& method,
                                      const std::string& path,
                                      std::chrono::milliseconds timeout = std::chrono::seconds(5),
                                      const char* source = nullptr);

// A socket listening on 127.0.0.1:port (never accepting); -1 when the port is taken.
int listen_loopback(std::uint16_t port);

// A port on 127.0.0.1 that was free a moment ago.
std::uint16_t free_loopback_port();

// Open descriptors of a process, from /proc.
std::size_t open_descriptors(int pid);

}  // namespace vl::test
