/*
 * Ends the level when the switcher reports its items in order. Dragging stops at once, the win is
 * declared in the same call, and the outline animations are scheduled to start shortly after it.
 */
#include "game/levels/101-200/Level116/Level116.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/switcher/Switcher.h"

namespace Plumwick::Levels {

void Level116::Start() {
    if (Tools::Switcher* items = switcher.Get()) {
        items->onItemPlacesAreCorrected.Subscribe(*this, &Level116::OnItemPlacesAreCorrected);
    }
}

void Level116::OnItemPlacesAreCorrected() {
    // The draggers are switched off first so that the sorted row cannot be pulled apart while the
    // win plays.
    for (const Engine::Ref<Tools::Dragger>& dragger : _draggers) {
        if (Tools::Dragger* drag = dragger.Get()) {
            drag->isActive = false;
        }
    }
    ExtensionMethods::WaitAndDo(*this, OUTLINE_DELAY, [this] {
        for (const Engine::Ref<AnimationTrigger>& outline : _outlineTriggers) {
            if (AnimationTrigger* trigger = outline.Get()) {
                trigger->TriggerAnimation();
            }
        }
    });
    Win(0.5f, 2.0f);
}

}  // namespace Plumwick::Levels
