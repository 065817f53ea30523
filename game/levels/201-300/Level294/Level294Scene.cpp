/*
 * Builds the field, the pool and the boxes, and fills the three lists Level294 works from. The
 * component is made first, with empty lists, because the boxes take their colour from it; targets,
 * balls and boxes are then appended. Level294 depends on two orders set here: a box's place in
 * _boxes decides how many balls it sends, and a ball's children are read as glow first, burst
 * second.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level294/Level294.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The boxes send 1 to 7 balls. 26 can be reached by tapping 7, 6, 5, 7, 1: the second 7 is open
// because two other taps came between.
constexpr int BOXES = 7;
constexpr float BOX_Y = -3.5f;
constexpr float BOX_STEP = 0.74f;
constexpr float BOX_SIZE = 0.66f;
constexpr float BOX_DIGIT_SIZE = 4.5f;

// Room for a few balls more than the 26 that win.
constexpr int COLUMNS = 6;
constexpr int ROWS = 5;
constexpr float TARGET_STEP = 0.78f;
constexpr float TARGETS_TOP = 1.9f;
constexpr float BALL_SIZE = 0.5f;
// As many balls as targets, so the two run out together.
constexpr int BALLS = COLUMNS * ROWS;

void BuildBox(Level294& level, int index) {
    const std::string name = "Box" + std::to_string(index + 1);
    // The row is centred on x = 0: (7 - 1) / 2 = 3, so box 1 stands at 0.74 * -3 = -2.22 and box 7
    // at 2.22.
    SceneBuilder box = SceneBuilder::Object(name)
                           .At(BOX_STEP * (static_cast<float>(index) - (BOXES - 1) / 2.0f), BOX_Y)
                           .BoxCollider({BOX_SIZE, BOX_SIZE}, true)
                           .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    // The face is a child of its own so that its pulse scales neither the collider nor the number.
    SceneBuilder face = box.Child(name + "Face")
                            .Scale(BOX_SIZE, BOX_SIZE)
                            .Shape(Engine::SpriteShape::RoundedRect, level._interactableColor)
                            .Order(2)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = {Kit::ScaleYoyo(0.06f, 0.06f)};
                            });
    box.Child(name + "Number").Text(std::to_string(index + 1), BOX_DIGIT_SIZE, Palette::WHITE).Order(3);
    Level294::BoxData data;
    data.toucher = &box.Get<Tools::Toucher>();
    data.spriteRenderer = &face.Get<Engine::SpriteRenderer>();
    // The box itself is the spawn point, so balls fly out from its middle.
    data.spawnPoint = &box.Object().GetTransform();
    data.animationTrigger = &face.Get<AnimationTrigger>();
    // Appended in index order, so the printed number equals the position plus 1 that OnBoxClicked
    // counts with.
    level._boxes.push_back(data);
}

}  // namespace

// A field of target rings over a row of seven numbered boxes; the balls wait hidden in the pool.
void BuildLevel294Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The three sound names must equal Level294's whoosh, typewriter and explosion.
    SceneBuilder::Sound("147_Move_Whoosh_Short", {Engine::SoundSynthesizer::Sweep(900.0f, 300.0f, 0.12f)});
    SceneBuilder::Sound("205_Typewriter_End",
                        {Engine::SoundSynthesizer::Tone(1200.0f, 0.05f, Engine::Waveform::Square)});
    SceneBuilder::Sound("45_Poof_Explosion_Pop", {Engine::SoundSynthesizer::Sweep(300.0f, 60.0f, 0.3f)});

    Level294& level = SceneBuilder::Object("Level294").With<Level294>().Get<Level294>();
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            // Columns run from 0.78 * -2.5 = -1.95 to 1.95, rows from 1.9 down to 1.9 - 4 * 0.78 =
            // -1.22. The step is far above _positionBlockDistance, so a landed ball blocks only
            // its own target.
            SceneBuilder target =
                SceneBuilder::Object("Target" + std::to_string(row * COLUMNS + column + 1))
                    .At(TARGET_STEP * (static_cast<float>(column) - (COLUMNS - 1) / 2.0f),
                        TARGETS_TOP - TARGET_STEP * static_cast<float>(row))
                    .Scale(BALL_SIZE, BALL_SIZE)
                    .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::INK_SOFT, 0.4f),
                           Engine::ShapeOptions{.innerRatio = 0.8f})
                    .Order(1);
            level._positions.emplace_back(&target.Object().GetTransform());
        }
    }
    // RecordBalls notes the pool as each ball's start parent, which is where a reset returns it.
    SceneBuilder pool = SceneBuilder::Object("Pool").At(0.0f, BOX_Y);
    for (int i = 0; i < BALLS; ++i) {
        const std::string name = "Ball" + std::to_string(i + 1);
        SceneBuilder ball = pool.Child(name)
                                .Scale(BALL_SIZE, BALL_SIZE)
                                .Shape(Engine::SpriteShape::Circle, Palette::ORANGE)
                                .Order(5);
        ball.Child(name + "Glow")
            .Shape(Engine::SpriteShape::Ring, Palette::YELLOW, Engine::ShapeOptions{.innerRatio = 0.75f})
            .Order(6)
            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                trigger.animationParams = {Kit::ScaleYoyo(0.25f, 0.2f, 4)};
            });
        ball.Child(name + "Burst")
            .Scale(1.4f, 1.4f)
            .Shape(Engine::SpriteShape::Star, Palette::RED)
            .Order(6)
            .Active(false);
        // SendBalls switches a ball on when its turn comes, so the field starts empty.
        ball.Active(false);
        level._balls.emplace_back(&ball.Object().GetTransform());
    }
    for (int i = 0; i < BOXES; ++i) {
        BuildBox(level, i);
    }
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
