#pragma once

#include "protocol/encoding/ByteStream.h"

#include <algorithm>
#include <vector>

namespace qv::fuzz {

/// Reads a fuzzer's input as datagrams that each follow their length byte. Each is a copy of its own, so that reading
/// past its end is seen.
inline std::vector<Bytes> SplitDatagrams(ByteSpan input) {
    std::vector<Bytes> datagrams;
    while (!input.empty()) {
        const ByteSpan datagram = input.subspan(1, std::min<size_t>(input[0], input.size() - 1));
        datagrams.emplace_back(datagram.begin(), datagram.end());
        input = input.subspan(1 + datagram.size());
    }
    return datagrams;
}

} // namespace qv::fuzz
