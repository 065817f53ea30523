#pragma once

#include "engine/scene/Event.h"

namespace Engine {

// The system's light or dark theme.
class ColorTheme final {
public:
    static bool IsDark();
    // Raised at the sample where the theme changed, with the new IsDark().
    static Event<bool>& OnChanged();
};

}  // namespace Engine
