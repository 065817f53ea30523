#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/input/InputSource.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/HeadlessEngine.h"

namespace Plumwick::Testing {

// An overlay canvas on the default 1080x1920 screen (canvas units are screen pixels, the origin
// at the bottom left) with an event system, and one finger to press and drag with.
class WidgetTestScene {
public:
    static constexpr glm::vec2 SCREEN_CENTRE{540.0f, 960.0f};

    WidgetTestScene() {
        Engine::detail::ScreenControl::Reset();
        canvasRect = &Engine::RectTransform::Create("Canvas");
        canvas = &canvasRect->GetSceneObject().AddComponent<Engine::Canvas>();
        canvasRect->GetSceneObject().AddComponent<Engine::GraphicRaycaster>();
        Engine::SceneObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
    }
    ~WidgetTestScene() { Engine::detail::ScreenControl::Reset(); }

    // A rect centred on the screen centre plus `offset`, with an image so pointers hit it.
    Engine::RectTransform& Box(const std::string& name, glm::vec2 size, glm::vec2 offset = {0.0f, 0.0f},
                               Engine::Transform* parent = nullptr, bool withImage = true) {
        Engine::RectTransform& rect =
            Engine::RectTransform::Create(name, parent != nullptr ? parent : &canvasRect->GetTransform());
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(offset);
        if (withImage) {
            rect.GetSceneObject().AddComponent<Engine::Image>();
        }
        return rect;
    }

    void Tap(glm::vec2 at) {
        Press(at);
        Release(at);
    }
    void Press(glm::vec2 at) {
        Engine::InputSource::TouchDown(FINGER, at);
        engine.Frame();
    }
    void MoveTo(glm::vec2 at) {
        Engine::InputSource::TouchMove(FINGER, at);
        engine.Frame();
    }
    void Release(glm::vec2 at) {
        Engine::InputSource::TouchUp(FINGER, at);
        engine.Frame();
    }
    // Presses, moves in `steps` equal frames to `to`, and holds there (no release).
    void DragAndHold(glm::vec2 from, glm::vec2 to, int steps) {
        Press(from);
        for (int i = 1; i <= steps; ++i) {
            MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        }
    }

    HeadlessEngine engine;
    Engine::RectTransform* canvasRect = nullptr;
    Engine::Canvas* canvas = nullptr;

private:
    static constexpr int64_t FINGER = 7;
};

}  // namespace Plumwick::Testing
