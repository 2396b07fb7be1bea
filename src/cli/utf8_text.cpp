/*
 * Decodes UTF-8 strictly, one character at a time, and scans text for the offset where decoding
 * first fails.
 */
#include "cli/utf8_text.h"

namespace brontel {

std::optional<Utf8Character> firstUtf8Character(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return Utf8Character{lead, 1};
    // A continuation byte (0x80 to 0xBF) in lead position gets length 0 and is refused.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || text.size() < length) return std::nullopt;
    // Keeps the lead byte's payload bits: the mask is 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes.
    // Example: C3 A9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    char32_t value = lead & (0x3F >> (length - 1));
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
        value = (value << 6) | (byte(i) & 0x3F);
    }
    // Smallest value each length may encode, indexed by length, so the overlong C0 80 (value 0,
    // below 0x80) is refused.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kLeast[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return Utf8Character{value, length};
}

std::optional<std::size_t> firstNonUtf8Byte(std::string_view text) {
    std::size_t offset = 0;
    while (offset < text.size()) {
        // Plain ASCII is most of a list: skipped a byte at a time without decoding.
        if (static_cast<unsigned char>(text[offset]) < 0x80) {
            ++offset;
            continue;
        }
        const auto character = firstUtf8Character(text.substr(offset));
        if (!character) return offset;
        offset += character->length;
    }
    return std::nullopt;
}

}  // namespace brontel
