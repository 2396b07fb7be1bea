#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace brontel {

// A row's name by a 96-bit digest of its bytes: two different names of a list share one with
// a chance below one in ten thousand billion, however long the list.
using NameDigest = std::array<std::uint32_t, 3>;

NameDigest nameDigest(std::string_view name);

// The digests of a list's names, 12 bytes a row however long the names, from which the names
// given twice are found.
class NameDigests {
public:
    // `rows`: how many names will come at most, so the digests take no more room than they need.
    explicit NameDigests(std::size_t rows) { digests_.reserve(rows); }

    void add(std::string_view name) { digests_.push_back(nameDigest(name)); }

    // The digests added more than once, sorted, each once; the others are let go.
    std::vector<NameDigest> repeated() &&;

private:
    std::vector<NameDigest> digests_;
};

}  // namespace brontel
