/*
 * Builds the board for Level282: three circles with a hidden burst star each, three draggable
 * number tiles, the sounds and the level object. BuildItem and BuildTile create the scene objects
 * and return records that refer to their components. BuildLevel282Scene adds both records for a
 * column in the same pass, so index i means the same column in both lists. The level's Start wires
 * up only what is in those lists, so they have to be filled before it runs.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/201-300/Level282/Level282.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using Synth = Engine::SoundSynthesizer;

constexpr int COUNT = 3;
// Must stay above TILE_SIZE: 1.7 against 1.1 leaves a gap of 0.6 between resting tiles. If
// neighbours touched, a tile dropped back on its own slot would count as meeting one and swap.
constexpr float SPACING = 1.7f;
constexpr float ITEM_Y = 0.9f;
constexpr float ITEM_SIZE = 1.2f;
constexpr float TILE_Y = -1.4f;
constexpr float TILE_SIZE = 1.1f;
constexpr float NUMBER_FONT_SIZE = 8.0f;
// Tile i starts under item i; item i needs CORRECT_COUNTS[i] taps, so two swaps set them right.
constexpr std::array<int, COUNT> TILE_NUMBERS = {3, 1, 2};
// Exchanging the outer tiles turns 3, 1, 2 into 2, 1, 3, and exchanging the last two then gives 2,
// 3, 1.
constexpr std::array<int, COUNT> CORRECT_COUNTS = {2, 3, 1};
// The same brown as the level's default _startColor, 705121 (0x70 / 255 is about 0.439), so the
// first reset does not visibly change the items.
const Engine::Color ITEM_START{0.439f, 0.318f, 0.129f, 1.0f};

float ColumnX(int index) {
    // Subtracting 1 centres three columns on zero: -1.7, 0 and 1.7. Another COUNT would need
    // another offset.
    return SPACING * static_cast<float>(index - 1);
}

Level282::TouchItem BuildItem(int index) {
    const std::string name = "Item" + std::to_string(index + 1);
    SceneBuilder item = SceneBuilder::Object(name)
                            .At(ColumnX(index), ITEM_Y)
                            .Scale(ITEM_SIZE, ITEM_SIZE)
                            .Shape(Engine::SpriteShape::Circle, ITEM_START)
                            .Order(5)
                            .CircleCollider(0.5f, true)
                            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = {Kit::ScaleYoyo(0.1f, 0.08f)};
                            });
    // A separate object rather than a child, drawn one order above the item and a tenth larger. It
    // stays inactive until FailTouchItem shows it and hides the item's sprite.
    SceneBuilder burst = SceneBuilder::Object(name + "Burst")
                             .At(ColumnX(index), ITEM_Y)
                             .Scale(ITEM_SIZE * 1.1f, ITEM_SIZE * 1.1f)
                             .Shape(Engine::SpriteShape::Star, Palette::ORANGE)
                             .Order(6)
                             .Active(false);
    Level282::TouchItem data;
    data.toucher = &item.Get<Tools::Toucher>();
    data.spriteRenderer = &item.Get<Engine::SpriteRenderer>();
    data.explosionObject = &burst.Object();
    data.animationTrigger = &item.Get<AnimationTrigger>();
    data.correctClickCount = CORRECT_COUNTS[static_cast<size_t>(index)];
    return data;
}

Level282::NumberItem BuildTile(int index) {
    const std::string name = "Tile" + std::to_string(index + 1);
    const int number = TILE_NUMBERS[static_cast<size_t>(index)];
    SceneBuilder tile = SceneBuilder::Object(name)
                            .At(ColumnX(index), TILE_Y)
                            .BoxCollider({TILE_SIZE, TILE_SIZE}, true)
                            .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                                dragger.SetUpComponents();
                                dragger.UsePageDragBounds();
                            });
    // The scale sits on the face and not on the tile itself, so it does not multiply the
    // collider's size, which is already TILE_SIZE.
    tile.Child(name + "Face")
        .Scale(TILE_SIZE, TILE_SIZE)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::BLUE)
        .Order(3);
    tile.Child(name + "Number").Text(std::to_string(number), NUMBER_FONT_SIZE, Palette::PAPER).Order(4);
    Level282::NumberItem data;
    data.root = &tile.Object().GetTransform();
    data.dragger = &tile.Get<Tools::Dragger>();
    // OnDragEnded compares the bounds of this collider to find the tile it was dropped on.
    data.collider2D = &tile.Get<Engine::BoxCollider2D>();
    data.numberValue = number;
    return data;
}

}  // namespace

// Three brown items in a row with a blue number tile under each.
void BuildLevel282Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The four sound names must match the defaults of counterHit, correctDing, explosion and
    // whoosh, by which the level plays them.
    SceneBuilder::Sound("15_Counter_Hit", {Synth::Tone(660.0f, 0.06f, Engine::Waveform::Square)});
    SceneBuilder::Sound("26_Correct_Ding_Soft", {Synth::Tone(1320.0f, 0.3f, Engine::Waveform::Sine)});
    SceneBuilder::Sound("45_Poof_Explosion_Pop", {Synth::Noise(0.4f, 4.0f)});
    SceneBuilder::Sound("147_Move_Whoosh_Short",
                        {Synth::Sweep(300.0f, 900.0f, 0.15f, Engine::Waveform::Triangle)});

    SceneBuilder::PageDragBounds(2.9f, -4.1f, 2.7f);

    Level282& level = SceneBuilder::Object("Level282").With<Level282>().Get<Level282>();
    for (int i = 0; i < COUNT; ++i) {
        level._touchItems.push_back(BuildItem(i));
        level._numberItems.push_back(BuildTile(i));
    }
}

}  // namespace Plumwick::Levels
