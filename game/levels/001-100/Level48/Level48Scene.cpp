/*
 * Assembles the level in one pass: camera, question, sounds and walls first, then the green ring,
 * four free balls and the big ball with its children. The Level48 component is created early and
 * stays unlinked until the objects it refers to exist, so the wiring comes last. Free balls and
 * carried balls are separate objects: the free ones lie in the world, while the carried ones are
 * hidden children of the big ball that wait in fixed slots. Both sets are named by a counter
 * starting at 1.
 */
#include "game/levels/BuiltLevels.h"

#include <cmath>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TargetJoint2D.h"
#include "game/levels/001-100/Level48/Level48.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/PhysicDragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The ring's upper edge is RING_Y + RING_SIZE / 2 = 1.1 + 0.95 = 2.05, so it just fits under this
// height. Moving or enlarging the ring means checking this value too.
constexpr float WALLS_TOP = 2.1f;
constexpr float BIG_DIAMETER = 1.1f;
constexpr float SMALL_DIAMETER = 0.4f;
// Where a carried ball sits, as a fraction of the big ball's diameter (the big ball's local units).
constexpr float CARRY_RADIUS = 0.78f;
// Turns degrees into the radians that std::cos and std::sin expect: 90 becomes about 1.571.
constexpr float DEG = 3.14159265f / 180.0f;
constexpr float RING_Y = 1.1f;
constexpr float RING_SIZE = 1.9f;

struct Spot {
    float x;
    float y;
};

// The free small balls, one more than the deliveries it takes.
const Spot FREE_BALLS[] = {{-1.9f, -1.5f}, {1.8f, -1.1f}, {-1.2f, -3.9f}, {1.9f, -3.4f}};
// Carried slots around the big ball, one per free ball.
const float CARRY_ANGLES[] = {90.0f, 210.0f, 330.0f, 30.0f};

// Shrinks the ball to nothing in 0.3 seconds. The end value is absolute, so a ball of any starting
// size ends at zero width and height, and InBack makes it swell slightly before it collapses.
TweenAnimationParams Poof() {
    TweenAnimationParams poof;
    poof.AnimationTypo = AnimationType::Scale;
    poof.IsRelative = false;
    poof.endValueV3 = {0.0f, 0.0f, 1.0f};
    poof.Duration = 0.3f;
    poof.EaseType = Engine::Ease::InBack;
    return poof;
}

}  // namespace

// A big ball on a spring under the finger, four small balls around it and the ring above.
void BuildLevel48Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("48_Hold", {Engine::SoundSynthesizer::Chord({220.0f, 277.2f, 329.6f}, 1.0f)}, true);
    SceneBuilder::Sound("48_Poof", {Engine::SoundSynthesizer::Noise(0.25f, 14.0f)});
    SceneBuilder::ScreenWalls(WALLS_TOP);

    // This reference is used until the end of the function: the slot loop appends to it, and the
    // remaining links are set once their objects are built.
    Level48& level = SceneBuilder::Object("Level48").With<Level48>().Get<Level48>();

    // The collider radius is in the ring's local units: 0.45 * 1.9 = 0.855 in the world, a little
    // inside the drawn outer edge at 0.95. The collider is added before the emitter, whose
    // SetUpCollider call comes last.
    SceneBuilder ring =
        SceneBuilder::Object("WinRing")
            .At(0.0f, RING_Y)
            .Scale(RING_SIZE, RING_SIZE)
            .Shape(Engine::SpriteShape::Ring, Palette::GREEN, Engine::ShapeOptions{.innerRatio = 0.88f})
            .Order(1)
            .CircleCollider(0.45f, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });

    int number = 1;
    for (const Spot& spot : FREE_BALLS) {
        SceneBuilder::Object("SmallBall" + std::to_string(number++))
            .At(spot.x, spot.y)
            .Tag(Level48::FREE_BALL_TAG)
            .Scale(SMALL_DIAMETER, SMALL_DIAMETER)
            .Shape(Engine::SpriteShape::Circle, Palette::ORANGE)
            .Order(3)
            .CircleCollider(0.5f, true);
    }

    SceneBuilder big = SceneBuilder::Object("BigBall")
                           .At(0.0f, -2.4f)
                           .Tag("CustomTag9")
                           .Scale(BIG_DIAMETER, BIG_DIAMETER)
                           .Shape(Engine::SpriteShape::Circle, Palette::BLUE)
                           .Order(5)
                           .CircleCollider(0.5f)
                           .Body(Engine::RigidbodyType2D::Dynamic, 0.0f)
                           .With<Tools::TriggerEmitter>()
                           .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                               tween.startColor = Palette::BLUE;
                               tween.targetColor = Palette::GREEN;
                           });
    // Damping bleeds off speed, so the ball settles under the finger instead of swinging on.
    big.Get<Engine::Rigidbody2D>().SetLinearDamping(4.0f);
    // The carried slots are children of this body; if it could spin, they would turn around with
    // it.
    big.Get<Engine::Rigidbody2D>().SetFreezeRotation(true);
    // Sizes here are multiplied by the big ball's scale: 2.2 * 1.1 = 2.42 across, a radius of
    // 1.21. A carried ball reaches 0.78 * 1.1 + 0.2 = 1.058 from the centre, so it stays within
    // the ring's outer edge.
    SceneBuilder holdRing =
        big.Child("HoldRing")
            .Scale(2.2f, 2.2f)
            .Shape(Engine::SpriteShape::Ring, Palette::ORANGE, Engine::ShapeOptions{.innerRatio = 0.9f})
            .Order(4)
            .Active(false);
    number = 1;
    for (const float angle : CARRY_ANGLES) {
        // Cancels the scale inherited from the big ball: 0.4 / 1.1 is about 0.364, and 0.364 * 1.1
        // gives 0.4 again, so a carried ball looks as large as a free one.
        const float small = SMALL_DIAMETER / BIG_DIAMETER;
        // For 210 degrees the local position is about (-0.675, -0.39), which is (-0.743, -0.429)
        // from the big ball's centre in world units.
        SceneBuilder carried =
            big.Child("CarriedBall" + std::to_string(number++))
                .At(CARRY_RADIUS * std::cos(angle * DEG), CARRY_RADIUS * std::sin(angle * DEG))
                .Tag(Level48::CARRIED_BALL_TAG)
                .Scale(small, small)
                .Shape(Engine::SpriteShape::Circle, Palette::ORANGE)
                .Order(6)
                .CircleCollider(0.5f, true)
                .With<AnimationTrigger>([](AnimationTrigger& t) { t.animationParams = {Poof()}; })
                .Active(false);
        // Despite the field's name, these are the hidden carried balls, not the SmallBall objects
        // lying in the scene. They go in by slot order, so CarriedBall1 is first.
        level._smallBalls.push_back(&carried.Object());
    }

    // The dragger sits on an object of its own, so deactivating that object ends the dragging
    // without touching the big ball.
    SceneBuilder grabber = SceneBuilder::Object("BallGrabber").With<Tools::PhysicDragger>();

    level._winTrigger = &ring.Get<Tools::TriggerEmitter>();
    level._bigBallTrigger = &big.Get<Tools::TriggerEmitter>();
    level._ring = &holdRing.Object();
    level._dragger = &grabber.Object();
    level.holdSFX = "48_Hold";
    level.poofSFX = "48_Poof";
    level.AddColorItemOnSuccess(&big.Get<Tools::AutoColorTween>());
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
