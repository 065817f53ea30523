#pragma once

#include <cstdint>

namespace Engine {

// Which colliders a query or contact listing keeps. A default filter keeps every layer but no
// triggers; NoFilter() keeps everything, triggers included.
struct ContactFilter2D {
    bool useTriggers = false;
    bool useLayerMask = false;
    uint32_t layerMask = ~0u;

    static ContactFilter2D NoFilter() {
        ContactFilter2D filter;
        filter.useTriggers = true;
        return filter;
    }
    void SetLayerMask(uint32_t mask) {
        layerMask = mask;
        useLayerMask = true;
    }
    void ClearLayerMask() { useLayerMask = false; }
    // True when a collider with these properties passes.
    bool Accepts(bool isTrigger, int layer) const {
        if (isTrigger && !useTriggers) {
            return false;
        }
        return !useLayerMask || (layerMask & (1u << (static_cast<unsigned>(layer) & 31u))) != 0;
    }
};

}  // namespace Engine
