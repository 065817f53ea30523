#pragma once

#include "engine/scene/Component.h"

namespace Plumwick::Levels {

// A place a box snaps onto; one box at a time.
class Level167_SnapSpot final : public Engine::Component {
public:
    bool IsOccupied() const { return isOccupied; }
    void SetOccupied(bool state) { isOccupied = state; }
    // Every spot is free again; the boxes then take their first spots back.
    void LevelReset() { isOccupied = _isInitialOccupied; }

    bool isOccupied = false;

protected:
    void Awake() override { _isInitialOccupied = false; }

private:
    bool _isInitialOccupied = false;
};

}  // namespace Plumwick::Levels
