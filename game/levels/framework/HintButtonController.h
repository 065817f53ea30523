#pragma once

#include "engine/scene/Component.h"

// The in-level hint button. Stand-in until the hint feature lands: Initialize only logs.
class HintButtonController final : public Engine::Component {
public:
    // Shows the hint button from the configured first level on.
    void Initialize();
};
