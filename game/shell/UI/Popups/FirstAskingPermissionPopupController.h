#pragma once

#include "core/UIManager/PopupControllerBase.h"

namespace Plumwick {

// The first request for a device permission.
class FirstAskingPermissionPopupController final : public KerboStudio::Core::UI::PopupControllerBase {};

}  // namespace Plumwick
