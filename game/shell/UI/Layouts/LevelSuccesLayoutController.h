#pragma once

#include "core/UIManager/LayoutControllerBase.h"

namespace Plumwick {

// The screen after a won or skipped level.
class LevelSuccesLayoutController final : public KerboStudio::Core::UI::LayoutControllerBase {};

}  // namespace Plumwick
