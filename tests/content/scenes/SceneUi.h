#pragma once

#include <string>

namespace Engine {
class RectTransform;
class Transform;
class UIText;
}  // namespace Engine

namespace Plumwick::Testing {

// Small builders the content scenes share for their UI.
struct SceneUi final {
    // A UI object filling `parent`'s rect.
    static Engine::RectTransform& Fill(const char* name, Engine::Transform& parent);
    // White text centred in the rect, not a raycast target.
    static Engine::UIText& Label(Engine::RectTransform& rect, const std::string& text, float size);
};

}  // namespace Plumwick::Testing
