#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/input/InputSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/WidgetTestScene.h"

namespace Plumwick::Testing {

// A 2D level scene for the kit's touch tools: a main camera at z = -10 whose view is 10 units high
// (one unit is 192 pixels of the 1080 x 1920 screen), trigger boxes to touch, and an overlay canvas
// for UI panels that lie over them. Fingers are scripted by world point.
class KitTouchScene {
public:
    static constexpr int64_t FINGER = 1;

    KitTouchScene() {
        Engine::SceneObject& object = Engine::SceneObject::Create("Main Camera");
        object.SetTag(Engine::Camera::MAIN_CAMERA_TAG);
        object.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = &object.AddComponent<Engine::Camera>();
    }
    ~KitTouchScene() { Engine::Time::SetTimeScale(1.0f); }

    // An object with a 2 x 2 trigger box at the world point (z: nearer the camera when smaller).
    Engine::SceneObject& Touchable(const std::string& name, glm::vec2 at, float z = 0.0f) {
        Engine::SceneObject& object = Engine::SceneObject::Create(name);
        object.GetTransform().SetPosition(glm::vec3(at, z));
        auto& box = object.AddComponent<Engine::BoxCollider2D>();
        box.SetSize({2.0f, 2.0f});
        box.SetIsTrigger(true);
        return object;
    }

    // A UI image (layer "UI") of 300 x 300 pixels centred on the world point.
    Engine::RectTransform& UiPanel(const std::string& name, glm::vec2 at) {
        return ui.Box(name, {300.0f, 300.0f}, Screen(at) - WidgetTestScene::SCREEN_CENTRE);
    }

    glm::vec2 Screen(glm::vec2 world) const {
        return glm::vec2(camera->WorldToScreenPoint(glm::vec3(world, 0.0f)));
    }

    // Each of these queues one finger event and steps one frame.
    void Down(glm::vec2 world, int64_t finger = FINGER) {
        Engine::InputSource::TouchDown(finger, Screen(world));
        ui.engine.Frame();
    }
    void Move(glm::vec2 world, int64_t finger = FINGER) {
        Engine::InputSource::TouchMove(finger, Screen(world));
        ui.engine.Frame();
    }
    void Up(glm::vec2 world, int64_t finger = FINGER) {
        Engine::InputSource::TouchUp(finger, Screen(world));
        ui.engine.Frame();
    }
    void Tap(glm::vec2 world, int64_t finger = FINGER) {
        Down(world, finger);
        Up(world, finger);
    }

    void Frame() { ui.engine.Frame(); }
    void RunFor(double seconds) { ui.engine.RunFor(seconds); }

    WidgetTestScene ui;
    Engine::Camera* camera = nullptr;
};

// Appends the name of each event raised to one list, so tests can check order as well as count.
struct EventLog {
    std::vector<std::string> names;

    template <class E>
    void Listen(E& event, std::string name) {
        event.Subscribe([this, name] { names.push_back(name); });
    }
};

}  // namespace Plumwick::Testing
