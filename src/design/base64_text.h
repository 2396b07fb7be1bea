#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "model/bytes.h"

namespace brontel {

// The number of bytes base64 text stands for: standard alphabet, groups of four, the last
// group of two or three characters with or without its "=" padding. None for other text.
std::optional<std::size_t> base64Size(std::string_view text);

// The bytes the text stands for; call only with text base64Size accepts. Decoded straight
// into the result, so a large picture is never held twice.
Bytes decodeBase64(std::string_view text);

}  // namespace brontel
