/*
 * Builds five bars in the mixed order 3 5 1 4 2 and six dice parked off screen, then fills the
 * level component's fields with them. A bar is an unscaled item object with the dragger, the
 * trigger emitter and the collider, and a coloured body as its child. The two builder helpers
 * return records of references to the objects they made, which the scene function stores in the
 * level. The dice hang under two parent objects, so their start and target heights are local to
 * those parents.
 */
#include "game/levels/BuiltLevels.h"

#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/101-200/Level148/Level148.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr const char* DICE_SFX = "148_Dice";
constexpr const char* WHOOSH_SFX = "148_Whoosh";

// The bars stand on one base line; each is tagged by its height, shortest "1".
constexpr float BASE_Y = -0.9f;
constexpr float ROW_X[] = {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f};
// Paired by index with ROW_X, so both lists need the same length. The values must stay within 1 to
// 5, as height - 1 picks the colour.
constexpr int START_HEIGHTS[] = {3, 5, 1, 4, 2};
constexpr float BAR_WIDTH = 0.7f;
constexpr float HEIGHT_STEP = 0.36f;
const Engine::Color BAR_COLORS[] = {Palette::RED, Palette::ORANGE, Palette::YELLOW, Palette::GREEN,
                                    Palette::BLUE};

// The dice wait off screen above and below; they come to rest just above and under the row.
constexpr float TOP_PARENT_Y = 2.0f;
constexpr float BOTTOM_PARENT_Y = -0.6f;
constexpr float DIE_X[] = {-1.4f, 0.0f, 1.4f};
constexpr float DIE_SIZE = 0.9f;
// Heights local to the parents: the top dice start at world y 2.0 + 4.0 = 6.0 and the bottom ones
// at -0.6 - 5.0 = -5.6. With the level's default target of -0.2 the top row rests at 1.8, so its
// lower edge at 1.35 clears the tallest bar, which ends at -0.9 + 2.16 = 1.26.
constexpr float TOP_START_Y = 4.0f;
constexpr float BOTTOM_START_Y = -5.0f;

Level148::SwapItem BuildBar(size_t index) {
    const int height = START_HEIGHTS[index];
    // One extra step keeps the shortest bar tall enough to grab: height 1 gives 0.72 and height 5
    // gives 2.16.
    const float tall = HEIGHT_STEP * static_cast<float>(height + 1);
    // The foot is the item's own sprite, on the base line; the bar stands on it.
    SceneBuilder item = SceneBuilder::Object("Bar" + std::to_string(height))
                            .At(ROW_X[index], BASE_Y, -0.1f)
                            .Shape(Engine::SpriteShape::RoundedRect, Palette::INK)
                            .Order(6)
                            .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                                // Sideways drags keep the bar on the base line, so only its x
                                // changes the order.
                                dragger.dragType = Tools::Dragger::DragType::Horizontal;
                                dragger.SetUpComponents();
                            })
                            .With<Tools::TriggerEmitter>();
    // The foot gets its size from the sliced sprite and not from the object's scale, which would
    // also stretch the body and the collider.
    item.Get<Engine::SpriteRenderer>().SetDrawMode(Engine::SpriteDrawMode::Sliced);
    item.Get<Engine::SpriteRenderer>().SetSize({BAR_WIDTH + 0.1f, 0.12f});
    // The collider is 0.7 * 0.85 = 0.595 wide on a spacing of 1.0, so resting neighbours stand
    // 0.405 apart and don't touch until one is dragged.
    auto& box = item.Get<Engine::BoxCollider2D>();
    // The whole bar takes the finger; every bar's foot meets the others along the row.
    box.SetSize({BAR_WIDTH * 0.85f, tall});
    // Raised by half its height, the collider starts at the foot. Bars of any two heights then
    // share at least the lowest 0.72 units and can't pass without meeting.
    box.SetOffset({0.0f, tall * 0.5f});
    SceneBuilder bar = item.Child("Body")
                           .At(0.0f, tall * 0.5f)
                           .Scale(BAR_WIDTH, tall)
                           .Shape(Engine::SpriteShape::RoundedRect, BAR_COLORS[height - 1],
                                  Engine::ShapeOptions{.cornerRadius = 0.12f})
                           .Order(5)
                           .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                               // The trigger sits on the body, so a pulse of its scale leaves the
                               // item's collider and foot as they are.
                               trigger.animationParams = {Kit::ScaleYoyo(0.08f, 0.1f)};
                           });
    Level148::SwapItem data;
    data.Dragger = &item.Get<Tools::Dragger>();
    data.TriggerEmitter = &item.Get<Tools::TriggerEmitter>();
    data.placeAnimation = &bar.Get<AnimationTrigger>();
    // The tag must match an entry of _requiredTagOrder as text, so both are plain digits.
    data.ItemTag = std::to_string(height);
    return data;
}

// A die showing `pips` (1 to 6), at its start under `parent`.
Level148::BoxRef BuildDie(SceneBuilder& parent, int pips, float x, float startY) {
    SceneBuilder die = parent.Child("Die" + std::to_string(pips))
                           .At(x, startY)
                           .Scale(DIE_SIZE, DIE_SIZE)
                           .Shape(Engine::SpriteShape::RoundedRect, Palette::WHITE,
                                  Engine::ShapeOptions{.cornerRadius = 0.2f})
                           .Order(3)
                           .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                               trigger.animationParams = {Kit::ScaleYoyo(0.15f, 0.12f)};
                           });
    // The edge is a child, so its scale multiplies the die's: 0.9 * 1.06 = 0.954. Drawn one order
    // below the face, it shows as a thin rim.
    die.Child("Edge")
        .Scale(1.06f, 1.06f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT,
               Engine::ShapeOptions{.cornerRadius = 0.2f})
        .Order(2);
    // Pip places on a 3 x 3 grid of the face, by the usual layout of each count.
    static const std::vector<std::vector<int>> LAYOUTS = {{4},          {0, 8},          {0, 4, 8},
                                                          {0, 2, 6, 8}, {0, 2, 4, 6, 8}, {0, 2, 3, 5, 6, 8}};
    int n = 0;
    // Cells count row by row from the top left. Cell 5 gives column 5 % 3 - 1 = 1 and row 5 / 3 -
    // 1 = 1 - 1 = 0, which is the middle of the right side. A count outside 1 to 6 would index
    // past the table.
    for (const int cell : LAYOUTS[static_cast<size_t>(pips - 1)]) {
        die.Child("Pip" + std::to_string(++n))
            .At(0.27f * static_cast<float>(cell % 3 - 1), -0.27f * static_cast<float>(cell / 3 - 1))
            .Scale(0.18f, 0.18f)
            .Shape(Engine::SpriteShape::Circle, Palette::INK)
            .Order(4);
    }
    Level148::BoxRef ref;
    ref.Transform = &die.Object().GetTransform();
    ref.Animation = &die.Get<AnimationTrigger>();
    return ref;
}

}  // namespace

// Five bars of different heights on a base line; six dice wait off screen for the win.
void BuildLevel148Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(DICE_SFX, {Engine::SoundSynthesizer::Noise(0.15f, 25.0f)});
    SceneBuilder::Sound(WHOOSH_SFX, {Engine::SoundSynthesizer::Sweep(500.0f, 250.0f, 0.12f)});

    Level148& level = SceneBuilder::Object("Level148").With<Level148>().Get<Level148>();
    level.SetLevelTextColor(Palette::INK);
    level._dice = DICE_SFX;
    level._whoosh = WHOOSH_SFX;
    level._requiredTagOrder = {"1", "2", "3", "4", "5"};

    SceneBuilder base = SceneBuilder::Object("BaseLine")
                            .At(0.0f, BASE_Y - 0.08f, 0.2f)
                            .Scale(5.2f, 0.06f)
                            .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
                            .Order(1)
                            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                tween.startColor = Palette::INK_SOFT;
                                tween.targetColor = Palette::GREEN;
                            });
    // Registers the base line with the level, to turn from soft ink to green on success.
    level.AddColorItemOnSuccess(&base.Get<Tools::AutoColorTween>());
    for (size_t i = 0; i < std::size(ROW_X); ++i) {
        level._items.push_back(BuildBar(i));
    }
    SceneBuilder top = SceneBuilder::Object("TopDice").At(0.0f, TOP_PARENT_Y);
    SceneBuilder bottom = SceneBuilder::Object("BottomDice").At(0.0f, BOTTOM_PARENT_Y);
    // Index i puts die i + 1 above and die i + 4 below at the same x, so 1 and 4 share the left
    // column, 2 and 5 the middle, 3 and 6 the right.
    for (size_t i = 0; i < 3; ++i) {
        level._topRow[i] = BuildDie(top, static_cast<int>(i) + 1, DIE_X[i], TOP_START_Y);
        level._bottomRow[i] = BuildDie(bottom, static_cast<int>(i) + 4, DIE_X[i], BOTTOM_START_Y);
    }
}

}  // namespace Plumwick::Levels
