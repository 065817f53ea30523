/*
 * Builds the scene of Level160 in code and hands its objects to the level component. The grid
 * cells come first, then the hazards, the exit and the player, all placed through CellPoint so
 * that they share one grid. The component reads these references in Awake and Start, so they must
 * be filled in before those run. Tuning values that are not set here keep the defaults of
 * Level160.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>
#include <utility>

#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level160/Level160.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The scene doesn't pass these sizes on: Level160 has its own _rows and _cols, also 5 by default,
// and both must change together.
constexpr int ROWS = 5;
constexpr int COLUMNS = 5;
constexpr float CELL = 0.95f;
// Row 0 is the bottom row, column 0 the left one: at rotation 0 the player faces up the rows.
constexpr float ROW0_Y = -3.9f;
// Five columns 0.95 apart run from -1.9 to 1.9, which centres the grid on x 0; the rows run from
// -3.9 to -0.1.
constexpr float COLUMN0_X = -1.9f;
constexpr float PLAYER_SIZE = 0.6f;
constexpr float HAZARD_SIZE = 0.7f;

// (row, column) of each hazard; cell (1, 0), where the first volume reading steps the player, is clear.
const std::array<std::pair<int, int>, 5> HAZARDS = {{{2, 0}, {1, 2}, {3, 1}, {2, 3}, {0, 3}}};

// Also works for a cell outside the grid, which is how the exit gets its place.
glm::vec2 CellPoint(int row, int column) {
    return {COLUMN0_X + CELL * static_cast<float>(column), ROW0_Y + CELL * static_cast<float>(row)};
}

// A short burst of sparks, waiting inactive until something bursts.
void Burst(SceneBuilder& owner, const Engine::Color& color) {
    // As a child, the burst is found by the component's search through the children. The inactive
    // state is recorded there too and comes back on each reset.
    SceneBuilder burst = owner.Child(owner.Object().Name() + "Burst").Active(false);
    Engine::ParticleSystem& particles = burst.Get<Engine::ParticleSystem>();
    // Activating the object is not meant to start the burst; the level calls Play itself.
    particles.Main().playOnAwake = false;
    particles.Main().loop = false;
    particles.Main().duration = 0.5f;
    particles.Main().startLifetime = 0.5f;
    particles.Main().startSpeed = 2.5f;
    particles.Main().startSize = 0.12f;
    particles.Main().startColor = color;
    particles.Main().simulationSpace = Engine::ParticleSimulationSpace::World;
    // No steady stream, just 14 sparks at time 0. They live half a second, so they are gone before
    // the default reset delay of one second is over.
    particles.Emission().rateOverTime = 0.0f;
    particles.Emission().bursts = {{0.0f, 14}};
    particles.Shape().radius = 0.1f;
    // Drawn above the player at 4 and the hazards at 2.
    particles.SetSortingOrder(6);
}

}  // namespace

// A five by five grid with hazards, the player on the bottom left cell and the exit above the top
// right one.
void BuildLevel160Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    Level160& level = SceneBuilder::Object("Level160").With<Level160>().Get<Level160>();
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            const glm::vec2 at = CellPoint(row, column);
            SceneBuilder cell = SceneBuilder::Object("Cell" + std::to_string(row) + std::to_string(column))
                                    .At(at.x, at.y)
                                    .Scale(CELL - 0.08f, CELL - 0.08f)
                                    .Shape(Engine::SpriteShape::RoundedRect, {0.451f, 0.471f, 0.529f, 0.18f})
                                    .Order(0);
            // The order of the loops matters: the component finds cell (row, column) at row *
            // _cols + column, so cell (1, 0) must be the sixth entry.
            level._gridCells.emplace_back(&cell.Object().GetTransform());
        }
    }
    // Any change to the hazards must leave a way through. One that is open now is (0, 0), (1, 0),
    // (1, 1), (2, 1), (2, 2), (3, 2), (4, 2), (4, 3), (4, 4).
    for (size_t i = 0; i < HAZARDS.size(); ++i) {
        const glm::vec2 at = CellPoint(HAZARDS[i].first, HAZARDS[i].second);
        SceneBuilder hazard =
            SceneBuilder::Object("Hazard" + std::to_string(i + 1))
                .At(at.x, at.y)
                .Scale(HAZARD_SIZE, HAZARD_SIZE)
                .Shape(Engine::SpriteShape::Star, Palette::RED, Engine::ShapeOptions{.points = 8})
                .Order(2)
                .CircleCollider(0.5f, true);
        Burst(hazard, Palette::RED);
        level._hazards.emplace_back(&hazard.Object().GetTransform());
    }
    // Row 5 is one past the top row, so the exit stands at (1.9, 0.85), one cell above the last
    // one. The level uses it only as the target of the final move.
    const glm::vec2 exitAt = CellPoint(ROWS, COLUMNS - 1);
    SceneBuilder exit =
        SceneBuilder::Object("Exit")
            .At(exitAt.x, exitAt.y)
            .Scale(0.8f, 0.8f)
            .Shape(Engine::SpriteShape::Ring, Palette::GREEN, Engine::ShapeOptions{.innerRatio = 0.7f})
            .Order(1)
            .CircleCollider(0.3f, true)
            .With<Tools::TriggerEmitter>();

    const glm::vec2 start = CellPoint(0, 0);
    // The body is kinematic because tweens move the player, not forces, while its trigger collider
    // still reports contacts with the hazards.
    SceneBuilder player = SceneBuilder::Object("Player")
                              .At(start.x, start.y)
                              .Scale(PLAYER_SIZE, PLAYER_SIZE)
                              .Shape(Engine::SpriteShape::Triangle, Palette::BLUE)
                              .Order(4)
                              .CircleCollider(0.3f, true)
                              .Body(Engine::RigidbodyType2D::Kinematic, 0.0f)
                              .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
                              .With<Tools::TriggerEmitter>()
                              .With<Tools::TraceMaker>([](Tools::TraceMaker& trace) {
                                  trace.traceSprite = Engine::Sprite::Shape(Engine::SpriteShape::Circle);
                                  trace.traceInitialFade = 0.35f;
                                  trace.traceSpawningDistance = 0.12f;
                                  trace.stopTracesWhenNotMoving = true;
                                  trace.traceOutParams = {Kit::FadeOut(0.5f)};
                              });
    Burst(player, Palette::BLUE);

    // _playerSprite is left unset, so the level falls back to the renderer on the player object.
    level._playerToucher = &player.Get<Tools::Toucher>();
    level._playerTrigger = &player.Get<Tools::TriggerEmitter>();
    level._player = &player.Object().GetTransform();
    level._traceMaker = &player.Get<Tools::TraceMaker>();
    level._winTrigger = &exit.Get<Tools::TriggerEmitter>();
    // The first sound goes with a turn, the second with a step.
    level.whoosh = "57_Move_Whoosh_2";
    level.whoosh1 = "57_Move_Whoosh_1";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
