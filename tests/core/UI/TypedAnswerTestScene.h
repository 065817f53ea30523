#pragma once

#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "tests/engine/ui/WidgetTestScene.h"

namespace Plumwick::Testing {

// A 600 x 100 answer field at the screen centre of the widget scene, its text filling it.
class TypedAnswerTestScene : public WidgetTestScene {
public:
    explicit TypedAnswerTestScene(float fontSize = 40.0f) {
        fieldRect = &Box("Field", {600.0f, 100.0f});
        fieldRect->GetSceneObject().SetActive(false);
        field = &fieldRect->GetSceneObject().AddComponent<Engine::InputField>();
        Engine::RectTransform& textRect = Engine::RectTransform::Create("Text", &fieldRect->GetTransform());
        textRect.SetAnchorMin({0.0f, 0.0f});
        textRect.SetAnchorMax({1.0f, 1.0f});
        textRect.SetSizeDelta({0.0f, 0.0f});
        text = &textRect.GetSceneObject().AddComponent<Engine::UIText>();
        text->SetFontSize(fontSize);
        field->SetTextComponent(text);
    }

    // Activates the field's object (components added meanwhile wake now).
    void Open() {
        fieldRect->GetSceneObject().SetActive(true);
        engine.Frame();
    }

    Engine::RectTransform* fieldRect = nullptr;
    Engine::InputField* field = nullptr;
    Engine::UIText* text = nullptr;
};

}  // namespace Plumwick::Testing
