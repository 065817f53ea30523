/*
 * Builds the board for level 169: camera, question, sounds, the level component, a backing board
 * and nine boxes. The level is created first because the boxes take their colours from it. The
 * boxes are then added row by row, and a second pass links each one to its neighbours. The level
 * works from the links and sound names left in its fields here.
 */
#include "game/levels/BuiltLevels.h"

#include <string>
#include <utility>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/101-200/Level169/Level169.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr const char* LIGHT_SWITCH_SFX = "169_Light_Switch";
constexpr const char* SHAKE_SFX = "169_Shake";

// Boxes are stored row by row, so row * SIDE + column is the index into both START_INDEX and the
// level's _boxes.
constexpr int SIDE = 3;
constexpr float BOX_SIZE = 1.2f;
// Leaves a gap of 1.45 - 1.2 = 0.25 between boxes.
constexpr float SPACING = 1.45f;
constexpr float GRID_Y = -0.6f;
constexpr float FLASH_GROWTH = 1.35f;
constexpr float FLASH_SECONDS = 0.35f;

// Every box but the middle one starts black: tapping the middle, then the top and the bottom
// middle box (or the left and the right one) turns them all white.
constexpr int START_INDEX[SIDE * SIDE] = {1, 1, 1, 1, 0, 1, 1, 1, 1};

// Names count from 1: row 1, column 1 gives 1 * 3 + 1 + 1 = 5, so the middle box is "Box5".
std::string BoxName(int row, int column) {
    return "Box" + std::to_string(row * SIDE + column + 1);
}

// Makes the tappable root with a flash and a face as children. Neighbours stay empty here, because
// boxes later in the order do not exist yet.
Level169::BoxItem BuildBox(Level169& level, int row, int column) {
    const std::string name = BoxName(row, column);
    const int startIndex = START_INDEX[row * SIDE + column];
    const Engine::Color& color = startIndex != 0 ? level._color2 : level._color1;
    // The middle box sits at (0, -0.6) and row 0 is the top: row 0, column 0 lands at x = -1.45, y
    // = -0.6 + 1.45 = 0.85.
    SceneBuilder root =
        SceneBuilder::Object(name)
            .At(SPACING * static_cast<float>(column - 1), GRID_Y - SPACING * static_cast<float>(row - 1))
            .BoxCollider({BOX_SIZE, BOX_SIZE}, true)
            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    // Drawn one order below the face, so it shows only where it swells past it, up to 1.2 * 1.35 =
    // 1.62. The level finds this animation by searching the box's children.
    root.Child(name + "Flash")
        .Scale(BOX_SIZE, BOX_SIZE)
        .Shape(Engine::SpriteShape::RoundedRect, color)
        .Order(2)
        .With<AnimationTrigger>([](AnimationTrigger& trigger) {
            trigger.animationParams = Kit::SwellAndFade(BOX_SIZE * FLASH_GROWTH, FLASH_SECONDS);
        });
    SceneBuilder face = root.Child(name + "Face")
                            .Scale(BOX_SIZE, BOX_SIZE)
                            .Shape(Engine::SpriteShape::RoundedRect, color)
                            .Order(3);

    Level169::BoxItem box;
    box.Toucher = root.Get<Tools::Toucher>();
    // The level recolours the face alone; the flash gets its tint when it plays.
    box.BoxSprite = face.Get<Engine::SpriteRenderer>();
    box.StartColorIndex = startIndex;
    return box;
}

}  // namespace

// A three-by-three board of black and white boxes; a tap flips the boxes beside, above and below the
// tapped one.
void BuildLevel169Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(LIGHT_SWITCH_SFX,
                        {Engine::SoundSynthesizer::Tone(900.0f, 0.06f, Engine::Waveform::Square)});
    Engine::SynthSound rattle = Engine::SoundSynthesizer::Noise(0.35f, 0.6f);
    rattle.gain = 0.3f;
    SceneBuilder::Sound(SHAKE_SFX, {rattle});

    Level169& level = SceneBuilder::Object("Level169").With<Level169>().Get<Level169>();
    // The board under the boxes, grey so that both colours stand out; it turns green at the win.
    const float boardSize = SPACING * SIDE + 0.35f;
    // The board measures 1.45 * 3 + 0.35 = 4.7. The boxes span 2 * 1.45 + 1.2 = 4.1, which leaves
    // a rim of 0.3 on each side.
    SceneBuilder board = SceneBuilder::Object("Board")
                             .At(0.0f, GRID_Y)
                             .Scale(boardSize, boardSize)
                             .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT)
                             .Order(0)
                             .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                 tween.startColor = Palette::INK_SOFT;
                                 tween.targetColor = Palette::GREEN;
                             });
    level.AddColorItemOnSuccess(&board.Get<Tools::AutoColorTween>());
    for (int row = 0; row < SIDE; ++row) {
        for (int column = 0; column < SIDE; ++column) {
            level._boxes.push_back(BuildBox(level, row, column));
        }
    }
    // Each box lists the boxes above, below, left and right of it.
    for (int row = 0; row < SIDE; ++row) {
        for (int column = 0; column < SIDE; ++column) {
            Level169::BoxItem& box = level._boxes[static_cast<size_t>(row * SIDE + column)];
            for (const auto& [dr, dc] :
                 {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
                const int r = row + dr;
                const int c = column + dc;
                // Row and column are checked separately, because the flat index alone can look
                // valid: right of row 0, column 2 would be index 3, which is the first box of the
                // next row. Corners end up with two neighbours, edges with three and the middle
                // with four.
                if (r >= 0 && r < SIDE && c >= 0 && c < SIDE) {
                    box.Neighbours.emplace_back(level._boxes[static_cast<size_t>(r * SIDE + c)].T());
                }
            }
        }
    }
    // Must be the names the sounds were registered under above.
    level.lightSwitch = LIGHT_SWITCH_SFX;
    level.shake = SHAKE_SFX;
}

}  // namespace Plumwick::Levels
