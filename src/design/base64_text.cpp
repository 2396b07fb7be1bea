/*
 * Validates and decodes standard base64 text. base64Size checks the text and counts its bytes.
 * decodeBase64 relies on that check having passed, because it dereferences both the unpadded body
 * and the size without testing them. Both share a compile-time table that maps each byte to its
 * six-bit value, or to 64 for any character outside the alphabet.
 */
#include "design/base64_text.h"

#include <array>

namespace brontel {
namespace {

constexpr unsigned kNotBase64 = 64;

constexpr std::array<unsigned char, 256> decodingTable() {
    std::array<unsigned char, 256> table{};
    table.fill(kNotBase64);
    constexpr std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < alphabet.size(); ++i) {
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<unsigned char>(i);
    }
    return table;
}

constexpr std::array<unsigned char, 256> kDecoding = decodingTable();

unsigned sextet(char c) {
    return kDecoding[static_cast<unsigned char>(c)];
}

// The text without its padding, when the padding is where it may be.
std::optional<std::string_view> unpadded(std::string_view text) {
    std::size_t padding = 0;
    // At most two '=' are stripped; a third stays in the body and then fails the alphabet check.
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    // Padding is allowed only on a whole number of groups: "QQ==" gives "QQ", while "QQ=" is
    // refused.
    if (padding > 0 && text.size() % 4 != 0) return std::nullopt;
    return text.substr(0, text.size() - padding);
}

}  // namespace

std::optional<std::size_t> base64Size(std::string_view text) {
    const auto body = unpadded(text);
    // A leftover of one character carries only six bits, which is too few for a byte.
    if (!body || body->size() % 4 == 1) return std::nullopt;
    for (const char c : *body) {
        if (sextet(c) == kNotBase64) return std::nullopt;
    }
    // Each group of four gives three bytes, and a leftover of two or three characters gives one or
    // two: 6 characters give 3 + 1 = 4 bytes.
    return body->size() / 4 * 3 + (body->size() % 4 == 0 ? 0 : body->size() % 4 - 1);
}

Bytes decodeBase64(std::string_view text) {
    const std::string_view body = *unpadded(text);
    Bytes bytes;
    bytes.reserve(*base64Size(text));
    unsigned bits = 0;
    int held = 0;
    for (const char c : body) {
        // Bits gather six at a time. Once eight or more are held, the top eight leave as a byte
        // and are masked off, so at most 13 bits are ever held.
        bits = (bits << 6) | sextet(c);
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> held));
            bits &= (1u << held) - 1;
        }
    }
    return bytes;
}

}  // namespace brontel
