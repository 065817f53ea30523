/*
 * Builds the level's objects and wires them together. Each of the five columns gets a slot sprite,
 * a place with a trigger collider and a card. Each card's dragger, outline trigger and colour
 * tween go to the level, while places, items and the required order go to the switcher. The level
 * and the switcher are therefore created before the loop that fills them.
 */
#include "game/levels/BuiltLevels.h"

#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "game/levels/101-200/Level116/Level116.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/switcher/ReleaseSwitcher.h"
#include "game/levels/kit/switcher/Switcher.h"
#include "game/levels/kit/switcher/SwitcherItem.h"
#include "game/levels/kit/switcher/SwitcherPlace.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The outline grows from nothing around its card at the win.
constexpr float OUTLINE_GROW_SECONDS = 0.35f;

constexpr float ROW_Y = 0.3f;
// Columns lie 1.05 apart and cards are 0.9 wide, which leaves a gap of 0.15 between neighbours.
constexpr float PLACE_X[] = {-2.1f, -1.05f, 0.0f, 1.05f, 2.1f};
// The cards as they start, left to right; they belong in ascending order.
constexpr int START_NUMBERS[] = {3, 5, 1, 4, 2};
constexpr float CARD_WIDTH = 0.9f;
constexpr float CARD_HEIGHT = 1.3f;
constexpr float NUMBER_SIZE = 7.0f;

// Builds the card of one column and registers its parts with the level. The object is named after
// its number, not its column: index 2 holds the number 1, so "Card1" starts in the middle at x =
// 0.
Tools::SwitcherItem& BuildCard(Level116& level, size_t index) {
    const std::string number = std::to_string(START_NUMBERS[index]);
    SceneBuilder card = SceneBuilder::Object("Card" + number)
                            .At(PLACE_X[index], ROW_Y, -0.1f)
                            .BoxCollider({CARD_WIDTH * 0.95f, CARD_HEIGHT * 0.95f}, true)
                            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); })
                            .With<Tools::SwitcherItem>();
    // The animation scales this parent evenly from 0 to 1, so the child shape can keep its own
    // oblong size. At full scale the shape is 1.1 by 1.5 around a tile of 0.9 by 1.3, which shows
    // as a rim 0.1 wide.
    SceneBuilder outline =
        card.Child("Outline").Scale(0.0f, 0.0f).With<AnimationTrigger>([](AnimationTrigger& trigger) {
            trigger.animationParams = {Kit::ScaleTo(1.0f, OUTLINE_GROW_SECONDS, Engine::Ease::OutBack)};
        });
    // Orders 4, 5 and 6 stack the outline under the tile and the number on top.
    outline.Child("OutlineShape")
        .Scale(CARD_WIDTH + 0.2f, CARD_HEIGHT + 0.2f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::GREEN, Engine::ShapeOptions{.cornerRadius = 0.18f})
        .Order(4);
    SceneBuilder tile = card.Child("Tile")
                            .Scale(CARD_WIDTH, CARD_HEIGHT)
                            .Shape(Engine::SpriteShape::RoundedRect, Palette::WHITE,
                                   Engine::ShapeOptions{.cornerRadius = 0.15f})
                            .Order(5)
                            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                tween.startColor = Palette::WHITE;
                                tween.targetColor = Palette::GREEN;
                            });
    card.Child("Number").At(0.0f, 0.0f, -0.05f).Text(number, NUMBER_SIZE, Palette::INK).Order(6);
    level.AddColorItemOnSuccess(&tile.Get<Tools::AutoColorTween>());
    level._draggers.emplace_back(&card.Get<Tools::Dragger>());
    level._outlineTriggers.emplace_back(&outline.Get<AnimationTrigger>());
    return card.Get<Tools::SwitcherItem>();
}

}  // namespace

// Five number cards in a row on their places, shuffled.
void BuildLevel116Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    Level116& level = SceneBuilder::Object("Level116").With<Level116>().Get<Level116>();
    level.SetLevelTextColor(Palette::INK);
    Tools::Switcher& switcher = Kit::AddReleaseSwitcher();
    level.switcher = &switcher;

    std::vector<Tools::SwitcherItem*> cards;
    // The loop is bounded by the places, but BuildCard reads the start numbers with the same
    // index, so both arrays must have the same length.
    for (size_t i = 0; i < std::size(PLACE_X); ++i) {
        SceneBuilder::Object("Slot" + std::to_string(i + 1))
            .At(PLACE_X[i], ROW_Y, 0.2f)
            .Scale(CARD_WIDTH + 0.1f, CARD_HEIGHT + 0.1f)
            .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT,
                   Engine::ShapeOptions{.cornerRadius = 0.16f})
            .Order(0);
        // The place's collider is 0.72 wide, smaller than the card, so neighbouring places stay
        // 0.33 apart and do not overlap.
        SceneBuilder place =
            SceneBuilder::Object("Place" + std::to_string(i + 1))
                .At(PLACE_X[i], ROW_Y)
                .BoxCollider({CARD_WIDTH * 0.8f, CARD_HEIGHT * 0.8f}, true)
                .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); })
                .With<Tools::SwitcherPlace>();
        switcher.switcherPlaces.emplace_back(&place.Get<Tools::SwitcherPlace>());
        cards.push_back(&BuildCard(level, i));
        switcher.switcherItems.emplace_back(cards.back());
    }
    // Finds the card for each number from 1 upwards and appends it, which gives the order the
    // switcher has to reach. For 3 5 1 4 2 the columns are taken as 2, 4, 0, 3, 1. The start
    // numbers must hold each value from 1 to their count once: a gap would leave the order short
    // and a duplicate would add two cards for one number.
    for (int number = 1; number <= static_cast<int>(std::size(START_NUMBERS)); ++number) {
        for (size_t i = 0; i < std::size(START_NUMBERS); ++i) {
            if (START_NUMBERS[i] == number) {
                switcher.correctSwitcherItemsOrder.emplace_back(cards[i]);
            }
        }
    }
}

}  // namespace Plumwick::Levels
