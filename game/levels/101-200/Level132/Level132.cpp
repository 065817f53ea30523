/*
 * Runs the triangle-counting level on top of TypedAnswerLevel, which judges the typed text and
 * calls back into OnRightAnswer or OnWrongAnswer. Start hooks the black hole's snap event, and the
 * snap switches on the hidden triangles and starts their growth. That path never touches the
 * answer, so the count can be typed with or without it. A wrong answer flashes the field and its
 * border, drops the letters, and reopens the field after WRONG_SECONDS.
 */
#include "game/levels/101-200/Level132/Level132.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/UI/InputFieldDropAnimation.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/levels/kit/trigger/Snapper.h"

namespace Plumwick::Levels {
namespace {

constexpr float PULSE_SCALE = 1.05f;

}  // namespace

// Judged when the edit ends, exactly as typed; the field stays open, and refuses focus while a wrong
// answer is shown. A selected field swells to 1.05 and eases back.
Level132::Level132()
    : TypedAnswerLevel(CORRECT_ANSWER, {},
                       TypedAnswerRules{.judgeAtCharacterLimit = false,
                                        .lock = TypedAnswerRules::FieldLock::None,
                                        .selectDip = PULSE_SCALE,
                                        .selectSwell = 1.0f}) {}

void Level132::Start() {
    TypedAnswerLevel::Start();
    if (Tools::Snapper* snapper = blackhole.Get()) {
        Listen(snapper->onSnappedWithLerp, &Level132::OnSnap);
    }
}

// Walks the direct children of trianglesParent, which the scene builds inactive and at scale zero.
// Each is activated before its animation is triggered, so the growth starts on a live object; a
// child without an AnimationTrigger is only activated.
void Level132::OnSnap(Tools::TriggerEmitter&) {
    Engine::SceneObject* parent = trianglesParent.Get();
    if (parent == nullptr) {
        return;
    }
    Engine::Transform& transform = parent->GetTransform();
    for (int index = 0; index < transform.ChildCount(); ++index) {
        Engine::SceneObject& triangle = transform.GetChild(index).GetSceneObject();
        triangle.SetActive(true);
        if (AnimationTrigger* reveal = triangle.GetComponent<AnimationTrigger>()) {
            reveal->TriggerAnimation();
        }
    }
}

void Level132::OnRightAnswer() {
    if (InputFieldDropAnimation* drop = dropAnimation.Get()) {
        drop->AnimateCorrectEffect();
    }
    Win(0.5f, 2.5f);
}

void Level132::OnWrongAnswer() {
    Engine::Image* fieldImage =
        inputField.Get() != nullptr ? inputField->GetSceneObject().GetComponent<Engine::Image>() : nullptr;
    Engine::Image* border = inputBorder.Get();
    // Both resting colours are read before the tweens below start, because the fade back needs
    // them and the images will soon hold the wrong-answer colours.
    const Engine::Color fieldColor = fieldImage != nullptr ? fieldImage->GetColor() : Engine::Color{};
    const Engine::Color borderColor = border != nullptr ? border->GetColor() : Engine::Color{};
    if (fieldImage != nullptr) {
        Engine::UiTweens::ToColor(*fieldImage, wrongInputColor, FLASH_SECONDS).SetEase(Engine::Ease::OutQuad);
    }
    if (border != nullptr) {
        Engine::UiTweens::ToColor(*border, wrongInputBorderColor, FLASH_SECONDS)
            .SetEase(Engine::Ease::OutQuad);
    }
    if (InputFieldDropAnimation* drop = dropAnimation.Get()) {
        drop->DropLetters();
    }
    // Cleared only after DropLetters, which is called while the field still holds the typed text.
    if (Engine::InputField* field = inputField.Get()) {
        field->SetText("");
    }
    const Engine::Ref<Engine::Image> fieldRef(fieldImage);
    const Engine::Ref<Engine::Image> borderRef(border);
    // The wait counts from the wrong answer, not from the end of the flash: the colours arrive at
    // about 0.2 s, hold until 2.0 s and are back at about 2.2 s. ReopenField runs as the fade back
    // starts.
    ExtensionMethods::WaitAndDo(*this, WRONG_SECONDS, [this, fieldRef, borderRef, fieldColor, borderColor] {
        if (Engine::Image* image = fieldRef.Get()) {
            Engine::UiTweens::ToColor(*image, fieldColor, FLASH_SECONDS).SetEase(Engine::Ease::OutQuad);
        }
        if (Engine::Image* image = borderRef.Get()) {
            Engine::UiTweens::ToColor(*image, borderColor, FLASH_SECONDS).SetEase(Engine::Ease::OutQuad);
        }
        ReopenField();
    });
}

}  // namespace Plumwick::Levels
