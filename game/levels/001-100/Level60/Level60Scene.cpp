/*
 * Builds a box seen from above, with a ball on the left and a breakable wall towards the right,
 * then hands the level component pointers to the parts it works with. The small helpers make solid
 * borders, trigger zones and the halves of the broken wall, and positions are derived from the
 * shared constants so that walls, zones and end points stay aligned. The intact wall and its
 * broken twin fill the same space, and just the intact one starts active. Tilt becomes motion
 * through a component on the ball itself, while the level receives the sounds, the bouncing
 * material and the end points.
 */
#include "game/levels/BuiltLevels.h"

#include <memory>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/levels/001-100/Level60/Level60.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/readers/GForceGyroBasedMovement.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The box the ball rolls in (seen from above: no gravity until the wall breaks).
constexpr float BOX_LEFT = -2.6f;
constexpr float BOX_RIGHT = 2.6f;
constexpr float BOX_BOTTOM = -2.8f;
constexpr float BOX_TOP = 0.8f;
// With these edges the middle is (-2.8 + 0.8) * 0.5 = -1.0 and the height is 3.6.
constexpr float BOX_MID_Y = (BOX_BOTTOM + BOX_TOP) * 0.5f;
constexpr float BOX_HEIGHT = BOX_TOP - BOX_BOTTOM;
constexpr float BORDER = 0.2f;
constexpr float WALL_X = 1.0f;
constexpr float WALL_WIDTH = 0.4f;
constexpr float BALL_RADIUS = 0.3f;
constexpr float BALL_START_X = -1.8f;
// A full tilt or a jerk pushes the 1 kg ball at 25 units/s²: from the start it meets the wall at
// the speed cap (6.5), well above the 4.8 that breaks it, while a gentle tilt (0.3 g) arrives at
// about 2.6.
constexpr float TILT_FORCE = 25.0f;
constexpr float MAX_SPEED = 6.5f;
// Below 1, so that a ball kept rolling gently at the wall loses speed at each bounce instead of
// gathering it until the wall breaks.
constexpr float BOUNCINESS = 0.6f;

// x and y are the centre, so callers shift by half of BORDER to keep the inner face on the box
// edge. The unit collider is stretched by the object's scale, which keeps sprite and collider the
// same size.
void Border(const std::string& name, float x, float y, float width, float height) {
    SceneBuilder::Object(name)
        .At(x, y)
        .Scale(width, height)
        .Shape(Engine::SpriteShape::Rect, Palette::INK)
        .BoxCollider({1.0f, 1.0f})
        .Body(Engine::RigidbodyType2D::Static);
}

// The size goes to the collider and the scale is left alone, as a zone draws nothing. The collider
// is a trigger, so the ball passes through it and is merely reported.
Tools::TriggerEmitter& Zone(const std::string& name, float x, float y, float width, float height) {
    return SceneBuilder::Object(name)
        .At(x, y)
        .BoxCollider({width, height}, true)
        .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); })
        .Get<Tools::TriggerEmitter>();
}

// y is relative to the parent, which sits at the wall's centre. A piece is 1.8 high, so offsets of
// 0.9 and -0.9 make the two span -1.0 to 0.8 and -2.8 to -1.0, exactly the intact wall.
Engine::Rigidbody2D& Piece(SceneBuilder& parent, const std::string& name, float y) {
    SceneBuilder piece = parent.Child(name)
                             .At(0.0f, y)
                             .Scale(WALL_WIDTH, BOX_HEIGHT * 0.5f)
                             .Shape(Engine::SpriteShape::Rect, Palette::ORANGE)
                             .BoxCollider({1.0f, 1.0f})
                             .Body(Engine::RigidbodyType2D::Dynamic, 0.0f);
    return piece.Get<Engine::Rigidbody2D>();
}

}  // namespace

void BuildLevel60Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    ::LevelText& question = SceneBuilder::Question(Palette::INK);
    question.initializeOnStart = true;
    Level60& level = SceneBuilder::Object("Level60").With<Level60>().Get<Level60>();
    // The material goes to the level and not to the ball, whose collider is built without one.
    level.ballRigidbody2DBouncingMaterial =
        std::make_shared<Engine::PhysicsMaterial2D>("BallBounce", 0.0f, BOUNCINESS);

    const float width = BOX_RIGHT - BOX_LEFT;
    // The top runs over both side borders, 5.2 + 0.4 = 5.6 wide, and so closes the upper corners.
    Border("BoxTop", 0.0f, BOX_TOP + BORDER * 0.5f, width + 2.0f * BORDER, BORDER);
    Border("BoxLeft", BOX_LEFT - BORDER * 0.5f, BOX_MID_Y, BORDER, BOX_HEIGHT);
    Border("BoxRight", BOX_RIGHT + BORDER * 0.5f, BOX_MID_Y, BORDER, BOX_HEIGHT);
    // The floor left of the wall, and the floor piece under it that reports the ball sliding along.
    const float underLeft = WALL_X - WALL_WIDTH;
    Border("BoxBottom", (BOX_LEFT + underLeft) * 0.5f, BOX_BOTTOM - BORDER * 0.5f, underLeft - BOX_LEFT,
           BORDER);
    // Runs from x 0.6 to 2.8, which takes in the wall's foot, the space behind it and the right
    // border. Unlike a zone it is solid, so it holds the ball in as well as reporting it.
    SceneBuilder bottom = SceneBuilder::Object("WallBottom")
                              .At((underLeft + BOX_RIGHT) * 0.5f + BORDER * 0.5f, BOX_BOTTOM - BORDER * 0.5f)
                              .Scale(BOX_RIGHT - underLeft + BORDER, BORDER)
                              .Shape(Engine::SpriteShape::Rect, Palette::INK)
                              .BoxCollider({1.0f, 1.0f})
                              .Body(Engine::RigidbodyType2D::Static)
                              .With<Tools::TriggerEmitter>();
    level.breakingWallBottomPointTE = &bottom.Get<Tools::TriggerEmitter>();

    SceneBuilder wall = SceneBuilder::Object("Wall")
                            .At(WALL_X, BOX_MID_Y)
                            .Scale(WALL_WIDTH, BOX_HEIGHT)
                            .Shape(Engine::SpriteShape::Rect, Palette::ORANGE)
                            .BoxCollider({1.0f, 1.0f})
                            .Body(Engine::RigidbodyType2D::Static);
    SceneBuilder broken = SceneBuilder::Object("BrokenWall").At(WALL_X, BOX_MID_Y);
    level.breakingWallUpperPart = &Piece(broken, "WallUpperPiece", BOX_HEIGHT * 0.25f);
    level.breakingWallLowerPart = &Piece(broken, "WallLowerPiece", -BOX_HEIGHT * 0.25f);
    // Switched off once its pieces exist. If it were active now, two dynamic bodies would overlap
    // the static wall and the physics would push them apart.
    broken.Active(false);
    level.boxObject = &wall.Object();
    level.breakingWallObject = &broken.Object();

    // The speed is read as the ball crosses this strip just in front of the wall.
    const float wallFace = WALL_X - WALL_WIDTH * 0.5f;
    // Covers x 0.5 to 0.8. The ball, 0.3 in radius, enters it with its centre at 0.2 and touches
    // the wall at 0.5, so the speed can be read before the collision changes it.
    level.wallTE = &Zone("WallFront", wallFace - 0.15f, BOX_MID_Y, 0.3f, BOX_HEIGHT);
    // Fills the space behind the wall, x 1.2 to 2.6.
    level.rightSideTE = &Zone("RightSide", (WALL_X + WALL_WIDTH * 0.5f + BOX_RIGHT) * 0.5f, BOX_MID_Y,
                              BOX_RIGHT - WALL_X - WALL_WIDTH * 0.5f, BOX_HEIGHT);

    SceneBuilder ball = SceneBuilder::Object("Ball")
                            .At(BALL_START_X, BOX_MID_Y)
                            .Tag(Level60::BALL_TAG)
                            .CircleCollider(BALL_RADIUS)
                            .Body(Engine::RigidbodyType2D::Dynamic, 0.0f);
    // The face is a child so that its scale, the ball's diameter of 0.6, leaves the collider on
    // the parent unscaled.
    ball.Child("BallFace")
        .Scale(BALL_RADIUS * 2.0f, BALL_RADIUS * 2.0f)
        .Shape(Engine::SpriteShape::Circle, Palette::BLUE)
        .Order(2)
        .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
            tween.startColor = Palette::BLUE;
            tween.targetColor = Palette::GREEN;
        });
    Engine::Rigidbody2D& body = ball.Get<Engine::Rigidbody2D>();
    // The figures given for TILT_FORCE rest on this mass: at 2 kg the same force would push at
    // 12.5 units/s².
    body.SetMass(1.0f);
    body.SetFreezeRotation(true);
    // At the speed cap the ball covers a border's 0.2 thickness in about 0.03 s; continuous
    // detection keeps it from skipping through between two physics steps.
    body.SetCollisionDetectionMode(Engine::CollisionDetectionMode2D::Continuous);
    ball.With<GForceGyroBasedMovement>([](GForceGyroBasedMovement& movement) {
        movement.forceMultiplier = TILT_FORCE;
        movement.maxSpeed = MAX_SPEED;
    });
    ball.With<AnimationTrigger>(
        [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.25f, 0.1f)}; });
    level.ballRigidbody2D = &body;
    level.ballMovement = &ball.Get<GForceGyroBasedMovement>();
    level.ballTransform = &ball.Object().GetTransform();
    level.ballOuterEffects = {&ball.Get<AnimationTrigger>()};
    // The tween sits on BallFace, hence the search through the children.
    level.AddColorItemOnSuccess(ball.Object().GetComponentInChildren<Tools::AutoColorTween>());
    // The two end points lie at x 1.6 and 2.1. Both are inside the space behind the wall, and the
    // ball's 0.3 radius stays clear of the right border at 2.6.
    level.ballTransformFinalPoint =
        &SceneBuilder::Object("BallFinalPoint").At(WALL_X + 0.6f, BOX_MID_Y).Object().GetTransform();
    level.ballTransformFinalPoint2 =
        &SceneBuilder::Object("BallFinalPoint2").At(WALL_X + 1.1f, BOX_MID_Y).Object().GetTransform();

    level.bounceSFX = "14_Ball_Bounce";
    level.breakSFX = "60_Break_Scifi_Hit";
    level.slideSFX = "33_Slide_Set";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
