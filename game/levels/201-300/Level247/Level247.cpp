/*
 * Collects the values of clicked buttons into an answer and judges it once it is long enough. A
 * right answer is typed into the text and then wins; a wrong one clears the input and runs a timed
 * sequence in which the buttons fall, wait out of sight and fade back in at their places. One flag
 * blocks clicks from the moment of judging: it is lifted when the failure sequence completes and
 * stays set after a right answer.
 */
#include "game/levels/201-300/Level247/Level247.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TextTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

void PlayOutline(const Level247::Button& button) {
    if (::AnimationTrigger* outline = button.OutlineAnimation.Get()) {
        outline->TriggerAnimation();
    }
}

}  // namespace

// The button moves as its toucher's object, so without a toucher there is nothing to move and
// callers must expect null.
Engine::Transform* Level247::Button::Transform() const {
    const Tools::Toucher* toucher = Toucher.Get();
    return toucher != nullptr ? &toucher->GetTransform() : nullptr;
}

void Level247::Start() {
    _clicks.Clear();
    for (size_t i = 0; i < _buttons.size(); ++i) {
        if (const Engine::Transform* transform = _buttons[i].Transform()) {
            // Taken before any fall, as the falls are relative and the way back needs the exact
            // starting place.
            _buttons[i].InitialPosition = transform->Position();
        }
        if (Tools::Toucher* toucher = _buttons[i].Toucher.Get()) {
            _clicks.Replace(*toucher, [this, i] { OnButtonClicked(i); });
        }
    }
}

void Level247::OnDestroy() {
    // The click handlers capture this level, so they have to go before it does.
    _clicks.Clear();
}

void Level247::OnButtonClicked(size_t button) {
    if (_isProcessing) {
        return;
    }
    Kit::PlaySoundOnce(_clickSFX);
    PlayHaptic(HapticPresetType::LightImpact);
    PlayOutline(_buttons[button]);
    _currentAnswer += _buttons[button].clickValue;
    // A button's value may be longer than one character, so the answer can overshoot: "6" and then
    // "455" gives four characters against three and must still be judged.
    if (_currentAnswer.size() >= correctAnswer.size()) {
        CheckAnswer();
    }
}

void Level247::CheckAnswer() {
    _isProcessing = true;
    if (_currentAnswer != correctAnswer) {
        LevelFail();
        return;
    }
    const auto win = [this] {
        for (const Button& button : _buttons) {
            PlayOutline(button);
        }
        Win(WIN_COLOR_DELAY, WIN_DELAY);
    };
    Engine::TextRenderer* text = _answerText.Get();
    if (text == nullptr) {
        win();
        return;
    }
    std::string shown = text->Text();
    std::erase(shown, '?');
    text->SetText(shown);
    Engine::TextTweens::Type(*text, shown + correctAnswer, TYPE_SECONDS, true).OnComplete(win);
}

void Level247::LevelFail() {
    Kit::PlaySoundOnce(_failSFX);
    PlayHaptic(HapticPresetType::Warning);
    _currentAnswer.clear();

    const size_t count = _buttons.size();
    // The count is unsigned, so without the check an empty list would wrap round to a huge delay.
    const float lastStart = count > 0 ? static_cast<float>(count - 1) * FALL_STAGGER : 0.0f;
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    for (size_t i = 0; i < count; ++i) {
        Engine::Transform* transform = _buttons[i].Transform();
        if (transform == nullptr) {
            continue;
        }
        // The last button falls first.
        const float start = static_cast<float>(count - 1 - i) * FALL_STAGGER;
        // Drawn anew for each button, so they tumble by different angles to either side.
        const float turn = Engine::Random::Range(-FALL_TURN_DEGREES, FALL_TURN_DEGREES);
        sequence.Insert(start, Engine::TransformTweens::MoveY(*transform, -FALL_DISTANCE, FALL_SECONDS)
                                   .SetRelative()
                                   .SetEase(Engine::Ease::Linear));
        sequence.Insert(start, Engine::TransformTweens::Rotate(*transform, {0.0f, 0.0f, turn}, FALL_SECONDS,
                                                               Engine::RotateMode::FastBeyond360)
                                   .SetRelative()
                                   .SetEase(Engine::Ease::OutQuad));
    }
    // With three buttons the last fall starts at 0.1, so the return comes at 0.1 + 1.0 + 0.5 = 1.6
    // seconds and the sequence ends at 2.1.
    const float back = lastStart + FALL_SECONDS + RETURN_PAUSE;
    // The sequence may still be running when the level is destroyed, so its callbacks check this
    // reference rather than use the level directly.
    const Engine::Ref<Level247> self(this);
    sequence.InsertCallback(back, [self] {
        Level247* level = self.Get();
        if (level == nullptr) {
            return;
        }
        for (const Button& button : level->_buttons) {
            Engine::Transform* transform = button.Transform();
            if (transform == nullptr) {
                continue;
            }
            transform->SetPosition(button.InitialPosition);
            // Back to no rotation at all, as only positions are remembered; a button that started
            // out turned would come back straight.
            transform->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            if (Engine::SpriteRenderer* sprite = button.SpriteRenderer.Get()) {
                Engine::Color hidden = sprite->GetColor();
                hidden.a = 0.0f;
                sprite->SetColor(hidden);
                Engine::RendererTweens::Fade(*sprite, 1.0f, RETURN_FADE_SECONDS);
            } else {
                // Without a sprite there is nothing to fade, so the button grows from nothing to a
                // scale of 1 in the same time.
                transform->SetLocalScale(glm::vec3(0.0f));
                Engine::TransformTweens::Scale(*transform, 1.0f, RETURN_FADE_SECONDS);
            }
        }
    });
    // Ends once the buttons have faded back in.
    sequence.InsertCallback(back + RETURN_FADE_SECONDS, [] {});
    // The fades are tweens of their own, which the sequence does not wait for; the empty callback
    // stretches it to cover them, so clicks count again only once the buttons are visible.
    sequence.OnComplete([self] {
        if (Level247* level = self.Get()) {
            level->_isProcessing = false;
        }
    });
}

}  // namespace Plumwick::Levels
