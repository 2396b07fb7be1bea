/*
 * Rewrites text for a terminal by decoding it one UTF-8 character at a time: control characters
 * become escapes, a byte that starts no valid character becomes a hex escape and decoding resumes
 * at the next byte, and all else is copied byte for byte.
 */
#include "cli/terminal_text.h"

#include <cstdio>

#include "cli/utf8_text.h"

namespace brontel {
namespace {

std::string escape(const char* format, unsigned value) {
    char text[16];  // room for any unsigned in the widest format used here
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string shown(char32_t c) {
    switch (c) {
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            break;
    }
    // Only C1 characters reach the four-digit form, since isControl admits nothing above 0x9F.
    if (c < 0x20 || c == 0x7F) return escape("\\x%02x", static_cast<unsigned>(c));
    return escape("\\u%04x", static_cast<unsigned>(c));
}

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

}  // namespace

std::string terminalText(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const auto point = firstUtf8Character(text);
        if (!point) {
            // One byte at a time, so a cut-off sequence such as E2 82 escapes its lead byte, then
            // retries from 82, which as a lone continuation byte is escaped too.
            result += escape("\\x%02X", static_cast<unsigned char>(text.front()));
            text.remove_prefix(1);
            continue;
        }
        if (isControl(point->value)) {
            result += shown(point->value);
        } else {
            result += text.substr(0, point->length);
        }
        text.remove_prefix(point->length);
    }
    return result;
}

}  // namespace brontel
