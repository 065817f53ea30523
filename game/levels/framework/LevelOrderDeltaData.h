#pragma once

#include <cstdint>
#include <vector>

namespace Plumwick::Levels {

// One move of a remote level-order delta: put the level with id `level` at number `order`.
struct OrderEntry final {
    int32_t order = 0;
    int32_t level = 0;
};

// A remote level-order delta as its JSON text reads; members missing from the text keep these.
struct LevelOrderDeltaData final {
    int32_t version = 1;
    std::vector<OrderEntry> orders;
};

// A whole-order record declared beside the delta; nothing reads it.
struct LevelOrderV1Data final {
    int32_t version = 1;
    std::vector<int32_t> en;
    std::vector<int32_t> global;
};

}  // namespace Plumwick::Levels
