#pragma once

#include "core/UIManager/LayoutControllerBase.h"

namespace Plumwick {

// The home screen; shown by the start-up.
class HomeLayoutController final : public KerboStudio::Core::UI::LayoutControllerBase {};

}  // namespace Plumwick
