/*
 * Builds the number puzzle's scene and wires it to a Level163 component. Each tile is one object
 * with a collider and a toucher, and its face, outline and value text hang below it as children.
 * The loop gathers the references for a tile into a Number and appends it to the level, whose
 * Start later hooks up the taps and writes the texts. All the wiring therefore has to be in place
 * before Start runs.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/TextRenderer.h"
#include "game/levels/101-200/Level163/Level163.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The tile gap is measured from centre to centre, so 1.75 leaves 0.35 between two tiles 1.4 wide.
// The outlines, at 1.22 times the tile, are 1.708 wide and just fit side by side at rest.
constexpr float TILE = 1.4f;
constexpr float TILE_GAP = 1.75f;
constexpr float TILES_Y = -0.4f;
// Reachable: tap the first, the second, then the first twice.
const int START_VALUES[] = {2, 3, 5};
// Read with the same index as START_VALUES, so both arrays need an entry for each tile.
const Engine::Color COLORS[] = {Palette::BLUE, Palette::ORANGE, Palette::PURPLE};

}  // namespace

// Three numbered tiles in a row, the reset button under them.
void BuildLevel163Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The two sound names must match clickSFX and resetSFX in Level163, which plays them by name.
    SceneBuilder::Sound("15_Counter_Hit",
                        {Engine::SoundSynthesizer::Tone(660.0f, 0.1f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound("69_Error_Dud_Hit",
                        {Engine::SoundSynthesizer::Tone(110.0f, 0.3f, Engine::Waveform::Square)});

    Level163& level = SceneBuilder::Object("Level163").With<Level163>().Get<Level163>();
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Number" + std::to_string(i + 1);
        // Centres the row on zero: the tiles stand at -1.75, 0 and 1.75.
        const float x = TILE_GAP * static_cast<float>(i - 1);
        SceneBuilder tile =
            SceneBuilder::Object(name)
                .At(x, TILES_Y)
                .BoxCollider({TILE, TILE}, true)
                .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
        tile.Child(name + "Face")
            .Scale(TILE, TILE)
            .Shape(Engine::SpriteShape::RoundedRect, COLORS[i], {.cornerRadius = 0.2f})
            .Order(2);
        SceneBuilder outline = tile.Child(name + "Outline")
                                   .Scale(TILE * 1.22f, TILE * 1.22f)
                                   .Shape(Engine::SpriteShape::Ring, COLORS[i], {.innerRatio = 0.95f})
                                   .Order(1)
                                   .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                       // The pulse scales the outline child alone, so the tile's
                                       // collider and value text keep their size.
                                       trigger.animationParams = {Kit::ScaleYoyo(0.15f, 0.12f)};
                                   });
        // Starts empty because Number::Init writes the formatted start value.
        SceneBuilder text = tile.Child(name + "Value").Text("", 7.0f, Palette::WHITE).Order(3);
        Level163::Number number;
        number.OutlineAnimationTrigger = &outline.Get<AnimationTrigger>();
        // Only the default is set here; Init copies it into Value, and each reset returns to it.
        number.DefaultValue = START_VALUES[i];
        number.Toucher = &tile.Get<Tools::Toucher>();
        number.ValueText = &text.Get<Engine::TextRenderer>();
        level._numbers.push_back(std::move(number));
    }
    // The collider is slightly larger than the 1.1 wide ring, so a tap on the ring's edge still
    // counts.
    SceneBuilder reset = SceneBuilder::Object("ResetButton")
                             .At(0.0f, -2.8f)
                             .BoxCollider({1.2f, 1.2f}, true)
                             .With<Tools::Toucher>([](Tools::Toucher& toucher) {
                                 toucher.SetUpCollider();
                                 toucher.bounceOnClick = true;
                             });
    reset.Child("ResetButtonFace")
        .Scale(1.1f, 1.1f)
        .Shape(Engine::SpriteShape::Ring, Palette::INK_SOFT, {.innerRatio = 0.7f})
        .Order(2);
    reset.Child("ResetButtonMark")
        .At(0.3f, 0.35f)
        .Scale(0.35f, 0.35f)
        .Shape(Engine::SpriteShape::Triangle, Palette::INK_SOFT)
        .Order(3);
    level._resetToucher = &reset.Get<Tools::Toucher>();
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
