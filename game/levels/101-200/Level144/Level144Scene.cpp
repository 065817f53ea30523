/*
 * Lays out a three by three grid of circles and hands it to the level that plays it. BuildPiece
 * makes one scene object with its children and returns a record of pointers to the components the
 * level drives. The scene builder collects those records row by row, so a piece's place in the
 * list is row * 3 + col. The camera, question and sounds are set up before the level object, and
 * the level learns its sounds by name.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level144/Level144.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr const char* DING_SFX = "144_Ding_Reverb";
constexpr const char* DONG_SFX = "144_Dong_Reverb";
constexpr const char* WHOOSH_SFX = "144_Move_Whoosh";
constexpr const char* SUCCESS_SFX = "gen-success";

constexpr float SPACING = 1.55f;
constexpr float GRID_Y = -0.4f;
constexpr float PIECE_SIZE = 1.05f;

// The pieces that have to stay.
bool Required(int row, int col) {
    // Two of these share the top row and the third lies on no line with either of them, so the
    // three never form a line.
    return (row == 0 && col == 0) || (row == 0 && col == 1) || (row == 1 && col == 2);
}

// One piece: a circle (its colour tween and its drop fade), a flash ring for a selection and the
// win, a ring that pulses while it is selected, and a star on the pieces that must stay.
Level144::Piece BuildPiece(int row, int col) {
    // One answer drives the colour, the star and the rule in the record, so what the player sees
    // and what the level checks cannot drift apart.
    const bool required = Required(row, col);
    const Engine::Color color = required ? Palette::BLUE : Palette::ORANGE;
    const std::string name = "Piece" + std::to_string(row) + std::to_string(col);
    // The middle column sits at x 0 and row 0 is the top one: row 0, col 2 lands at x 1.55 and y
    // -0.4 + 1.55 = 1.15, row 2 at y -1.95.
    SceneBuilder piece = SceneBuilder::Object(name)
                             .At((static_cast<float>(col) - 1.0f) * SPACING,
                                 GRID_Y + (1.0f - static_cast<float>(row)) * SPACING)
                             .Scale(PIECE_SIZE, PIECE_SIZE)
                             .Shape(Engine::SpriteShape::Circle, color)
                             .Order(3)
                             .CircleCollider(0.5f, true)
                             .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
                             .With<Tools::AutoColorTween>([color](Tools::AutoColorTween& tween) {
                                 // Start and target share the hue and differ in alpha, so the
                                 // piece fades out without changing colour.
                                 tween.startColor = color;
                                 tween.targetColor = Palette::Faded(color, 0.0f);
                             })
                             .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                 trigger.animationParams = {Kit::FadeYoyo(0.0f, 0.3f, 1)};
                             });
    SceneBuilder flash =
        piece.Child(name + "Flash")
            .Shape(Engine::SpriteShape::Ring, Palette::Faded(color, 0.0f), {.innerRatio = 0.85f})
            .Order(2)
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = Kit::SwellAndFade(1.6f, 0.35f); });
    SceneBuilder loop = piece.Child(name + "Ring")
                            .Scale(1.25f, 1.25f)
                            .Shape(Engine::SpriteShape::Ring, Palette::INK, {.innerRatio = 0.88f})
                            .Order(2);
    // Clear until it pulses.
    loop.Get<Engine::SpriteRenderer>().SetColor(Palette::Faded(Palette::INK, 0.0f));
    loop.With<AnimationTrigger>(
        [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::FadeYoyo(0.8f, 0.35f, -1)}; });
    if (required) {
        // As a child the star follows its piece when that one moves.
        piece.Child(name + "Star")
            .Scale(0.5f, 0.5f)
            .Shape(Engine::SpriteShape::Star, Palette::WHITE)
            .Order(4);
    }

    Level144::Piece record;
    record.row = row;
    record.col = col;
    record.requiredForWin = required;
    // The builders are locals that end with this function, while the record keeps plain addresses
    // of components on the scene objects. Those objects have to outlive the level's use of the
    // record.
    record.tr = &piece.Object().GetTransform();
    record.ringFx = &flash.Get<AnimationTrigger>();
    record.ringsFx = {&loop.Get<AnimationTrigger>()};
    record.colorTween = &piece.Get<Tools::AutoColorTween>();
    record.shapeFx = &piece.Get<AnimationTrigger>();
    return record;
}

}  // namespace

// The grid of nine in the middle; the starred pieces are the ones to keep.
void BuildLevel144Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The first three names are passed to the level further down, so each constant has to serve
    // both the sound made here and the level's field.
    SceneBuilder::Sound(DING_SFX, {Engine::SoundSynthesizer::Tone(880.0f, 0.35f)});
    SceneBuilder::Sound(DONG_SFX, {Engine::SoundSynthesizer::Tone(587.0f, 0.4f)});
    SceneBuilder::Sound(WHOOSH_SFX, {Engine::SoundSynthesizer::Noise(0.25f, 12.0f)});
    SceneBuilder::Sound(SUCCESS_SFX, {Engine::SoundSynthesizer::Arpeggio({523.0f, 659.0f, 784.0f}, 0.1f)});

    Level144& level = SceneBuilder::Object("Level144").With<Level144>().Get<Level144>();
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // The order of these loops matters: piece (1, 1) becomes entry 4 and piece (1, 2)
            // entry 5, the numbers by which the level reports a selection.
            level.pieces.push_back(BuildPiece(row, col));
        }
    }
    level.ding_Reverb_SFX = DING_SFX;
    level.dong_Reverb_SFX = DONG_SFX;
    level.move_Whoosh_SFX = WHOOSH_SFX;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
