/*
 * Builds the scene for the typed-answer level: the level component first, because the shared field
 * builder takes it by reference, then a calendar page as decoration. The page has no link to the
 * level, so its look can change without touching the answer.
 */
#include "game/levels/BuiltLevels.h"

#include "game/levels/201-300/Level209/Level209.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/answer/FieldAnswerScene.h"
#include "game/levels/kit/answer/FramedAnswerField.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// World units.
constexpr float PAGE_Y = 0.85f;
constexpr float PAGE_WIDTH = 2.4f;
constexpr float PAGE_HEIGHT = 2.4f;
constexpr float BAND_HEIGHT = 0.7f;
constexpr float DAY_FONT_SIZE = 14.0f;

// A calendar page showing the 28th.
void BuildCalendarPage() {
    SceneBuilder page = SceneBuilder::Object("CalendarPage").At(0.0f, PAGE_Y);
    page.Child("CalendarSheet")
        .Scale(PAGE_WIDTH, PAGE_HEIGHT)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::WHITE, Engine::ShapeOptions{.cornerRadius = 0.2f})
        .Order(1);
    // The offset (2.4 - 0.7) / 2 = 0.85 puts the band's top edge at 0.85 + 0.35 = 1.2, flush with
    // the top of the sheet.
    page.Child("CalendarBand")
        .At(0.0f, (PAGE_HEIGHT - BAND_HEIGHT) / 2.0f)
        .Scale(PAGE_WIDTH, BAND_HEIGHT)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::RED, Engine::ShapeOptions{.cornerRadius = 0.2f})
        .Order(2);
    for (const float x : {-0.7f, 0.7f}) {
        page.Child("CalendarRing")
            .At(x, PAGE_HEIGHT / 2.0f)
            .Scale(0.22f, 0.22f)
            .Shape(Engine::SpriteShape::Circle, Palette::INK)
            .Order(3);
    }
    // Half a band below the centre is the middle of the white area, which runs from -1.2 to 0.5.
    page.Child("CalendarDay").At(0.0f, -BAND_HEIGHT / 2.0f).Text("28", DAY_FONT_SIZE, Palette::INK).Order(4);
}

}  // namespace

// The calendar page above the field, and the level component.
void BuildLevel209Scene(Engine::Scene&) {
    Level209& level = SceneBuilder::Object("Level209").With<Level209>().Get<Level209>();
    BuildFieldAnswerScene(level);
    BuildCalendarPage();
}

}  // namespace Plumwick::Levels
