#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brontel {

// Deepest nesting of arrays and objects a checked text may have. A design needs four levels;
// the bound keeps the checker's memory in proportion to the text.
inline constexpr std::size_t kMaxJsonDepth = 512;

// Where a text breaks a rule, and which.
struct JsonProblem {
    std::size_t offset;  // byte offset of the offending character, string or key
    std::string what;
};

// Checks that `text` is one JSON value (RFC 8259; a leading UTF-8 byte order mark is skipped)
// and keeps the rules strict readers keep beyond the grammar: strings are UTF-8 naming whole
// characters (no lone surrogate escape), hold no raw control character, no key repeats within
// one object, and nesting stays within kMaxJsonDepth. A break of the grammar is reported where
// it happens, before any other rule; otherwise the earliest broken rule in the text. Holds
// only the keys of the objects open at a time, never a copy of the text.
std::optional<JsonProblem> checkJsonText(std::string_view text);

// Line and column, both from 1, of a byte offset, as "line:column"; columns count characters,
// as editors show them.
std::string textPosition(std::string_view text, std::size_t offset);

}  // namespace brontel
