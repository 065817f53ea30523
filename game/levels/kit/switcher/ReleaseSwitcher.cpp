/*
 * Creates the switcher object and presets only its change type and haptics; the caller fills the
 * three lists, which Start reads.
 */
#include "game/levels/kit/switcher/ReleaseSwitcher.h"

#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/switcher/Switcher.h"

namespace Plumwick::Levels::Kit {

Tools::Switcher& AddReleaseSwitcher() {
    Tools::Switcher& switcher =
        SceneBuilder::Object("Switcher").With<Tools::Switcher>().Get<Tools::Switcher>();
    switcher.switcherChangeType = Tools::SwitcherChangeType::OnRelease;
    switcher.useHapticEffect = true;
    return switcher;
}

}  // namespace Plumwick::Levels::Kit
