#include "game/levels/201-300/Level232/Level232.h"

#include <memory>
#include <utility>

#include "core/UI/InputFieldDropAnimation.h"
#include "core/UI/MobileCaret.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/levels/201-300/AnswerFieldPulse.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

bool Level232::IsRightAnswer(std::string_view typed) {
    while (!typed.empty() && IsBlank(typed.front())) {
        typed.remove_prefix(1);
    }
    while (!typed.empty() && IsBlank(typed.back())) {
        typed.remove_suffix(1);
    }
    return typed == CORRECT_ANSWER;
}

void Level232::Start() {
    _triangles.clear();
    _initialPositions.clear();
    _initialRotations.clear();
    _triangleRenderers.clear();
    if (Engine::SceneObject* parent = trianglesParent.Get()) {
        for (Engine::Transform* triangle : parent->GetTransform().Children()) {
            _triangles.emplace_back(&triangle->GetSceneObject());
            _initialPositions.push_back(triangle->Position());
            _initialRotations.push_back(triangle->Rotation());
            _triangleRenderers.emplace_back(
                triangle->GetSceneObject().GetComponentInChildren<Engine::SpriteRenderer>());
        }
    }
    if (Engine::InputField* field = inputField.Get()) {
        _focus.Bind(*this, *field, [this] { return _isProcessing; });
    }
    if (const Engine::Image* image = FieldImage()) {
        _initialInputColor = image->GetColor();
    }
    if (const Engine::Image* border = inputBorder.Get()) {
        _initialBorderColor = border->GetColor();
    }
    Unsubscribe();
    if (Engine::InputField* field = inputField.Get()) {
        field->onEndEdit.Subscribe(*this, &Level232::OnAnswerSubmitted);
    }
}

void Level232::OnDestroy() {
    Unsubscribe();
    _focus.Unbind();
}

void Level232::Unsubscribe() {
    if (Engine::InputField* field = inputField.Get()) {
        field->onEndEdit.Unsubscribe(*this, &Level232::OnAnswerSubmitted);
    }
}

// After the field and its caret have placed themselves for the frame.
void Level232::LateUpdate() {
    _focus.UpdateCaret(mobileCaret.Get());
}

Engine::Image* Level232::FieldImage() const {
    const Engine::InputField* field = inputField.Get();
    return field != nullptr ? field->GetSceneObject().GetComponent<Engine::Image>() : nullptr;
}

void Level232::OnAnswerSubmitted(const std::string& text) {
    if (_isProcessing || text.empty()) {
        return;
    }
    _isProcessing = true;
    if (Engine::InputField* field = inputField.Get()) {
        ReleaseSelectionOf(*field);
    }
    if (IsRightAnswer(text)) {
        OnRightAnswer();
    } else {
        OnWrongAnswer();
    }
}

void Level232::TweenFieldColors(const Engine::Color& field, const Engine::Color& border, float seconds) {
    if (Engine::Image* image = FieldImage()) {
        Engine::UiTweens::ToColor(*image, field, seconds).SetEase(Engine::Ease::OutQuad);
    }
    if (Engine::Image* image = inputBorder.Get()) {
        Engine::UiTweens::ToColor(*image, border, seconds).SetEase(Engine::Ease::OutQuad);
    }
}

void Level232::OnRightAnswer() {
    TweenFieldColors(correctColor, correctColor, RIGHT_COLOR_SECONDS);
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
    auto finished = std::make_shared<size_t>(0);
    for (size_t i = 0; i < count; ++i) {
        const float shift = Engine::Random::Range(-randomXJitter, randomXJitter);
        const float spin = Engine::Random::Range(-randomRotZ, randomRotZ);
        const float delay = fallDelay * static_cast<float>(i);
        if (Engine::SceneObject* triangle = _triangles[i].Get()) {
            Engine::Transform& transform = triangle->GetTransform();
            Engine::TransformTweens::Move(
                transform, _initialPositions[i] + glm::vec3(shift, -fallDistance, 0.0f), fallDuration)
                .SetDelay(delay)
                .SetEase(Engine::Ease::InQuad);
            const glm::vec3 angles = Engine::Mathf::ToEuler(_initialRotations[i]);
            Engine::TransformTweens::Rotate(transform, angles + glm::vec3(0.0f, 0.0f, spin), fallDuration,
                                            Engine::RotateMode::FastBeyond360)
                .SetDelay(delay)
                .SetEase(Engine::Ease::InQuad);
        }
        ExtensionMethods::WaitAndDo(*this, delay + fallDuration, [this, finished, count] {
            if (++*finished == count) {
                OnTrianglesFell();
            }
        });
    }
}

void Level232::OnTrianglesFell() {
    TweenFieldColors(_initialInputColor, _initialBorderColor, WRONG_COLOR_SECONDS);
    for (size_t i = 0; i < _triangles.size(); ++i) {
        if (Engine::SceneObject* triangle = _triangles[i].Get()) {
            Engine::Transform& transform = triangle->GetTransform();
            Engine::Tweens::Kill(transform);
            transform.SetPosition(_initialPositions[i]);
            transform.SetRotation(_initialRotations[i]);
        }
        if (Engine::SpriteRenderer* sprite = _triangleRenderers[i].Get()) {
            Engine::Color color = sprite->GetColor();
            color.a = 0.0f;
            sprite->SetColor(color);
            Engine::RendererTweens::Fade(*sprite, 1.0f, fadeInDuration);
        }
    }
    ExtensionMethods::WaitAndDo(*this, fadeInDuration, [this] { _isProcessing = false; });
}

}  // namespace Plumwick::Levels
