/*
 * Builds a ring of six circles with a seventh in the middle and hands them to a Level54 component.
 * Each entry in the table becomes a parent with collider and toucher, a child sprite that changes
 * colour, and a hidden ring played on a successful tap. The parent is what moves and scales, so
 * both children follow it. The list of circles must be complete before the level's Start
 * initialises them and begins using their addresses.
 */
#include "game/levels/BuiltLevels.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/001-100/Level54/Level54.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float CENTRE_Y = -0.2f;
// Neighbours on the ring are 60 degrees apart, which puts their centres one radius, 1.7, from each
// other. With a diameter of 1.15 that leaves a gap of 0.55, and the same gap to the middle circle.
constexpr float RING_RADIUS = 1.7f;
constexpr float CIRCLE_DIAMETER = 1.15f;
constexpr float DEG = 3.14159265f / 180.0f;

// Six circles round a middle one; each lights at its own step, in no order the eye follows.
struct CircleLook {
    float angle;  // degrees round the middle; the middle one has no radius
    bool middle;
    int redStep;
};

// Each step from 1 to 7 appears once, so one circle at most lights per step. By index the order is
// 2, 4, 0, 6, 3, 1, 5.
const CircleLook CIRCLES[] = {
    {90.0f, false, 3},   {30.0f, false, 6},  {-30.0f, false, 1}, {-90.0f, false, 5},
    {-150.0f, false, 2}, {150.0f, false, 7}, {0.0f, true, 4},
};

// Returns a scale and a fade to transparent, both 0.4 seconds long; a new list is made for each
// ring.
std::vector<TweenAnimationParams> RingOut() {
    TweenAnimationParams grow;
    grow.AnimationTypo = AnimationType::Scale;
    grow.endValueV3 = {0.8f, 0.8f, 0.0f};
    grow.Duration = 0.4f;
    grow.EaseType = Engine::Ease::OutQuad;
    TweenAnimationParams fade;
    fade.AnimationTypo = AnimationType::Fade;
    fade.fadeValue = 0.0f;
    fade.Duration = 0.4f;
    return {grow, fade};
}

}  // namespace

void BuildLevel54Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("54_Start_Sequence",
                        {Engine::SoundSynthesizer::Tone(330.0f, 0.5f, Engine::Waveform::Sine)});
    SceneBuilder::Sound("54_Tick",
                        {Engine::SoundSynthesizer::Tone(1500.0f, 0.04f, Engine::Waveform::Square)});
    SceneBuilder::Sound("54_Tock",
                        {Engine::SoundSynthesizer::Tone(700.0f, 0.08f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound("54_Wrong", {Engine::SoundSynthesizer::Tone(140.0f, 0.3f, Engine::Waveform::Saw)});

    Level54& level = SceneBuilder::Object("Level54").With<Level54>().Get<Level54>();
    level.BlueColor = Palette::BLUE;
    level.RedColor = Palette::RED;
    int index = 0;
    for (const CircleLook& look : CIRCLES) {
        // Gives Circle0 to Circle6 in table order, the same index the circle has in the level's
        // list. The tests find circles by these names.
        const std::string name = "Circle" + std::to_string(index++);
        // The middle circle gets radius 0, which puts it at (0, -0.2) whatever its angle. The
        // first entry, at 90 degrees, lands at (0, 1.5).
        const float radius = look.middle ? 0.0f : RING_RADIUS;
        SceneBuilder parent =
            SceneBuilder::Object(name)
                .At(radius * std::cos(look.angle * DEG), CENTRE_Y + radius * std::sin(look.angle * DEG))
                .CircleCollider(CIRCLE_DIAMETER * 0.5f, true)
                .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
        // Colour and alpha are animated here, while position and entrance scale are animated on
        // the parent.
        SceneBuilder sprite = parent.Child(name + "Sprite")
                                  .Scale(CIRCLE_DIAMETER, CIRCLE_DIAMETER)
                                  .Shape(Engine::SpriteShape::Circle, Palette::BLUE)
                                  .Order(2);
        // Drawn behind the sprite and inactive until a successful tap activates it. The level
        // calls no play method, so autoPlayOnStart is what sets the animation going.
        SceneBuilder outer =
            parent.Child(name + "Outer")
                .Scale(CIRCLE_DIAMETER, CIRCLE_DIAMETER)
                .Shape(Engine::SpriteShape::Ring, Palette::BLUE, Engine::ShapeOptions{.innerRatio = 0.85f})
                .Order(1)
                .Active(false)
                .With<AnimationTrigger>([](AnimationTrigger& t) {
                    t.animationParams = RingOut();
                    t.autoPlayOnStart = true;
                });
        Level54::Circle circle;
        circle.circleParentTransform = &parent.Object().GetTransform();
        circle.circleSpriteRenderer = &sprite.Get<Engine::SpriteRenderer>();
        circle.circleOuterAnimationTrigger = &outer.Get<AnimationTrigger>();
        circle.circleToucher = &parent.Get<Tools::Toucher>();
        // Has to lie between 1 and 7, or the circle would never light.
        circle.redSequenceIndex = look.redStep;
        level.circles.push_back(circle);
    }
    // These strings must match the names the sounds were registered under above.
    level.startSequenceSFX = "54_Start_Sequence";
    level.tickSFX = "54_Tick";
    level.tockSFX = "54_Tock";
    level.wrongSFX = "54_Wrong";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
