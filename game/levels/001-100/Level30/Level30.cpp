#include "game/levels/001-100/Level30/Level30.h"

#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"

namespace Plumwick::Levels {

void Level30::Start() {
    Unsubscribe();
    if (Tools::Toucher* star = starToucher.Get()) {
        star->onClick.Subscribe(*this, &Level30::OnStarClicked);
    }
}

void Level30::OnDestroy() {
    Unsubscribe();
}

void Level30::Unsubscribe() {
    if (Tools::Toucher* star = starToucher.Get()) {
        star->onClick.Unsubscribe(*this, &Level30::OnStarClicked);
    }
}

void Level30::OnStarClicked() {
    Win(0.2f, 1.5f);
    PlayHaptic(HapticPresetType::SoftImpact);
}

}  // namespace Plumwick::Levels
