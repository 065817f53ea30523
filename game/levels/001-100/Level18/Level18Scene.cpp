/*
 * Builds the board for level 18: a camera, a question text and one tile per entry in NUMBERS.
 * BuildNumber makes the tile and returns the references the level needs, and IsPrime decides which
 * of the level's two lists receives them. The level's Start later copies the fades into the
 * numbers, so lists and fades have to be filled in before it runs.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/001-100/Level18/Level18.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr int COLUMNS = 4;
constexpr float TILE = 1.0f;
constexpr float SPACING = 1.2f;
constexpr float GRID_TOP_Y = 0.1f;
constexpr float NUMBER_FONT_SIZE = 4.6f;
// Above zero, so a number that is switched off stays faintly visible and can be found again.
constexpr float OFF_ALPHA = 0.18f;
constexpr float FADE_SECONDS = 0.25f;

// Odd numbers with 2 slipped in: 1, 9, 15 and 21 are the ones that only look prime.
constexpr int NUMBERS[] = {1, 2, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21};

bool IsPrime(int n) {
    if (n < 2) {
        return false;
    }
    // Divisors up to the square root are enough: 21 stops at 3, while 19 passes 2, 3 and 4 and is
    // prime, as 5 * 5 exceeds 19.
    for (int d = 2; d * d <= n; ++d) {
        if (n % d == 0) {
            return false;
        }
    }
    return true;
}

TweenAnimationParams Fade(float alpha) {
    TweenAnimationParams fade;
    fade.AnimationTypo = AnimationType::Fade;
    fade.fadeValue = alpha;
    fade.Duration = FADE_SECONDS;
    fade.EaseType = Engine::Ease::OutQuad;
    // The label is a child of the tile and has to fade along with it.
    fade.includeChildren = true;
    // The alpha is a target, not a change, so repeated switching cannot add up.
    fade.IsRelative = false;
    return fade;
}

Level18::Numbers BuildNumber(int index, int value, Tools::AutoColorTween*& colorItem) {
    const int column = index % COLUMNS;
    const int row = index / COLUMNS;
    // Centres the columns on x = 0: column 0 gives (0 - 1.5) * 1.2 = -1.8 and column 3 gives 1.8.
    // Rows go down from 0.1 to -1.1 and -2.3.
    const float x = (static_cast<float>(column) - 0.5f * static_cast<float>(COLUMNS - 1)) * SPACING;
    const float y = GRID_TOP_Y - static_cast<float>(row) * SPACING;
    SceneBuilder tile = SceneBuilder::Object("Number" + std::to_string(value));
    tile.At(x, y)
        .Scale(TILE, TILE)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::INK, Engine::ShapeOptions{.cornerRadius = 0.22f})
        .Order(2)
        .BoxCollider({1.0f, 1.0f}, true)
        .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.bounceOnClick = true; })
        .With<AnimationTrigger>()
        .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
            tween.startColor = Palette::INK;
            tween.targetColor = Palette::GREEN;
        });
    tile.Child("Label").Text(std::to_string(value), NUMBER_FONT_SIZE, Palette::PAPER).Order(3);
    colorItem = &tile.Get<Tools::AutoColorTween>();

    // The two fades stay unset here; Level18::Start supplies them.
    Level18::Numbers number;
    number.numberToucher = &tile.Get<Tools::Toucher>();
    number.numberAnimation = &tile.Get<AnimationTrigger>();
    return number;
}

}  // namespace

// Twelve numbers in a 4 x 3 board, all switched on.
void BuildLevel18Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question().initializeOnStart = true;

    Level18& level = SceneBuilder::Object("Level18").With<Level18>().Get<Level18>();
    int index = 0;
    for (const int value : NUMBERS) {
        Tools::AutoColorTween* colorItem = nullptr;
        Level18::Numbers number = BuildNumber(index++, value, colorItem);
        if (IsPrime(value)) {
            level.primeNumbers.push_back(number);
            // Only primes are registered for the colour change on success, from INK to GREEN; the
            // others are off by then.
            level.AddColorItemOnSuccess(colorItem);
        } else {
            level.otherNumbers.push_back(number);
        }
    }
    level.fadeOutAnimation = Fade(OFF_ALPHA);
    level.fadeInAnimation = Fade(1.0f);
    level.switchOffFX = "18_Switch_Off";
    level.switchOnFX = "18_Switch_On";
}

}  // namespace Plumwick::Levels
