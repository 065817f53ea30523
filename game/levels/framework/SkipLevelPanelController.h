#pragma once

#include "engine/scene/Component.h"

// The paid-skip panel of the gameplay layout. Stand-in until the skip feature lands: Initialize only
// logs.
class SkipLevelPanelController final : public Engine::Component {
public:
    // Hides the paid-skip panel.
    void Initialize();
};
