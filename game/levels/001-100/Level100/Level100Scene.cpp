/*
 * Builds the level's objects and hands them to the Level100 component, which runs the puzzle. Each
 * grid cell is turned into a world position for the picture and is also stored as the grid index
 * the rules use, so the two agree. The shapes go into the level's list before the circles, and
 * their order there is the order in which CheckWin counts them. Cells with neither a shape nor a
 * circle get a dot.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level100/Level100.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Direction = Level100_Circle::CircleRotationDirection;
using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr int COLUMNS = 4;
constexpr int ROWS = 4;
// Wider than the highlight, which is 1.3 * 0.9 = 1.17 across, so the highlights of adjacent
// circles do not overlap.
constexpr float CELL = 1.25f;
// World y of the grid's middle; row 0 is the top row.
constexpr float GRID_CENTER_Y = -1.3f;
constexpr float DISK_SIZE = 0.9f;
constexpr float FADE_SECONDS = 0.25f;

// Centres the grid on x = 0 and turns rows growing downwards into world y growing upwards. Cell
// (0, 0) lands at (-1.875, 0.575) and cell (3, 3) at (1.875, -3.175).
glm::vec2 CellPosition(const glm::ivec2& cell) {
    const float middle = 0.5f * static_cast<float>(COLUMNS - 1);
    const float centre = 0.5f * static_cast<float>(ROWS - 1);
    return {(static_cast<float>(cell.x) - middle) * CELL,
            GRID_CENTER_Y - (static_cast<float>(cell.y) - centre) * CELL};
}

// The picture's angle of each lie, counter-clockwise from the horizontal.
float LineDegrees(Direction direction) {
    // A clockwise turn takes 45 degrees off: 45, 0, -45, then -90, which looks the same as
    // Vertical's 90 because the bar has no head.
    switch (direction) {
        case Direction::Horizontal:
            return 0.0f;
        case Direction::Vertical:
            return 90.0f;
        case Direction::Slashed:
            return 45.0f;
        case Direction::ReversedSlashed:
            return -45.0f;
    }
    return 0.0f;
}

// Column first, then row: the circle in column 1 of the top row is "Circle_1_0". The tests find
// and tap circles by these names.
std::string CellName(const char* kind, const glm::ivec2& cell) {
    return std::string(kind) + "_" + std::to_string(cell.x) + "_" + std::to_string(cell.y);
}

TweenAnimationParams Fade(float alpha) {
    TweenAnimationParams fade;
    fade.AnimationTypo = AnimationType::Fade;
    fade.Duration = FADE_SECONDS;
    fade.fadeValue = alpha;
    fade.IsRelative = false;
    fade.EaseType = Engine::Ease::OutQuad;
    return fade;
}

// A short bounce of the circle's face at each turn and at the win.
TweenAnimationParams Pulse() {
    TweenAnimationParams pulse;
    pulse.AnimationTypo = AnimationType::Scale;
    pulse.IsRelative = false;
    pulse.endValueV3 = {1.12f, 1.12f, 1.0f};
    pulse.Duration = 0.1f;
    // Two Yoyo loops are one way out and one way back, so the face ends at its normal size after
    // 0.2 seconds.
    pulse.loops = 2;
    pulse.loopType = Engine::LoopType::Yoyo;
    return pulse;
}

// The highlight, face and line are separate children, so the line can turn and the face can bounce
// without moving each other. The drawing orders run from 0 for the highlight to 3 for the bar,
// which leaves the highlight visible only as a ring outside the rim.
Level100_Circle& BuildCircle(const glm::ivec2& cell, Direction start) {
    const glm::vec2 at = CellPosition(cell);
    SceneBuilder root = SceneBuilder::Object(CellName("Circle", cell));
    root.At(at.x, at.y).CircleCollider(0.5f * DISK_SIZE, true).With<Tools::Toucher>();

    SceneBuilder highlight = root.Child("Highlight");
    // The alpha starts at 0 because Level100::Start fades in only the circles that already point
    // at a shape.
    highlight.Scale(1.3f * DISK_SIZE, 1.3f * DISK_SIZE)
        .Shape(Engine::SpriteShape::Circle,
               Engine::Color{Palette::YELLOW.r, Palette::YELLOW.g, Palette::YELLOW.b, 0.0f})
        .Order(0);
    // Both fades are the same component type on the same object, so the definition below has to
    // say which is which.
    AnimationTrigger& fadeIn = highlight.Object().AddComponent<AnimationTrigger>();
    fadeIn.animationParams = {Fade(1.0f)};
    AnimationTrigger& fadeOut = highlight.Object().AddComponent<AnimationTrigger>();
    fadeOut.animationParams = {Fade(0.0f)};

    SceneBuilder face = root.Child("Face");
    AnimationTrigger& pulse = face.Object().AddComponent<AnimationTrigger>();
    pulse.animationParams = {Pulse()};
    face.Child("Rim").Scale(DISK_SIZE, DISK_SIZE).Shape(Engine::SpriteShape::Circle, Palette::INK).Order(1);
    SceneBuilder disk = face.Child("Disk");
    disk.Scale(0.84f * DISK_SIZE, 0.84f * DISK_SIZE)
        .Shape(Engine::SpriteShape::Circle, Palette::WHITE)
        .Order(2);
    Tools::AutoColorTween& diskColor = disk.Object().AddComponent<Tools::AutoColorTween>();
    diskColor.startColor = Palette::WHITE;
    diskColor.targetColor = Palette::GREEN;
    diskColor.duration = 0.6f;

    SceneBuilder line = root.Child("Line");
    // The picture and the rotationDirection in the definition both come from `start`; if they
    // differed, the line shown would not be the line counted.
    line.Rotation(LineDegrees(start));
    line.Child("Bar").Scale(1.2f * DISK_SIZE, 0.11f).Shape(Engine::SpriteShape::Rect, Palette::INK).Order(3);

    Level100_Circle::Definition definition;
    definition.circleToucher = root.Get<Tools::Toucher>();
    definition.gridIndex = cell;
    // The parent of the bar is what turns; the bar's own stretched scale stays on the child.
    definition.circleTransform = line.Object().GetTransform();
    definition.circleOuterAnimationTrigger = pulse;
    definition.circleColorTween = diskColor;
    definition.rotationDirection = start;
    definition.circleFadeInAnimationTrigger = fadeIn;
    definition.circleFadeOutAnimationTrigger = fadeOut;
    definition.fadeTargets = {highlight.Get<Engine::SpriteRenderer>()};
    Level100_Circle& circle = root.Object().AddComponent<Level100_Circle>();
    circle.Define(definition);
    return circle;
}

// Places the picture by `cell` and gives the same cell and the required number of lines to the
// component that CheckWin reads.
Level100_Shape& BuildShape(Level100& level, const char* name, const glm::ivec2& cell, int corners,
                           Engine::SpriteShape sprite, const Engine::Color& color, float size) {
    const glm::vec2 at = CellPosition(cell);
    SceneBuilder shape = SceneBuilder::Object(name);
    shape.At(at.x, at.y).Scale(size, size).Shape(sprite, color).Order(2);
    // The shapes turn the level's success green at the win.
    Tools::AutoColorTween& shapeColor = shape.Object().AddComponent<Tools::AutoColorTween>();
    // Matches the sprite's own colour, so the tween begins from what is on screen. The circles'
    // tweens are played by PlayWinEffects instead.
    shapeColor.startColor = color;
    level.AddColorItemOnSuccess(&shapeColor);
    Level100_Shape& component = shape.Object().AddComponent<Level100_Shape>();
    component.Define(cell, corners);
    return component;
}

}  // namespace

// A 4 x 4 grid: the triangle takes three lines, the square four. The two circles between them can
// serve only one each, which leaves two ways to solve it.
void BuildLevel100Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question().initializeOnStart = true;

    // The shapes touch diagonally, so only the circles at (2, 1) and (1, 2) neighbour both. Seven
    // lines are needed, 3 + 4, and there are seven circles, so each must serve a shape.
    const glm::ivec2 triangleCell{1, 1};
    const glm::ivec2 squareCell{2, 2};
    struct CircleSpot {
        glm::ivec2 cell;
        Direction start;
    };
    // At the start only the circle at (2, 1) points at a shape, the triangle. The one at (1, 0)
    // needs two turns, from Horizontal through ReversedSlashed to Vertical.
    const std::array<CircleSpot, 7> spots = {{
        {{1, 0}, Direction::Horizontal},
        {{0, 1}, Direction::Vertical},
        {{2, 1}, Direction::Horizontal},
        {{1, 2}, Direction::ReversedSlashed},
        {{3, 2}, Direction::Vertical},
        {{2, 3}, Direction::Slashed},
        {{3, 3}, Direction::Slashed},
    }};

    // The empty cells show as faint dots, so the grid reads as a grid.
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            const glm::ivec2 cell{column, row};
            // Two shapes and seven circles take nine of the sixteen cells, which leaves seven
            // dots.
            bool taken = cell == triangleCell || cell == squareCell;
            for (const CircleSpot& spot : spots) {
                taken = taken || spot.cell == cell;
            }
            if (!taken) {
                const glm::vec2 at = CellPosition(cell);
                SceneBuilder::Object(CellName("Dot", cell))
                    .At(at.x, at.y)
                    .Scale(0.14f, 0.14f)
                    .Shape(Engine::SpriteShape::Circle, Palette::INK_SOFT)
                    .Order(0);
            }
        }
    }

    Level100& level = SceneBuilder::Object("Level100").Get<Level100>();
    level.switch_On_SFX = "38_Switch_Turn";
    // The triangle comes first, so the square's count is refreshed only by checks that find
    // exactly three lines at the triangle.
    level.shapes.push_back(
        BuildShape(level, "Triangle", triangleCell, 3, Engine::SpriteShape::Triangle, Palette::RED, 0.95f));
    level.shapes.push_back(
        BuildShape(level, "Square", squareCell, 4, Engine::SpriteShape::RoundedRect, Palette::BLUE, 0.8f));
    for (const CircleSpot& spot : spots) {
        level.circles.push_back(BuildCircle(spot.cell, spot.start));
    }
}

}  // namespace Plumwick::Levels
