#pragma once

#include "game/common/Managers/HapticPresetType.h"

class HapticManager;

namespace Plumwick::Levels {

// The game's haptic manager (continuous haptics, stops); null without a running game.
::HapticManager* GameHaptics();

// Plays the preset through the game's haptic manager, which stays silent while the player has
// haptics off; nothing without a running game.
void PlayHaptic(HapticPresetType preset);

}  // namespace Plumwick::Levels
