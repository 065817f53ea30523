/*
 * Builds the road, the car, its ghost and the rocket that replaces them, then hands their
 * references and the sound names to Level164. Car makes both vehicles, so they start with the same
 * size, collider and wheels. The level later stretches the body through the sprite's size, which
 * is why the body is sliced and stands on its bottom edge. Start does the remaining setup: it
 * places and shows the ghost and hides the rocket.
 */
#include "game/levels/BuiltLevels.h"

#include <memory>
#include <string>

#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/101-200/Level164/Level164.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float ROAD_Y = -2.6f;
constexpr float CAR_WIDTH = 1.4f;
constexpr float CAR_HEIGHT = 0.7f;
constexpr float WHEEL = 0.36f;
// Each tap stretches the car this much: 23 taps to the target speed leave it under four units tall.
constexpr float HEIGHT_PER_TAP = 0.13f;

// The car's body grows upwards from the road, so its sprite stands on its bottom edge.
std::shared_ptr<const Engine::Sprite> StandingBody() {
    // The shape comes back const, so a second sprite is built from its parts with the pivot at the
    // middle of the bottom edge.
    const Engine::ShapeOptions options{.cornerRadius = 0.25f};
    const std::shared_ptr<const Engine::Sprite> shape =
        Engine::Sprite::Shape(Engine::SpriteShape::RoundedRect, options);
    return std::make_shared<const Engine::Sprite>(
        Engine::Sprite::Key{}, shape->Name(), shape->Mesh(), shape->RectSize(), shape->PixelsPerUnit(),
        glm::vec2(0.5f, 0.0f), shape->Border(), shape->ShapeKind(), shape->GetTexture());
}

// The object's origin is the wheels' centre, half a wheel above ROAD_Y: -2.6 + 0.18 = -2.42.
SceneBuilder Car(const std::string& name, float x) {
    SceneBuilder car = SceneBuilder::Object(name)
                           .At(x, ROAD_Y + WHEEL * 0.5f)
                           .Shape(Engine::SpriteShape::RoundedRect, Palette::RED)
                           .Order(4)
                           .BoxCollider({CAR_WIDTH, CAR_HEIGHT}, true)
                           .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    auto& body = car.Get<Engine::SpriteRenderer>();
    body.SetSprite(StandingBody());
    // Sliced drawing lets SetSize stretch the body while the rounded corners keep their shape.
    body.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    body.SetSize({CAR_WIDTH, CAR_HEIGHT});
    // Half the height upwards makes the collider cover 0 to 0.7 above the origin, just like the
    // body. Level164 relies on this start when it raises the offset with each tap.
    car.Get<Engine::BoxCollider2D>().SetOffset({0.0f, CAR_HEIGHT * 0.5f});
    for (float side : {-1.0f, 1.0f}) {
        // The wheels sit 0.42 to either side. They stay round as the car grows, because a tap
        // changes the sprite's size and not the transform's scale.
        car.Child(name + (side < 0.0f ? "WheelBack" : "WheelFront"))
            .At(side * CAR_WIDTH * 0.3f, 0.0f)
            .Scale(WHEEL, WHEEL)
            .Shape(Engine::SpriteShape::Circle, Palette::INK)
            .Order(5);
    }
    return car;
}

}  // namespace

// A road across the screen with the car on it; what the car becomes waits hidden above the road.
void BuildLevel164Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("164_Ignite",
                        {Engine::SoundSynthesizer::Tone(90.0f, 0.4f, Engine::Waveform::Square)});
    SceneBuilder::Sound("164_Car_Zoom",
                        {Engine::SoundSynthesizer::Tone(700.0f, 0.2f, Engine::Waveform::Sine)});
    SceneBuilder::Sound("164_Accelerate",
                        {Engine::SoundSynthesizer::Tone(220.0f, 0.1f, Engine::Waveform::Triangle)});

    SceneBuilder::Object("Road")
        .At(0.0f, ROAD_Y - 0.25f)
        .Scale(8.0f, 0.3f)
        .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
        .Order(1);
    SceneBuilder car = Car("Car", -0.6f);
    SceneBuilder ghost = Car("CarGhost", -0.6f);
    // Both cars are built in the same spot, so the ghost stays off until Start has moved it a
    // screen width to the left.
    ghost.Active(false);
    SceneBuilder rocket =
        SceneBuilder::Object("Rocket")
            .At(0.0f, 0.0f)
            .Scale(2.2f, 2.2f)
            .Shape(Engine::SpriteShape::Star, Palette::YELLOW, {.points = 12, .innerRatio = 0.55f})
            .Order(6);

    Level164& level = SceneBuilder::Object("Level164").With<Level164>().Get<Level164>();
    level._boxToucher = &car.Get<Tools::Toucher>();
    level._ghostToucher = &ghost.Get<Tools::Toucher>();
    level._box = &car.Object();
    level._boxGhost = &ghost.Object();
    level._replaceObject = &rocket.Object();
    // Replaces the default of 0.5, with which 23 taps would make the car 12.2 units tall.
    level._heightAddPerTap = HEIGHT_PER_TAP;
    // These fields are empty by default and must repeat the names registered above.
    level.ignite = "164_Ignite";
    level.carZoom = "164_Car_Zoom";
    level.accelerate = "164_Accelerate";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
