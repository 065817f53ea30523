/*
 * Builds the scene for Level84 and wires it to the level component. Balls are made first, each
 * with a collider, a colour tween and two animation triggers, and their references are copied into
 * the level's balls list; the square follows with its collider, kinematic body and trigger
 * emitter. The level reads all of this in its Start, so every reference, boundary and sound name
 * is filled in here.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Collider2D.h"
#include "game/levels/001-100/Level84/Level84.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using BallType = Level84::BallType;

// One row of the ball table; the type decides the match, while the colour is only what the player
// sees.
struct BallPlace {
    const char* name;
    BallType type;
    Engine::Color color;
    float x;
    float y;
};

// The four corners of the field; the square waits below them.
const BallPlace BALLS[] = {
    {"YellowBall", BallType::Yellow, Palette::YELLOW, -1.8f, 1.5f},
    {"BlueBall", BallType::Blue, Palette::BLUE, 1.8f, 1.5f},
    {"GreenBall", BallType::Green, Palette::GREEN, -1.8f, -0.5f},
    {"RedBall", BallType::Red, Palette::RED, 1.8f, -0.5f},
};

// The level's default stack offsets lie 0.36 apart, so balls of this size sit on each other with a
// gap of 0.02. A change here calls for new offsets.
constexpr float BALL_SIZE = 0.34f;
constexpr float SQUARE_SIZE = 0.8f;
constexpr float SQUARE_START_Y = -3.0f;

// The end value is absolute, not relative, so a ball shrinks to nothing whatever its starting
// scale.
TweenAnimationParams Vanish() {
    TweenAnimationParams shrink;
    shrink.AnimationTypo = AnimationType::Scale;
    shrink.IsRelative = false;
    shrink.endValueV3 = {0.0f, 0.0f, 0.0f};
    shrink.Duration = 0.3f;
    shrink.EaseType = Engine::Ease::InBack;
    return shrink;
}

Level84::BallItem BuildBall(const BallPlace& place) {
    SceneBuilder ball = SceneBuilder::Object(place.name)
                            .At(place.x, place.y)
                            .Scale(BALL_SIZE, BALL_SIZE)
                            .Shape(Engine::SpriteShape::Circle, place.color)
                            .Order(4)
                            .CircleCollider(0.5f, true)
                            .With<Tools::AutoColorTween>([&place](Tools::AutoColorTween& tween) {
                                // The ball starts in its own colour with green as the target,
                                // which gives the level's colour tween on a win its two ends.
                                tween.startColor = place.color;
                                tween.targetColor = Palette::GREEN;
                            })
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = {Kit::ScaleYoyo(0.12f, 0.1f)};
                            });
    // The item only points at parts of the scene object. Home position, rotation and scale are
    // left at their defaults, because the level reads them from the root when it starts.
    Level84::BallItem item;
    item.type = place.type;
    item.root = &ball.Object().GetTransform();
    item.col = ball.Object().GetComponent<Engine::Collider2D>();
    item.colorTween = &ball.Get<Tools::AutoColorTween>();
    // Taken while the ball has a single AnimationTrigger. The vanish trigger is added to the same
    // object later, so this lookup cannot pick the wrong one.
    item.attachRing = &ball.Get<AnimationTrigger>();
    return item;
}

}  // namespace

// Four coloured balls in the corners of the field and a white square at the bottom to drag.
void BuildLevel84Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::NIGHT);
    SceneBuilder::Question(Palette::WHITE).initializeOnStart = true;
    SceneBuilder::Sound("84_Slide_Set",
                        {Engine::SoundSynthesizer::Tone(784.0f, 0.08f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound("84_Error_Dug_Hit",
                        {Engine::SoundSynthesizer::Tone(120.0f, 0.3f, Engine::Waveform::Square)});
    SceneBuilder::Sound("84_Poof", {Engine::SoundSynthesizer::Chord({523.3f, 659.3f, 784.0f}, 0.4f)});

    Level84& level = SceneBuilder::Object("Level84").With<Level84>().Get<Level84>();
    for (const BallPlace& place : BALLS) {
        level.balls.push_back(BuildBall(place));
    }
    // Each ball shrinks away when another stack wins.
    for (Level84::BallItem& ball : level.balls) {
        // A second trigger on the ball's own object, kept apart from attachRing so that being
        // collected plays the short pulse and not the shrinking.
        AnimationTrigger& vanish = ball.root.Get()->GetSceneObject().AddComponent<AnimationTrigger>();
        vanish.animationParams = {Vanish()};
        ball.vanishTriggers = {&vanish};
    }

    SceneBuilder square =
        SceneBuilder::Object("Square")
            .At(0.0f, SQUARE_START_Y)
            .BoxCollider({SQUARE_SIZE, SQUARE_SIZE}, true)
            .Body(Engine::RigidbodyType2D::Kinematic, 0.0f)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
    // The visible face is a child so that its scale of 0.8 stays off the square's root. Collected
    // balls become children of that root, and a scale there would shrink them and their offsets:
    // 0.59 would turn into 0.47.
    square.Child("SquareFace")
        .Scale(SQUARE_SIZE, SQUARE_SIZE)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::WHITE, Engine::ShapeOptions{.cornerRadius = 0.15f})
        .Order(5);
    level.squareRoot = &square.Object().GetTransform();
    level.squareCollider = square.Object().GetComponent<Engine::Collider2D>();
    level.squareTriggerEmitter = &square.Get<Tools::TriggerEmitter>();
    // The limits have to take in the start at y -3 and the balls at x -1.8 and 1.8 and y -0.5 and
    // 1.5, or the square's middle could not reach them.
    level.horizontalBoundry = {-2.3f, 2.3f};
    level.verticalBoundry = {-3.6f, 2.2f};
    level.slide_Set_SFX = "84_Slide_Set";
    level.error_dug_hit_SFX = "84_Error_Dug_Hit";
    level.poof_Explosion_Pop_SFX = "84_Poof";
    level.SetLevelTextColor(Palette::WHITE);
}

}  // namespace Plumwick::Levels
