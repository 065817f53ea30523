/*
 * Builds the ball, the win ring above it and the two-block barrier between them, then wires them
 * to the Level47 component. The level is created before the blocks, because each block registers
 * its own success colour with it while being built. Shapes and colliders are given in local units
 * and brought to world size by the object's scale. Each block is two objects: a tagged trigger
 * that takes the pinch and a solid child that stops the ball.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TargetJoint2D.h"
#include "game/levels/001-100/Level47/Level47.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/PhysicDragger.h"
#include "game/levels/kit/gesture/Pincher.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float WALLS_TOP = 2.1f;
constexpr float WALLS_BOTTOM = -4.3f;
// The ball is 0.7 units across, the figure to compare with any gap between the blocks.
constexpr float BALL_RADIUS = 0.35f;
constexpr float BALL_Y = -3.6f;
constexpr float RING_Y = 1.1f;
constexpr float RING_SIZE = 1.3f;
constexpr float BARRIER_Y = -0.8f;
// The two blocks meet a little past the middle, so at full size nothing gets by.
constexpr float BLOCK_WIDTH = 2.9f;
// The left block spans -2.83 to 0.07 and the right one -0.07 to 2.83, an overlap of 0.14 units.
constexpr float BLOCK_X = 1.38f;
constexpr float BLOCK_HEIGHT = 0.6f;
// At 0.4 a block is 1.16 wide and its inner edge is 0.8 from the middle. With both that small the
// gap is 1.6, more than twice the ball's width.
constexpr float PINCH_MIN = 0.4f;
constexpr float PINCH_MAX = 1.2f;

// A block that two fingers resize: the pinch area is a trigger a little larger than the solid body.
Tools::Pincher& Block(const std::string& name, float x, Level47& level) {
    // The trigger is 0.9 high against 0.6 for the solid part, 0.15 more above and below. The tag
    // is on this object, so the ball is reported as touching an obstacle when it reaches the
    // trigger.
    SceneBuilder block = SceneBuilder::Object(name)
                             .At(x, BARRIER_Y)
                             .Tag(Level47::OBSTACLE_TAG)
                             .BoxCollider({BLOCK_WIDTH, BLOCK_HEIGHT + 0.3f}, true)
                             .With<Tools::Pincher>([](Tools::Pincher& pincher) {
                                 pincher.scaleMin = PINCH_MIN;
                                 pincher.scaleMax = PINCH_MAX;
                                 pincher.SetUpCollider();
                             });
    // As a child it shrinks with the pinched parent, so picture and solid body stay the same size.
    // The scale turns the unit collider into 2.9 by 0.6 units.
    SceneBuilder solid = block.Child(name + "Solid")
                             .Scale(BLOCK_WIDTH, BLOCK_HEIGHT)
                             .Shape(Engine::SpriteShape::RoundedRect, Palette::ORANGE,
                                    Engine::ShapeOptions{.cornerRadius = 0.3f})
                             .Order(3)
                             .BoxCollider({1.0f, 1.0f})
                             .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                 tween.startColor = Palette::ORANGE;
                                 tween.targetColor = Palette::GREEN;
                             });
    level.AddColorItemOnSuccess(&solid.Get<Tools::AutoColorTween>());
    return block.Get<Tools::Pincher>();
}

}  // namespace

// A ball at the bottom on a spring under the finger, a ring above, and between them a wall of two
// blocks that only two fingers can shrink.
void BuildLevel47Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // Both sound names are repeated at the end of this function, where the level receives them,
    // and must match.
    SceneBuilder::Sound("47_Ball_Bounce",
                        {Engine::SoundSynthesizer::Tone(520.0f, 0.08f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound("47_Drag", {Engine::SoundSynthesizer::Sweep(700.0f, 350.0f, 0.25f)});
    SceneBuilder::ScreenWalls(WALLS_TOP, WALLS_BOTTOM);

    // Needed this early because Block takes the level as an argument.
    Level47& level = SceneBuilder::Object("Level47").With<Level47>().Get<Level47>();

    // The trigger radius of 0.2 is scaled by 1.3 to 0.26 units, well inside the drawn ring. A ball
    // of radius 0.35 therefore has to bring its centre within about 0.61 of the ring's centre.
    SceneBuilder ring =
        SceneBuilder::Object("WinRing")
            .At(0.0f, RING_Y)
            .Scale(RING_SIZE, RING_SIZE)
            .Shape(Engine::SpriteShape::Ring, Palette::GREEN, Engine::ShapeOptions{.innerRatio = 0.8f})
            .Order(1)
            .CircleCollider(0.2f, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); })
            .With<AnimationTrigger>(
                [](AnimationTrigger& t) { t.animationParams = {Kit::ScaleYoyo(0.2f, 0.2f, 2)}; });

    // The collider radius of 0.5 is scaled by 0.7 to 0.35, which equals BALL_RADIUS. This collider
    // is solid, unlike the ring's, so the blocks can stop the ball.
    SceneBuilder ball = SceneBuilder::Object("Ball")
                            .At(0.0f, BALL_Y)
                            .Tag(Level47::BALL_TAG)
                            .Scale(2.0f * BALL_RADIUS, 2.0f * BALL_RADIUS)
                            .Shape(Engine::SpriteShape::Circle, Palette::BLUE)
                            .Order(5)
                            .CircleCollider(0.5f)
                            .Body(Engine::RigidbodyType2D::Dynamic, 1.0f)
                            .With<Tools::TriggerEmitter>();
    // Damping takes speed out of the ball, so it settles under the finger instead of swinging on.
    ball.Get<Engine::Rigidbody2D>().SetLinearDamping(1.0f);
    // A child, so it follows the ball. Its size is 1.5 times the ball's, 1.05 units, and it is
    // drawn one order below. The level starts and stops its pulse when the ball touches a block.
    SceneBuilder ballRing =
        ball.Child("BallRing")
            .Scale(1.5f, 1.5f)
            .Shape(Engine::SpriteShape::Ring, Palette::BLUE, Engine::ShapeOptions{.innerRatio = 0.85f})
            .Order(4)
            .With<AnimationTrigger>(
                [](AnimationTrigger& t) { t.animationParams = {Kit::ScaleYoyo(0.4f, 0.15f, -1)}; });

    // The dragger has an object of its own, so the level can switch off grabbing at the win
    // without hiding the ball.
    SceneBuilder grabber = SceneBuilder::Object("BallGrabber").With<Tools::PhysicDragger>();

    level._winTrigger = &ring.Get<Tools::TriggerEmitter>();
    level._ballTrigger = &ball.Get<Tools::TriggerEmitter>();
    level._winRings = {&ring.Get<AnimationTrigger>()};
    level._ballRing = &ballRing.Get<AnimationTrigger>();
    level._physicDragger = &grabber.Object();
    // The blocks are created here, left then right, while the list is being filled.
    level.pinchers = {&Block("LeftBlock", -BLOCK_X, level), &Block("RightBlock", BLOCK_X, level)};
    level.ballBounceSFX = "47_Ball_Bounce";
    level.dragSFX = "47_Drag";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
