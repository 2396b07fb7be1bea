/*
 * Formats byte counts as whole mebibytes for messages, dropping any remainder.
 */
#include "design/design_format.h"

namespace brontel {

std::string mebibytesText(std::size_t bytes) {
    return std::to_string(bytes >> 20) + " MiB";
}

}  // namespace brontel
