#pragma once

namespace Plumwick::Levels {

// Whether a level is running: from its start until its completion or skip. The level framework's
// LevelParametersCalculator sets it; the shop, the store and the offers read it.
class InsideLevelFlag final {
public:
    InsideLevelFlag() = delete;

    static bool IsInsideLevel() { return s_isInsideLevel; }
    static void SetInsideLevel(bool inside) { s_isInsideLevel = inside; }

private:
    static inline bool s_isInsideLevel = false;
};

}  // namespace Plumwick::Levels
