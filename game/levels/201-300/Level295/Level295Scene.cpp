/*
 * Builds the scene that Level295 plays in: camera, question, walls, sounds, the level component,
 * two balls and two boxes. BuildBall and BuildBox create the objects and return structs with
 * references into them, which BuildLevel295Scene hands to the component. Both balls hang above
 * both boxes, so where a ball lands depends on when it falls and not on its column. The tag
 * constants pair each ball with its box.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level295/Level295.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/readers/ShakeDetector.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Each tag goes to one ball and to the box of the same colour; the level compares the two strings
// to judge a landing.
constexpr const char* BLUE_TAG = "CustomTag1";
constexpr const char* RED_TAG = "CustomTag2";
constexpr float BALL_Y = 1.5f;
// The balls sit at -0.6 and 0.6 with a width of 0.8, so they cover -1.0 to -0.2 and 0.2 to 1.0.
// They don't touch, and both lie within the box width of -1.3 to 1.3.
constexpr float BALL_X = 0.6f;
constexpr float BALL_SIZE = 0.8f;
// The blue box sits over the red one: the red ball reaches its box only once the blue box is gone.
constexpr float BLUE_BOX_Y = -1.0f;
// With a height of 1.2 the blue box reaches from -1.6 to -0.4 and the red one from -4.0 to -2.8. A
// ball that falls from 1.5 therefore meets the blue trigger first.
constexpr float RED_BOX_Y = -3.4f;
constexpr glm::vec2 BOX_SIZE{2.6f, 1.2f};

Level295::BallData BuildBall(const std::string& name, float x, const Engine::Color& color, const char* tag) {
    SceneBuilder ball = SceneBuilder::Object(name)
                            .At(x, BALL_Y)
                            .Scale(BALL_SIZE, BALL_SIZE)
                            .Tag(tag)
                            .Shape(Engine::SpriteShape::Circle, color)
                            .Order(5)
                            .CircleCollider(0.5f)
                            .Body(Engine::RigidbodyType2D::Dynamic, 0.0f);
    // The burst has to be the first child: Record takes child 0 as the picture that WrongLanding
    // shows. Adding the shine before it would show the wrong picture.
    ball.Child(name + "Burst")
        .Scale(1.5f, 1.5f)
        .Shape(Engine::SpriteShape::Star, color)
        .Order(6)
        .Active(false);
    // The landing pulse plays on a picture of its own: the ball itself moves.
    SceneBuilder shine = ball.Child(name + "Shine")
                             .At(-0.18f, 0.18f)
                             .Scale(0.25f, 0.25f)
                             .Shape(Engine::SpriteShape::Circle, Palette::Faded(Palette::WHITE, 0.7f))
                             .Order(6)
                             .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                 trigger.animationParams = {Kit::ScaleYoyo(0.5f, 0.1f)};
                             });
    Level295::BallData data;
    // These are references to objects that live in the scene; the struct itself is only a bundle
    // that the level copies. The trigger comes from the shine, the other components from the ball.
    data.root = &ball.Object().GetTransform();
    data.rigidbody2D = &ball.Get<Engine::Rigidbody2D>();
    data.circleCollider = &ball.Get<Engine::CircleCollider2D>();
    data.spriteRenderer = &ball.Get<Engine::SpriteRenderer>();
    data.animationTrigger = &shine.Get<AnimationTrigger>();
    data.tagName = tag;
    return data;
}

// The root carries the trigger and the two pictures are its children. That lets a correct landing
// swap closed for broken at once while the root stays active, and later hide all of it by
// switching off the root.
Level295::BoxData BuildBox(const std::string& name, float y, const Engine::Color& color, const char* tag) {
    SceneBuilder box =
        SceneBuilder::Object(name)
            .At(0.0f, y)
            .BoxCollider(BOX_SIZE, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
    SceneBuilder closed =
        box.Child(name + "Closed")
            .Scale(BOX_SIZE.x, BOX_SIZE.y)
            .Shape(Engine::SpriteShape::RoundedRect, color, Engine::ShapeOptions{.cornerRadius = 0.1f})
            .Order(2);
    // Half the box height, moved down by a quarter: 0.6 high and centred at -0.3, it fills the
    // lower half from -0.6 to 0 and leaves the top open.
    SceneBuilder broken = box.Child(name + "Broken")
                              .Scale(BOX_SIZE.x, BOX_SIZE.y * 0.5f)
                              .At(0.0f, -BOX_SIZE.y * 0.25f)
                              .Shape(Engine::SpriteShape::Rect, Palette::Faded(color, 0.5f))
                              .Order(2)
                              .Active(false);
    Level295::BoxData data;
    data.root = &box.Object().GetTransform();
    data.triggerEmitter = &box.Get<Tools::TriggerEmitter>();
    data.spriteRenderer = &closed.Get<Engine::SpriteRenderer>();
    data.breakObject = &broken.Object();
    data.correctBallTag = tag;
    return data;
}

}  // namespace

// Two balls side by side over a blue box that sits above a red one.
void BuildLevel295Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::ScreenWalls(4.0f, -4.3f);
    // The three names must match the sound strings in Level295, which plays them by name.
    SceneBuilder::Sound("10_Shake",
                        {Engine::SoundSynthesizer::Tone(120.0f, 0.08f, Engine::Waveform::Square)});
    SceneBuilder::Sound("88_Break_Crack", {Engine::SoundSynthesizer::Sweep(1200.0f, 200.0f, 0.15f)});
    SceneBuilder::Sound("131_Space_Explosion_Poof", {Engine::SoundSynthesizer::Sweep(400.0f, 50.0f, 0.4f)});

    Level295& level = SceneBuilder::Object("Level295").With<Level295>().Get<Level295>();
    // The references are assigned after the component has been added, so Level295 can only read
    // them from Start on.
    level._shakeDetector =
        &SceneBuilder::Object("ShakeDetector").With<Tools::ShakeDetector>().Get<Tools::ShakeDetector>();
    level._blueBall = BuildBall("BlueBall", -BALL_X, Palette::BLUE, BLUE_TAG);
    level._redBall = BuildBall("RedBall", BALL_X, Palette::RED, RED_TAG);
    level._blueBox = BuildBox("BlueBox", BLUE_BOX_Y, Palette::BLUE, BLUE_TAG);
    level._redBox = BuildBox("RedBox", RED_BOX_Y, Palette::RED, RED_TAG);
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
