/*
 * Builds the three by three times table for the number level. Target and Locked decide from row
 * and column what a cell must show and whether it is given; BuildCell stacks a ring, a square and
 * a number under one tappable object and returns references to them. The level receives the
 * finished cells, the colours and the sound name, and its own Start later writes the labels and
 * colours the locked squares.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/TextRenderer.h"
#include "game/levels/001-100/Level91/Level91.h"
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
constexpr float CELL_SIZE = 1.35f;
// Centre to centre, so cells 1.35 wide stand 0.15 apart.
constexpr float CELL_SPACING = 1.5f;
constexpr float GRID_Y = -0.7f;
constexpr float NUMBER_FONT_SIZE = 7.0f;
const Engine::Color OPEN_COLOR{0.88f, 0.89f, 0.92f, 1.0f};
// Green with no opacity: the ring is there from the start but stays unseen until its fade is
// triggered at the win.
const Engine::Color HIDDEN_RING{Palette::GREEN.r, Palette::GREEN.g, Palette::GREEN.b, 0.0f};

// A times table: the top row and the left column give the factors, the middle shows 2 x 2.
int Target(int row, int column) {
    // Row 1, column 2 gives 2 x 3 = 6. The largest is 9 in the bottom right corner, which is also
    // the highest number a tap can reach, so a larger grid would have targets that cannot be met.
    return (row + 1) * (column + 1);
}

// Six cells are given. The three left to the player are row 1, column 2 and row 2, columns 1 and
// 2, with targets 6, 6 and 9.
bool Locked(int row, int column) {
    return row == 0 || column == 0 || (row == 1 && column == 1);
}

Level91::Cell BuildCell(int row, int column) {
    const std::string name = "Cell" + std::to_string(row) + std::to_string(column);
    const bool isLocked = Locked(row, column);
    // Subtracting 1 puts the middle column at x 0 and the outer ones at -1.5 and 1.5.
    const float x = (static_cast<float>(column) - 1.0f) * CELL_SPACING;
    // Rows count downwards while y grows upwards, hence the minus: row 0 lies at 0.8 and row 2 at
    // -2.2.
    const float y = GRID_Y - (static_cast<float>(row) - 1.0f) * CELL_SPACING;
    SceneBuilder cell = SceneBuilder::Object(name)
                            .At(x, y)
                            .BoxCollider({CELL_SIZE, CELL_SIZE}, true)
                            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    // Drawn behind the square and 12 percent larger, so only a rim of about 0.08 shows round it.
    SceneBuilder ring =
        cell.Child(name + "Ring")
            .Scale(CELL_SIZE * 1.12f, CELL_SIZE * 1.12f)
            .Shape(Engine::SpriteShape::RoundedRect, HIDDEN_RING, Engine::ShapeOptions{.cornerRadius = 0.2f})
            .Order(1)
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::FadeYoyo(1.0f, 0.3f)}; });
    SceneBuilder square =
        cell.Child(name + "Square")
            .Scale(CELL_SIZE, CELL_SIZE)
            .Shape(Engine::SpriteShape::RoundedRect, OPEN_COLOR, Engine::ShapeOptions{.cornerRadius = 0.16f})
            .Order(2)
            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                // Both ends are the open colour, so the tween changes nothing by itself. The level
                // passes the dark colour when it locks a cell or wins.
                tween.startColor = OPEN_COLOR;
                tween.targetColor = OPEN_COLOR;
            })
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.12f, 0.08f)}; });
    const Engine::Color ink = isLocked ? Palette::WHITE : Palette::INK;
    // Created empty; the level writes the label from the cell's value.
    SceneBuilder number = cell.Child(name + "Number")
                              .Text("", NUMBER_FONT_SIZE, ink)
                              .Order(3)
                              .With<Tools::AutoColorTween>([&ink](Tools::AutoColorTween& tween) {
                                  // At the win the open squares turn dark, so their ink numbers
                                  // fade to white to stay readable. Locked numbers are white
                                  // already.
                                  tween.startColor = ink;
                                  tween.targetColor = Palette::WHITE;
                                  tween.duration = 0.3f;
                              });
    Level91::Cell result;
    result.toucher = &cell.Get<Tools::Toucher>();
    result.squareColorTween = &square.Get<Tools::AutoColorTween>();
    result.numberText = &number.Get<Engine::TextRenderer>();
    result.TextColorTween = &number.Get<Tools::AutoColorTween>();
    // The trigger sits on the square, so the first tap on an open cell makes the square itself
    // pulse in size.
    result.FrameAnimationTrigger = &square.Get<AnimationTrigger>();
    result.WinRingTrigger = &ring.Get<AnimationTrigger>();
    result.targetValue = Target(row, column);
    result.isLocked = isLocked;
    return result;
}

}  // namespace

// A three by three times table on paper: the dark cells give the top row, the left column and the
// middle, the light ones wait to be counted up.
void BuildLevel91Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    ::LevelText& question = SceneBuilder::Question(Palette::INK);
    question.initializeOnStart = true;
    // The question turns green with the finished table.
    auto& questionColor = question.GetSceneObject().AddComponent<Tools::AutoColorTween>();
    questionColor.startColor = Palette::INK;
    questionColor.targetColor = Palette::GREEN;
    // The name has to match counter_hit_SFX below, which is how the level asks for the sound.
    SceneBuilder::Sound("91_Counter_Hit",
                        {Engine::SoundSynthesizer::Tone(660.0f, 0.05f, Engine::Waveform::Triangle)});

    Level91& level = SceneBuilder::Object("Level91").With<Level91>().Get<Level91>();
    // Used for the given cells at the start and for every square at the win.
    level.lockedColor = Palette::INK;
    for (int row = 0; row < SIDE; ++row) {
        for (int column = 0; column < SIDE; ++column) {
            level.cells.push_back(BuildCell(row, column));
        }
    }
    level.AddColorItemOnSuccess(&questionColor);
    level.counter_hit_SFX = "91_Counter_Hit";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
