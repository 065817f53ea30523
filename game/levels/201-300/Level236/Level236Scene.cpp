/*
 * Lays out the playfield of level 236: walls, a ground strip, three balls and a square the player
 * drags. BuildBall makes a ball together with its burst and returns pointers to both, which
 * BuildLevel236Scene puts in level._balls. The Level236 object is created before the ground, balls
 * and square, and its fields are filled in as those parts come into being. Shapes, colliders and
 * drag bounds derive from the constants at the top, so changing one also changes how far the
 * square can fall.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level236/Level236.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float FIELD_TOP = 1.8f;
constexpr float FIELD_BOTTOM = -4.4f;
constexpr float GROUND_TOP = -3.6f;
// The ground is drawn down to the screen's bottom edge.
constexpr float SCREEN_BOTTOM = -5.0f;
constexpr float BALL_RADIUS = 0.4f;
constexpr float SQUARE_SIZE = 0.8f;
const glm::vec2 SQUARE_START{0.0f, 0.6f};
// A held square's centre stays above -2.2: clear of the balls' tops, and less than 2.5 below the
// height a drop is measured from before the first release (0), so no ball breaks while held then.
constexpr float DRAG_HALF_WIDTH = 2.3f;
// At the highest held position the square's upper edge is at 1.3 + 0.4 = 1.7, still 0.1 below
// FIELD_TOP.
constexpr float DRAG_TOP = 1.3f;
constexpr float DRAG_BOTTOM = -2.2f;

struct BallSpot {
    const char* name;
    float x;
    Engine::Color color;
};

// Neighbours stand 1.7 apart and are 0.8 wide, which leaves a gap of 0.9. The 0.8 wide square can
// drop through it to the ground with 0.05 to spare on either side, so larger balls or a larger
// square would close that path.
const BallSpot BALLS[] = {
    {"BallLeft", -1.7f, Palette::ORANGE},
    {"BallMiddle", 0.0f, Palette::PURPLE},
    {"BallRight", 1.7f, Palette::PINK},
};

Level236::Ball BuildBall(const BallSpot& spot) {
    const float y = GROUND_TOP + BALL_RADIUS;
    // The collider radius of 0.5 is in the ball's own units: scaled by 0.8 it becomes 0.4, the
    // same as BALL_RADIUS.
    SceneBuilder ball = SceneBuilder::Object(spot.name)
                            .At(spot.x, y)
                            .Scale(2.0f * BALL_RADIUS, 2.0f * BALL_RADIUS)
                            .Shape(Engine::SpriteShape::Circle, spot.color)
                            .Order(4)
                            .CircleCollider(0.5f)
                            .Body(Engine::RigidbodyType2D::Static, 0.0f)
                            .With<Tools::TriggerEmitter>();
    // Beside the ball, not under it: the ball's object goes off when it breaks.
    Engine::ParticleSystem& burst =
        Kit::BuildBurst(std::string(spot.name) + "Burst", nullptr, spot.color, 0.35f, 24);
    burst.GetTransform().SetPosition({spot.x, y, 0.0f});
    return {&ball.Get<Tools::TriggerEmitter>(), &burst};
}

}  // namespace

// Three balls on the ground and a square above them: dropped from high enough it breaks a ball.
void BuildLevel236Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::ScreenWalls(FIELD_TOP, FIELD_BOTTOM);
    // The box's centre is at y = -0.45 and it measures 4.6 by 3.5, which gives back the limits of
    // 2.3 to either side and -2.2 to 1.3 in height. It carries the shared bounds name and is built
    // before the square, whose dragger asks for the page bounds during its own setup.
    SceneBuilder::Object(Tools::DraggerWithPhysics::PAGE_DRAG_BOUNDS_NAME)
        .At(0.0f, (DRAG_TOP + DRAG_BOTTOM) * 0.5f)
        .Scale(2.0f * DRAG_HALF_WIDTH, DRAG_TOP - DRAG_BOTTOM)
        .BoxCollider({1.0f, 1.0f}, true);

    Level236& level = SceneBuilder::Object("Level236").With<Level236>().Get<Level236>();

    // The square thuds on the ground.
    SceneBuilder::Object("Ground")
        .At(0.0f, (GROUND_TOP + SCREEN_BOTTOM) * 0.5f)
        .Scale(6.0f, GROUND_TOP - SCREEN_BOTTOM)
        .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
        .Order(1)
        .Tag(Level236::TAG_THUD)
        .BoxCollider({1.0f, 1.0f});
    for (const BallSpot& spot : BALLS) {
        level._balls.push_back(BuildBall(spot));
    }

    SceneBuilder square = SceneBuilder::Object("Square")
                              .At(SQUARE_START.x, SQUARE_START.y)
                              .Scale(SQUARE_SIZE, SQUARE_SIZE)
                              .Shape(Engine::SpriteShape::RoundedRect, Palette::BLUE, {.cornerRadius = 0.12f})
                              .Order(6)
                              .BoxCollider({1.0f, 1.0f})
                              .Body(Engine::RigidbodyType2D::Dynamic, 0.0f)
                              .With<Tools::DraggerWithPhysics>([](Tools::DraggerWithPhysics& dragger) {
                                  dragger.SetUpComponents();
                                  dragger.useBounds = dragger.UsePageDragBounds();
                              })
                              .With<Tools::TriggerEmitter>();
    // Being a child, the outline moves with the square and its scale is relative: 1.3 * 0.8 =
    // 1.04, so it shows 0.12 beyond each edge. Its order of 5 lies between the balls' 4 and the
    // square's 6.
    SceneBuilder outline = square.Child("SquareOutline")
                               .Scale(1.3f, 1.3f)
                               .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::BLUE, 0.35f),
                                      {.cornerRadius = 0.16f})
                               .Order(5)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = {Kit::ScaleYoyo(0.25f, 0.12f)};
                               });
    level._squareOutline = &outline.Get<AnimationTrigger>();
    level._dragger = &square.Get<Tools::DraggerWithPhysics>();
    level._rigibody = &square.Get<Engine::Rigidbody2D>();
    level._squareTriggerEmitter = &square.Get<Tools::TriggerEmitter>();
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
