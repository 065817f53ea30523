/*
 * Builds the triangle puzzle's scene: a grid of shapes, a framed answer field below it, and the
 * level component that ties them together. The triangles all hang under one parent object, which
 * the level receives as `trianglesParent` and walks child by child, so only triangles belong
 * there. The level's references and colours are filled in last, from the objects built before, and
 * must be in place by the time its `Start` reads them.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/UI/InputFieldDropAnimation.h"
#include "core/UI/MobileCaret.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/levels/201-300/Level232/Level232.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/answer/FramedAnswerField.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Reference pixels of the 1080 x 1920 canvas.
constexpr float FIELD_Y = -400.0f;
constexpr float FIELD_WIDTH = 420.0f;
// World units.
constexpr float GRID_Y = 0.45f;
// The grid gives 6 * 6 = 36 triangles and the corners two more, so a change here also changes the
// number that `Level232::CORRECT_ANSWER` must hold.
constexpr int GRID_SIDE = 6;
// The cell is 0.10 wider than a triangle, which leaves a gap between neighbours.
constexpr float CELL = 0.52f;
constexpr float TRIANGLE_SIZE = 0.42f;
constexpr float SMALL_TRIANGLE_SIZE = 0.22f;

const Engine::Color FIELD{0.925f, 0.929f, 0.945f, 1.0f};
const Engine::Color PALE_GREEN{0.780f, 0.950f, 0.840f, 1.0f};

// Six rows of six, each row's triangles turned and coloured their own way, and two small ones at
// the grid's corners that are easy to miss: 38 in all.
void BuildTriangles(Engine::Transform& parent) {
    // Both tables are indexed modulo `GRID_SIDE`, so they need at least that many entries.
    const Engine::Color colors[] = {Palette::RED,    Palette::BLUE,   Palette::GREEN,
                                    Palette::ORANGE, Palette::PURPLE, Palette::PINK};
    const float turns[] = {0.0f, 180.0f, 90.0f, 0.0f, 270.0f, 180.0f};
    int index = 0;
    auto add = [&](float x, float y, float size, float degrees, const Engine::Color& color) {
        // The counter is raised before use, so names run from "Triangle1" to "Triangle38". The
        // order of the calls is also the child order, and with it the order of falling.
        SceneBuilder::Object("Triangle" + std::to_string(++index), &parent)
            .At(x, y)
            .Rotation(degrees)
            .Scale(size, size)
            .Shape(Engine::SpriteShape::Triangle, color)
            .Order(2);
    };
    // Half the grid's span in cells, (6 - 1) / 2 = 2.5, centres it on the parent: column 0 lies at
    // -2.5 * 0.52 = -1.3 and column 5 at 1.3.
    const float half = static_cast<float>(GRID_SIDE - 1) / 2.0f;
    for (int row = 0; row < GRID_SIDE; ++row) {
        for (int column = 0; column < GRID_SIDE; ++column) {
            // Colours repeat along the diagonals: row 0, column 1 and row 1, column 0 both give 1,
            // which is blue. The turn steps by two per column, so row 0 runs 0, 90, 270 degrees
            // and then repeats.
            const int look = (row + column) % GRID_SIDE;
            add((static_cast<float>(column) - half) * CELL, (half - static_cast<float>(row)) * CELL,
                TRIANGLE_SIZE, turns[(row + 2 * column) % GRID_SIDE], colors[look]);
        }
    }
    // (2.5 + 0.8) * 0.52 = 1.716, just outside the outermost triangle centres at 1.3. One small
    // triangle goes top left, the other bottom right.
    const float corner = (half + 0.8f) * CELL;
    add(-corner, corner, SMALL_TRIANGLE_SIZE, 0.0f, Palette::INK_SOFT);
    add(corner, -corner, SMALL_TRIANGLE_SIZE, 180.0f, Palette::INK_SOFT);
}

}  // namespace

// The question, the triangles above the field, and the level component.
void BuildLevel232Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    SceneBuilder triangles = SceneBuilder::Object("Triangles").At(0.0f, GRID_Y);
    BuildTriangles(triangles.Object().GetTransform());

    FramedAnswerField framed = BuildFramedAnswerField(
        "AnswerField", FramedAnswerFieldLook{.at = {0.0f, FIELD_Y},
                                             .width = FIELD_WIDTH,
                                             .borderColor = Palette::INK,
                                             .backgroundColor = Palette::Faded(FIELD, 0.0f),
                                             .fieldColor = FIELD});
    framed.fieldColorTween.targetColor = PALE_GREEN;

    Level232& level = SceneBuilder::Object("Level232").With<Level232>().Get<Level232>();
    level.trianglesParent = &triangles.Object();
    level.inputBorder = &framed.border;
    level.mobileCaret = &framed.caret;
    level.inputField = &framed.input;
    level.dropAnimation = &framed.drop;
    // Both colours are white by default, so without these two lines right and wrong answers would
    // look alike.
    level.wrongColor = Palette::RED;
    level.correctColor = Palette::GREEN;
    level.wrongSfx = "24_Wrong_Shake";
    level.AddColorItemOnSuccess(&framed.fieldColorTween);
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
