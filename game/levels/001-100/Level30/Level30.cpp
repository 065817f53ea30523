/*
 * Listens to the star's toucher and answers a tap with the win and a soft haptic; without a
 * toucher, nothing is connected.
 */
#include "game/levels/001-100/Level30/Level30.h"

#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"

namespace Plumwick::Levels {

void Level30::Start() {
    if (Tools::Toucher* star = starToucher.Get()) {
        Listen(star->onClick, &Level30::OnStarClicked);
    }
}

void Level30::OnStarClicked() {
    Win(0.2f, 1.5f);
    PlayHaptic(HapticPresetType::SoftImpact);
}

}  // namespace Plumwick::Levels
