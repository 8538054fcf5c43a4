#include "pool_sim/json.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace vl::sim {
namespace {

using nlohmann::json;

// Builds a JsonValue from nlohmann's SAX events, keeping members in the order written (and
// every one of a repeated name, so that find() sees the first) and numbers as written. Refuses
// nesting deeper than MAX_JSON_DEPTH.
class Builder {
  public:
    bool null() { return place(JsonValue{}); }
    bool boolean(bool value) {
        JsonValue v;
        v.kind = JsonValue::Kind::boolean;
        v.boolean = value;
        return place(std::move(v));
    }
    bool number_integer(json::number_integer_t value) { return number(std::to_string(value)); }
    bool number_unsigned(json::number_unsigned_t value) { return number(std::to_string(value)); }
    bool number_float(json::number_float_t /*value*/, const json::string_t& text) {
        return number(text);
    }
    bool string(json::string_t& text) {
        JsonValue v;
        v.kind = JsonValue::Kind::string;
        v.text = std::move(text);
        return place(std::move(v));
    }
    bool binary(json::binary_t& /*bytes*/) { return false; }  // never in JSON text
    bool start_object(std::size_t /*elements*/) { return open(JsonValue::Kind::object); }
    bool key(json::string_t& name) {
        key_ = std::move(name);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t /*elements*/) { return open(JsonValue::Kind::array); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/) {
        return false;
    }

    std::optional<JsonValue> take() {
        if (!complete_) return std::nullopt;
        return std::move(root_);
    }

  private:
    bool number(std::string text) {
        JsonValue v;
        v.kind = JsonValue::Kind::number;
        v.text = std::move(text);
        return place(std::move(v));
    }

    // Puts a value where the document is: the root, the next item or the member of the key.
    JsonValue* put(JsonValue value) {
        if (open_.empty()) {
            root_ = std::move(value);
            complete_ = true;
            return &root_;
        }
        JsonValue& parent = *open_.back();
        if (parent.kind == JsonValue::Kind::object) {
            parent.members.emplace_back(std::move(key_), std::move(value));
            return &parent.members.back().second;
        }
        parent.items.push_back(std::move(value));
        return &parent.items.back();
    }
    bool place(JsonValue value) {
        put(std::move(value));
        return true;
    }
    bool open(JsonValue::Kind kind) {
        if (open_.size() >= static_cast<std::size_t>(MAX_JSON_DEPTH)) return false;
        JsonValue v;
        v.kind = kind;
        // Only the innermost open container grows, so the pointers to the open ones stay good.
        JsonValue* container = put(std::move(v));
        complete_ = false;
        open_.push_back(container);
        return true;
    }
    bool close() {
        open_.pop_back();
        complete_ = open_.empty();
        return true;
    }

    JsonValue root_;
    bool complete_ = false;
    std::vector<JsonValue*> open_;
    std::string key_;
};

}  // namespace

const JsonValue* JsonValue::find(std::string_view key) const noexcept {
    if (kind != Kind::object) return nullptr;
    for (const auto& [name, value] : members) {
        if (name == key) return &value;
    }
    return nullptr;
}

std::optional<std::string> JsonValue::string_member(std::string_view key) const {
    const JsonValue* value = find(key);
    if (value == nullptr || !value->is(Kind::string)) return std::nullopt;
    return value->text;
}

std::optional<std::uint64_t> JsonValue::as_u64() const noexcept {
    if (kind != Kind::number || text.empty() || text[0] == '-') return std::nullopt;
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<JsonValue> parse_json(std::string_view text) {
    // nlohmann's reader is strict JSON: it refuses ill-formed UTF-8, lone surrogates, control
    // characters in strings and anything after the one document (white space aside).
    Builder builder;
    if (!json::sax_parse(text.begin(), text.end(), &builder)) return std::nullopt;
    return builder.take();
}

std::string json_quote(std::string_view text) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            out += "\\u00";
            out += HEX[c >> 4];
            out += HEX[c & 0xF];
        } else {
            out += ch;
        }
    }
    out += '"';
    return out;
}

}  // namespace vl::sim
