#pragma once

#include "engine/scene/Component.h"

namespace Plumwick {

// The achievement counters as the service locator starts them; the achievements feature derives
// its controller from this.
class AchievementProgressController : public Engine::Component {
public:
    virtual void Initialize() = 0;
};

}  // namespace Plumwick
