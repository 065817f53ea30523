/*
 * Runs the number grid: taps count open cells up, and the level is won when each cell holds its
 * target. Start hooks every toucher to OnCellTapped and fills in the locked cells; a tap then
 * changes the value, redraws the label and compares the whole grid. The _locked flag ends play,
 * whether set by the win or by disabling the level.
 */
#include "game/levels/001-100/Level91/Level91.h"

#include <algorithm>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/TextRenderer.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

constexpr int MAX_VALUE = 9;

void ShowValue(const Level91::Cell& cell) {
    if (Engine::TextRenderer* text = cell.numberText.Get()) {
        text->SetText(Level91::LabelOf(cell.currentValue));
    }
}

}  // namespace

// Gives 1 to 9 for any input, so a tapped cell never becomes empty again: 0 and 9 both give 1, and
// so does 12.
int Level91::NextValue(int value) {
    if (value <= 0 || value >= MAX_VALUE) {
        return 1;
    }
    return value + 1;
}

std::string Level91::LabelOf(int value) {
    return value < 1 ? std::string() : std::to_string(value);
}

void Level91::Start() {
    _clicks.Clear();
    for (size_t i = 0; i < cells.size(); ++i) {
        Cell& cell = cells[i];
        if (Tools::Toucher* toucher = cell.toucher.Get()) {
            toucher->isActive = !cell.isLocked;
            // Keeps the index and not a reference to the cell; OnCellTapped checks it against the
            // list's size.
            _clicks.Replace(*toucher, [this, i] { OnCellTapped(i); });
        }
        // A locked cell holds its target from the start, so the win check can run over all cells
        // without an exception for locked ones.
        if (cell.isLocked) {
            cell.currentValue = cell.targetValue;
            if (Tools::AutoColorTween* square = cell.squareColorTween.Get()) {
                square->ChangeInitialColor(lockedColor, true);
            }
        } else {
            cell.currentValue = 0;
        }
        ShowValue(cell);
    }
}

void Level91::OnDisable() {
    // Shuts out taps and also RunWin, which returns when the flag is set.
    _locked = true;
}

void Level91::OnDestroy() {
    _clicks.Clear();
}

void Level91::OnCellTapped(size_t index) {
    if (index >= cells.size() || _locked || cells[index].isLocked) {
        return;
    }
    Cell& cell = cells[index];
    // True only for a cell's first tap, as the value does not return to 0.
    if (cell.currentValue <= 0) {
        if (AnimationTrigger* frame = cell.FrameAnimationTrigger.Get()) {
            frame->TriggerAnimation();
        }
    }
    cell.currentValue = NextValue(cell.currentValue);
    ShowValue(cell);
    if (std::all_of(cells.begin(), cells.end(),
                    [](const Cell& each) { return each.currentValue == each.targetValue; })) {
        RunWin();
    }
    // Outside the win branch, so the winning tap sounds and pulses too.
    Kit::PlaySoundOnce(counter_hit_SFX);
    PlayHaptic(HapticPresetType::SoftImpact);
}

void Level91::RunWin() {
    if (_locked) {
        return;
    }
    // Set before anything else, so the win runs once.
    _locked = true;
    for (const Cell& cell : cells) {
        if (Tools::Toucher* toucher = cell.toucher.Get()) {
            toucher->isActive = false;
        }
    }
    for (const Cell& cell : cells) {
        if (AnimationTrigger* ring = cell.WinRingTrigger.Get()) {
            ring->TriggerAnimation();
        }
        if (Tools::AutoColorTween* square = cell.squareColorTween.Get()) {
            const Engine::Ref<Tools::AutoColorTween> settled = square;
            // Holds nothing of the level: the tween may outlive it.
            square->PlayColorTween(lockedColor, colorTweenDur, false, [settled, locked = lockedColor] {
                if (Tools::AutoColorTween* done = settled.Get()) {
                    done->ChangeInitialColor(locked);
                }
            });
        }
        if (Tools::AutoColorTween* label = cell.TextColorTween.Get()) {
            label->PlayColorTween(0.0f, true);
        }
    }
    Win(winColorDelay, winDelay);
}

}  // namespace Plumwick::Levels
