/*
 * Builds the scene of the level: a question, five centered rows of shapes and a framed answer
 * field. The shapes are created first and appended to the level's drop list, then the field's
 * parts are built and linked to the level. The level reads these links at run time, and its drop
 * order is the order in which the shapes are created here.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/UI/InputFieldDropAnimation.h"
#include "core/UI/MobileCaret.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/levels/201-300/Level249/Level249.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/answer/FramedAnswerField.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Reference pixels of the 1080 x 1920 canvas.
constexpr float FIELD_Y = -560.0f;
constexpr float FIELD_WIDTH = 520.0f;
// World units: one row per kind of shape, top to bottom.
constexpr float TOP_ROW_Y = 1.5f;
// Five rows from 1.5 downwards stand at 1.5, 0.75, 0, -0.75 and -1.5, so the picture is centered
// on y = 0.
constexpr float ROW_SPACING = 0.75f;
// With shapes 0.6 wide this leaves a gap of 0.2 between neighbors.
constexpr float SHAPE_SPACING = 0.8f;
constexpr float SHAPE_SIZE = 0.6f;

const Engine::Color FIELD{0.925f, 0.929f, 0.945f, 1.0f};
const Engine::Color PALE_GREEN{0.780f, 0.950f, 0.840f, 1.0f};

// One line of the picture; its count is one digit of the answer, so a change here must go along
// with Level249::CORRECT_ANSWER.
struct Row {
    Engine::SpriteShape shape;
    int count;
    Engine::Color color;
};

// Counted row by row the picture reads 3, 4, 1, 1, 4.
const Row ROWS[] = {{Engine::SpriteShape::Circle, 3, Palette::RED},
                    {Engine::SpriteShape::Rect, 4, Palette::BLUE},
                    {Engine::SpriteShape::Triangle, 1, Palette::GREEN},
                    {Engine::SpriteShape::Star, 1, Palette::ORANGE},
                    {Engine::SpriteShape::Heart, 4, Palette::PINK}};

void BuildShapes(Level249& level) {
    int index = 0;
    for (size_t row = 0; row < std::size(ROWS); ++row) {
        const Row& kind = ROWS[row];
        // Centers the row on x = 0. Four shapes start at -0.5 * 0.8 * 3 = -1.2 and end at 1.2; a
        // single one gives 0 and stands in the middle.
        const float left = -0.5f * SHAPE_SPACING * static_cast<float>(kind.count - 1);
        for (int i = 0; i < kind.count; ++i) {
            // The index runs on across the rows, giving the names Shape1 to Shape13 without
            // repeats.
            SceneBuilder shape = SceneBuilder::Object("Shape" + std::to_string(++index))
                                     .At(left + SHAPE_SPACING * static_cast<float>(i),
                                         TOP_ROW_Y - ROW_SPACING * static_cast<float>(row))
                                     .Scale(SHAPE_SIZE, SHAPE_SIZE)
                                     .Shape(kind.shape, kind.color)
                                     .Order(2);
            // Appending row by row makes a wrong answer drop the picture from the top left to the
            // bottom right.
            level.dropObjects.emplace_back(&shape.Object());
        }
    }
}

}  // namespace

// The question, the rows of shapes above the answer field, and the level component.
void BuildLevel249Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    Level249& level = SceneBuilder::Object("Level249").With<Level249>().Get<Level249>();
    BuildShapes(level);

    FramedAnswerField framed = BuildFramedAnswerField(
        "AnswerField", FramedAnswerFieldLook{.at = {0.0f, FIELD_Y},
                                             .width = FIELD_WIDTH,
                                             .borderColor = Palette::INK,
                                             .backgroundColor = Palette::Faded(FIELD, 0.0f),
                                             .fieldColor = FIELD});
    framed.fieldColorTween.targetColor = PALE_GREEN;
    Engine::SceneObject& border = framed.border.GetSceneObject();
    // The level looks this component up on the border object when it resets the colors; without it
    // the border would be skipped there and keep the wrong color.
    auto& borderTween = border.AddComponent<Tools::AutoColorTween>();
    borderTween.startColor = Palette::INK;
    borderTween.targetColor = Palette::GREEN;

    level.inputBorder = &border;
    level.mobileCaret = &framed.caret;
    level.inputField = &framed.input;
    level.dropAnimation = &framed.drop;
    // The field gets only a faint red while the border takes the full one.
    level.wrongColor = Palette::Faded(Palette::RED, 0.35f);
    level.wrongBorderColor = Palette::RED;
    level.correctColor = Palette::GREEN;
    level.wrongSfx = "24_Wrong_Shake";
    level.AddColorItemOnSuccess(&framed.fieldColorTween);
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
