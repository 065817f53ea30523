/*
 * Builds level 15 in code: four tappable tiles in a row, each with a digit on it, two dots for the
 * colon, and the question. BuildTile makes a tile and returns the record the level uses to read
 * taps and show digits. BuildLevel15Scene adds the records from left to right, and that order
 * gives a tile its meaning.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/TextRenderer.h"
#include "game/levels/001-100/Level15/Level15.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
using Kit::Palette::GREEN;
using Kit::Palette::INK;
using Kit::Palette::PAPER;
using Kit::Palette::WHITE;

constexpr float TILE_WIDTH = 1.0f;
constexpr float TILE_HEIGHT = 1.45f;
constexpr float TILES_Y = -0.6f;
// Hours left of the colon, minutes right of it.
constexpr float TILE_X[] = {-1.8f, -0.7f, 0.7f, 1.8f};
constexpr float DIGIT_FONT_SIZE = 9.0f;

// Makes the tile with its digit as a child object. The box is 1 by 1 before scaling, so the tap
// area grows with the tile to 1.0 by 1.45.
Level15::HourDigit BuildTile(int number, float x, Level15& level) {
    SceneBuilder tile = SceneBuilder::Object("HourDigit" + std::to_string(number))
                            .At(x, TILES_Y)
                            .Scale(TILE_WIDTH, TILE_HEIGHT)
                            .Shape(Engine::SpriteShape::RoundedRect, INK)
                            .BoxCollider({1.0f, 1.0f}, true)
                            .With<Tools::Toucher>([](Tools::Toucher& toucher) {
                                toucher.bounceOnClick = true;
                                toucher.bounceAmount = {0.08f, 0.08f};
                            })
                            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                // Matches the tile's own colour, so the change to green starts
                                // from what is on screen.
                                tween.startColor = INK;
                                tween.targetColor = GREEN;
                            });
    // The digit undoes the tile's stretch, so it is not squashed.
    SceneBuilder digit = tile.Child("DigitText")
                             .Scale(1.0f / TILE_WIDTH, 1.0f / TILE_HEIGHT)
                             .Text("0", DIGIT_FONT_SIZE, WHITE)
                             .Order(5);
    // Registers the tile's tween with the level, to be played on success.
    level.AddColorItemOnSuccess(&tile.Get<Tools::AutoColorTween>());

    Level15::HourDigit record;
    record.hourToucher = tile.Get<Tools::Toucher>();
    // The record keeps the child's text and not the tile. It reads 0, like digitValue, until
    // Level15::Start gives the tile its first digit.
    record.hourDigitText = digit.Get<Engine::TextRenderer>();
    return record;
}

}  // namespace

void BuildLevel15Scene(Engine::Scene&) {
    SceneBuilder::Camera(PAPER);
    ::LevelText& question = SceneBuilder::Question(INK);
    question.initializeOnStart = true;

    Level15& level = SceneBuilder::Object("Level15").With<Level15>().Get<Level15>();
    int number = 1;
    // Must run from left to right, because the level compares tile by tile with hour tens, hour
    // units, minute tens and minute units.
    for (const float x : TILE_X) {
        level.hourDigits.push_back(BuildTile(number++, x, level));
    }
    // The dots sit 0.25 above and below the middle of the tiles, at y = -0.35 and -0.85. Between
    // the inner tiles there is a gap of 0.4, which leaves room for their width of 0.18.
    for (const float dotY : {0.25f, -0.25f}) {
        SceneBuilder::Object(dotY > 0.0f ? "ColonTop" : "ColonBottom")
            .At(0.0f, TILES_Y + dotY)
            .Scale(0.18f, 0.18f)
            .Shape(Engine::SpriteShape::Circle, INK);
    }
    // One digit per tile, reading 12:00. The level replaces those that match the current time: at
    // 12:34 the 1 and the 2 change and both zeros stay.
    level.defaultDigits = {1, 2, 0, 0};
    // The level moves this same text on to its next entry when the time is right.
    level.levelText = &question;
    level.hitSFX = "15_Counter_Hit";
}

}  // namespace Plumwick::Levels
