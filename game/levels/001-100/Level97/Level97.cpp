/*
 * Runs a puzzle in which each tap moves a cell on to the next of three colours, and the level is
 * won when every cell shows its target value. Start binds the touchers and resets the cells; a tap
 * then goes through OnCellTapped, which advances the value, shows the colour, checks for the win
 * and plays the feedback. The _locked flag stops taps once the level is won or disabled.
 */
#include "game/levels/001-100/Level97/Level97.h"

#include <algorithm>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/TextRenderer.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

constexpr float COLOR_SECONDS = 0.2f;
constexpr int LAST_COLOR_INDEX = 2;

}  // namespace

// Cycles 0, 1, 2 and back to 0, so a cell tapped past its target needs three taps to return to it.
// Larger values also go to 0.
int Level97::NextColorIndex(int value) {
    return value >= LAST_COLOR_INDEX ? 0 : value + 1;
}

void Level97::Start() {
    _clicks.Clear();
    // Each handler captures the index by value and looks the cell up when tapped. The value and
    // the first box colour are reset together so that the picture matches the data.
    for (size_t i = 0; i < cells.size(); ++i) {
        Cell& cell = cells[i];
        if (Tools::Toucher* toucher = cell.toucher.Get()) {
            _clicks.Replace(*toucher, [this, i] { OnCellTapped(i); });
        }
        cell.currentValue = 0;
        if (Tools::AutoColorTween* square = cell.squareColorTween.Get();
            square != nullptr && !boxColors.empty()) {
            square->ChangeInitialColor(boxColors.front(), true);
        }
        if (Engine::TextRenderer* text = cell.numberText.Get()) {
            text->SetText(std::to_string(cell.TextValue));
        }
    }
}

void Level97::OnDisable() {
    _locked = true;
}

// The handlers capture this, so they have to go before the level does.
void Level97::OnDestroy() {
    _clicks.Clear();
}

void Level97::OnCellTapped(size_t index) {
    if (index >= cells.size() || _locked) {
        return;
    }
    Cell& cell = cells[index];
    cell.currentValue = NextColorIndex(cell.currentValue);
    ShowColor(cell);
    if (std::all_of(cells.begin(), cells.end(),
                    [](const Cell& each) { return each.currentValue == each.targetValue; })) {
        // The tap that wins still gets its sound and haptic below, since the lock is checked only
        // on entry.
        RunWin();
    }
    Kit::PlaySoundOnce(SoundFor(cell.currentValue));
    PlayHaptic(HapticPresetType::SoftImpact);
}

// The box takes the new colour; then its ring fades out in it and keeps it, transparent.
void Level97::ShowColor(const Cell& cell) const {
    const size_t at = static_cast<size_t>(cell.currentValue);
    Tools::AutoColorTween* square = cell.squareColorTween.Get();
    if (square == nullptr || at >= boxColors.size()) {
        return;
    }
    const Engine::Color colour = boxColors[at];
    // The callbacks run after the tween, when a component may be gone, so they hold references and
    // check them again instead of keeping raw pointers.
    const Engine::Ref<Tools::AutoColorTween> squareRef = square;
    const Engine::Ref<Tools::AutoColorTween> ringRef = cell.SquareRingColorTween;
    square->PlayColorTween(colour, COLOR_SECONDS, false, [squareRef, ringRef, colour] {
        if (Tools::AutoColorTween* done = squareRef.Get()) {
            done->ChangeInitialColor(colour);
        }
        Tools::AutoColorTween* ring = ringRef.Get();
        if (ring == nullptr) {
            return;
        }
        const Engine::Color clear{colour.r, colour.g, colour.b, 0.0f};
        ring->PlayColorTween(clear, COLOR_SECONDS, false, [ringRef, clear] {
            if (Tools::AutoColorTween* settled = ringRef.Get()) {
                settled->ChangeInitialColor(clear);
            }
        });
    });
}

// Expects the value after the tap: the first tap on a cell plays the sound for 1, and wrapping
// round to 0 falls to the default.
const std::string& Level97::SoundFor(int value) const {
    switch (value) {
        case 1:
            return piano_High_SFX;
        case 2:
            return piano_Hit_SFX;
        default:
            return piano_Hit_Bold_SFX;
    }
}

void Level97::RunWin() {
    if (_locked) {
        return;
    }
    // Locked before anything else happens, so the win sequence cannot be started twice.
    _locked = true;
    for (const Cell& cell : cells) {
        if (Tools::Toucher* toucher = cell.toucher.Get()) {
            toucher->isActive = false;
        }
        if (AnimationTrigger* ring = cell.RingAnimationTrigger.Get()) {
            ring->TriggerAnimation();
        }
    }
    Win(winColorDelay, winDelay);
}

}  // namespace Plumwick::Levels
