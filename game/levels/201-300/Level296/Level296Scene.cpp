/*
 * Builds the playing field: four draggable bars, two synthesized sounds and the level object that
 * holds the bars. Each bar is a sprite lying on its side and turned upright, so its height is the
 * sprite's x size. BuildBar hands back the references, and the builder stores them from left to
 * right, so index order decides which bars are neighbours in the level's rules.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/201-300/Level296/Level296.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr int BARS = 4;
// Heights in the bars' own units; the row starts out of order.
constexpr float START_HEIGHTS[BARS] = {3.0f, 1.5f, 4.5f, 2.0f};
constexpr float BAR_STEP = 1.1f;
constexpr float BAR_BOTTOM = -4.0f;
// World units per bar unit: 25 units reach a little above the middle of the screen.
constexpr float BAR_SCALE = 0.22f;
constexpr float BAR_THICKNESS = 3.0f;

Level296::Bar BuildBar(int index) {
    const float height = START_HEIGHTS[index];
    // Bar 0 has height 3, so it sits at x = 1.1 * (0 - 1.5) = -1.65 with its centre at y = -4 + 3
    // * 0.5 * 0.22 = -3.67, which puts its foot on BAR_BOTTOM.
    SceneBuilder bar = SceneBuilder::Object("Bar" + std::to_string(index + 1))
                           .At(BAR_STEP * (static_cast<float>(index) - (BARS - 1) / 2.0f),
                               BAR_BOTTOM + height * 0.5f * BAR_SCALE)
                           .Rotation(90.0f)
                           .Scale(BAR_SCALE, BAR_SCALE)
                           .Shape(Engine::SpriteShape::Rect, Palette::INK)
                           .Order(2)
                           .BoxCollider({height, BAR_THICKNESS}, true)
                           .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    Engine::SpriteRenderer& sprite = bar.Get<Engine::SpriteRenderer>();
    sprite.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    sprite.SetSize({height, BAR_THICKNESS});
    // The numeric fields keep their defaults here; the starting height travels in the sprite and
    // collider sizes.
    Level296::Bar data;
    data.Toucher = &bar.Get<Tools::Toucher>();
    data.BarRenderer = &sprite;
    return data;
}

}  // namespace

// Four bars standing on one line, their heights out of order.
void BuildLevel296Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // Both sound names must equal the level's _breakSFX and _dropSFX.
    SceneBuilder::Sound("88_Break_Crack", {Engine::SoundSynthesizer::Sweep(1200.0f, 200.0f, 0.15f)});
    SceneBuilder::Sound("33_Slide_Set",
                        {Engine::SoundSynthesizer::Tone(500.0f, 0.06f, Engine::Waveform::Triangle)});

    Level296& level = SceneBuilder::Object("Level296").With<Level296>().Get<Level296>();
    for (int i = 0; i < BARS; ++i) {
        level._bars.push_back(BuildBar(i));
    }
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
