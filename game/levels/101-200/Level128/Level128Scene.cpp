/*
 * Builds the scene of level 128 and hands its digits to Level128. Everything visible hangs from
 * one clock object, and the draw orders stack it from the outline through the face and tiles up to
 * the text. Each digit is an object with its own collider and toucher, and its tile and label are
 * children of it.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/TextRenderer.h"
#include "game/levels/101-200/Level128/Level128.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float CLOCK_Y = 0.0f;
// Hour tens, hour ones, then the minutes past the colon.
constexpr float DIGIT_X[] = {-1.85f, -0.82f, 0.82f, 1.85f};
// 12:34 is a tap sequence away from 12:21, and no half equals the other.
constexpr int START_VALUES[] = {1, 2, 3, 4};
constexpr float TILE_WIDTH = 0.9f;
constexpr float TILE_HEIGHT = 1.4f;
constexpr float DIGIT_SIZE = 9.0f;
constexpr float OUTLINE_GROW_SECONDS = 0.35f;

}  // namespace

// A clock face of four tappable digit tiles around a colon; an outline grows round it at the win.
void BuildLevel128Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    SceneBuilder clock = SceneBuilder::Object("Clock").At(0.0f, CLOCK_Y);
    // Starts at scale zero and so can't be seen. The shape has its own size on a child, which lets
    // the animation simply grow this parent to 1.
    SceneBuilder outline =
        clock.Child("ClockOutline").Scale(0.0f, 0.0f).With<AnimationTrigger>([](AnimationTrigger& trigger) {
            trigger.animationParams = {Kit::ScaleTo(1.0f, OUTLINE_GROW_SECONDS, Engine::Ease::OutBack)};
        });
    // At full size it stands out 0.15 beyond the face on every side.
    outline.Child("ClockOutlineShape")
        .Scale(5.0f, 2.15f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::GREEN, Engine::ShapeOptions{.cornerRadius = 0.3f})
        .Order(0);
    clock.Child("ClockFace")
        .Scale(4.7f, 1.85f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::INK, Engine::ShapeOptions{.cornerRadius = 0.25f})
        .Order(1);
    clock.Child("Colon").At(0.0f, 0.05f).Text(":", DIGIT_SIZE, Palette::WHITE).Order(3);

    SceneBuilder levelObject = SceneBuilder::Object("Level128");
    Level128& level = levelObject.With<Level128>().Get<Level128>();
    level.SetLevelTextColor(Palette::INK);
    level._completeTextOutlineAnim = &outline.Get<AnimationTrigger>();
    // The order of the loop is the order of the clock: 0 and 1 become the hours, 2 and 3 the
    // minutes. Level128::Start accepts exactly this many digits.
    for (size_t index = 0; index < Level128::DIGIT_COUNT; ++index) {
        // Level128 bounces the toucher's transform, so the tile and the number have to be children
        // of this object to grow with it.
        SceneBuilder digit =
            clock.Child("Digit" + std::to_string(index))
                .At(DIGIT_X[index], 0.0f)
                .BoxCollider({TILE_WIDTH, TILE_HEIGHT}, true)
                .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
        digit.Child("Tile")
            .Scale(TILE_WIDTH, TILE_HEIGHT)
            .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT,
                   Engine::ShapeOptions{.cornerRadius = 0.15f})
            .Order(2);
        SceneBuilder label =
            digit.Child("Value").Text(std::to_string(START_VALUES[index]), DIGIT_SIZE, Palette::WHITE);
        label.Order(3);
        Level128::HourDigit hourDigit;
        // Only the default is set here; Start copies it into the running value and writes the
        // label again.
        hourDigit._defaultValue = START_VALUES[index];
        hourDigit.hourToucher = &digit.Get<Tools::Toucher>();
        hourDigit.hourDigitText = &label.Get<Engine::TextRenderer>();
        level.hourDigits.push_back(hourDigit);
    }
}

}  // namespace Plumwick::Levels
