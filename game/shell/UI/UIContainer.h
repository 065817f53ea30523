#pragma once

#include "core/UIManager/UIContainerBase.h"
#include "game/common/UI/UIControllerID.h"

namespace Plumwick {

// One screen's place in the home scene, keyed by its identifier.
class UIContainer final : public KerboStudio::Core::UI::UIContainerBase<UIControllerID> {};

}  // namespace Plumwick
