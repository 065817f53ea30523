/*
 * Builds the mirror puzzle's scene: camera, question, tap sound, the level component, then four
 * rows and a centre circle. Each row gets a line, a fixed shape on the left and a tappable holder
 * of four variants on the right. The tables at the top drive both sides, so the shape drawn on the
 * left and the target index handed to the level come from the same entry. The level component is
 * created first because every later step appends to its lists, and a row's position in those lists
 * is its shape number.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/201-300/Level227/Level227.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr const char* WOODEN_BLOCK_SFX = "227_Wooden_Block_Set";

// The rows sit at y = 1.6, 0.4, -0.8 and -2.0. LEFT_SHAPES and START_VARIANTS need one entry per
// row.
constexpr int ROWS = 4;
constexpr float SIDE_X = 1.6f;
constexpr float TOP_Y = 1.6f;
constexpr float ROW_GAP = 1.2f;
constexpr float SHAPE_SIZE = 0.9f;
// The mean of the first and last row, (1.6 - 2.0) / 2 = -0.2, so the circle sits at the middle of
// the mirror line. It is a plain number and must be changed by hand with TOP_Y, ROW_GAP or ROWS.
constexpr float CENTRE_Y = -0.2f;

struct Variant {
    const char* name;
    Engine::SpriteShape shape;
};

// The cycle every tappable shape runs through.
constexpr std::array<Variant, 4> VARIANTS = {{{"Circle", Engine::SpriteShape::Circle},
                                              {"Square", Engine::SpriteShape::Rect},
                                              {"Triangle", Engine::SpriteShape::Triangle},
                                              {"Star", Engine::SpriteShape::Star}}};

// Row by row, top to bottom: the fixed shape on the left (the right one must mirror it) and the
// variant the right one starts on (-1: all hidden, so it shows the first).
constexpr std::array<int, ROWS> LEFT_SHAPES = {3, 2, 0, 1};
// No row starts solved: the starts 0, 0 (for -1), 1 and 2 meet the targets 3, 2, 0 and 1.
constexpr std::array<int, ROWS> START_VARIANTS = {0, -1, 1, 2};

float RowY(int row) {
    return TOP_Y - ROW_GAP * static_cast<float>(row);
}

void Bump(SceneBuilder& shape) {
    shape.With<AnimationTrigger>(
        [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.15f, 0.1f)}; });
}

// Gives a part its own tween from its present colour to green and registers that tween with the
// level as a success colour item. The colour passed here should equal the one the part was drawn
// with, as the tween starts from it.
SceneBuilder ColouredPart(SceneBuilder part, const Engine::Color& color, Level227& level) {
    part.With<Tools::AutoColorTween>([&color](Tools::AutoColorTween& tween) {
        tween.startColor = color;
        tween.targetColor = Palette::GREEN;
    });
    level.AddColorItemOnSuccess(&part.Get<Tools::AutoColorTween>());
    return part;
}

}  // namespace

// Four shapes on the left of a mirror line and four tappable ones on the right; the right column
// must mirror the left.
void BuildLevel227Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(WOODEN_BLOCK_SFX,
                        {Engine::SoundSynthesizer::Tone(420.0f, 0.07f, Engine::Waveform::Triangle)});

    Level227& level = SceneBuilder::Object("Level227").With<Level227>().Get<Level227>();
    // The level's sound name is empty by default, so it is set to the name registered just above.
    level.woodenBlockSetSfx = WOODEN_BLOCK_SFX;
    level._completeColor = Palette::GREEN;

    const Engine::Color lineColor = Palette::Faded(Palette::INK_SOFT, 0.6f);
    // The line is centred between rows two and three, at 1.6 - 1.8 = -0.2, and is 5.2 long. It
    // therefore reaches from 2.4 down to -2.8, beyond the outer rows.
    level._lineObjects.emplace_back(&ColouredPart(SceneBuilder::Object("MirrorLine")
                                                      .At(0.0f, TOP_Y - 1.5f * ROW_GAP)
                                                      .Scale(0.06f, ROW_GAP * ROWS + 0.4f)
                                                      .Shape(Engine::SpriteShape::Rect, lineColor)
                                                      .Order(0),
                                                  lineColor, level)
                                         .Object());
    for (int row = 0; row < ROWS; ++row) {
        const std::string index = std::to_string(row + 1);
        level._lineObjects.emplace_back(&ColouredPart(SceneBuilder::Object("RowLine" + index)
                                                          .At(0.0f, RowY(row))
                                                          .Scale(SIDE_X * 2.0f, 0.05f)
                                                          .Shape(Engine::SpriteShape::Rect, lineColor)
                                                          .Order(0),
                                                      lineColor, level)
                                             .Object());

        // For row 0 the entry is 3, which draws a star; the same 3 is pushed as the target index
        // below.
        const Variant& fixed = VARIANTS[static_cast<size_t>(LEFT_SHAPES[static_cast<size_t>(row)])];
        SceneBuilder left = SceneBuilder::Object("Fixed" + index)
                                .At(-SIDE_X, RowY(row))
                                .Scale(SHAPE_SIZE, SHAPE_SIZE)
                                .Shape(fixed.shape, Palette::INK)
                                .Order(2);
        Bump(left);
        level.defaultShapes.emplace_back(&left.Object());

        // The touch box is 1.1 on each side against a shape of 0.9. With rows 1.2 apart,
        // neighbouring boxes still keep a gap of 0.1.
        SceneBuilder right =
            SceneBuilder::Object("Shape" + index)
                .At(SIDE_X, RowY(row))
                .BoxCollider({SHAPE_SIZE + 0.2f, SHAPE_SIZE + 0.2f}, true)
                .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
        // The level looks for variants under the toucher's first child, so the holder must be
        // created before any other child of this object.
        SceneBuilder holder = right.Child("Shape" + index + "Variants");
        // The variants must be added in VARIANTS order, since start and target indexes count the
        // holder's children.
        for (size_t v = 0; v < VARIANTS.size(); ++v) {
            // At most one variant starts active. The index is compared as an int so that -1
            // matches none of them, which leaves row two's variants all hidden until the level
            // starts.
            SceneBuilder variant =
                holder.Child("Shape" + index + VARIANTS[v].name)
                    .Scale(SHAPE_SIZE, SHAPE_SIZE)
                    .Shape(VARIANTS[v].shape, Palette::BLUE)
                    .Order(2)
                    .Active(static_cast<int>(v) == START_VARIANTS[static_cast<size_t>(row)]);
            Bump(variant);
        }
        // Toucher and target are pushed together to keep the two lists parallel.
        level._touchers.emplace_back(&right.Get<Tools::Toucher>());
        level._targetIndexes.push_back(LEFT_SHAPES[static_cast<size_t>(row)]);
    }

    // The centre circle on the mirror line, shown as a ring until its mask shrinks away at the win.
    SceneBuilder centre = ColouredPart(SceneBuilder::Object("CenterCircle")
                                           .At(0.0f, CENTRE_Y)
                                           .Scale(0.8f, 0.8f)
                                           .Shape(Engine::SpriteShape::Circle, Palette::INK_SOFT)
                                           .Order(3),
                                       Palette::INK_SOFT, level);
    // The circle is listed with the fixed shapes too, so defaultShapes ends with five entries:
    // rows one to four, then the centre.
    Bump(centre);
    level._centerCircleSprite = &centre.Get<Engine::SpriteRenderer>();
    level.defaultShapes.emplace_back(&centre.Object());
    // A smaller disc in the background's colour, one order above the circle, leaves just the
    // circle's rim in view. It must keep the camera's colour or the ring would show a coloured
    // middle.
    level._centerCircleMask = &SceneBuilder::Object("CenterCircleMask")
                                   .At(0.0f, CENTRE_Y)
                                   .Scale(0.5f, 0.5f)
                                   .Shape(Engine::SpriteShape::Circle, Palette::PAPER)
                                   .Order(4)
                                   .Object();
}

}  // namespace Plumwick::Levels
