#pragma once

#include "core/UIManager/LayoutControllerBase.h"

namespace Plumwick {

// The in-level layer over a level scene.
class GameplayLayoutController final : public KerboStudio::Core::UI::LayoutControllerBase {};

}  // namespace Plumwick
