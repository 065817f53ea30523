/*
 * Builds the level 12 scene: a sortable row of letter tiles, an X to drag into the gap between
 * them, and a play button that starts out gray. The builder creates each object with its
 * components and stores references to them in the Level12 component, which runs the puzzle from
 * there. Objects are made in dependency order: the level and its switcher first, then the places
 * and letters registered with them, then the gap's emitter, which the X's snapper needs. The
 * constants at the top tie the layout together, so slots, places and gap must be changed as a set.
 */
#include "game/levels/BuiltLevels.h"

#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/levels/001-100/Level12/Level12.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/switcher/ReleaseSwitcher.h"
#include "game/levels/kit/switcher/Switcher.h"
#include "game/levels/kit/switcher/SwitcherItem.h"
#include "game/levels/kit/switcher/SwitcherPlace.h"
#include "game/levels/kit/trigger/Snapper.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {

namespace {

using Kit::SceneBuilder;
using Kit::Palette::BLUE;
using Kit::Palette::GREEN;
using Kit::Palette::INK;
using Kit::Palette::INK_SOFT;
using Kit::Palette::WHITE;

// Shared by the slots, the letters' places and the X's gap, so the whole row moves together.
constexpr float ROW_Y = 0.0f;
// Slot centers are 1.2 apart and a slot is drawn at 1.12, which leaves 0.08 between neighbors.
constexpr float TILE_SIZE = 1.0f;
constexpr float LETTER_FONT_SIZE = 7.0f;
// The row reads W X Y Z; the X's gap is the second slot.
constexpr float SLOT_X[] = {-1.8f, -0.6f, 0.6f, 1.8f};
// Must equal the second entry of SLOT_X, or the X would snap beside its drawn slot. PLACE_X holds
// the other three slots.
constexpr float X_GAP_X = -0.6f;
// The letters' places, left to right, and the letter each starts with.
constexpr float PLACE_X[] = {-1.8f, 0.6f, 1.8f};
// Parallel to PLACE_X. No letter starts on its right place, and two switches are the fewest that
// solve it: Z W Y becomes W Z Y, then W Y Z.
constexpr const char* START_LETTERS[] = {"Z", "W", "Y"};
// Must hold the same letters as START_LETTERS, since the items are looked up by name from this
// list.
constexpr const char* CORRECT_LETTERS[] = {"W", "Y", "Z"};
// Between the row and the button: the X's disc covers y from -2.5 to -1.5, while the button's top
// edge is at -2.95.
constexpr float X_START_Y = -2.0f;
constexpr float PLAY_Y = -3.6f;
constexpr float PLAY_SIZE = 1.3f;

// Replaces the alpha rather than multiplying it; the color is a copy, so the palette constant
// stays untouched.
Engine::Color Faded(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

// The target is an absolute scale, so it depends on the triangle's own scale of 0.42: the pulse
// swings between 0.42 and 0.48. Changing one without the other changes the strength of the pulse,
// or its direction.
TweenAnimationParams Pulse() {
    TweenAnimationParams pulse;
    pulse.AnimationTypo = AnimationType::Scale;
    pulse.IsUniformScale = true;
    pulse.IsRelative = false;
    pulse.uniformValue = 0.48f;
    pulse.Duration = 0.45f;
    pulse.EaseType = Engine::Ease::InOutSine;
    pulse.loops = -1;
    pulse.loopType = Engine::LoopType::Yoyo;
    return pulse;
}

// Both tweens share duration and ease, so the ring has faded from 0.6 to nothing just as it
// reaches its full size. The growth goes from PLAY_SIZE, 1.3, to an absolute 2.2, so a button of
// 2.2 or more would make the ring shrink instead.
std::vector<TweenAnimationParams> Ripple() {
    TweenAnimationParams grow;
    grow.AnimationTypo = AnimationType::Scale;
    grow.IsUniformScale = true;
    grow.IsRelative = false;
    grow.uniformValue = 2.2f;
    grow.Duration = 1.2f;
    grow.EaseType = Engine::Ease::OutQuad;
    grow.loops = -1;
    TweenAnimationParams fade;
    fade.AnimationTypo = AnimationType::Fade;
    fade.IsRelative = false;
    fade.fadeValue = 0.0f;
    fade.Duration = 1.2f;
    fade.EaseType = Engine::Ease::OutQuad;
    fade.loops = -1;
    return {grow, fade};
}

// A faint slot in the row, drawn under whatever lies on it.
void Slot(const std::string& name, float x) {
    SceneBuilder::Object(name)
        .At(x, ROW_Y, 0.2f)
        .Scale(TILE_SIZE + 0.12f, TILE_SIZE + 0.12f)
        .Shape(Engine::SpriteShape::RoundedRect, Faded(INK_SOFT, 0.25f))
        .Order(0);
}

}  // namespace

// The scene parameter is unused; everything is created through SceneBuilder.
void BuildLevel12Scene(Engine::Scene&) {
    SceneBuilder::Camera(Kit::Palette::PAPER);
    SceneBuilder::Question().initializeOnStart = true;

    // Created before the rest because the steps below fill in its references.
    Level12& level = SceneBuilder::Object("Level12").With<Level12>().Get<Level12>();
    Tools::Switcher& switcher = Kit::AddReleaseSwitcher();
    level.switcher = &switcher;

    // Counts from 1, giving Slot1 to Slot4. The slots are only drawn; the places and the gap carry
    // the colliders.
    int slot = 1;
    for (const float x : SLOT_X) {
        Slot("Slot" + std::to_string(slot++), x);
    }

    // Kept in starting order so that the solved order can be picked from it once every letter
    // exists.
    std::vector<Tools::SwitcherItem*> items;
    // Each pass makes a place and the letter lying on it, at the same x. Places and items are
    // appended together, so entry i of both switcher lists belongs to the same spot at the start.
    for (size_t i = 0; i < std::size(PLACE_X); ++i) {
        SceneBuilder place =
            SceneBuilder::Object("Place" + std::to_string(i + 1))
                .At(PLACE_X[i], ROW_Y)
                .BoxCollider({TILE_SIZE, TILE_SIZE}, true)
                .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); })
                .With<Tools::SwitcherPlace>();
        switcher.switcherPlaces.emplace_back(&place.Get<Tools::SwitcherPlace>());

        const std::string letter = START_LETTERS[i];
        // The tile draws the card; the letter on the item itself is what fades in.
        SceneBuilder item =
            SceneBuilder::Object("Letter" + letter)
                .At(PLACE_X[i], ROW_Y, -0.1f)
                .Text(letter, LETTER_FONT_SIZE, INK)
                .Order(6)
                .BoxCollider({TILE_SIZE * 0.95f, TILE_SIZE * 0.95f}, true)
                .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); })
                .With<Tools::SwitcherItem>();
        // A child, so the card travels with its dragged letter. Order 5 keeps it just beneath the
        // letter's 6 and above the slots at 0.
        SceneBuilder tile = item.Child("Tile")
                                .Scale(TILE_SIZE, TILE_SIZE)
                                .Shape(Engine::SpriteShape::RoundedRect, WHITE)
                                .Order(5)
                                .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                    tween.startColor = WHITE;
                                    tween.targetColor = GREEN;
                                });
        // The tile goes on the level's success color list and the text on its fade list, so card
        // and letter are animated separately.
        level.AddColorItemOnSuccess(&tile.Get<Tools::AutoColorTween>());
        level.letterTexts.emplace_back(&item.Get<Engine::TextRenderer>());
        items.push_back(&item.Get<Tools::SwitcherItem>());
        switcher.switcherItems.emplace_back(items.back());
    }
    // The outer loop sets the result's order: W, Y, Z. A name that matches no item adds nothing,
    // so the "Letter" prefix has to stay the same as where the items are named.
    for (const char* letter : CORRECT_LETTERS) {
        for (Tools::SwitcherItem* item : items) {
            if (item->GetSceneObject().Name() == std::string("Letter") + letter) {
                switcher.correctSwitcherItemsOrder.emplace_back(item);
            }
        }
    }

    // This is not a SwitcherPlace, so it takes no part in the letter order. Its collider spans x
    // from -1.0 to -0.2, clear of the neighboring places, which end at -1.3 and begin at 0.1.
    SceneBuilder gap =
        SceneBuilder::Object("XPlace")
            .At(X_GAP_X, ROW_Y)
            .BoxCollider({TILE_SIZE * 0.8f, TILE_SIZE * 0.8f}, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
    Tools::TriggerEmitter& gapEmitter = gap.Get<Tools::TriggerEmitter>();

    // Orders 7 and 8 put the disc and its letter above the tiles, so the X stays visible when
    // dragged across the row.
    SceneBuilder x = SceneBuilder::Object("X")
                         .At(0.0f, X_START_Y, -0.2f)
                         .Scale(TILE_SIZE, TILE_SIZE)
                         .Shape(Engine::SpriteShape::Circle, BLUE)
                         .Order(7)
                         .CircleCollider(0.5f, true)
                         .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); })
                         .With<Tools::Snapper>(
                             [&](Tools::Snapper& snapper) { snapper.snapConfigs.emplace_back(&gapEmitter); });
    SceneBuilder xLetter = x.Child("XLetter").Text("X", LETTER_FONT_SIZE, WHITE).Order(8);
    level.xSnapper = &x.Get<Tools::Snapper>();
    level.letterX = &xLetter.Get<Engine::TextRenderer>();
    level.circleSpriteRenderer = &x.Get<Engine::SpriteRenderer>();

    // The object starts inactive, which hides the ring although its trigger is set to play on
    // start. Order 0 places it beneath the button.
    SceneBuilder ripple =
        SceneBuilder::Object("PlayRipple")
            .At(0.0f, PLAY_Y, 0.1f)
            .Scale(PLAY_SIZE, PLAY_SIZE)
            .Shape(Engine::SpriteShape::Ring, Faded(GREEN, 0.6f), Engine::ShapeOptions{.innerRatio = 0.85f})
            .Order(0)
            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                trigger.animationParams = Ripple();
                trigger.autoPlayOnStart = true;
            })
            .Active(false);
    level.CircleEffects.emplace_back(&ripple.Object());

    // The sprite's color and the tween's startColor are both INK_SOFT, so there is no jump when
    // the tween toward green begins.
    SceneBuilder play = SceneBuilder::Object("PlayButton")
                            .At(0.0f, PLAY_Y)
                            .Scale(PLAY_SIZE, PLAY_SIZE)
                            .Shape(Engine::SpriteShape::Circle, INK_SOFT)
                            .Order(1)
                            .CircleCollider(0.5f, true)
                            .With<Tools::Toucher>([](Tools::Toucher& toucher) {
                                toucher.bounceOnClick = true;
                                toucher.SetUpCollider();
                            })
                            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                tween.startColor = INK_SOFT;
                                tween.targetColor = GREEN;
                                tween.duration = 0.4f;
                            });
    // Same list as the tiles, so the button takes its success color along with them.
    level.AddColorItemOnSuccess(&play.Get<Tools::AutoColorTween>());
    level.playButtonToucher = &play.Get<Tools::Toucher>();
    // Points right; nudged right so the triangle's weight sits in the middle of the button.
    SceneBuilder triangle =
        play.Child("PlayTriangle")
            .At(0.05f, 0.0f)
            .Scale(0.42f, 0.42f)
            .Rotation(-90.0f)
            .Shape(Engine::SpriteShape::Triangle, WHITE)
            .Order(2)
            .With<AnimationTrigger>([](AnimationTrigger& trigger) { trigger.animationParams = {Pulse()}; });
    // Unlike the ripple's trigger, this one is not set to autoplay; the level has to start it
    // through this reference.
    level.triangleAnimation = &triangle.Get<AnimationTrigger>();
}

}  // namespace Plumwick::Levels
