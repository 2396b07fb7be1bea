#pragma once

#include <string>
#include <string_view>

namespace brontel {

// `text` as it may go to a terminal: control characters (C0, DEL and C1) written as escapes
// ("\n", "\x1b", "\u0085") and bytes that are not UTF-8 as "\xFF", so that a name from a
// list can neither send escape sequences nor break a message in two. Other text is kept.
std::string terminalText(std::string_view text);

}  // namespace brontel
