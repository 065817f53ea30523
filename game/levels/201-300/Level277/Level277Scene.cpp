/*
 * Builds a three by three painting board and hands its parts to the Level277 component, which runs
 * the play. A frame lies at the back, the cells above it take the taps, and a coloured child on
 * top of each cell is its paint. The level holds the cells in a list, so the order in which they
 * are added decides which target flag belongs to which cell.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/201-300/Level277/Level277.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The cell positions below are centred with column - 1 and 1 - row, which fits a side of 3 only;
// another size needs those offsets and the target table changed too.
constexpr int SIDE = 3;
constexpr float CELL = 1.1f;
constexpr float SPACING = 1.25f;
constexpr float BOARD_Y = 0.0f;
// The corners and the middle make the X.
constexpr bool TARGETS[SIDE * SIDE] = {true, false, true, false, true, false, true, false, true};

}  // namespace

// A three by three board of clean cells; painting an X on it wins.
void BuildLevel277Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("112_Sub_Bass_Transition_Short",
                        {Engine::SoundSynthesizer::Sweep(90.0f, 40.0f, 0.4f)});
    SceneBuilder::Sound("31_Static_Wrong", {Engine::SoundSynthesizer::Noise(0.2f, 0.6f)});

    Level277& level = SceneBuilder::Object("Level277").With<Level277>().Get<Level277>();
    level.paintColor = Palette::PURPLE;
    // Has to equal the scale given to the cells below: the fixed paint origin lies half of this,
    // 0.55, left of and below a cell's middle.
    level.cellSize = {CELL, CELL};
    // Wide enough from any corner of a cell to its far corner.
    level.spreadMaxScale = 3.2f;
    // Both names must match the sounds registered above.
    level.subBassTransitionShortSfx = "112_Sub_Bass_Transition_Short";
    level.staticWrongSfx = "31_Static_Wrong";

    // The frame is 1.25 * 3 + 0.25 = 4.0 wide and the cells span 2 * 1.25 + 1.1 = 3.6, so a rim of
    // 0.2 shows around them.
    SceneBuilder frame =
        SceneBuilder::Object("Frame")
            .At(0.0f, BOARD_Y)
            .Scale(SPACING * SIDE + 0.25f, SPACING * SIDE + 0.25f)
            .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT, {.cornerRadius = 0.05f})
            .Order(0)
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.2f, 0.2f)}; });
    level.extraWinAnimationTriggers.emplace_back(&frame.Get<AnimationTrigger>());

    for (int row = 0; row < SIDE; ++row) {
        for (int column = 0; column < SIDE; ++column) {
            // Row 0 is the top row, as y falls while row grows: row 1, column 1 gives index 4, the
            // middle cell at (0, 0), named Cell5.
            const int index = row * SIDE + column;
            SceneBuilder cell =
                SceneBuilder::Object("Cell" + std::to_string(index + 1))
                    .At(SPACING * static_cast<float>(column - 1),
                        BOARD_Y + SPACING * static_cast<float>(1 - row))
                    .Scale(CELL, CELL)
                    .Shape(Engine::SpriteShape::RoundedRect, Palette::WHITE, {.cornerRadius = 0.1f})
                    .Order(1)
                    .BoxCollider({1.0f, 1.0f}, true)
                    .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
            SceneBuilder paint =
                cell.Child("Cell" + std::to_string(index + 1) + "Paint")
                    .Shape(Engine::SpriteShape::RoundedRect, Palette::PURPLE, {.cornerRadius = 0.1f})
                    .Order(2)
                    .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                        trigger.animationParams = {Kit::ScaleYoyo(0.08f, 0.1f)};
                    })
                    .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                        tween.startColor = Palette::PURPLE;
                        tween.targetColor = Palette::GREEN;
                    });
            // All nine paints are registered, not just the five targets.
            level.AddColorItemOnSuccess(&paint.Get<Tools::AutoColorTween>());
            level.touchers.push_back({&cell.Get<Tools::Toucher>(), TARGETS[index]});
        }
    }

    SceneBuilder mask = SceneBuilder::Object("SpreadMask");
    mask.Object().AddComponent<Engine::SpriteMask>().SetSprite(
        Engine::Sprite::Shape(Engine::SpriteShape::Circle));
    level.spreadMask = &mask.Get<Engine::SpriteMask>();
}

}  // namespace Plumwick::Levels
