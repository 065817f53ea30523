/*
 * Reacts to a switcher that does the actual trading of items between places. Start hooks up the
 * grab and drop clicks and the switcher's two events, and a moment later a snapshot of each
 * place's item is taken. Every switch is compared with that snapshot to find what moved, and the
 * snapshot is then brought up to date. The correct order ends dragging, flashes all outlines and
 * wins.
 */
#include "game/levels/201-300/Level221/Level221.h"

#include <algorithm>
#include <iterator>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/switcher/Switcher.h"
#include "game/levels/kit/switcher/SwitcherItem.h"
#include "game/levels/kit/switcher/SwitcherPlace.h"

namespace Plumwick::Levels {
namespace {

constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;

void Click(const std::string& group) {
    Kit::PlaySoundOnce(group);
    PlayHaptic(HapticPresetType::LightImpact);
}

}  // namespace

void Level221::Start() {
    for (const Engine::Ref<Tools::Dragger>& entry : _draggers) {
        if (Tools::Dragger* dragger = entry.Get()) {
            // Captures this and not the name, so grabSFX is read at each grab and a later change
            // to it takes effect.
            dragger->onDragStarted.Subscribe([this] { Click(grabSFX); });
            dragger->onDragEnded.Subscribe([this] { Click(dropSFX); });
        }
    }
    // Until this runs the snapshot is empty, so an earlier switch loops over nothing and flashes
    // nothing.
    ExtensionMethods::WaitAndDo(*this, RECORD_DELAY, [this] { RecordStates(); });
    if (Tools::Switcher* items = switcher.Get()) {
        items->onItemsSwitched.Subscribe(*this, &Level221::OnItemsSwitched);
        items->onItemPlacesAreCorrected.Subscribe(*this, &Level221::OnItemPlacesAreCorrected);
    }
}

// An entry without a value means the place reference was empty and is skipped later; an entry
// holding an empty Ref means the place was there but held no item.
void Level221::RecordStates() {
    _previousStates.assign(_switcherPlaces.size(), std::nullopt);
    for (size_t i = 0; i < _switcherPlaces.size(); ++i) {
        if (const Tools::SwitcherPlace* place = _switcherPlaces[i].Get()) {
            _previousStates[i] = Engine::Ref<Tools::SwitcherItem>(place->SwitcherItem());
        }
    }
}

void Level221::OnItemsSwitched() {
    for (size_t i = 0; i < _switcherPlaces.size() && i < _previousStates.size(); ++i) {
        const Tools::SwitcherPlace* place = _switcherPlaces[i].Get();
        if (place == nullptr || !_previousStates[i].has_value()) {
            continue;
        }
        Tools::SwitcherItem* held = place->SwitcherItem();
        // Compares identity, place by place. When red is dropped on green's place, both places
        // differ from the snapshot and two outlines flash; the third place is passed over.
        if (held == _previousStates[i]->Get()) {
            continue;
        }
        // The path to the outline runs from item to dragger to the dragger's index in _draggers. A
        // place left empty gives a null dragger, which matches no entry, not even an empty one.
        const Tools::Dragger* dragger = held != nullptr ? held->dragger.Get() : nullptr;
        const auto found = std::find_if(_draggers.begin(), _draggers.end(), [dragger](const auto& entry) {
            return dragger != nullptr && entry.Get() == dragger;
        });
        const auto k = static_cast<size_t>(std::distance(_draggers.begin(), found));
        // The end check comes first because k equals the list's size when nothing was found.
        if (found != _draggers.end() && k < _outlineTriggers.size()) {
            if (AnimationTrigger* outline = _outlineTriggers[k].Get()) {
                outline->TriggerAnimation();
            }
        }
        // Updated even when no outline was found; otherwise the same move would count as new at
        // the next switch.
        _previousStates[i] = Engine::Ref<Tools::SwitcherItem>(held);
    }
}

void Level221::OnItemPlacesAreCorrected() {
    for (const Engine::Ref<Tools::Dragger>& entry : _draggers) {
        if (Tools::Dragger* dragger = entry.Get()) {
            // Dragging ends first, so the solved order can't be disturbed while the win plays out.
            dragger->isActive = false;
        }
    }
    ExtensionMethods::WaitAndDo(*this, OUTLINE_DELAY, [this] {
        for (const Engine::Ref<AnimationTrigger>& entry : _outlineTriggers) {
            if (AnimationTrigger* outline = entry.Get()) {
                outline->TriggerAnimation();
            }
        }
    });
    // Called at once, not after the outlines, so the level counts as over on the very release that
    // completes the order.
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

}  // namespace Plumwick::Levels
