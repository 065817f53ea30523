/*
 * Runs the button board from press to win or collapse. Start ties each toucher to its index, and
 * that index picks the matching frame and pop in the parallel lists. A do press goes through two
 * delays, first to the count and then to the button's removal, and the sixth count wins. A don't
 * press starts FallRoutine, which drops the buttons in list order and ends in Rebuild, where
 * touchers, objects and _curCount go back to their starting state.
 */
#include "game/levels/001-100/Level35/Level35.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"

namespace Plumwick::Levels {
namespace {

// An index past the end or an unset entry is passed over, so a list may be shorter than the
// touchers it goes with.
void Trigger(const std::vector<Engine::Ref<::AnimationTrigger>>& triggers, size_t index) {
    if (index < triggers.size()) {
        if (::AnimationTrigger* trigger = triggers[index].Get()) {
            trigger->TriggerAnimation();
        }
    }
}

void StopAll(const std::vector<Engine::Ref<::AnimationTrigger>>& triggers) {
    for (const Engine::Ref<::AnimationTrigger>& entry : triggers) {
        if (::AnimationTrigger* trigger = entry.Get()) {
            trigger->StopAnimation(false);
        }
    }
}

void SetActive(const std::vector<Engine::Ref<Tools::Toucher>>& touchers, bool active) {
    for (const Engine::Ref<Tools::Toucher>& entry : touchers) {
        if (Tools::Toucher* toucher = entry.Get()) {
            toucher->isActive = active;
        }
    }
}

}  // namespace

void Level35::Start() {
    for (size_t i = 0; i < _dos.size(); ++i) {
        if (Tools::Toucher* toucher = _dos[i].Get()) {
            Keep(toucher->onClick.Listen([this, i] { OnDoPressed(i); }));
        }
    }
    for (size_t i = 0; i < _donts.size(); ++i) {
        if (Tools::Toucher* toucher = _donts[i].Get()) {
            Keep(toucher->onClick.Listen([this, i] { OnDontPressed(i); }));
        }
    }
}

void Level35::OnDoPressed(size_t index) {
    Tools::Toucher* toucher = _dos[index].Get();
    if (toucher != nullptr) {
        // Switched off at the press, not at the count, so one button can't be counted twice during
        // the settle delay.
        toucher->isActive = false;
    }
    Trigger(_doFrames, index);
    if (!pianoSFXs.empty()) {
        Engine::Audio::PlaySound(Engine::Random::PickFrom(pianoSFXs));
    }
    PlayHaptic(HapticPresetType::SoftImpact);
    ExtensionMethods::WaitAndDo(*this, DO_SETTLE_SECONDS, [this, index] {
        if (index < _doFrames.size()) {
            if (::AnimationTrigger* frame = _doFrames[index].Get()) {
                frame->StopAnimation(false);
            }
        }
        Trigger(_correctBtns, index);
        const Engine::Ref<Tools::Toucher> button = _dos[index];
        ExtensionMethods::WaitAndDo(*this, DO_REMOVE_SECONDS, [button] {
            if (Tools::Toucher* gone = button.Get()) {
                gone->GetSceneObject().SetActive(false);
            }
        });
        ++_curCount;
        // With _correct at 6, five counts do nothing more, and the sixth starts the recolouring
        // and wins.
        if (_curCount == _correct) {
            for (const Engine::Ref<Tools::AutoColorTween>& item : {_redButtons, _redText, _redFrame}) {
                if (Tools::AutoColorTween* tween = item.Get()) {
                    tween->PlayColorTween(0.0f, true);
                }
            }
            Win(0.5f, 2.0f);
        }
    });
}

void Level35::OnDontPressed(size_t index) {
    if (Tools::Toucher* toucher = _donts[index].Get()) {
        toucher->isActive = false;
    }
    Engine::Audio::PlaySound(wrongSFX);
    PlayHaptic(HapticPresetType::Failure);
    StartCoroutine(FallRoutine());
}

// The first button falls at once: twelve buttons start falling from 0 to 1.1 s, and Rebuild
// follows at 2.1 s.
Engine::Routine Level35::FallRoutine() {
    for (size_t i = 0; i < _allButtons.size(); ++i) {
        if (i > 0) {
            co_yield Engine::Wait::Seconds(FALL_STEP_SECONDS);
        }
        Trigger(_allButtons, i);
    }
    co_yield Engine::Wait::Seconds(REBUILD_SECONDS);
    Rebuild();
}

void Level35::Rebuild() {
    StopAll(_allButtons);
    StopAll(_doFrames);
    StopAll(_dontFrames);
    // Counted do buttons had their objects switched off, so those come back on here; don't buttons
    // only lost isActive.
    for (const Engine::Ref<Tools::Toucher>& entry : _dos) {
        if (Tools::Toucher* toucher = entry.Get()) {
            toucher->GetSceneObject().SetActive(true);
        }
    }
    SetActive(_dos, true);
    SetActive(_donts, true);
    _curCount = 0;
}

}  // namespace Plumwick::Levels
