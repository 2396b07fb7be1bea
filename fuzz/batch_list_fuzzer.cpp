// Feeds any bytes to the batch list reader as the text of a list file, then sets each row's
// values on a design as a batch does (checked_batch_list.h).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "checked_batch_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::string fault = brontel::fuzz::batchListFault(bytes);
    if (fault.empty()) return 0;
    std::fprintf(stderr, "batch list reader: %s\n", fault.c_str());
    std::abort();
}
