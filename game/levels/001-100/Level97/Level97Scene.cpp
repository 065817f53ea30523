/*
 * Builds the scene of level 97: camera, question, three notes and a three by three grid of
 * tappable boxes. BuildCell makes one box with a ring, a face and a number as its children, and
 * returns a Cell that refers to their components. BuildLevel97Scene creates the level object
 * first, then gives it the colours and the cells row by row. The number tweens are registered for
 * the win once the cells are in place, and the sound names handed to the level repeat those
 * registered at the top.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/TextRenderer.h"
#include "game/levels/001-100/Level97/Level97.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr int SIDE = 3;
constexpr float BOX_SIZE = 1.35f;
constexpr float BOX_SPACING = 1.5f;
constexpr float GRID_Y = -0.7f;
constexpr float NUMBER_FONT_SIZE = 7.0f;
// A magic square: each number asks for as many taps, and three taps come round again, so a box
// ends on the colour of its number's remainder by three.
constexpr std::array<int, SIDE* SIDE> NUMBERS = {4, 9, 2, 3, 5, 7, 8, 1, 6};
const Engine::Color START_COLOR{0.88f, 0.89f, 0.92f, 1.0f};

// Index 5 is row 1, column 2: it stands at x 1.5, y -0.7 and prints 7. `start` must equal
// boxColors[0], because a new cell's currentValue is 0 and the face has to show that colour.
Level97::Cell BuildCell(int index, const Engine::Color& start) {
    const std::string name = "Box" + std::to_string(index);
    const int row = index / SIDE;
    const int column = index % SIDE;
    // Taking 1 off the column centres exactly three of them, at -1.5, 0 and 1.5. Another SIDE
    // would need another offset here and in y.
    const float x = (static_cast<float>(column) - 1.0f) * BOX_SPACING;
    // Rows run downwards, so y falls as the row grows: 0.8, -0.7, -2.2.
    const float y = GRID_Y - (static_cast<float>(row) - 1.0f) * BOX_SPACING;
    SceneBuilder box = SceneBuilder::Object(name)
                           .At(x, y)
                           .BoxCollider({BOX_SIZE, BOX_SIZE}, true)
                           .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    // Same red, green and blue as the face but no alpha, so the ring starts out invisible behind
    // it.
    const Engine::Color clear{start.r, start.g, start.b, 0.0f};
    SceneBuilder ring =
        box.Child(name + "Ring")
            .Scale(BOX_SIZE * 1.14f, BOX_SIZE * 1.14f)
            .Shape(Engine::SpriteShape::RoundedRect, clear, Engine::ShapeOptions{.cornerRadius = 0.2f})
            .Order(1)
            .With<Tools::AutoColorTween>([&clear](Tools::AutoColorTween& tween) {
                // With equal ends the tween changes nothing until it is given another target. The
                // lambda holds `clear` by reference, so it has to run before BuildCell returns.
                tween.startColor = clear;
                tween.targetColor = clear;
            });
    SceneBuilder face =
        box.Child(name + "Face")
            .Scale(BOX_SIZE, BOX_SIZE)
            .Shape(Engine::SpriteShape::RoundedRect, start, Engine::ShapeOptions{.cornerRadius = 0.16f})
            .Order(2)
            .With<Tools::AutoColorTween>([&start](Tools::AutoColorTween& tween) {
                tween.startColor = start;
                tween.targetColor = start;
            })
            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                trigger.animationParams = {Kit::ScaleYoyo(0.15f, 0.15f, 4)};
            });
    // The numbers turn white on their coloured boxes at the win.
    SceneBuilder number = box.Child(name + "Number")
                              .Text("", NUMBER_FONT_SIZE, Palette::INK)
                              .Order(3)
                              .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                  tween.startColor = Palette::INK;
                                  tween.targetColor = Palette::WHITE;
                              });
    const int printed = NUMBERS[static_cast<size_t>(index)];
    Level97::Cell cell;
    cell.toucher = &box.Get<Tools::Toucher>();
    cell.squareColorTween = &face.Get<Tools::AutoColorTween>();
    cell.SquareRingColorTween = &ring.Get<Tools::AutoColorTween>();
    // Despite the field's name, this trigger sits on the face, so the scale yoyo moves the
    // coloured square and not the ring.
    cell.RingAnimationTrigger = &face.Get<AnimationTrigger>();
    cell.numberText = &number.Get<Engine::TextRenderer>();
    cell.TextValue = printed;
    // 4 gives 1 (blue), 5 gives 2 (orange) and 9 gives 0, so the boxes with 9, 3 and 6 already
    // stand on their target colour.
    cell.targetValue = printed % 3;
    return cell;
}

}  // namespace

// Nine grey boxes numbered as a magic square; blue and orange are the other two colours a tap steps
// through.
void BuildLevel97Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("97_Piano_High",
                        {Engine::SoundSynthesizer::Tone(1047.0f, 0.12f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound("97_Piano_Hit",
                        {Engine::SoundSynthesizer::Tone(523.0f, 0.12f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound("97_Piano_Hit_Bold",
                        {Engine::SoundSynthesizer::Chord({262.0f, 330.0f, 392.0f}, 0.18f)});

    Level97& level = SceneBuilder::Object("Level97").With<Level97>().Get<Level97>();
    // The order is the rule of the puzzle: targetValue indexes this list, and the start colour
    // must stay at index 0.
    level.boxColors = {START_COLOR, Palette::BLUE, Palette::ORANGE};
    for (int i = 0; i < SIDE * SIDE; ++i) {
        level.cells.push_back(BuildCell(i, START_COLOR));
    }
    for (const Level97::Cell& cell : level.cells) {
        // Cell keeps no reference to the number's colour tween, so it is looked up on the object
        // that carries the text.
        level.AddColorItemOnSuccess(
            cell.numberText.Get()->GetSceneObject().GetComponent<Tools::AutoColorTween>());
    }
    level.piano_High_SFX = "97_Piano_High";
    level.piano_Hit_SFX = "97_Piano_Hit";
    level.piano_Hit_Bold_SFX = "97_Piano_Hit_Bold";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
