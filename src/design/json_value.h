#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brontel {

// One value inside a text that checkJsonText accepted, read where it stands: nothing is
// copied until a string is asked for, so a design's large pictures are decoded straight from
// the file's bytes and a value that is not needed costs only a scan past it.
class JsonValue {
public:
    enum class Kind { Null, Boolean, Number, String, Array, Object };

    JsonValue(std::string_view text, std::size_t offset) : text_(text), at_(offset) {}

    Kind kind() const;
    std::size_t offset() const { return at_; }
    // The value's own text, from its first character to its last.
    std::string_view source() const;

    bool boolean() const;
    double number() const;
    std::string string() const;
    // The characters between the quotes when they hold no escape, as they stand in the text.
    std::optional<std::string_view> plainString() const;

    // Calls `visit` with each member's key and value, or each element, in text order.
    void forEachMember(const std::function<void(const std::string&, JsonValue)>& visit) const;
    void forEachElement(const std::function<void(JsonValue)>& visit) const;

private:
    std::string_view text_;
    std::size_t at_;
};

// The value a text that checkJsonText accepted holds, past its byte order mark and spaces.
JsonValue jsonRoot(std::string_view text);

// How messages name a kind: "null", "a boolean", "a number", "a string", "an array", "an object".
const char* kindName(JsonValue::Kind kind);

// The text of a string literal, quotes included, with its escapes resolved to UTF-8.
std::string decodeJsonString(std::string_view literal);

// The offset just past the string literal that starts at `offset`.
std::size_t endOfJsonString(std::string_view text, std::size_t offset);

}  // namespace brontel
