/*
 * Builds the scene of level 64: the question, three synthesized sounds and six rows with one box
 * on each side. The level component comes first and gets its colours, because BuildBox copies them
 * into the sprites, labels and tweens. Each finished box is returned as a WordBox and appended to
 * the level's list, which the level later uses for taps and for its intro.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/levels/001-100/Level64/Level64.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Distance of each column from the centre. With boxes 2.2 wide, the inner edges lie at -0.2 and
// 0.2, leaving a gap of 0.4.
constexpr float COLUMN_X = 1.3f;
constexpr float TOP_ROW_Y = 1.55f;
// Leaves 0.15 between boxes 0.9 high; the sixth row ends up at y = 1.55 - 5.25 = -3.7.
constexpr float ROW_STEP = 1.05f;
constexpr float BOX_WIDTH = 2.2f;
constexpr float BOX_HEIGHT = 0.9f;
constexpr float LABEL_SIZE = 5.0f;

struct Word {
    const char* label;
    // Must occur once in each column, or a box would have no partner or more than one.
    int pairId;
};

// Equal values pair up; the right column is shuffled.
constexpr Word LEFT[] = {{"1/2", 1}, {"3×4", 2}, {"X", 3}, {"25%", 4}, {"2×2×2", 5}, {"100-1", 6}};
// The ids run 2, 1, 6, 5, 4, 3 against 1 to 6 on the left, so no box faces its own partner. For
// example, "X" in row 3 pairs with "10" in row 6.
constexpr Word RIGHT[] = {{"12", 2}, {"0.5", 1}, {"99", 6}, {"8", 5}, {"1/4", 4}, {"10", 3}};

// Makes a root for taps and the intro scale, a body inside it for the shake, and the frame, face
// and label inside the body. The row counts from 0, while the object names count from 1, as in
// Left1.
Level64::WordBox BuildBox(const Level64& level, const Word& word, bool left, int row) {
    const std::string name = std::string(left ? "Left" : "Right") + std::to_string(row + 1);
    SceneBuilder root = SceneBuilder::Object(name)
                            .At(left ? -COLUMN_X : COLUMN_X, TOP_ROW_Y - ROW_STEP * static_cast<float>(row))
                            .BoxCollider({BOX_WIDTH, BOX_HEIGHT}, true)
                            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    // The shake moves this child and not the root, so the collider stays in place while the
    // pictures move.
    SceneBuilder shaken = root.Child(name + "Body").With<AnimationTrigger>([](AnimationTrigger& t) {
        t.animationParams = {Kit::Shake(0.12f, 0.04f, 4)};
    });
    // Lies behind the face and is 0.12 larger both ways, so a rim of 0.06 shows all round. It has
    // no tween and keeps its colour while the face changes.
    shaken.Child(name + "Frame")
        .Scale(BOX_WIDTH, BOX_HEIGHT)
        .Shape(Engine::SpriteShape::RoundedRect, level.matchedBoxColor,
               Engine::ShapeOptions{.cornerRadius = 0.25f})
        .Order(1);
    SceneBuilder face = shaken.Child(name + "Face")
                            .Scale(BOX_WIDTH - 0.12f, BOX_HEIGHT - 0.12f)
                            .Shape(Engine::SpriteShape::RoundedRect, level.idleBoxColor,
                                   Engine::ShapeOptions{.cornerRadius = 0.25f})
                            .Order(2)
                            .With<Tools::AutoColorTween>([&level](Tools::AutoColorTween& tween) {
                                // Matches the colour the sprite was just given, so the tween
                                // starts from what is on screen.
                                tween.startColor = level.idleBoxColor;
                                tween.targetColor = level.matchedBoxColor;
                            });
    SceneBuilder label = shaken.Child(name + "Label")
                             .Text(word.label, LABEL_SIZE, level.idleTextColor)
                             .Order(3)
                             .With<Tools::AutoColorTween>([&level](Tools::AutoColorTween& tween) {
                                 tween.startColor = level.idleTextColor;
                                 tween.targetColor = level.matchedTextColor;
                             });
    Level64::WordBox box;
    box.Toucher = &root.Get<Tools::Toucher>();
    box.BoxColorTween = &face.Get<Tools::AutoColorTween>();
    box.TextColorTween = &label.Get<Tools::AutoColorTween>();
    box.BoxAnimationTrigger = &shaken.Get<AnimationTrigger>();
    // The root's transform, so the intro scales the whole box with everything in it.
    box.BoxTransform = &root.Object().GetTransform();
    box.Label = &label.Get<Engine::TextRenderer>();
    box.Box = &face.Get<Engine::SpriteRenderer>();
    box.IsLeftColumn = left;
    box.PairId = word.pairId;
    return box;
}

}  // namespace

void BuildLevel64Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("64_Piano_Hit",
                        {Engine::SoundSynthesizer::Tone(523.0f, 0.12f, Engine::Waveform::Sine)});
    SceneBuilder::Sound("64_Piano_High",
                        {Engine::SoundSynthesizer::Tone(1047.0f, 0.15f, Engine::Waveform::Sine)});
    SceneBuilder::Sound("64_Shake",
                        {Engine::SoundSynthesizer::Tone(160.0f, 0.18f, Engine::Waveform::Square)});

    // The colours have to be set before the first BuildBox call; set later, they would miss the
    // sprites and labels already built.
    Level64& level = SceneBuilder::Object("Level64").With<Level64>().Get<Level64>();
    // Pale boxes with dark words at rest, so every word reads before it is paired.
    level.idleBoxColor = Palette::WHITE;
    level.idleTextColor = Palette::INK;
    level.selectedBoxColor = Engine::Color{0.12941177f, 0.9098039f, 0.87058824f, 0.35f};
    level.completeTextColor = Palette::WHITE;
    // These names must match the groups registered above, since the level plays its sounds by
    // name.
    level.pianoHitSFX = "64_Piano_Hit";
    level.pianoHighSFX = "64_Piano_High";
    level.shakeSFX = "64_Shake";
    // Six rows match PAIRS_TO_WIN and the length of both tables.
    for (int row = 0; row < 6; ++row) {
        // Left and right alternate, so row r takes indices 2r and 2r + 1 and the staggered intro
        // runs down the board row by row. "1/2" lands at index 0 and its partner "0.5" at index 3.
        level.wordBoxes.push_back(BuildBox(level, LEFT[row], true, row));
        level.wordBoxes.push_back(BuildBox(level, RIGHT[row], false, row));
    }
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
