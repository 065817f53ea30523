/*
 * Reaches the haptic manager through the game services on each call, so PlayHaptic does nothing
 * when the services or the manager are absent.
 */
#include "game/levels/framework/LevelHaptics.h"

#include "game/common/Managers/HapticManager.h"
#include "game/common/Services/GameServices.h"

namespace Plumwick::Levels {

::HapticManager* GameHaptics() {
    GameServices* services = GameServices::Instance();
    return services != nullptr ? services->HapticManager() : nullptr;
}

void PlayHaptic(HapticPresetType preset) {
    if (::HapticManager* haptics = GameHaptics()) {
        haptics->PlayPreset(preset);
    }
}

}  // namespace Plumwick::Levels
