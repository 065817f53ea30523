/*
 * Runs a puzzle answered by typing how many triangles the scene holds. `Start` records where each
 * triangle stands and which colours the field has, in vectors that share one index. A right answer
 * colours the field and then hands over to `Win`; a wrong one empties the field and passes through
 * `DropTriangles` and `OnTrianglesFell` to `ReopenField`. Timers link these stages, so the fall
 * and fade durations also decide how long the field stays shut.
 */
#include "game/levels/201-300/Level232/Level232.h"

#include <memory>
#include <utility>

#include "core/UI/InputFieldDropAnimation.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/answer/AnswerFieldPulse.h"
#include "game/levels/kit/shapes/FallingShapes.h"

namespace Plumwick::Levels {

// Judged when the edit ends; the field stays open, and an answer is refused while the last one is shown.
Level232::Level232()
    : TypedAnswerLevel(CORRECT_ANSWER, {},
                       TypedAnswerRules{.judgeAtCharacterLimit = false,
                                        .lock = TypedAnswerRules::FieldLock::None,
                                        .focus = TypedAnswerRules::Focus::LateCaret}) {}

bool Level232::IsRightAnswer(std::string_view typed) {
    // The comparison is of text, not of numbers: " 38 " is trimmed to "38" and matches, while
    // "038" and "3 8" keep their extra character and fail.
    return WithoutOuterBlanks(typed) == CORRECT_ANSWER;
}

void Level232::Start() {
    _triangles.clear();
    _initialPositions.clear();
    _initialRotations.clear();
    _triangleRenderers.clear();
    if (Engine::SceneObject* parent = trianglesParent.Get()) {
        // The four vectors grow together, one entry per child, so index i means the same triangle
        // in each of them. A child without a sprite renderer must still get its slot, or the later
        // entries would shift.
        for (Engine::Transform* triangle : parent->GetTransform().Children()) {
            _triangles.emplace_back(&triangle->GetSceneObject());
            _initialPositions.push_back(triangle->Position());
            _initialRotations.push_back(triangle->Rotation());
            _triangleRenderers.emplace_back(
                triangle->GetSceneObject().GetComponentInChildren<Engine::SpriteRenderer>());
        }
    }
    TypedAnswerLevel::Start();
    // The resting colours are read before an answer can tween them; `OnTrianglesFell` fades back
    // to these values.
    if (const Engine::Image* image = FieldImage()) {
        _initialInputColor = image->GetColor();
    }
    if (const Engine::Image* border = inputBorder.Get()) {
        _initialBorderColor = border->GetColor();
    }
}

Engine::Image* Level232::FieldImage() const {
    const Engine::InputField* field = inputField.Get();
    return field != nullptr ? field->GetSceneObject().GetComponent<Engine::Image>() : nullptr;
}

bool Level232::IsCorrect(const std::string& text) {
    return IsRightAnswer(text);
}

void Level232::TweenFieldColors(const Engine::Color& field, const Engine::Color& border, float seconds) {
    TweenAnswerFieldColors(FieldImage(), field, inputBorder.Get(), border, seconds);
}

void Level232::OnRightAnswer() {
    TweenFieldColors(correctColor, correctColor, RIGHT_COLOR_SECONDS);
    // The steps inside wait out the colour tween. The field's AutoColorTween gets `correctColor`
    // as its initial colour before `Win` is called.
    ExtensionMethods::WaitAndDo(*this, RIGHT_COLOR_SECONDS, [this] {
        if (const Engine::InputField* field = inputField.Get()) {
            if (auto* autoColor = field->GetSceneObject().GetComponent<Tools::AutoColorTween>()) {
                autoColor->ChangeInitialColor(correctColor, false);
            }
        }
        if (InputFieldDropAnimation* drop = dropAnimation.Get()) {
            drop->AnimateCorrectEffect();
        }
        Win(WIN_COLOR_DELAY, WIN_DELAY);
    });
}

void Level232::OnWrongAnswer() {
    Kit::PlaySoundOnce(wrongSfx);
    PlayHaptic(HapticPresetType::Failure);
    TweenFieldColors(wrongColor, wrongColor, WRONG_COLOR_SECONDS);
    // The letters drop while the typed text is still in the field; emptying it comes after.
    if (InputFieldDropAnimation* drop = dropAnimation.Get()) {
        drop->DropLetters();
    }
    if (Engine::InputField* field = inputField.Get()) {
        field->SetText("");
    }
    DropTriangles();
}

void Level232::DropTriangles() {
    const size_t count = _triangles.size();
    if (count == 0) {
        // Nothing to wait for: the field opens again at once.
        OnTrianglesFell();
        return;
    }
    // The tally lives on the heap because the timer callbacks run after this method has returned;
    // each callback holds a share of it.
    auto finished = std::make_shared<size_t>(0);
    for (size_t i = 0; i < count; ++i) {
        const float shift = Engine::Random::Range(-randomXJitter, randomXJitter);
        const float spin = Engine::Random::Range(-randomRotZ, randomRotZ);
        // With the default timings triangle 0 starts at once and triangle 37 after 37 * 0.05 =
        // 1.85 s, so the last of 38 lands at 1.85 + 0.8 = 2.65 s.
        const float delay = fallDelay * static_cast<float>(i);
        if (Engine::SceneObject* triangle = _triangles[i].Get()) {
            DropShape(triangle->GetTransform(), _initialPositions[i], _initialRotations[i],
                      ShapeFall{.distance = fallDistance,
                                .duration = fallDuration,
                                .delay = delay,
                                .drift = shift,
                                .turn = spin,
                                .ease = Engine::Ease::InQuad});
        }
        // The timer is set even when the triangle's object is gone. Otherwise `*finished` would
        // never reach `count` and the field would not reopen.
        ExtensionMethods::WaitAndDo(*this, delay + fallDuration, [this, finished, count] {
            if (++*finished == count) {
                OnTrianglesFell();
            }
        });
    }
}

void Level232::OnTrianglesFell() {
    TweenFieldColors(_initialInputColor, _initialBorderColor, WRONG_COLOR_SECONDS);
    // The target is the pose recorded in `Start`, not the fallen one, so the random drift and turn
    // of repeated wrong answers do not add up.
    for (size_t i = 0; i < _triangles.size(); ++i) {
        if (Engine::SceneObject* triangle = _triangles[i].Get()) {
            ReturnShape(triangle->GetTransform(), _initialPositions[i], _initialRotations[i],
                        _triangleRenderers[i].Get(), fadeInDuration);
        }
    }
    ExtensionMethods::WaitAndDo(*this, fadeInDuration, [this] { ReopenField(); });
}

}  // namespace Plumwick::Levels
