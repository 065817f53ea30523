#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace Plumwick {

// The games-service achievements as the service locator starts them; the achievements feature
// derives its service from this.
class AchievementService : public Engine::Component {
public:
    virtual Engine::Task<> InitializeAsync() = 0;
};

}  // namespace Plumwick
