#include "game/levels/101-200/Level132/Level132.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/UI/InputFieldDropAnimation.h"
#include "core/UI/MobileCaret.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/levels/kit/trigger/Snapper.h"

namespace Plumwick::Levels {
namespace {

constexpr float PULSE_SCALE = 1.05f;

void ClearSelection() {
    if (Engine::EventSystem* events = Engine::EventSystem::Current()) {
        events->SetSelectedGameObject(nullptr);
    }
}

}  // namespace

void Level132::Start() {
    Unsubscribe();
    if (Tools::Snapper* snapper = blackhole.Get()) {
        snapper->onSnappedWithLerp.Subscribe(*this, &Level132::OnSnap);
    }
    if (Engine::InputField* field = inputField.Get()) {
        field->onEndEdit.Subscribe(*this, &Level132::OnEndEdit);
        field->onSelect.Subscribe(*this, &Level132::OnSelect);
        field->onDeselect.Subscribe(*this, &Level132::OnDeselect);
    }
}

void Level132::OnDestroy() {
    Unsubscribe();
}

void Level132::Unsubscribe() {
    if (Tools::Snapper* snapper = blackhole.Get()) {
        snapper->onSnappedWithLerp.Unsubscribe(*this, &Level132::OnSnap);
    }
    if (Engine::InputField* field = inputField.Get()) {
        field->onEndEdit.Unsubscribe(*this, &Level132::OnEndEdit);
        field->onSelect.Unsubscribe(*this, &Level132::OnSelect);
        field->onDeselect.Unsubscribe(*this, &Level132::OnDeselect);
    }
}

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

void Level132::OnEndEdit(const std::string& text) {
    if (_isProcessing || text.empty()) {
        return;
    }
    ClearSelection();
    if (text == CORRECT_ANSWER) {
        if (InputFieldDropAnimation* drop = dropAnimation.Get()) {
            drop->AnimateCorrectEffect();
        }
        Win(0.5f, 2.5f);
        return;
    }
    OnWrongAnswer();
}

void Level132::OnWrongAnswer() {
    _isProcessing = true;
    Engine::Image* fieldImage =
        inputField.Get() != nullptr ? inputField->GetSceneObject().GetComponent<Engine::Image>() : nullptr;
    Engine::Image* border = inputBorder.Get();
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
    if (Engine::InputField* field = inputField.Get()) {
        field->SetText("");
    }
    const Engine::Ref<Engine::Image> fieldRef(fieldImage);
    const Engine::Ref<Engine::Image> borderRef(border);
    ExtensionMethods::WaitAndDo(*this, WRONG_SECONDS, [this, fieldRef, borderRef, fieldColor, borderColor] {
        if (Engine::Image* image = fieldRef.Get()) {
            Engine::UiTweens::ToColor(*image, fieldColor, FLASH_SECONDS).SetEase(Engine::Ease::OutQuad);
        }
        if (Engine::Image* image = borderRef.Get()) {
            Engine::UiTweens::ToColor(*image, borderColor, FLASH_SECONDS).SetEase(Engine::Ease::OutQuad);
        }
        _isProcessing = false;
    });
}

void Level132::OnSelect(const std::string&) {
    if (_isProcessing) {
        // The event system refuses a new selection while it is still selecting this field.
        ExtensionMethods::WaitAndDo(*this, 0.0f, [] { ClearSelection(); });
        return;
    }
    if (MobileCaret* caret = mobileCaret.Get()) {
        if (Engine::Image* image = caret->caretImage.Get()) {
            image->SetEnabled(true);
        }
    }
    if (Engine::InputField* field = inputField.Get()) {
        Engine::Transform& transform = field->GetTransform();
        const Engine::Ref<Engine::InputField> fieldRef(field);
        Engine::TransformTweens::Scale(transform, PULSE_SCALE, PULSE_SECONDS)
            .SetEase(Engine::Ease::OutQuad)
            .OnComplete([fieldRef] {
                if (Engine::InputField* alive = fieldRef.Get()) {
                    Engine::TransformTweens::Scale(alive->GetTransform(), 1.0f, PULSE_SECONDS)
                        .SetEase(Engine::Ease::InQuad);
                }
            });
    }
}

void Level132::OnDeselect(const std::string&) {
    if (MobileCaret* caret = mobileCaret.Get()) {
        if (Engine::Image* image = caret->caretImage.Get()) {
            image->SetEnabled(false);
        }
    }
}

}  // namespace Plumwick::Levels
