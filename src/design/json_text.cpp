#include "design/json_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <deque>
#include <system_error>
#include <vector>

#include "design/json_value.h"

namespace brontel {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHex(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Whether none of the eight bytes ends the plain run of a string: a quote, a backslash, a
// control character or the start of a multi-byte character. Checked a word at a time, since
// a design's pictures are strings of many megabytes.
bool plainWord(const char* at) {
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t highs = 0x8080808080808080;
    std::uint64_t word = 0;
    std::memcpy(&word, at, sizeof word);
    const auto hasZeroByte = [](std::uint64_t v) { return ((v - ones) & ~v & highs) != 0; };
    const bool belowSpace = ((word - ones * 0x20) & ~word & highs) != 0;
    return (word & highs) == 0 && !belowSpace && !hasZeroByte(word ^ (ones * '"')) &&
           !hasZeroByte(word ^ (ones * '\\'));
}

// The length of the UTF-8 character at the start of `rest` (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF), or 0 when it is none.
std::size_t utf8Length(std::string_view rest) {
    const auto byte = [&](std::size_t i) {
        return i < rest.size() ? static_cast<unsigned char>(rest[i]) : 0u;
    };
    const auto continuation = [&](std::size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
        return byte(i) >= low && byte(i) <= high;
    };
    const unsigned lead = byte(0);
    if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned high = lead == 0xED ? 0x9F : 0xBF;
        return continuation(1, low, high) && continuation(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
        return continuation(1, low, high) && continuation(2) && continuation(3) ? 4 : 0;
    }
    return 0;
}

// Whether a number beyond the range of double is one too close to 0 to tell from it, which
// reads as 0, rather than one too large, which no reader can hold: its first significant digit
// stands after the decimal point once the exponent is applied.
bool tooSmallToTell(std::string_view number) {
    const std::size_t e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        const std::string_view digits = number.substr(e + (number[e + 1] == '+' ? 2 : 1));
        if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec !=
            std::errc{})
            exponent = digits.front() == '-' ? -1'000'000'000 : 1'000'000'000;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return true;
    const long long place = first < point ? static_cast<long long>(point - first) - 1
                                          : -static_cast<long long>(first - point);
    return place + exponent < 0;
}

struct Key {
    std::string_view name;
    std::size_t offset;
};

// One open array or object; an object keeps its keys to find one given twice.
struct Scope {
    bool object = false;
    std::vector<Key> keys;
};

class Checker {
public:
    explicit Checker(std::string_view text) : text_(text) {
        if (text_.substr(0, kByteOrderMark.size()) == kByteOrderMark) at_ = kByteOrderMark.size();
    }

    std::optional<JsonProblem> run() {
        bool valueNext = true;
        while (!broken_) {
            skipSpace();
            if (valueNext) {
                valueNext = beginValue();
            } else if (scopes_.empty()) {
                if (at_ < text_.size()) fail(at_, "text after the value");
                break;
            } else {
                valueNext = afterValue();
            }
        }
        return broken_ ? broken_ : strict_;
    }

private:
    bool atEnd() const { return at_ >= text_.size(); }
    void skipSpace() {
        while (!atEnd() && isSpace(text_[at_])) ++at_;
    }
    void fail(std::size_t offset, std::string what) {
        if (!broken_) broken_ = JsonProblem{offset, std::move(what)};
    }
    // A rule beyond the grammar: the earliest in the text is the one reported.
    void breakRule(std::size_t offset, std::string what) {
        if (!strict_ || offset < strict_->offset) strict_ = JsonProblem{offset, std::move(what)};
    }

    // Reads a value, or opens its container; true when a value must follow (the first member
    // or element of a container just opened).
    bool beginValue() {
        if (atEnd()) {
            fail(at_, "unexpected end of text, expected a value");
            return false;
        }
        const char c = text_[at_];
        if (c == '{' || c == '[') return open(c == '{');
        if (c == '"') {
            string();
        } else if (c == '-' || isDigit(c)) {
            number();
        } else if (!literal("true") && !literal("false") && !literal("null")) {
            fail(at_, "expected a value");
        }
        return false;
    }

    bool open(bool object) {
        if (scopes_.size() == kMaxJsonDepth) {
            fail(at_, "nested more than " + std::to_string(kMaxJsonDepth) + " deep");
            return false;
        }
        scopes_.push_back({object, {}});
        ++at_;
        skipSpace();
        if (!atEnd() && text_[at_] == (object ? '}' : ']')) {
            close();
            return false;
        }
        if (object) key();
        return true;
    }

    void close() {
        Scope& scope = scopes_.back();
        if (scope.object) findRepeatedKey(scope.keys);
        scopes_.pop_back();
        ++at_;
    }

    // After a member or element: a separator and the next one, or the end of its container.
    bool afterValue() {
        const bool object = scopes_.back().object;
        if (atEnd()) {
            fail(at_, object ? "unterminated object" : "unterminated array");
            return false;
        }
        if (text_[at_] == ',') {
            ++at_;
            if (object) {
                skipSpace();
                key();
            }
            return true;
        }
        if (text_[at_] == (object ? '}' : ']')) {
            close();
            return false;
        }
        fail(at_, object ? "expected \",\" or \"}\"" : "expected \",\" or \"]\"");
        return false;
    }

    void key() {
        if (atEnd()) {
            fail(at_, "unterminated object");
            return;
        }
        if (text_[at_] != '"') {
            fail(at_, "expected a key in quotes");
            return;
        }
        const std::size_t start = at_;
        const bool escaped = string();
        if (broken_) return;
        const std::string_view literal = text_.substr(start, at_ - start);
        std::string_view name = literal.substr(1, literal.size() - 2);
        if (escaped) name = decodedKeys_.emplace_back(decodeJsonString(literal));
        scopes_.back().keys.push_back({name, start});
        skipSpace();
        if (atEnd() || text_[at_] != ':') {
            fail(at_, "expected \":\" after the key");
            return;
        }
        ++at_;
    }

    // The later of two equal keys is the repeat; of several pairs, the earliest repeat.
    void findRepeatedKey(std::vector<Key>& keys) {
        std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
            return a.name != b.name ? a.name < b.name : a.offset < b.offset;
        });
        for (std::size_t i = 1; i < keys.size(); ++i) {
            const bool repeat =
                keys[i].name == keys[i - 1].name && (i < 2 || keys[i - 2].name != keys[i].name);
            if (repeat) {
                breakRule(keys[i].offset, "duplicate key \"" + std::string(keys[i].name) + "\"");
            }
        }
    }

    // Reads a string literal; true when it holds an escape.
    bool string() {
        const std::size_t start = at_++;
        bool escaped = false;
        while (!broken_) {
            while (at_ + 8 <= text_.size() && plainWord(text_.data() + at_)) at_ += 8;
            if (atEnd()) {
                fail(start, "unterminated string");
                break;
            }
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') {
                ++at_;
                break;
            }
            if (c == '\\') {
                escaped = true;
                escape();
            } else if (c < 0x20) {
                breakRule(at_++, "control character in a string");
            } else if (c < 0x80) {
                ++at_;
            } else if (const std::size_t length = utf8Length(text_.substr(at_)); length != 0) {
                at_ += length;
            } else {
                fail(at_, "not UTF-8 text");
            }
        }
        return escaped;
    }

    void escape() {
        const std::size_t start = at_;
        const char kind = at_ + 1 < text_.size() ? text_[at_ + 1] : '\0';
        if (std::string_view("\"\\/bfnrt").find(kind) != std::string_view::npos && kind != 0) {
            at_ += 2;
            return;
        }
        const auto unit = hexUnit(at_);
        if (!unit) {
            fail(start, "bad escape sequence");
            return;
        }
        at_ += 6;
        const bool high = *unit >= 0xD800 && *unit < 0xDC00;
        const bool low = *unit >= 0xDC00 && *unit < 0xE000;
        const auto next = high ? hexUnit(at_) : std::nullopt;
        if (high && next && *next >= 0xDC00 && *next < 0xE000) {
            at_ += 6;
        } else if (high || low) {
            breakRule(start, "a lone surrogate escape is not a character");
        }
    }

    // The code unit of a "\\uXXXX" escape at `at`.
    std::optional<unsigned> hexUnit(std::size_t at) const {
        if (at + 6 > text_.size() || text_[at] != '\\' || text_[at + 1] != 'u') return std::nullopt;
        const std::string_view digits = text_.substr(at + 2, 4);
        if (!std::all_of(digits.begin(), digits.end(), isHex)) return std::nullopt;
        unsigned unit = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16);
        return unit;
    }

    void number() {
        const std::size_t start = at_;
        if (text_[at_] == '-') ++at_;
        if (atEnd() || !isDigit(text_[at_])) return fail(start, "bad number");
        if (text_[at_] == '0') {
            ++at_;
        } else {
            digits();
        }
        if (!atEnd() && text_[at_] == '.') {
            ++at_;
            if (!digits()) return fail(start, "bad number");
        }
        if (!atEnd() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (!atEnd() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
            if (!digits()) return fail(start, "bad number");
        }
        double value = 0;
        const std::string_view number = text_.substr(start, at_ - start);
        const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
        if (result.ec == std::errc::result_out_of_range && !tooSmallToTell(number)) {
            fail(start, "number out of range");
        }
    }

    bool digits() {
        const std::size_t start = at_;
        while (!atEnd() && isDigit(text_[at_])) ++at_;
        return at_ > start;
    }

    bool literal(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::vector<Scope> scopes_;
    std::deque<std::string> decodedKeys_;  // keys written with escapes, resolved
    std::optional<JsonProblem> broken_;
    std::optional<JsonProblem> strict_;
};

}  // namespace

std::optional<JsonProblem> checkJsonText(std::string_view text) {
    return Checker(text).run();
}

std::string textPosition(std::string_view text, std::size_t offset) {
    const std::size_t end = std::min(offset, text.size());
    int line = 1;
    int column = 1;
    for (std::size_t i = 0; i < end; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if ((byte & 0xC0) != 0x80) {  // UTF-8 continuation bytes extend a character
            ++column;
        }
    }
    return std::to_string(line) + ":" + std::to_string(column);
}

}  // namespace brontel
