#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace Plumwick::Levels {

class LevelManager;

// Takes a new player (reached level below 2) straight into level 1 at start-up.
class FirstLevelAutoOpenManager : public Engine::Component {
public:
    void SetLevelManager(LevelManager* levelManager) { _levelManager = levelManager; }

    // Never fails: an error is logged as a LogInfo error line.
    virtual Engine::Task<> CheckForFirstLevelAutoOpenAsync();

private:
    LevelManager* _levelManager = nullptr;
};

}  // namespace Plumwick::Levels
