/*
 * Builds the level's objects in code and connects them to the public fields of Level79, which then
 * runs the play. The helpers each make one kind of object: Wall returns its collider, while Box
 * and Door return filled-in records for the level's lists. The layout constants are shared, so the
 * walls, exit, doors and sign move together when the field changes. The Level79 object is made
 * before the boxes and the ball because they take their colours from it. Starting positions are
 * not filled in here; Level79::Start reads them from the placed objects.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "game/levels/001-100/Level79/Level79.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using Direction = Level79::RedirectDirection;

// The walled field, below the question; the boxes wait in a tray under it.
constexpr float FIELD_LEFT = -2.3f;
constexpr float FIELD_RIGHT = 2.3f;
constexpr float FIELD_TOP = 1.6f;
constexpr float FIELD_BOTTOM = -2.6f;
constexpr float WALL_THICKNESS = 0.2f;
// The exit is a gap in the top wall at its right end.
constexpr float EXIT_LEFT = 1.1f;
// In world units; the ball is scaled to twice this, 0.44 across.
constexpr float BALL_RADIUS = 0.22f;
constexpr float BALL_START_Y = 0.9f;
constexpr float BOX_SIZE = 0.8f;
constexpr float TRAY_Y = -3.9f;
// The boxes stand at -1.1 and 1.1. Each is 0.8 wide, which leaves 1.4 between them and 0.8 to
// either end of the tray.
constexpr float TRAY_BOX_X = 1.1f;
// Shown only while the goal ring plays.
const Engine::Color GOAL_RING{Palette::GREEN.r, Palette::GREEN.g, Palette::GREEN.b, 0.0f};

float Mid(float a, float b) {
    return 0.5f * (a + b);
}

// Takes the centre and full size of the wall. The collider is a unit square that the object's
// scale stretches, so it matches the drawn rectangle whatever the size.
Engine::Collider2D& Wall(const std::string& name, float x, float y, float width, float height) {
    SceneBuilder wall = SceneBuilder::Object(name)
                            .At(x, y)
                            .Scale(width, height)
                            .Shape(Engine::SpriteShape::Rect, Palette::RED)
                            .Order(2)
                            .BoxCollider({1.0f, 1.0f}, true);
    return *wall.Object().GetComponent<Engine::Collider2D>();
}

// The arrow shape points right at 0 degrees and turns counter-clockwise, so Up is 90. The default
// covers Right; the scene's two boxes use Right and Up. The angle is only for the picture, while
// the flight follows RedirectBox::direction, so both are set from the same argument in Box.
float ArrowDegrees(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return 90.0f;
        case Direction::Left:
            return 180.0f;
        case Direction::Down:
            return 270.0f;
        default:
            return 0.0f;
    }
}

// The root carries the collider and the dragger and stays unscaled; the visible parts are children
// with their own scale. The ring can therefore pulse without changing the area that catches the
// ball, and dragging the root takes the whole box along.
Level79::RedirectBox Box(const std::string& name, float x, Direction direction, const Engine::Color& idle) {
    SceneBuilder box = SceneBuilder::Object(name).At(x, TRAY_Y).BoxCollider({BOX_SIZE, BOX_SIZE}, true);
    Tools::Dragger& dragger = box.With<Tools::Dragger>().Get<Tools::Dragger>();
    dragger.SetUpComponents();
    // A ring of four segments is a square outline standing on its corner, so it is turned 45
    // degrees to lie flat. Its scale is the diagonal of that square: 0.8 × 1.41 = 1.128, which
    // gives sides of about 0.8, the size of the collider.
    SceneBuilder ring = box.Child(name + "Ring")
                            .Scale(BOX_SIZE * 1.41f, BOX_SIZE * 1.41f)
                            .Shape(Engine::SpriteShape::Ring, Palette::WHITE,
                                   Engine::ShapeOptions{.segments = 4, .innerRatio = 0.8f})
                            .Rotation(45.0f)
                            .Order(4)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = {Kit::ScaleYoyo(0.35f, 0.12f)};
                            });
    // Slightly smaller than the box, 0.736 against 0.8, and one order below the ring, so the ring
    // frames its edge.
    SceneBuilder face = box.Child(name + "Face")
                            .Scale(BOX_SIZE * 0.92f, BOX_SIZE * 0.92f)
                            .Shape(Engine::SpriteShape::RoundedRect, idle)
                            .Order(3)
                            .With<Tools::AutoColorTween>([&idle](Tools::AutoColorTween& tween) {
                                tween.startColor = idle;
                                // The idle colour is the one ResetLevel restores; green is the
                                // target for the win, for which the faces are registered at the
                                // end of the build.
                                tween.targetColor = Palette::GREEN;
                            });
    // Order 6 puts the arrow above the face and the ring but below the ball at 8, so a ball
    // resting on the box covers it.
    box.Child(name + "Arrow")
        .Scale(BOX_SIZE * 0.6f, BOX_SIZE * 0.45f)
        .Rotation(ArrowDegrees(direction))
        .Shape(Engine::SpriteShape::Arrow, Palette::WHITE)
        .Order(6);
    Level79::RedirectBox result;
    result.root = &box.Object().GetTransform();
    result.collider = box.Object().GetComponent<Engine::Collider2D>();
    result.hitRingAnimation = &ring.Get<AnimationTrigger>();
    result.BoxColorTween = &face.Get<Tools::AutoColorTween>();
    result.BoxDragger = &dragger;
    result.direction = direction;
    return result;
}

// A door is a picture without a collider, drawn at order 3 over the exit strip at order 1. slide
// is the signed distance it moves when it opens: the left half stands at x 1.4, covers 1.1 to 1.7,
// and with -0.6 ends up over 0.5 to 1.1, clear of the gap.
Level79::DoorPiece Door(const std::string& name, float x, float width, float slide) {
    SceneBuilder door = SceneBuilder::Object(name)
                            .At(x, FIELD_TOP + WALL_THICKNESS * 0.5f)
                            .Scale(width, WALL_THICKNESS)
                            .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
                            .Order(3)
                            .With<AnimationTrigger>([slide](AnimationTrigger& trigger) {
                                TweenAnimationParams open;
                                open.endValueV3 = {slide, 0.0f, 0.0f};
                                open.Duration = 0.3f;
                                trigger.animationParams = {open};
                            });
    Level79::DoorPiece piece;
    piece.root = &door.Object().GetTransform();
    piece.DoorAnimation = &door.Get<AnimationTrigger>();
    return piece;
}

}  // namespace

// A dark field walled in red, the ball waiting near its top, a closed exit in the top right corner
// and two arrow boxes in a tray below: down, right, up and out.
void BuildLevel79Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::NIGHT);
    SceneBuilder::Question(Palette::WHITE).initializeOnStart = true;
    SceneBuilder::Sound("79_Switch_On",
                        {Engine::SoundSynthesizer::Tone(1175.0f, 0.06f, Engine::Waveform::Sine)});
    SceneBuilder::Sound("79_Heartbeat",
                        {Engine::SoundSynthesizer::Tone(98.0f, 0.12f, Engine::Waveform::Sine)});
    SceneBuilder::Sound("79_Explosion", {Engine::SoundSynthesizer::Noise(0.4f, 8.0f)});

    // Comes to 4.6 by 4.2 units centred on (0, -0.5). Together with the tray it has the lowest
    // order, so everything else is drawn on top.
    SceneBuilder::Object("Field")
        .At(Mid(FIELD_LEFT, FIELD_RIGHT), Mid(FIELD_TOP, FIELD_BOTTOM))
        .Scale(FIELD_RIGHT - FIELD_LEFT, FIELD_TOP - FIELD_BOTTOM)
        .Shape(Engine::SpriteShape::Rect, Palette::INK)
        .Order(0);
    SceneBuilder::Object("Tray")
        .At(0.0f, TRAY_Y)
        .Scale(FIELD_RIGHT - FIELD_LEFT, BOX_SIZE + 0.5f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::INK, Engine::ShapeOptions{.cornerRadius = 0.06f})
        .Order(0);

    Level79& level = SceneBuilder::Object("Level79").With<Level79>().Get<Level79>();
    // Walls are centred half a thickness outside the field, which puts their inner faces exactly
    // on its edges.
    const float half = WALL_THICKNESS * 0.5f;
    // One thickness is added at each end to close the corners: 4.2 + 0.4 = 4.6, from y -2.8 to
    // 1.8.
    const float sideHeight = FIELD_TOP - FIELD_BOTTOM + 2.0f * WALL_THICKNESS;
    // Runs from the outer left corner at -2.5 to the exit at 1.1, so 3.6 wide. Nothing in
    // wallColliders covers the rest of the top edge, where the exit strip goes.
    const float topLeftWidth = EXIT_LEFT - FIELD_LEFT + WALL_THICKNESS;
    level.wallColliders = {
        &Wall("WallLeft", FIELD_LEFT - half, Mid(FIELD_TOP, FIELD_BOTTOM), WALL_THICKNESS, sideHeight),
        &Wall("WallRight", FIELD_RIGHT + half, Mid(FIELD_TOP, FIELD_BOTTOM), WALL_THICKNESS, sideHeight),
        &Wall("WallBottom", 0.0f, FIELD_BOTTOM - half, FIELD_RIGHT - FIELD_LEFT + 2.0f * WALL_THICKNESS,
              WALL_THICKNESS),
        &Wall("WallTop", FIELD_LEFT - WALL_THICKNESS + topLeftWidth * 0.5f, FIELD_TOP + half, topLeftWidth,
              WALL_THICKNESS),
    };
    // 2.3 - 1.1 = 1.2, the whole gap up to the right wall; each door covers half of it, 0.6.
    const float exitWidth = FIELD_RIGHT - EXIT_LEFT;
    SceneBuilder exit = SceneBuilder::Object("Exit")
                            .At(Mid(EXIT_LEFT, FIELD_RIGHT), FIELD_TOP + half)
                            .Scale(exitWidth, WALL_THICKNESS)
                            .Shape(Engine::SpriteShape::Rect, Palette::GREEN)
                            .Order(1)
                            .BoxCollider({1.0f, 1.0f}, true);
    level.exitCollider = exit.Object().GetComponent<Engine::Collider2D>();
    // An arrow out over the exit.
    SceneBuilder::Object("ExitSign")
        .At(Mid(EXIT_LEFT, FIELD_RIGHT), FIELD_TOP + 0.45f)
        .Scale(0.5f, 0.4f)
        .Rotation(90.0f)
        .Shape(Engine::SpriteShape::Arrow, Palette::GREEN)
        .Order(1);
    // Two halves that slide apart over the wall beside them.
    level.doorPieces = {
        Door("DoorLeft", EXIT_LEFT + exitWidth * 0.25f, exitWidth * 0.5f, -exitWidth * 0.5f),
        Door("DoorRight", FIELD_RIGHT - exitWidth * 0.25f, exitWidth * 0.5f, exitWidth * 0.5f)};

    // The ball falls along x = 0, so BoxRight has to be dropped in that line. BoxUp then has to
    // catch it under the exit: the ball leaves from the box's centre, and with a radius of 0.22 it
    // clears the top wall and the right wall for x between 1.32 and 2.08.
    level.redirectBoxes = {Box("BoxRight", -TRAY_BOX_X, Direction::Right, level.idleShapesColor),
                           Box("BoxUp", TRAY_BOX_X, Direction::Up, level.idleShapesColor)};

    // The collider radius is in the ball's own scale: 0.5 × 0.44 = 0.22, equal to BALL_RADIUS. As
    // a kinematic body the ball is not pushed by forces or collisions; it moves only as the level
    // sets its velocity or position.
    SceneBuilder ball = SceneBuilder::Object("Ball")
                            .At(0.0f, BALL_START_Y)
                            .Scale(BALL_RADIUS * 2.0f, BALL_RADIUS * 2.0f)
                            .Shape(Engine::SpriteShape::Circle, level.idleShapesColor)
                            .Order(8)
                            .CircleCollider(0.5f, true)
                            .Body(Engine::RigidbodyType2D::Kinematic, 0.0f)
                            .With<Tools::TriggerEmitter>()
                            .With<Tools::Toucher>()
                            .With<Tools::AutoColorTween>([&level](Tools::AutoColorTween& tween) {
                                // OnBoxHit fades the ball back to startColor when it leaves a box,
                                // so this has to be the same idle colour that ResetLevel restores.
                                tween.startColor = level.idleShapesColor;
                                tween.targetColor = level.inSideColor;
                            })
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = {Kit::ScaleYoyo(0.8f, 0.2f)};
                            })
                            .With<Tools::TraceMaker>([](Tools::TraceMaker& trace) {
                                trace.traceSprite = Engine::Sprite::Shape(Engine::SpriteShape::Circle);
                                trace.traceInitialFade = 0.3f;
                                trace.traceSpawningDistance = 0.2f;
                                trace.traceOutParams = {Kit::FadeYoyo(0.0f, 0.4f, 1)};
                            });
    // As a child of the ball the ring follows it to wherever the exit is reached, and its scale is
    // relative: 1.6 × 0.44 = 0.704 across, with a hole of about 0.56 that leaves a gap around the
    // ball.
    SceneBuilder goal =
        ball.Child("BallGoalRing")
            .Scale(1.6f, 1.6f)
            .Shape(Engine::SpriteShape::Ring, GOAL_RING, Engine::ShapeOptions{.innerRatio = 0.8f})
            .Order(7)
            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                trigger.animationParams = {Kit::FadeYoyo(1.0f, 0.3f, 4), Kit::ScaleYoyo(1.0f, 0.3f, 4)};
            });
    // The body, trigger emitter and toucher are not assigned here: FindBallParts takes them from
    // the object behind ballRoot, so they have to stay on that same object.
    level.ballRoot = &ball.Object().GetTransform();
    level.ballTrace = &ball.Get<Tools::TraceMaker>();
    level.ballColorTween = &ball.Get<Tools::AutoColorTween>();
    level.ballExplodeAnimations = {&ball.Get<AnimationTrigger>()};
    level.ballGoalRingAnimations = {&goal.Get<AnimationTrigger>()};
    // Has to come after redirectBoxes is filled. Only the box faces are registered; the ball is
    // not among them.
    for (const Level79::RedirectBox& box : level.redirectBoxes) {
        level.AddColorItemOnSuccess(box.BoxColorTween.Get());
    }
    // These names have to match the ones passed to SceneBuilder::Sound above, letter for letter.
    level.switchOnSfx = "79_Switch_On";
    level.heartbeastSfx = "79_Heartbeat";
    level.expSfx = "79_Explosion";
    level.SetLevelTextColor(Palette::WHITE);
}

}  // namespace Plumwick::Levels
