/*
 * Hashes each name twice with qHashBits under two fixed seeds. It keeps 96 bits: the low and high
 * 32 bits of the first hash and the low 32 bits of the second. repeated() sorts the digests so
 * equal ones sit side by side, then reports each run longer than one.
 */
#include "cli/name_digests.h"

#include <QHashFunctions>
#include <algorithm>

namespace brontel {

NameDigest nameDigest(std::string_view name) {
    constexpr std::size_t kSeeds[] = {0x243F6A8885A308D3u, 0x13198A2E03707344u};
    const std::size_t first = qHashBits(name.data(), name.size(), kSeeds[0]);
    const std::size_t second = qHashBits(name.data(), name.size(), kSeeds[1]);
    return {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(first >> 32),
            static_cast<std::uint32_t>(second)};
}

std::vector<NameDigest> NameDigests::repeated() && {
    std::sort(digests_.begin(), digests_.end());
    std::vector<NameDigest> result;
    for (auto it = digests_.begin(); it != digests_.end();) {
        const auto next =
            std::find_if(it, digests_.end(), [&](const NameDigest& d) { return d != *it; });
        if (next - it > 1) result.push_back(*it);
        it = next;
    }
    digests_ = {};
    return result;
}

}  // namespace brontel
