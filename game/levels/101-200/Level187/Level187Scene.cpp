/*
 * Builds the scene of level 187: camera, question, whoosh sound, a 5 x 5 grid of cells and seven
 * draggable balls. The cells come first, because each ball is created as a child of its cell, and
 * that parent link is how the level learns the arrangement. Cells and balls are handed over
 * through the level's public lists, where a cell's position in the list is its grid index.
 */
#include "game/levels/BuiltLevels.h"

#include <string>
#include <utility>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level187/Level187.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using BallType = Level187::BallType;

constexpr const char* WHOOSH_SFX = "187_Whoosh_Short";
// Leaves a gap of 1.05 - 0.92 = 0.13 between neighbouring cells.
constexpr float CELL_SPACING = 1.05f;
constexpr float CELL_SIZE = 0.92f;
constexpr float BALL_SIZE = 0.74f;
constexpr float GRID_Y = -1.3f;

// Where the balls start: every rule is broken at least once.
constexpr std::pair<int, BallType> START[] = {
    {6, BallType::Yellow},  {7, BallType::Blue},  {11, BallType::Red},    {12, BallType::Purple},
    {16, BallType::Yellow}, {17, BallType::Blue}, {18, BallType::Purple},
};

// The switch has no default, so a compiler can warn when a new type lacks a case. The return after
// it serves values outside the enum.
Engine::Color ColorOf(BallType type) {
    switch (type) {
        case BallType::Yellow:
            return Palette::YELLOW;
        case BallType::Blue:
            return Palette::BLUE;
        case BallType::Red:
            return Palette::RED;
        case BallType::Purple:
            return Palette::PURPLE;
    }
    return Palette::INK;
}

const char* NameOf(BallType type) {
    switch (type) {
        case BallType::Yellow:
            return "Yellow";
        case BallType::Blue:
            return "Blue";
        case BallType::Red:
            return "Red";
        case BallType::Purple:
            return "Purple";
    }
    return "Ball";
}

}  // namespace

// Twenty-five cells in five rows below the question, seven balls resting in some of them.
void BuildLevel187Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(WHOOSH_SFX, {Engine::SoundSynthesizer::Noise(0.15f, 18.0f)});

    Level187& level = SceneBuilder::Object("Level187").With<Level187>().Get<Level187>();
    // The same name under which the sound was registered above; the two must match for a swap to
    // be heard.
    level.whooshShort = WHOOSH_SFX;
    for (int i = 0; i < Level187::CELL_COUNT; ++i) {
        // SIZE / 2 is 2 in integer arithmetic, so columns and rows run from -2 to 2 around the
        // middle cell.
        const float column = static_cast<float>(i % Level187::SIZE - Level187::SIZE / 2);
        const float row = static_cast<float>(i / Level187::SIZE - Level187::SIZE / 2);
        // The row is subtracted to put row 0 on top: cell 6 has column -1 and row -1 and lands at
        // x = -1.05, y = -1.3 + 1.05 = -0.25.
        SceneBuilder cell =
            SceneBuilder::Object("Cell" + std::to_string(i))
                .At(CELL_SPACING * column, GRID_Y - CELL_SPACING * row)
                .Scale(CELL_SIZE, CELL_SIZE)
                .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::INK_SOFT, 0.18f))
                .Order(1);
        // Must be appended in index order, since the neighbour rules work out row and column from
        // the position in this list.
        level._cells.emplace_back(&cell.Object());
    }
    // One counter per ball type, indexed by the enum's value, so a fifth type would need a larger
    // array.
    int count[4] = {};
    // At the start the red in 11 touches five balls, the yellows in 6 and 16 are two rows apart,
    // and the blue in 7 touches the purple in 12.
    for (const auto& [cellIndex, type] : START) {
        Engine::SceneObject& cell = *level._cells[static_cast<size_t>(cellIndex)];
        // Numbers each type from 1, giving Yellow1, Blue1, Red1, Purple1, Yellow2, Blue2 and
        // Purple2.
        const std::string name = std::string(NameOf(type)) + std::to_string(++count[static_cast<int>(type)]);
        // The cell's scale is undone, so the ball keeps its own size under it.
        SceneBuilder ball = SceneBuilder::Object(name, &cell.GetTransform())
                                .Scale(BALL_SIZE / CELL_SIZE, BALL_SIZE / CELL_SIZE)
                                .Shape(Engine::SpriteShape::Circle, ColorOf(type))
                                .Order(5)
                                .CircleCollider(0.5f, true)
                                .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                                    dragger.SetUpComponents();
                                    dragger.isBoundDrag = false;
                                    // The level itself decides where a released ball goes, and a
                                    // reset by the dragger would compete with its tween.
                                    dragger.autoResetPositionOnRelease = false;
                                })
                                .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                    trigger.animationParams = {Kit::ScaleYoyo(0.15f, 0.12f)};
                                });
        // CurrentCell is left unset here; the level's Start fills it from the ball's parent.
        Level187::BallItem item;
        item.Dragger = ball.Get<Tools::Dragger>();
        item.Ball = &ball.Object();
        item.Type = type;
        level._balls.push_back(item);
    }
}

}  // namespace Plumwick::Levels
