/*
 * Builds the level from code and hands the finished parts to the level component. Walls, floor and
 * goal are children of one draggable object, so a single drag moves them all, while the ball is a
 * separate object and stays put. The tags on walls and goal are what the level later tells
 * contacts apart by. Components are added before their addresses are stored in the level's
 * references.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include <glm/vec2.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level259/Level259.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The maze in its own space, which is world space while it rests at the origin.
constexpr glm::vec2 MAZE_SIZE{4.8f, 5.0f};
constexpr float MAZE_CENTRE_Y = -0.6f;
constexpr float WALL = 0.2f;
constexpr float BALL_SIZE = 0.5f;
// In the lowest lane. The ball's top is at -2.3 + 0.25 = -2.05 and the underside of the first
// shelf at -1.45 - 0.1 = -1.55, which leaves 0.5 above it.
constexpr glm::vec2 BALL_AT{-1.6f, -2.3f};
constexpr glm::vec2 GOAL_AT{1.6f, 1.05f};
constexpr float GOAL_SIZE = 0.8f;

// Full width and height about the centre, not half extents.
struct Wall {
    glm::vec2 centre;
    glm::vec2 size;
};
// The frame, and two shelves that leave a gap at alternate ends: the way runs right, up, left, up,
// right.
constexpr float LEFT = -MAZE_SIZE.x / 2.0f;
constexpr float RIGHT = MAZE_SIZE.x / 2.0f;
// The frame's centre lines run from -0.6 - 2.5 = -3.1 up to 1.9; the walls reach half their
// thickness to either side.
constexpr float BOTTOM = MAZE_CENTRE_Y - MAZE_SIZE.y / 2.0f;
constexpr float TOP = MAZE_CENTRE_Y + MAZE_SIZE.y / 2.0f;
// The top and bottom bars are one wall thickness longer than the maze, 5.0 instead of 4.8, so they
// close the corners. The first shelf runs from the left side to x = 1.2 and the second from x =
// -1.2 to the right side. Each leaves 1.1 free up to the inner face of the side wall, for a ball
// 0.5 wide.
const std::array<Wall, 6> WALLS{{
    {{0.0f, TOP}, {MAZE_SIZE.x + WALL, WALL}},
    {{0.0f, BOTTOM}, {MAZE_SIZE.x + WALL, WALL}},
    {{LEFT, MAZE_CENTRE_Y}, {WALL, MAZE_SIZE.y}},
    {{RIGHT, MAZE_CENTRE_Y}, {WALL, MAZE_SIZE.y}},
    {{(LEFT + 1.2f) / 2.0f, -1.45f}, {1.2f - LEFT, WALL}},
    {{(RIGHT - 1.2f) / 2.0f, 0.2f}, {RIGHT + 1.2f, WALL}},
}};

}  // namespace

// The maze, grabbed anywhere inside its frame, with the goal in its far corner, and the ball that
// stays where it is.
void BuildLevel259Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("45_Poof_Explosion_Pop", {Engine::SoundSynthesizer::Noise(0.2f, 0.3f)});
    SceneBuilder::Sound("167_Launch_Boost", {Engine::SoundSynthesizer::Sweep(300.0f, 1200.0f, 0.4f)});

    Level259& level = SceneBuilder::Object("Level259").With<Level259>().Get<Level259>();
    SceneBuilder maze = SceneBuilder::Object("Maze")
                            .BoxCollider(MAZE_SIZE, true)
                            .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                                dragger.SetUpComponents();
                                dragger.isBoundDrag = false;
                            });
    Engine::BoxCollider2D* grab = maze.Object().GetComponent<Engine::BoxCollider2D>();
    // The maze object sits at the origin but its frame is centred on y = -0.6. Without the offset
    // the area to grab would reach above the frame and miss its lowest part.
    grab->SetOffset({0.0f, MAZE_CENTRE_Y});
    // Only drawn: it has no collider and no tag, so the ball can lie over it without a contact.
    maze.Child("MazeFloor")
        .At(0.0f, MAZE_CENTRE_Y)
        .Scale(MAZE_SIZE.x, MAZE_SIZE.y)
        .Shape(Engine::SpriteShape::Rect, Palette::Faded(Palette::INK_SOFT, 0.08f))
        .Order(0);
    // The collider is one unit square because the child's scale stretches it to the wall's size.
    // Setting the wall's size here as well would apply it twice.
    for (size_t i = 0; i < WALLS.size(); ++i) {
        maze.Child("Wall" + std::to_string(i + 1))
            .At(WALLS[i].centre.x, WALLS[i].centre.y)
            .Tag(Level259::WALL_TAG)
            .Scale(WALLS[i].size.x, WALLS[i].size.y)
            .Shape(Engine::SpriteShape::Rect, Palette::INK)
            .Order(1)
            .BoxCollider({1.0f, 1.0f}, true);
    }
    // The collider's radius comes to 0.35 * 0.8 = 0.28 in the world and the ball's to 0.25, so
    // they touch once their centres are about 0.53 apart.
    maze.Child("Goal")
        .At(GOAL_AT.x, GOAL_AT.y)
        .Tag(Level259::GOAL_TAG)
        .Scale(GOAL_SIZE, GOAL_SIZE)
        .Shape(Engine::SpriteShape::Star, Palette::GREEN)
        .Order(1)
        .CircleCollider(0.35f, true);
    level._levelWallsDragger = &maze.Get<Tools::Dragger>();

    SceneBuilder ball =
        SceneBuilder::Object("Ball")
            .At(BALL_AT.x, BALL_AT.y, -0.1f)
            .Scale(BALL_SIZE, BALL_SIZE)
            .Shape(Engine::SpriteShape::Circle, Palette::RED)
            .Order(3)
            .CircleCollider(0.5f, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
    // Starts fully transparent and one order below the ball, so nothing shows until the win
    // triggers its animation.
    SceneBuilder outline = ball.Child("BallOutline")
                               .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::GREEN, 0.0f))
                               .Order(2)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = Kit::SwellAndFade(2.0f, 0.4f);
                               });
    level._ballTrigger = &ball.Get<Tools::TriggerEmitter>();
    level._ballSprite = &ball.Get<Engine::SpriteRenderer>();
    level._ballOutlineAnimation = &outline.Get<AnimationTrigger>();
    level._explodeParticles = &Kit::BuildBurst("BallBurst", &ball.Object().GetTransform(), Palette::RED);
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
