/*
 * Builds the play area for the tilt levels and connects it to a level. Build places the ledge,
 * walls, box, trigger zones and ball from one set of constants, mirrored by a sign for the box's
 * side, and returns handles to the parts the level needs. Wire then passes those handles to the
 * level and registers the colour changes for the win.
 */
#include "game/levels/kit/tilt/TiltBallIntoBoxScene.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/readers/GyroBasedMovement.h"
#include "game/levels/kit/tilt/TiltBallIntoBoxLevel.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The level compares this same string in its zone handlers, so change both together.
constexpr const char* BALL_TAG = "CustomTag1";
constexpr float BALL_DIAMETER = 0.6f;

// A solid block of the play area; an empty colour leaves it unseen.
SceneBuilder Block(const std::string& name, float x, float y, float width, float height,
                   const Engine::Color* color) {
    // The object's scale carries the size and the collider is a unit square, so the drawn shape
    // and the solid area stay equal. A block without a colour still collides.
    SceneBuilder block = SceneBuilder::Object(name).At(x, y).Scale(width, height);
    if (color != nullptr) {
        block.Shape(Engine::SpriteShape::Rect, *color);
    }
    block.BoxCollider({1.0f, 1.0f});
    return block;
}

Tools::TriggerEmitter& Zone(const std::string& name, float x, float y, float width, float height) {
    // Unlike Block, the object is not scaled, so the collider takes the size directly. The
    // collider is added before the emitter, whose SetUpCollider call follows it.
    return SceneBuilder::Object(name)
        .At(x, y)
        .BoxCollider({width, height}, true)
        .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); })
        .Get<Tools::TriggerEmitter>();
}

// Turns green with the level's other solved pieces.
Tools::AutoColorTween& EndColor(SceneBuilder& object, const Engine::Color& color) {
    return object
        .With<Tools::AutoColorTween>([&](Tools::AutoColorTween& tween) {
            tween.startColor = color;
            tween.targetColor = Palette::GREEN;
        })
        .Get<Tools::AutoColorTween>();
}

}  // namespace

TiltBallStage TiltBallStage::Build(BoxSide side, const Engine::Color& boxColor,
                                   std::vector<TweenAnimationParams> traceOut) {
    // Laid out for a box on the right; a box on the left is the mirror image.
    const float s = side == BoxSide::Right ? 1.0f : -1.0f;
    // Local copies, because Block takes the address of a colour.
    const Engine::Color ink = Palette::INK;
    const Engine::Color wall = Palette::INK_SOFT;
    // -2.0 - (-3.7) = 1.7, the depth of the box below the ledge.
    const float boxHeight = FLOOR_TOP - BOX_BOTTOM;
    const float inner = s * BOX_INNER_X;
    const float outer = s * BOX_OUTER_X;
    const char* boxWallName = s > 0.0f ? "WallRight" : "WallLeft";
    const char* farWallName = s > 0.0f ? "WallLeft" : "WallRight";
    // With the box on the right the centre is -0.075 and the width 2.45, so the ledge runs from x
    // = -1.3 to 1.15. It stops at the box's inner edge and leaves the drop open between -1.3 and
    // the far wall at -2.45. The centre lies 0.15 under FLOOR_TOP, half the thickness, which puts
    // the upper face exactly at -2.0.
    Block("Floor", s * (BOX_INNER_X - 1.3f) * 0.5f, FLOOR_TOP - 0.15f, BOX_INNER_X + 1.3f, 0.3f, &ink);
    // Spans y = -2.0 to 2.2, carrying on upwards from the box's outer side.
    Block(boxWallName, outer, (FLOOR_TOP + 2.2f) * 0.5f, WALL, 2.2f - FLOOR_TOP, &wall);
    // Spans y = -1.2 to 2.2 on the side of the drop.
    Block(farWallName, -outer, 0.5f, WALL, 3.4f, &wall);
    // Its lower face is at 2.2, where both walls end, so a bouncing ball cannot leave over the
    // top.
    Block("Ceiling", 0.0f, 2.3f, 5.2f, WALL, nullptr);

    // Mirroring swaps which edge is the smaller: on the right inner and outer are 1.15 and 2.45,
    // on the left -1.15 and -2.45. Sorting them keeps the width below positive and the left and
    // right names true.
    const float boxLeft = std::min(inner, outer);
    const float boxRight = std::max(inner, outer);
    const float boxMiddle = (boxLeft + boxRight) * 0.5f;
    std::vector<SceneBuilder> boxPieces;
    boxPieces.push_back(Block("BoxLeft", boxLeft, BOX_BOTTOM + boxHeight * 0.5f, WALL, boxHeight, &boxColor));
    boxPieces.push_back(
        Block("BoxRight", boxRight, BOX_BOTTOM + boxHeight * 0.5f, WALL, boxHeight, &boxColor));
    // One wall thickness wider than the gap between the side centres (1.3 + 0.2 = 1.5), so the
    // bottom reaches the outer faces of both sides.
    boxPieces.push_back(
        Block("BoxBottom", boxMiddle, BOX_BOTTOM, boxRight - boxLeft + WALL, WALL, &boxColor));

    const float innerBottom = BOX_BOTTOM + WALL * 0.5f;
    // The zone covers y = -3.5 to -3.0, well under the ledge at -2.0, so a ball passing over the
    // opening does not count. A ball of radius 0.3 resting on the inner bottom at -3.6 has its
    // centre at -3.3, inside the zone.
    Tools::TriggerEmitter& boxZone = Zone("Box", boxMiddle, innerBottom + 0.35f, 0.8f, 0.5f);
    // Below the bottom of the screen: a ball down there has left the play area.
    Tools::TriggerEmitter& fallingZone = Zone("FallingZone", 0.0f, -6.2f, 12.0f, 1.0f);

    // Starts 0.2 from the middle on the side away from the box. The collider radius of 0.5 is in
    // local units and becomes 0.3 under the 0.6 scale, matching the drawn circle.
    SceneBuilder ball = SceneBuilder::Object("Ball")
                            .At(-s * 0.2f, 1.2f)
                            .Scale(BALL_DIAMETER, BALL_DIAMETER)
                            .Tag(BALL_TAG)
                            .Shape(Engine::SpriteShape::Circle, Palette::RED)
                            .Order(3)
                            .CircleCollider(0.5f)
                            .Body(Engine::RigidbodyType2D::Dynamic)
                            .With<::GyroBasedMovement>([](::GyroBasedMovement& movement) {
                                movement.forceMultiplier = 3.0f;
                                // An upright phone leaves the falling to gravity.
                                movement.useGravity = true;
                            })
                            .With<Tools::TraceMaker>([&traceOut](Tools::TraceMaker& trace) {
                                trace.traceSprite = Engine::Sprite::Shape(Engine::SpriteShape::Circle);
                                trace.traceInitialFade = 0.35f;
                                // Less than half the ball's diameter, so neighbouring circles of
                                // the trail overlap.
                                trace.traceSpawningDistance = 0.25f;
                                trace.stopTracesWhenNotMoving = true;
                                // Moved, since Build has its own copy and no further use for it.
                                trace.traceOutParams = std::move(traceOut);
                            });
    return TiltBallStage{.ball = ball,
                         .boxPieces = std::move(boxPieces),
                         .boxZone = &boxZone,
                         .fallingZone = &fallingZone,
                         .boxLeft = boxLeft,
                         .boxRight = boxRight};
}

// Call this before the level's Awake and Start run: Awake reads the start point through ballRb,
// and Start subscribes to the emitters it finds set.
void TiltBallStage::Wire(TiltBallIntoBoxLevel& level, ::LevelText& question, std::string hitSFX,
                         const Engine::Color& boxColor) {
    level.ballRb = &ball.Get<Engine::Rigidbody2D>();
    level.ballCollider = &ball.Get<Engine::CircleCollider2D>();
    level.ballBounceMaterial = std::make_shared<Engine::PhysicsMaterial2D>("BallBounce", 0.4f, 0.75f);
    level.ballRigidMaterial = std::make_shared<Engine::PhysicsMaterial2D>("BallRigid", 0.6f, 0.0f);
    level.circleMovementScript = &ball.Get<::GyroBasedMovement>();
    level.boxTE = boxZone;
    level.fallingTE = fallingZone;
    level.levelText = &question;
    level.hitSFX = std::move(hitSFX);
    // boxColor should be the colour passed to Build, as the tween starts from it. The ledge and
    // the walls are not in boxPieces and get no tween here.
    for (SceneBuilder& piece : boxPieces) {
        level.AddColorItemOnSuccess(&EndColor(piece, boxColor));
    }
    level.AddColorItemOnSuccess(&EndColor(ball, Palette::RED));
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
