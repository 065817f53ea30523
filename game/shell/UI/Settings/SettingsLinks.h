#pragma once

#include "engine/scene/Transform.h"

namespace Plumwick {

// The share, support, privacy-policy and terms-of-use buttons of the main settings panel, two by
// two, with their link components on them.
class SettingsLinks final {
public:
    static constexpr float BUTTON_HEIGHT = 120.0f;
    static constexpr float ROW_STEP = 140.0f;

    SettingsLinks() = delete;

    // `top`: pixels from the content's top edge to the first row.
    static void Build(Engine::Transform& content, float top);
};

}  // namespace Plumwick
