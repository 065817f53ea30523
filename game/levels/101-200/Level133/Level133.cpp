/*
 * Counts taps on a row of bars and compares the counts with a fixed target after each tap. A tap
 * goes from the click handler to OnBarClicked, which raises that bar's count, and then to
 * CheckStep, which waits, wins or breaks the bars. Breaking starts a delayed call to ResetLevel,
 * the one place that clears the counts.
 */
#include "game/levels/101-200/Level133/Level133.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

// The tap sounds come from the first three names.
constexpr int TAP_SOUND_CHOICES = 3;

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (Engine::SceneObject* live = object.Get()) {
        live->SetActive(active);
    }
}

}  // namespace

Level133::Step Level133::CheckCounts(const Counts& current, const Counts& correct) {
    for (size_t i = 0; i < BAR_COUNT; ++i) {
        if (current[i] > correct[i]) {
            return Step::Broken;
        }
    }
    // No bar is over its number by this point, so a difference found here is a shortfall. For the
    // target 1, 3, 2, 5, the counts 2, 0, 0, 0 never get this far.
    for (size_t i = 0; i < BAR_COUNT; ++i) {
        if (current[i] < correct[i]) {
            return Step::Counting;
        }
    }
    return Step::Solved;
}

void Level133::Start() {
    const Engine::Ref<Level133> self(this);
    for (size_t i = 0; i < BAR_COUNT; ++i) {
        if (Tools::Toucher* bar = _bars[i].Get()) {
            // The handler outlives this loop, so it copies the index and looks the level up again
            // through the Ref on each click.
            bar->onClick.Subscribe([self, i] {
                if (Level133* level = self.Get()) {
                    level->OnBarClicked(i);
                }
            });
        }
    }
    ResetLevel();
}

void Level133::OnBarClicked(size_t index) {
    if (::AnimationTrigger* ring = _ring[index].Get()) {
        ring->TriggerAnimation();
    }
    _pressedState[index] = 1;
    ++_current[index];
    CheckStep();
    // The sound and the haptic come after the check, so a breaking or winning tap has them too.
    const int pick = Engine::Random::Range(0, TAP_SOUND_CHOICES);
    // With only two names in the list, a pick of 2 plays nothing instead of reading past the end.
    if (static_cast<size_t>(pick) < _pianobold.size()) {
        Kit::PlaySoundOnce(_pianobold[static_cast<size_t>(pick)]);
    }
    PlayHaptic(HapticPresetType::SoftImpact);
}

void Level133::CheckStep() {
    switch (CheckCounts(_current, _correct)) {
        case Step::Broken:
            BreakBars();
            return;
        case Step::Counting:
            return;
        case Step::Solved:
            // The bars are switched off before the win, so a late tap cannot push a count past its
            // number and break a solved level.
            for (const Engine::Ref<Tools::Toucher>& bar : _bars) {
                if (Tools::Toucher* live = bar.Get()) {
                    live->isActive = false;
                }
            }
            Win(WIN_COLOR_DELAY, WIN_DELAY);
            return;
    }
}

void Level133::BreakBars() {
    // The counts are left as they are here and stay readable until ResetLevel runs.
    for (size_t i = 0; i < BAR_COUNT; ++i) {
        if (Tools::Toucher* bar = _bars[i].Get()) {
            bar->isActive = false;
            bar->GetSceneObject().SetActive(false);
        }
        SetActive(_shadow[i], true);
        SetActive(_broken[i], true);
    }
    Kit::PlaySoundOnce(_breakCrack);
    PlayHaptic(HapticPresetType::Warning);
    const Engine::Ref<Level133> self(this);
    Engine::Tweens::DelayedCall(
        BROKEN_SECONDS,
        [self] {
            if (Level133* level = self.Get()) {
                level->ResetLevel();
            }
        },
        true)
        .SetTarget(*this);
}

// Undoes what BreakBars shows and hides, and also runs from Start, so the opening state does not
// depend on how the scene was built.
void Level133::ResetLevel() {
    for (size_t i = 0; i < BAR_COUNT; ++i) {
        _current[i] = 0;
        _pressedState[i] = 0;
        if (Tools::Toucher* bar = _bars[i].Get()) {
            bar->GetSceneObject().SetActive(true);
            bar->isActive = true;
        }
        SetActive(_shadow[i], false);
        SetActive(_broken[i], false);
    }
}

}  // namespace Plumwick::Levels
