#pragma once

#include <cstdint>

#include "core/UIManager/PanelControllerBase.h"
#include "engine/async/Task.h"

namespace Plumwick {

// The daily gift.
class DailyGiftPanelController final : public KerboStudio::Core::UI::PanelControllerBase {
public:
    // Opens the panel when the daily gift allows its automatic opening at this level start; until
    // the daily gift lands it never does.
    Engine::Task<> TryShowAtLevelStartAsync(int32_t) { return Engine::Task<>::CompletedTask(); }
};

}  // namespace Plumwick
