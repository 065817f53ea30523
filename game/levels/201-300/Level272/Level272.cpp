/*
 * Runs a row of three digit counters that must be set to a fixed combination. Start hooks a click
 * handler to each toucher and puts each digit at 1; a tap then goes through OnToucherClicked,
 * which bounces the counter, advances its digit and ends in CheckWinCondition. _isAnimating shuts
 * out one counter during its own bounce, while _hasWon shuts out all three for good. Callbacks
 * that run later hold a Ref to the level and test it before use.
 */
#include "game/levels/201-300/Level272/Level272.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

void TriggerCounterAnimation(const Tools::Toucher& counter) {
    if (AnimationTrigger* trigger = counter.GetSceneObject().GetComponentInChildren<AnimationTrigger>()) {
        trigger->TriggerAnimation();
    }
}

}  // namespace

void Level272::Start() {
    // OnToucherClicked indexes this vector without a size check, so it is filled before the first
    // handler is hooked up.
    _isAnimating.assign(touchers.size(), false);
    const Engine::Ref<Level272> self(this);
    for (int i = 0; i < CounterCount; ++i) {
        if (Tools::Toucher* toucher = touchers[static_cast<size_t>(i)].Get()) {
            _clicks.Replace(*toucher, [self, i] {
                if (Level272* level = self.Get()) {
                    level->OnToucherClicked(i);
                }
            });
        }
        _currentValues[static_cast<size_t>(i)] = 1;
        if (Engine::TextRenderer* text = valueTexts[static_cast<size_t>(i)].Get()) {
            text->SetText("1");
        }
    }
}

void Level272::OnDestroy() {
    _clicks.Clear();
}

void Level272::OnToucherClicked(int index) {
    if (index < 0 || index >= CounterCount || _hasWon) {
        return;
    }
    const auto i = static_cast<size_t>(index);
    // A tap during the bounce must not get through: the scale read below would be a half-grown
    // one, and the counter would settle at that size.
    if (_isAnimating[i]) {
        return;
    }
    Tools::Toucher* toucher = touchers[i].Get();
    Kit::PlaySoundOnce(counterHitSfx);
    PlayHaptic(HapticPresetType::LightImpact);
    if (toucher != nullptr) {
        _isAnimating[i] = true;
        Engine::Transform& transform = toucher->GetTransform();
        const glm::vec3 scale = transform.LocalScale();
        const Engine::Ref<Level272> self(this);
        // With a resting scale of 1 this goes to 1.05 in 0.1 s and back to 1 in another 0.1 s.
        Engine::Tweens::CreateSequence()
            .Append(Engine::TransformTweens::Scale(transform, scale * BOUNCE_SCALE, BOUNCE_HALF_SECONDS)
                        .SetEase(Engine::Ease::OutQuad))
            .Append(Engine::TransformTweens::Scale(transform, scale, BOUNCE_HALF_SECONDS)
                        .SetEase(Engine::Ease::InQuad))
            .OnComplete([self, i] {
                if (Level272* level = self.Get()) {
                    level->_isAnimating[i] = false;
                }
            });
        TriggerCounterAnimation(*toucher);
    }
    // Steps through 1 to 9 and never shows 0: 1 % 9 + 1 = 2, 8 % 9 + 1 = 9, 9 % 9 + 1 = 1.
    _currentValues[i] = _currentValues[i] % 9 + 1;
    if (Engine::TextRenderer* text = valueTexts[i].Get()) {
        text->SetText(std::to_string(_currentValues[i]));
    }
    CheckWinCondition();
}

void Level272::CheckWinCondition() {
    // Compares position by position, so 2, 6, 5 passes but 6, 2, 5 does not.
    if (_currentValues != _targetValues) {
        return;
    }
    _hasWon = true;
    for (const Engine::Ref<Tools::Toucher>& ref : touchers) {
        const Tools::Toucher* toucher = ref.Get();
        if (toucher == nullptr) {
            continue;
        }
        if (Engine::SpriteMask* mask =
                toucher->GetSceneObject().GetComponentInChildren<Engine::SpriteMask>()) {
            Engine::Transform& transform = mask->GetTransform();
            glm::vec3 end = transform.LocalPosition();
            // Only the height changes; x and z keep the values the mask was built with.
            end.y = 0.0f;
            Engine::TransformTweens::LocalMove(transform, end, MASK_SECONDS).SetEase(Engine::Ease::Linear);
        }
    }
    const Engine::Ref<Level272> self(this);
    // Waits exactly as long as the slide, so the counters pulse together when the masks arrive.
    ExtensionMethods::WaitAndDo(*this, MASK_SECONDS, [self] {
        Level272* level = self.Get();
        if (level == nullptr) {
            return;
        }
        for (const Engine::Ref<Tools::Toucher>& ref : level->touchers) {
            if (const Tools::Toucher* toucher = ref.Get()) {
                TriggerCounterAnimation(*toucher);
            }
        }
    });
    Win(WIN_COLOR_DELAY_SECONDS, WIN_DELAY_SECONDS);
}

}  // namespace Plumwick::Levels
