/*
 * Reads values in place from a text that checkJsonText has accepted. A JsonValue is only the text
 * and an offset, and every accessor rescans from that offset. endOfValue finds where a value ends
 * by counting brackets and jumping over strings with endOfJsonString, which lets forEachMember and
 * forEachElement step from value to value without building anything. Strings are decoded only on
 * request, with escapes resolved to UTF-8 by decodeJsonString. No grammar is checked here: the
 * code relies on the checker's acceptance.
 */
#include "design/json_value.h"

#include <charconv>
#include <cstring>

namespace brontel {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Stops at the end of the text, so it returns text.size() when only spaces remain.
std::size_t skipSpace(std::string_view text, std::size_t at) {
    while (at < text.size() && isSpace(text[at])) ++at;
    return at;
}

// The offset just past the value at `at`; strings inside containers are jumped whole, so
// brackets inside them never count.
std::size_t endOfValue(std::string_view text, std::size_t at) {
    const char first = text[at];
    if (first == '"') return endOfJsonString(text, at);
    // Scalars (numbers, true, false, null) end at the first space, comma or closing bracket; for
    // example, "12.5," at 0 gives 4.
    if (first != '{' && first != '[') {
        while (at < text.size() && !isSpace(text[at]) && text[at] != ',' && text[at] != '}' &&
               text[at] != ']')
            ++at;
        return at;
    }
    // Both bracket kinds share one count because accepted text nests them properly. The value's
    // first bracket raises depth to 1, and the bracket that brings it back to 0 is the value's own
    // close.
    std::size_t depth = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '"') {
            at = endOfJsonString(text, at);
            continue;
        }
        if (c == '{' || c == '[') ++depth;
        if ((c == '}' || c == ']') && --depth == 0) return at + 1;
        ++at;
    }
    return at;
}

unsigned hexValue(std::string_view digits) {
    unsigned value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return value;
}

// Encodes a code point as one to four UTF-8 bytes by its range. For example, U+00E9 is below
// 0x800, so it takes two bytes: 0xC0|3 = 0xC3 and 0x80|0x29 = 0xA9.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char simpleEscape(char c) {
    switch (c) {
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        default:
            return c;  // '"', '\\' and '/' stand for themselves
    }
}

// Resolves the escape at `at` (its backslash) into `out`; returns the offset past it. A
// surrogate pair is one character; the checker has refused lone halves.
std::size_t appendEscape(std::string_view literal, std::size_t at, std::string& out) {
    if (literal[at + 1] != 'u') {
        out += simpleEscape(literal[at + 1]);
        return at + 2;
    }
    char32_t c = hexValue(literal.substr(at + 2, 4));
    at += 6;
    if (c >= 0xD800 && c < 0xDC00 && at + 6 <= literal.size() && literal[at] == '\\') {
        const char32_t low = hexValue(literal.substr(at + 2, 4));
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        at += 6;
    }
    appendUtf8(out, c);
    return at;
}

}  // namespace

// Jumps from quote to quote with memchr instead of walking every character. A quote closes the
// string only when an even number of backslashes stand right before it, because each pair is one
// escaped backslash. In "a\\" the last quote has two before it and closes the string.
std::size_t endOfJsonString(std::string_view text, std::size_t offset) {
    std::size_t at = offset + 1;
    while (at < text.size()) {
        const void* found = std::memchr(text.data() + at, '"', text.size() - at);
        // An unclosed string runs to the end of the text.
        if (found == nullptr) return text.size();
        const auto quote = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
        std::size_t backslashes = 0;
        while (text[quote - 1 - backslashes] == '\\') ++backslashes;
        if (backslashes % 2 == 0) return quote + 1;
        at = quote + 1;
    }
    return text.size();
}

std::string decodeJsonString(std::string_view literal) {
    const std::string_view inner = literal.substr(1, literal.size() - 2);
    std::string out;
    out.reserve(inner.size());
    std::size_t at = 0;
    while (at < inner.size()) {
        const std::size_t escape = inner.find('\\', at);
        // When no backslash remains, escape is npos, so the length exceeds what is left and substr
        // takes the rest of the literal.
        out.append(inner.substr(at, escape - at));
        if (escape == std::string_view::npos) break;
        at = appendEscape(inner, escape, out);
    }
    return out;
}

JsonValue::Kind JsonValue::kind() const {
    // In accepted text the first character alone settles the kind. Anything not matched here, a
    // digit or '-', is a number.
    switch (text_[at_]) {
        case '{':
            return Kind::Object;
        case '[':
            return Kind::Array;
        case '"':
            return Kind::String;
        case 't':
        case 'f':
            return Kind::Boolean;
        case 'n':
            return Kind::Null;
        default:
            return Kind::Number;
    }
}

std::string_view JsonValue::source() const {
    // For a container this rescans up to its closing bracket, so the cost grows with the value's
    // size.
    return text_.substr(at_, endOfValue(text_, at_) - at_);
}

bool JsonValue::boolean() const {
    return text_[at_] == 't';
}

// The checker has refused numbers beyond the range of double; one too small to tell from 0
// is 0.
double JsonValue::number() const {
    const std::string_view digits = source();
    double value = 0;
    // from_chars reads the digits the same way whatever the locale, unlike strtod.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

std::string JsonValue::string() const {
    return decodeJsonString(source());
}

std::optional<std::string_view> JsonValue::plainString() const {
    const std::string_view literal = source();
    const std::string_view inner = literal.substr(1, literal.size() - 2);
    // A backslash means decoding would change the bytes, so a view into the text could not stand
    // for the string.
    if (inner.find('\\') != std::string_view::npos) return std::nullopt;
    return inner;
}

void JsonValue::forEachMember(
    const std::function<void(const std::string&, JsonValue)>& visit) const {
    // Starts just past the '{'. In an empty object the next character is '}' rather than '"', so
    // the loop never runs.
    std::size_t at = skipSpace(text_, at_ + 1);
    while (at < text_.size() && text_[at] == '"') {
        const std::size_t keyEnd = endOfJsonString(text_, at);
        const std::string key = decodeJsonString(text_.substr(at, keyEnd - at));
        // Skips the spaces after the key, then the ':', then the spaces before the value.
        const JsonValue value(text_, skipSpace(text_, skipSpace(text_, keyEnd) + 1));
        visit(key, value);
        at = skipSpace(text_, endOfValue(text_, value.at_));
        // After each value comes either ',' or the closing bracket; anything other than a comma
        // ends the walk.
        if (text_[at] != ',') break;
        at = skipSpace(text_, at + 1);
    }
}

void JsonValue::forEachElement(const std::function<void(JsonValue)>& visit) const {
    std::size_t at = skipSpace(text_, at_ + 1);
    // An empty array stops at once on its ']'.
    while (at < text_.size() && text_[at] != ']') {
        const JsonValue value(text_, at);
        visit(value);
        at = skipSpace(text_, endOfValue(text_, at));
        if (text_[at] != ',') break;
        at = skipSpace(text_, at + 1);
    }
}

JsonValue jsonRoot(std::string_view text) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // The mark is skipped just as checkJsonText skips it, so offsets here match those the checker
    // reports.
    const std::size_t start = text.starts_with(byteOrderMark) ? byteOrderMark.size() : 0;
    return {text, skipSpace(text, start)};
}

const char* kindName(JsonValue::Kind kind) {
    switch (kind) {
        case JsonValue::Kind::Null:
            return "null";
        case JsonValue::Kind::Boolean:
            return "a boolean";
        case JsonValue::Kind::Number:
            return "a number";
        case JsonValue::Kind::String:
            return "a string";
        case JsonValue::Kind::Array:
            return "an array";
        case JsonValue::Kind::Object:
            return "an object";
    }
    // Reached only for a value outside the enumerators.
    return "nothing";
}

}  // namespace brontel
