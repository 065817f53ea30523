/*
 * Builds three columns, each with a wall above and a ball below, and hands their components to a
 * Level125 object. BuildWall and BuildBall create the scene objects and return records that point
 * at their parts; BuildLevel125Scene collects these and sets the colour cycle. The same index
 * picks a column's position, its ball's colour and the object names, such as "Wall0" and "Ball0".
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level125/Level125.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/RippleAnimation.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float WALL_Y = 1.0f;
constexpr float BALL_Y = -2.8f;
constexpr float COLUMN_X[] = {-1.8f, 0.0f, 1.8f};
// Used both for building the walls and as the level's reset scale, so the two cannot drift apart.
const glm::vec3 WALL_SCALE{1.2f, 1.8f, 1.0f};
constexpr float BALL_SIZE = 0.8f;
// By column from the left. With the cycle below, the first turn suits ball 0, the second ball 2
// and the third ball 1.
const Engine::Color BALL_COLORS[] = {Palette::RED, Palette::BLUE, Palette::YELLOW};
// Every ball's colour is in the cycle, in another order than the balls stand.
const Engine::Color CYCLE[] = {Palette::RED, Palette::YELLOW, Palette::BLUE};
const Engine::Color WALL_EDGE{0.82f, 0.82f, 0.84f, 1.0f};

// Works on its own copy, so the palette colour passed in stays as it is.
Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

// Grows from the object and fades out of sight.
AnimationTrigger& AddFlash(SceneBuilder& object, float grow) {
    // Only attaches and sets up the animation; the level triggers it on a colour change or a
    // break.
    AnimationTrigger& trigger = object.With<AnimationTrigger>().Get<AnimationTrigger>();
    trigger.animationParams = Kit::Ripple(grow, 0.4f, 0.8f);
    return trigger;
}

// The edge is a child, so its scale multiplies the wall's. Dividing 0.12 by the wall's scale makes
// it 0.12 larger on both axes: 1.1 * 1.2 = 1.32 wide and about 1.067 * 1.8 = 1.92 high, a rim of
// 0.06 on every side.
Level125::WallData BuildWall(int index) {
    const std::string name = "Wall" + std::to_string(index);
    SceneBuilder wall = SceneBuilder::Object(name)
                            .At(COLUMN_X[index], WALL_Y)
                            .Scale(WALL_SCALE.x, WALL_SCALE.y)
                            .Shape(Engine::SpriteShape::RoundedRect, Palette::WHITE,
                                   Engine::ShapeOptions{.cornerRadius = 0.1f})
                            .Order(3)
                            .BoxCollider({1.0f, 1.0f}, true)
                            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
    // A white wall on paper needs an edge to be seen.
    wall.Child(name + "Edge")
        .Scale(1.0f + 0.12f / WALL_SCALE.x, 1.0f + 0.12f / WALL_SCALE.y)
        .Shape(Engine::SpriteShape::RoundedRect, WALL_EDGE, Engine::ShapeOptions{.cornerRadius = 0.1f})
        .Order(2);
    // Starts fully clear and lies behind both wall and edge, so it shows only where the flash
    // grows out past them.
    SceneBuilder glow = wall.Child(name + "Glow")
                            .Shape(Engine::SpriteShape::RoundedRect, WithAlpha(Palette::WHITE, 0.0f),
                                   Engine::ShapeOptions{.cornerRadius = 0.1f})
                            .Order(1);
    Level125::WallData data;
    data.WallSprite = wall.Object().GetComponent<Engine::SpriteRenderer>();
    data.TriggerEmitter = &wall.Get<Tools::TriggerEmitter>();
    // White is only the starting colour: UpdateWallColors gives the burst the wall's new colour
    // with each change.
    data.ExploveParticle =
        &Kit::BuildBurst(name + "Burst", &wall.Object().GetTransform(), Palette::WHITE, 0.4f, 30);
    data.OutlineSprite = glow.Object().GetComponent<Engine::SpriteRenderer>();
    data.ColorChangeAnimation = &AddFlash(glow, 0.25f);
    return data;
}

// The ball and its trigger sit on one object, so dragging the ball also moves what touches the
// walls.
Level125::BallData BuildBall(int index) {
    const std::string name = "Ball" + std::to_string(index);
    const Engine::Color& color = BALL_COLORS[index];
    SceneBuilder ball = SceneBuilder::Object(name)
                            .At(COLUMN_X[index], BALL_Y)
                            .Scale(BALL_SIZE, BALL_SIZE)
                            .Shape(Engine::SpriteShape::Circle, color)
                            .Order(6)
                            .CircleCollider(0.5f, true)
                            .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                                dragger.SetUpComponents();
                                // A ball let go away from the walls slides home by itself within
                                // 0.3 s.
                                dragger.autoResetPositionOnRelease = true;
                                dragger.autoResetDuration = 0.3f;
                            })
                            .With<Tools::TriggerEmitter>();
    // As a child of the ball it ends up 1.15 * 0.8 = 0.92 across, drawn behind the ball and clear
    // until its flash.
    SceneBuilder ring = ball.Child(name + "Ring")
                            .Scale(1.15f, 1.15f)
                            .Shape(Engine::SpriteShape::Ring, WithAlpha(color, 0.0f),
                                   Engine::ShapeOptions{.innerRatio = 0.86f})
                            .Order(5);
    Level125::BallData data;
    data.BallSprite = ball.Object().GetComponent<Engine::SpriteRenderer>();
    data.TriggerEmitter = &ball.Get<Tools::TriggerEmitter>();
    // Ball colours stay fixed, so this burst keeps the colour given here.
    data.ExploveParticle = &Kit::BuildBurst(name + "Burst", &ball.Object().GetTransform(), color, 0.3f, 20);
    data.OutlineAnimation = &AddFlash(ring, 0.8f);
    data.Dragger = &ball.Get<Tools::Dragger>();
    return data;
}

}  // namespace

// Three white walls in a row over three coloured balls.
void BuildLevel125Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    // The component's lists are filled below and have to be complete before its Start, which
    // subscribes only to the balls it finds.
    Level125& level = SceneBuilder::Object("Level125").With<Level125>().Get<Level125>();
    level._wallDefaultScale = WALL_SCALE;
    // The bound has to match the three entries of COLUMN_X and BALL_COLORS.
    for (int i = 0; i < 3; ++i) {
        level._walls.push_back(BuildWall(i));
        level._balls.push_back(BuildBall(i));
    }
    level._colors.assign(std::begin(CYCLE), std::end(CYCLE));
}

}  // namespace Plumwick::Levels
