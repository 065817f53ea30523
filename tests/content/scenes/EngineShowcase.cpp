/*
 * Builds a scene in code that puts the engine's main renderers and UI controls on one screen.
 * Register hands Build to the scene manager, which runs it when the scene is loaded by name; Build
 * then calls one helper for each part, and each helper creates its own objects. Two small
 * components keep working after that: one turns the star, the other leads back to the screen
 * demonstration. The object names matter, because tests look objects up by them.
 */
#include "tests/content/scenes/EngineShowcase.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBackground.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/OverlayCanvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/content/scenes/ScreenDemo.h"
#include "tests/content/scenes/ShowcaseControls.h"

namespace Plumwick::Testing {
namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::SpriteShape;

// Turns its object at a steady rate, so a glance shows the frames are running.
class Spinner final : public Engine::Component {
public:
    explicit Spinner(float degreesPerSecond) : _degreesPerSecond(degreesPerSecond) {}

protected:
    // Wraps the angle at a full turn so the float doesn't grow and lose precision in a long run:
    // 350 degrees plus 22.5 gives 372.5, stored as 12.5. The angle is set outright rather than
    // added to the transform, so any other rotation on the object is overwritten each frame.
    void Update() override {
        _angle = std::fmod(_angle + _degreesPerSecond * Engine::Time::DeltaTime(), 360.0f);
        GetTransform().SetLocalEulerAngles({0.0f, 0.0f, _angle});
    }

private:
    float _degreesPerSecond;
    float _angle = 0.0f;
};

// One entry of the shape grid; the name becomes the scene object's name.
struct ShapeSpot {
    const char* name;
    SpriteShape shape;
    Color color;
    glm::vec2 position;
};

// Three columns at x -1.6, 0 and 1.6 and three rows at y 2.7, 1.4 and 0.1. At scale 1 this leaves
// room between neighbours, with the title above at 4.1 and the zigzag below from -0.5 down.
const ShapeSpot SHAPES[] = {
    {"Circle", SpriteShape::Circle, {0.92f, 0.26f, 0.24f, 1.0f}, {-1.6f, 2.7f}},
    {"Rect", SpriteShape::Rect, {0.30f, 0.78f, 0.38f, 1.0f}, {0.0f, 2.7f}},
    {"RoundedRect", SpriteShape::RoundedRect, {0.26f, 0.52f, 0.96f, 1.0f}, {1.6f, 2.7f}},
    {"Triangle", SpriteShape::Triangle, {0.98f, 0.58f, 0.16f, 1.0f}, {-1.6f, 1.4f}},
    {"Star", SpriteShape::Star, {0.99f, 0.85f, 0.20f, 1.0f}, {0.0f, 1.4f}},
    {"Heart", SpriteShape::Heart, {0.96f, 0.42f, 0.70f, 1.0f}, {1.6f, 1.4f}},
    {"Ring", SpriteShape::Ring, {0.25f, 0.85f, 0.90f, 1.0f}, {-1.6f, 0.1f}},
    {"Arrow", SpriteShape::Arrow, {0.95f, 0.95f, 0.95f, 1.0f}, {0.0f, 0.1f}},
    {"Polygon", SpriteShape::Polygon, {0.62f, 0.40f, 0.90f, 1.0f}, {1.6f, 0.1f}},
};

void AddCamera() {
    SceneObject& camera = SceneObject::Create("Main Camera");
    // The tag marks this as the scene's main camera.
    camera.SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    // Stands back from the plane z = 0, where the shapes, the title, the line and the fountain are
    // placed.
    camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    camera.AddComponent<Engine::Camera>().SetOrthographicSize(5.0f);
    camera.AddComponent<Engine::CameraBackground>().color = Color{0.10f, 0.12f, 0.17f, 1.0f};
}

void AddShapes() {
    for (const ShapeSpot& spot : SHAPES) {
        SceneObject& object = SceneObject::Create(spot.name);
        object.GetTransform().SetPosition({spot.position, 0.0f});
        object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        Engine::SpriteRenderer& renderer = object.AddComponent<Engine::SpriteRenderer>();
        renderer.SetSprite(Engine::Sprite::Shape(spot.shape));
        renderer.SetColor(spot.color);
        // One moving object is enough to show running frames, and a star's points make the turn
        // visible where a circle's would not be. At 45 degrees per second it takes 8 seconds for a
        // full turn.
        if (spot.shape == SpriteShape::Star) {
            object.AddComponent<Spinner>(45.0f);
        }
    }
}

void AddWorldText() {
    SceneObject& object = SceneObject::Create("Title");
    object.GetTransform().SetPosition({0.0f, 4.1f, 0.0f});
    Engine::TextRenderer& text = object.AddComponent<Engine::TextRenderer>();
    text.SetRectSize({5.4f, 1.2f});
    text.SetFontSize(7.0f);
    text.SetHorizontalAlignment(Engine::HorizontalAlignment::Center);
    text.SetVerticalAlignment(Engine::VerticalAlignment::Middle);
    text.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    text.SetText("Plumwick engine");
}

void AddLine() {
    SceneObject& object = SceneObject::Create("Zigzag");
    Engine::LineRenderer& line = object.AddComponent<Engine::LineRenderer>();
    std::vector<glm::vec3> points;
    // Nine points make eight strokes. x runs from -2.4 in steps of 0.6 to 2.4, and y is -0.9 at
    // even points and -0.5 at odd ones: (-2.4, -0.9), (-1.8, -0.5) and so on, with both ends low.
    for (int i = 0; i <= 8; ++i) {
        points.emplace_back(-2.4f + 0.6f * static_cast<float>(i), i % 2 == 0 ? -0.9f : -0.5f, 0.0f);
    }
    line.SetPositions(points);
    line.SetWidth(0.08f);
    line.SetStartColor({0.25f, 0.85f, 0.90f, 1.0f});
    line.SetEndColor({0.96f, 0.42f, 0.70f, 1.0f});
}

void AddParticles() {
    SceneObject& object = SceneObject::Create("Fountain");
    object.GetTransform().SetPosition({0.0f, -1.9f, 0.0f});
    Engine::ParticleSystem& particles = object.AddComponent<Engine::ParticleSystem>();
    particles.SetSprite(Engine::Sprite::Shape(SpriteShape::Circle));
    auto& main = particles.Main();
    main.startLifetime = Engine::ParticleMinMax{1.2f};
    main.startSpeed = Engine::ParticleMinMax{1.6f};
    main.startSize = Engine::ParticleMinMax{0.14f};
    main.gravityModifier = 0.2f;
    // At 40 particles a second, each living 1.2 seconds, about 48 are alive at once when the
    // fountain is running steadily.
    particles.Emission().rateOverTime = 40.0f;
    particles.Shape().shapeType = Engine::ParticleShapeType::Circle;
    particles.Shape().radius = 0.25f;
    particles.ColorOverLifetime().enabled = true;
    // The second key has alpha 0, so a particle fades from yellow to red and is invisible when its
    // life ends instead of vanishing at full strength.
    particles.ColorOverLifetime().color.keys = {{0.0f, {1.0f, 0.90f, 0.30f, 1.0f}},
                                                {1.0f, {0.95f, 0.25f, 0.20f, 0.0f}}};
}

void AddCanvas() {
    Engine::RectTransform& root = Engine::RectTransform::Create("Canvas");
    SceneObject& object = root.GetSceneObject();
    // The root becomes a canvas before the controls are built under it.
    Engine::OverlayCanvas::AddTo(object);
    ShowcaseControls::Build(root);
    // Presses select the widgets through the scene's event system.
    SceneObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
}

// The back key leaves the showcase for the screen demonstration it is reached from.
class ShowcaseBackKey final : public Engine::Component {
protected:
    void Update() override {
        // The check makes the key do nothing where the screen demonstration was never registered,
        // instead of asking for a scene the manager doesn't know.
        if (Engine::Input::BackKeyDown() && Engine::SceneManager::IsRegistered(ScreenDemo::NAME)) {
            Engine::SceneManager::LoadSceneAsync(ScreenDemo::NAME, Engine::LoadSceneMode::Single);
        }
    }
};

}  // namespace

// Must run before anything loads the scene by NAME. The demonstration's showcase button tests for
// this registration and stays without effect until then.
void EngineShowcase::Register() {
    Engine::SceneManager::RegisterScene(BUILD_INDEX, NAME, Build);
}

// The helpers don't depend on each other's objects, so a new part can be added as one more call.
void EngineShowcase::Build(Engine::Scene&) {
    AddCamera();
    AddShapes();
    AddWorldText();
    AddLine();
    AddParticles();
    AddCanvas();
    SceneObject::Create("ShowcaseBackKey").AddComponent<ShowcaseBackKey>();
}

}  // namespace Plumwick::Testing
