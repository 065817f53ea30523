/*
 * Gives the test scenes two UI building steps: a child rect stretched over its parent, and a
 * centred white text put on an existing rect.
 */
#include "tests/content/scenes/SceneUi.h"

#include "engine/math/Color.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

namespace Plumwick::Testing {

Engine::RectTransform& SceneUi::Fill(const char* name, Engine::Transform& parent) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(name, &parent);
    rect.StretchOverParent();
    return rect;
}

Engine::UIText& SceneUi::Label(Engine::RectTransform& rect, const std::string& text, float size) {
    Engine::UIText& label = rect.GetSceneObject().AddComponent<Engine::UIText>();
    label.SetFontSize(size);
    label.SetColor(Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    label.SetHorizontalAlignment(Engine::HorizontalAlignment::Center);
    label.SetVerticalAlignment(Engine::VerticalAlignment::Middle);
    // Lets a press on the words pass through to what lies beneath, such as the face of a button.
    label.SetRaycastTarget(false);
    label.SetText(text);
    return label;
}

}  // namespace Plumwick::Testing
