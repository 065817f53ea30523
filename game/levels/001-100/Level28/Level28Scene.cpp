#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/001-100/Level28/Level28.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/readers/DeviceOrientationDetector.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The circles' sprites are this wide at scale 1, so the level's scales (0.1 at launch) read as
// about a unit.
constexpr float SPRITE_DIAMETER = 10.0f;
constexpr float START_RADIUS = 0.1f;
constexpr float TARGET_RADIUS = 0.2f;
constexpr float REQUIRED_SECONDS = 3.0f;
constexpr float RING_ALPHA = 0.6f;

struct CircleDesign {
    const char* name;
    DeviceOrientation orientation;
    float x;
    float y;
    // Where the arrow points: the edge that faces the ground in that orientation.
    float arrowDegrees;
    Engine::Color color;
};

// Each circle stands at the edge of the screen that is down when the phone is held its way.
const CircleDesign CIRCLES[] = {
    {"Portrait", DeviceOrientation::Portrait, 0.0f, -3.0f, -90.0f, Palette::BLUE},
    {"LandscapeLeft", DeviceOrientation::LandscapeLeft, -1.7f, -1.0f, 180.0f, Palette::ORANGE},
    {"PortraitUpsideDown", DeviceOrientation::PortraitUpsideDown, 0.0f, 1.0f, 90.0f, Palette::PURPLE},
    {"LandscapeRight", DeviceOrientation::LandscapeRight, 1.7f, -1.0f, 0.0f, Palette::PINK},
};

// A shape drawn SPRITE_DIAMETER wide at scale 1.
SceneBuilder& Wide(SceneBuilder& object) {
    Engine::SpriteRenderer& sprite = object.Get<Engine::SpriteRenderer>();
    sprite.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    sprite.SetSize({SPRITE_DIAMETER, SPRITE_DIAMETER});
    return object;
}

Level28::OrientationCircles BuildCircle(const CircleDesign& design) {
    const std::string name = design.name;
    // The goal: the size the circle reaches when it is done.
    SceneBuilder::Object(name + "Goal")
        .At(design.x, design.y)
        .Scale(TARGET_RADIUS * SPRITE_DIAMETER, TARGET_RADIUS * SPRITE_DIAMETER)
        .Shape(Engine::SpriteShape::Ring, Palette::INK_SOFT, Engine::ShapeOptions{.innerRatio = 0.96f})
        .Order(0);

    Engine::Color ringColor = design.color;
    ringColor.a = RING_ALPHA;
    SceneBuilder ring = SceneBuilder::Object(name + "Ring");
    ring.At(design.x, design.y).Shape(Engine::SpriteShape::Circle, ringColor).Order(1);
    Wide(ring).Object().GetTransform().SetLocalScale(glm::vec3(START_RADIUS));

    SceneBuilder circle = SceneBuilder::Object(name + "Circle");
    circle.At(design.x, design.y)
        .Shape(Engine::SpriteShape::Circle, design.color)
        .Order(2)
        .With<Tools::AutoColorTween>([&design](Tools::AutoColorTween& tween) {
            tween.startColor = design.color;
            tween.targetColor = Palette::GREEN;
        });
    Wide(circle).Object().GetTransform().SetLocalScale(glm::vec3(0.0f));
    SceneBuilder arrow = circle.Child(name + "Arrow");
    // Half the circle's width.
    arrow.Rotation(design.arrowDegrees)
        .Scale(0.5f * SPRITE_DIAMETER, 0.5f * SPRITE_DIAMETER)
        .Shape(Engine::SpriteShape::Arrow, Palette::WHITE)
        .Order(3)
        .With<AnimationTrigger>(
            [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.25f, 0.15f)}; });

    Level28::OrientationCircles result;
    result.startRadius = START_RADIUS;
    result.targetRadius = TARGET_RADIUS;
    result.requiredTime = REQUIRED_SECONDS;
    result.requiredOrientation = design.orientation;
    result.circleAnimations = {&arrow.Get<AnimationTrigger>()};
    result.colorTweens = {&circle.Get<Tools::AutoColorTween>()};
    result.circleParentTransform = &circle.Object().GetTransform();
    result.circleGrowingEffect = &ring.Get<Engine::SpriteRenderer>();
    result.CircleSpriteRenderer = &circle.Get<Engine::SpriteRenderer>();
    return result;
}

}  // namespace

// Four circles, one at each edge of the screen; holding the phone with that edge down fills it.
void BuildLevel28Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("28_Grow", {Engine::SoundSynthesizer::Tone(220.0f, 0.5f, Engine::Waveform::Triangle)},
                        true);
    SceneBuilder::Sound("28_Wrong", {Engine::SoundSynthesizer::Sweep(420.0f, 180.0f, 0.25f)});

    SceneBuilder root = SceneBuilder::Object("Level28");
    root.With<DeviceOrientationDetector>();
    Level28& level = root.With<Level28>().Get<Level28>();
    level.deviceOrientationDetector = &root.Get<DeviceOrientationDetector>();
    for (const CircleDesign& design : CIRCLES) {
        level.orientationCircles.push_back(BuildCircle(design));
        level.AddColorItemOnSuccess(level.orientationCircles.back().colorTweens.front().Get());
    }
    level.growSFX = "28_Grow";
    level.wrongSFX = "28_Wrong";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
