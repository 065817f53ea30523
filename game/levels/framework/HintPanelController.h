#pragma once

#include "engine/scene/Component.h"

// The hint panel of the gameplay layout. Stand-in until the hint feature lands: Initialize only logs.
class HintPanelController final : public Engine::Component {
public:
    // Hides the panel and builds the hint cells of the current level; not awaited.
    void Initialize();
};
