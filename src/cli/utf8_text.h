#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace brontel {

// One character of UTF-8 text and the bytes it takes.
struct Utf8Character {
    char32_t value;
    std::size_t length;
};

// The character that `text` starts with, or nothing when its first bytes are not UTF-8
// (overlong forms and surrogates included).
std::optional<Utf8Character> firstUtf8Character(std::string_view text);

// The offset of the first byte of `text` that is not part of UTF-8 text; nothing when all is.
std::optional<std::size_t> firstNonUtf8Byte(std::string_view text);

}  // namespace brontel
