#pragma once

#include "core/UIManager/PopupControllerBase.h"

namespace Plumwick {

// Sends the player to the device settings for a refused permission.
class SettingsAskingPermissionPopupController final : public KerboStudio::Core::UI::PopupControllerBase {};

}  // namespace Plumwick
