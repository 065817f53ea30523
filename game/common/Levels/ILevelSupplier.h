#pragma once

#include <cstdint>

namespace Plumwick::Levels {

// What folders below the level framework read of the current play order (LevelSupplierBase).
class ILevelSupplier {
public:
    virtual ~ILevelSupplier() = default;

    // The cached reached level number; -1 until first read or written.
    virtual int32_t ReachedLevelNo() const = 0;
};

}  // namespace Plumwick::Levels
