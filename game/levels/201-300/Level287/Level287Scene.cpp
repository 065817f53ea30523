/*
 * Builds the scene of the number board: camera, question, three synthesized sounds and twelve
 * tappable numbers. Cells are laid out in BOARD order, but each toucher is stored by its number,
 * so the list handed to the level runs from 1 to 12 whatever the layout. The level object is
 * switched on only after that list is assigned, because its OnEnable subscribes to the touchers it
 * finds there.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/201-300/Level287/Level287.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using Synth = Engine::SoundSynthesizer;

constexpr int COLUMNS = 3;
constexpr int COUNT = 12;
constexpr float COLUMN_SPACING = 1.6f;
constexpr float ROW_SPACING = 1.4f;
constexpr float TOP_Y = 1.4f;
constexpr float PIECE_SIZE = 1.1f;
constexpr float NUMBER_FONT_SIZE = 9.0f;
// The numbers as they stand on the board, row by row; they are tapped from 1 up.
constexpr std::array<int, COUNT> BOARD = {7, 2, 11, 4, 12, 9, 1, 6, 3, 10, 5, 8};

}  // namespace

// Twelve numbers scattered over a three-by-four board.
void BuildLevel287Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("18_Switch_On", {Synth::Tone(880.0f, 0.06f, Engine::Waveform::Square)});
    SceneBuilder::Sound("20_Positive_Bell", {Synth::Tone(1568.0f, 0.5f, Engine::Waveform::Sine)});
    SceneBuilder::Sound("24_Wrong_Shake", {Synth::Tone(110.0f, 0.3f, Engine::Waveform::Saw)});

    // Built inactive so that it wires its pieces when it is switched on below.
    SceneBuilder holder = SceneBuilder::Object("Level287").Active(false);
    Level287& level = holder.With<Level287>().Get<Level287>();
    // BOARD has to hold each number from 1 to COUNT once; a duplicate would overwrite one slot and
    // leave another without a toucher.
    std::array<Level287::TouchItem, COUNT> items;
    for (int cell = 0; cell < COUNT; ++cell) {
        const int number = BOARD[static_cast<size_t>(cell)];
        const std::string name = "Number" + std::to_string(number);
        // Cell 5 is column 2 of row 1, so x = 1.6 * (2 - 1) = 1.6 and y = 1.4 - 1.4 * 1 = 0.
        // Subtracting one centers the three columns on x = 0.
        SceneBuilder piece =
            SceneBuilder::Object(name)
                .At(COLUMN_SPACING * static_cast<float>(cell % COLUMNS - 1),
                    TOP_Y - ROW_SPACING * static_cast<float>(cell / COLUMNS))
                .BoxCollider({PIECE_SIZE, PIECE_SIZE}, true)
                .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
        piece.Child(name + "Text").Text(std::to_string(number), NUMBER_FONT_SIZE, Palette::INK).Order(3);
        // Cell 0 shows 7, so its toucher goes to index 6. The text reference stays empty here and
        // is found in Start.
        items[static_cast<size_t>(number - 1)].toucher = &piece.Get<Tools::Toucher>();
    }
    level._items.assign(items.begin(), items.end());
    holder.Object().SetActive(true);
}

}  // namespace Plumwick::Levels
