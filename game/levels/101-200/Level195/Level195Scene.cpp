/*
 * Builds the whole scene of level 195: camera, question text, the level component and a ball
 * object that carries its body, stripe, pulse ring and sticks as children. Because they hang under
 * one root, turning that root turns them together. The level component is created first and its
 * references are filled in afterwards, so they have to be in place before it starts; without a
 * ball or sticks it logs an error and switches itself off.
 */
#include "game/levels/BuiltLevels.h"

#include <cmath>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/101-200/Level195/Level195.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/trace/TraceMaker.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// BuildStick spaces the sticks a fixed 90 degrees apart, so a fifth would land on top of the
// first.
constexpr int STICKS = 4;
constexpr float BALL_SIZE = 1.6f;
constexpr float BALL_Y = -0.4f;
// With these sizes a stick's centre lies 0.8 + 0.55 - 0.1 = 1.25 from the ball's centre, so its
// inner end sits 0.1 inside the rim.
constexpr float STICK_LENGTH = 1.1f;
constexpr float STICK_WIDTH = 0.22f;
// From the ball's centre to a stick's centre: the stick stands out of the ball's rim.
constexpr float STICK_REACH = BALL_SIZE * 0.5f + STICK_LENGTH * 0.5f - 0.1f;

// One stick per quarter, pointing straight out of the ball.
SceneBuilder BuildStick(const SceneBuilder& ball, int index) {
    // Index 1 gives 90 degrees: the stick is placed at about (0, 1.25) and turned upright, its
    // long side being its own x axis.
    const float degrees = 90.0f * static_cast<float>(index);
    const float radians = degrees * Engine::Mathf::DEG2RAD;
    return ball.Child("Stick" + std::to_string(index + 1))
        .At(STICK_REACH * std::cos(radians), STICK_REACH * std::sin(radians))
        .Rotation(degrees)
        .Scale(STICK_LENGTH, STICK_WIDTH)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::ORANGE)
        .Order(1)
        .With<Tools::TraceMaker>([](Tools::TraceMaker& trace) {
            trace.traceSprite = Engine::Sprite::Shape(Engine::SpriteShape::RoundedRect);
            trace.traceInitialFade = 0.3f;
            trace.traceSpawningDistance = 0.4f;
            trace.traceOutParams = {Kit::FadeOut(0.4f)};
            // Trails only once knocked off, not while turning with the ball.
            trace.Deactivate();
        });
}

}  // namespace

// The ball in the middle with its four sticks; a stripe on the ball shows it turning.
void BuildLevel195Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    Level195& level = SceneBuilder::Object("Level195").With<Level195>().Get<Level195>();
    SceneBuilder ball = SceneBuilder::Object("Ball").At(0.0f, BALL_Y);
    ball.Child("BallBody")
        .Scale(BALL_SIZE, BALL_SIZE)
        .Shape(Engine::SpriteShape::Circle, Palette::BLUE)
        .Order(2);
    ball.Child("BallStripe")
        .Scale(BALL_SIZE * 0.8f, BALL_SIZE * 0.14f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::WHITE)
        .Order(3);
    SceneBuilder pulse = ball.Child("BallPulse")
                             .Scale(BALL_SIZE, BALL_SIZE)
                             .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::BLUE, 0.0f))
                             .Order(4)
                             .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                 trigger.animationParams = Kit::SwellAndFade(BALL_SIZE * 1.6f, 0.4f);
                             });
    level._ballRoot = &ball.Object();
    level._animationTrigger = &pulse.Get<AnimationTrigger>();
    // The order of this list is the order of knocking off: the right-hand stick first, then
    // counter-clockwise.
    for (int i = 0; i < STICKS; ++i) {
        level._sticks.emplace_back(&BuildStick(ball, i).Object());
    }
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
