/*
 * Runs a digit puzzle in which each tap lowers one right-hand digit and the win is checked
 * straight after. Start shows all the digits and ties each right slot's Toucher to its index;
 * OnSlotTapped then changes the value, redraws it and compares the right slots with their targets.
 * The left slots are only drawn.
 */
#include "game/levels/201-300/Level292/Level292.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/TextRenderer.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;

}  // namespace

void Level292::NumberSlot::UpdateUI() const {
    if (Engine::TextRenderer* text = TextDisplay.Get()) {
        text->SetText(std::to_string(CurrentValue));
    }
}

// Anything that would drop below 0 becomes 9, so a digit tapped past its target needs ten taps in
// all to come back to it.
int Level292::CountedDown(int value) {
    return value - 1 < 0 ? 9 : value - 1;
}

// An empty list counts as all at target.
bool Level292::AllAtTargets(const std::vector<NumberSlot>& slots) {
    return std::all_of(slots.begin(), slots.end(),
                       [](const NumberSlot& slot) { return slot.CurrentValue == slot.TargetValue; });
}

void Level292::Start() {
    for (const NumberSlot& slot : _leftSlots) {
        slot.UpdateUI();
    }
    const Engine::Ref<Level292> self(this);
    for (size_t i = 0; i < _rightSlots.size(); ++i) {
        _rightSlots[i].UpdateUI();
        if (Tools::Toucher* toucher = _rightSlots[i].Toucher.Get()) {
            // The handler keeps a Ref and an index instead of a pointer to the slot; the Ref is
            // tested on each click and OnSlotTapped checks the index against the list.
            _clicks.Replace(*toucher, [self, i] {
                if (Level292* level = self.Get()) {
                    level->OnSlotTapped(i);
                }
            });
        }
    }
}

void Level292::OnDestroy() {
    _clicks.Clear();
}

void Level292::OnSlotTapped(size_t index) {
    if (_won || IsOver() || index >= _rightSlots.size()) {
        return;
    }
    PlayHaptic(HapticPresetType::LightImpact);
    Kit::PlaySoundOnce(_clickSFX);
    NumberSlot& slot = _rightSlots[index];
    slot.CurrentValue = CountedDown(slot.CurrentValue);
    slot.UpdateUI();
    const bool won = AllAtTargets(_rightSlots);
    // Written once for each accepted tap, win or not; the tests count these lines by their exact
    // text.
    Engine::Log::Info(std::string("isWon: ") + (won ? "True" : "False"));
    if (won) {
        // Set before Win so that further taps are turned away at the top and the winning digits
        // stay as they are.
        _won = true;
        PlayHaptic(HapticPresetType::Success);
        Win(WIN_COLOR_DELAY, WIN_DELAY);
    }
}

}  // namespace Plumwick::Levels
