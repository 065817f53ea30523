/*
 * Builds the level's scene: camera, question and sounds first, then three lane strips, then a goal
 * outline and a swipeable item for each row of ITEMS. Positions come from the same SIDE_STEP that
 * the level slides by, so outlines and finished items line up. Each item is handed to the level
 * together with its target, and the level does the rest at run time.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "game/levels/101-200/Level156/Level156.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/gesture/Swiper.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using Place = Level156::PositionType;

constexpr const char* LEFT_SFX = "156_Move_Left";
constexpr const char* RIGHT_SFX = "156_Move_Right";
constexpr const char* CENTER_SFX = "156_Move_Center";

// Rows lie 1.4 apart, so items leave 0.3 between them and the larger outlines 0.1.
constexpr float ITEM_SIZE = 1.1f;
constexpr float TOP_Y = 1.5f;
constexpr float ROW_STEP = 1.4f;
constexpr float SWIPE_LENGTH = 0.5f;
// Half the width of a swipe's sector. The left option spans 135 to 225 degrees and the right one
// -45 to 45, so a swipe straight up or down matches neither.
constexpr float HALF_RANGE = 45.0f;

struct ItemDef {
    Engine::Color color;
    Place target;
};
// Top to bottom. The purple item belongs in the centre, where it starts, so three swipes are
// enough to win.
const std::array<ItemDef, 4> ITEMS{{
    {Palette::RED, Place::Left},
    {Palette::GREEN, Place::Right},
    {Palette::PURPLE, Place::Center},
    {Palette::BLUE, Place::Left},
}};

float XOf(Place place) {
    return place == Place::Left ? -Level156::SIDE_STEP : place == Place::Right ? Level156::SIDE_STEP : 0.0f;
}

// An option of a direction; around 0 its negative lower end makes it read angles -180..180.
Tools::Swiper::SwipeOption OptionFor(float direction) {
    return Tools::Swiper::SwipeOption(direction - HALF_RANGE, direction + HALF_RANGE, SWIPE_LENGTH);
}

}  // namespace

// Three lanes; each item starts in the middle one, its outline waiting in the lane it belongs to.
void BuildLevel156Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The pitch falls for a move left, rises for a move right and stays level for a return to the
    // centre.
    SceneBuilder::Sound(LEFT_SFX, {Engine::SoundSynthesizer::Sweep(520.0f, 360.0f, 0.12f)});
    SceneBuilder::Sound(RIGHT_SFX, {Engine::SoundSynthesizer::Sweep(360.0f, 520.0f, 0.12f)});
    SceneBuilder::Sound(CENTER_SFX, {Engine::SoundSynthesizer::Tone(440.0f, 0.1f)});

    // With four rows this is 1.5 - 1.4 * 3 = -2.7.
    const float bottomY = TOP_Y - ROW_STEP * static_cast<float>(ITEMS.size() - 1);
    // Each strip reaches half an item beyond the outer rows: 1.5 + 2.7 + 1.1 = 5.3 high, centred
    // at -0.6.
    for (Place lane : {Place::Left, Place::Center, Place::Right}) {
        SceneBuilder::Object("Lane" + std::to_string(static_cast<int>(lane)))
            .At(XOf(lane), (TOP_Y + bottomY) * 0.5f)
            .Scale(0.06f, TOP_Y - bottomY + ITEM_SIZE)
            .Shape(Engine::SpriteShape::Rect, Palette::Faded(Palette::INK_SOFT, 0.3f))
            .Order(0);
    }

    Level156& level = SceneBuilder::Object("Level156").With<Level156>().Get<Level156>();
    for (size_t i = 0; i < ITEMS.size(); ++i) {
        const ItemDef& def = ITEMS[i];
        const float y = TOP_Y - ROW_STEP * static_cast<float>(i);
        const std::string name = "Item" + std::to_string(i);
        // Larger than the item by 0.2 and drawn beneath it, so a rim of 0.1 stays visible once the
        // item is in place.
        SceneBuilder::Object(name + "Goal")
            .At(XOf(def.target), y)
            .Scale(ITEM_SIZE + 0.2f, ITEM_SIZE + 0.2f)
            .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(def.color, 0.3f), {.cornerRadius = 0.25f})
            .Order(1);
        SceneBuilder item = SceneBuilder::Object(name)
                                .At(0.0f, y)
                                .Scale(ITEM_SIZE, ITEM_SIZE)
                                .Shape(Engine::SpriteShape::RoundedRect, def.color, {.cornerRadius = 0.25f})
                                .Order(3)
                                .BoxCollider({1.0f, 1.0f}, true);
        Tools::Swiper& swiper = item.With<Tools::Swiper>().Get<Tools::Swiper>();
        swiper.SetUpCollider();
        swiper.dragSize = SWIPE_LENGTH;
        // The order matters: the level takes option 0 as left and option 1 as right.
        swiper.swipeOptions = {OptionFor(180.0f), OptionFor(0.0f)};
        item.With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
        // Must stay the item's first child, because the level plays the animation of child 0.
        item.Child(name + "Dot")
            .Scale(0.3f, 0.3f)
            .Shape(Engine::SpriteShape::Circle, Palette::WHITE)
            .Order(4)
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.2f, 0.15f)}; });
        // Both lists grow together, so target i belongs to item i; lists of different lengths
        // could never match.
        level.swipers.emplace_back(&swiper);
        level.correctPositions.push_back(def.target);
    }
    level.moveLeftSFX = LEFT_SFX;
    level.moveRightSFX = RIGHT_SFX;
    level.moveCenterSFX = CENTER_SFX;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
