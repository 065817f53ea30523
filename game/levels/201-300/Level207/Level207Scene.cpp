/*
 * Builds the level's scene from a small layout table: each row becomes a cup with walls, a drop
 * area and slot markers, plus the blocks that start in it. Row order gives the cup index and
 * position within the row gives the start slot, so the loop that fills `cups` and `blocks` keeps
 * the two in step. Cups and blocks share the same slot height formula, which puts blocks exactly
 * on their markers from the start. The level component receives references to the built objects
 * and takes over from there.
 */
#include "game/levels/BuiltLevels.h"

#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/201-300/Level207/Level207.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/ChangeOrderInLayerWhenDragging.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using Color = Level207::BlockColor;

constexpr const char* SETTLE_SFX = "207_Water_Splash_Slosh";
constexpr const char* POP_SFX = "45_Poof_Explosion_Pop";

constexpr float CUP_BOTTOM = -3.6f;
// Spacing between slot centres; with blocks 0.54 high it leaves a gap of 0.08 between neighbours.
constexpr float SLOT_HEIGHT = 0.62f;
constexpr float BLOCK_WIDTH = 1.1f;
constexpr float BLOCK_HEIGHT = 0.54f;
constexpr float CUP_INNER = 1.22f;
constexpr float WALL = 0.1f;
// A cup's drop area reaches this high above every cup, so a block let go over a cup counts.
constexpr float AREA_TOP = 1.3f;
// Cups stand 1.9 apart, so areas 1.6 wide leave 0.3 between them and do not overlap.
constexpr float AREA_WIDTH = 1.6f;

struct CupLayout {
    const char* name;
    float x;
    int slots;
    // Bottom first.
    std::vector<Color> blocks;
};

// The tall cup's red block takes only purple on top, and the middle cup's blues must reach it over
// purples: the small cup's purple goes first, then the middle cup's blocks one by one.
const std::vector<CupLayout>& Layouts() {
    // Played through, the tall cup grows from purple, red to purple, red, purple, blue, purple,
    // blue: four drops fill its six slots without red meeting blue. Changing a colour or its order
    // can make the level unsolvable.
    static const std::vector<CupLayout> layouts = {
        {"TallCup", -1.9f, 6, {Color::Purple, Color::Red}},
        {"MiddleCup", 0.0f, 4, {Color::Blue, Color::Purple, Color::Blue}},
        {"SmallCup", 1.9f, 2, {Color::Red, Color::Purple}},
    };
    return layouts;
}

Engine::Color ColorOf(Color color) {
    switch (color) {
        case Color::Purple:
            return Palette::PURPLE;
        case Color::Red:
            return Palette::RED;
        case Color::Blue:
            return Palette::BLUE;
    }
    // Reached only by a value outside the three enumerators, as each case returns.
    return Palette::INK;
}

// World height of a slot's centre; the half step lifts it off the floor. Slot 0 lies at -3.6 +
// 0.31 = -3.29 and slot 5 at -3.6 + 3.41 = -0.19.
float SlotY(int slot) {
    return CUP_BOTTOM + SLOT_HEIGHT * (static_cast<float>(slot) + 0.5f);
}

Level207::Cup BuildCup(const CupLayout& layout) {
    // The extra 0.12 raises the rim above the last slot: six slots give 3.72 + 0.12 = 3.84.
    const float height = SLOT_HEIGHT * static_cast<float>(layout.slots) + 0.12f;
    const std::string name = layout.name;
    SceneBuilder cup = SceneBuilder::Object(name).At(layout.x, CUP_BOTTOM);
    cup.Child(name + "Inside")
        .At(0.0f, height * 0.5f)
        .Scale(CUP_INNER, height)
        .Shape(Engine::SpriteShape::Rect, Palette::Faded(Palette::INK_SOFT, 0.12f))
        .Order(0);
    for (const float side : {-1.0f, 1.0f}) {
        // Wall centres sit at 0.66 either side, so their inner faces fall at 0.61, half of
        // CUP_INNER. Order 5 draws them over the blocks.
        cup.Child(name + (side < 0.0f ? "LeftWall" : "RightWall"))
            .At(side * (CUP_INNER + WALL) * 0.5f, height * 0.5f)
            .Scale(WALL, height)
            .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
            .Order(5);
    }
    cup.Child(name + "Floor")
        .At(0.0f, -WALL * 0.5f)
        .Scale(CUP_INNER + 2.0f * WALL, WALL)
        .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
        .Order(5);
    // The area is 4.9 high and centred 2.45 above the cup's bottom, so it spans -3.6 to 1.3 for
    // every cup, however few slots it has.
    const float areaHeight = AREA_TOP - CUP_BOTTOM;
    SceneBuilder area =
        cup.Child(name + "DropArea").At(0.0f, areaHeight * 0.5f).BoxCollider({AREA_WIDTH, areaHeight}, true);

    Level207::Cup data;
    data.cupArea = &area.Get<Engine::BoxCollider2D>();
    for (int slot = 0; slot < layout.slots; ++slot) {
        // Markers are objects of their own, not children of the cup, so they take world
        // coordinates. Their number sets the cup's capacity, and they must be added bottom first.
        SceneBuilder marker = SceneBuilder::Object(name + "Slot" + std::to_string(slot + 1))
                                  .At(layout.x, SlotY(slot))
                                  .Scale(BLOCK_WIDTH * 0.5f, 0.04f)
                                  .Shape(Engine::SpriteShape::Rect, Palette::Faded(Palette::INK_SOFT, 0.2f))
                                  .Order(1);
        data.slots.emplace_back(&marker.Object());
    }
    return data;
}

Level207::Block BuildBlock(const std::string& name, Color color, int cup, int slot, float x) {
    const Engine::Color tint = ColorOf(color);
    // The root carries the collider, dragger and emitter, while the visuals are children; the face
    // can therefore pulse in scale without resizing the collider.
    SceneBuilder block = SceneBuilder::Object(name)
                             .At(x, SlotY(slot))
                             .BoxCollider({BLOCK_WIDTH, BLOCK_HEIGHT}, true)
                             .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                                 dragger.isBoundDrag = false;
                                 dragger.SetUpComponents();
                             })
                             .With<Tools::TriggerEmitter>()
                             .With<Tools::ChangeOrderInLayerWhenDragging>();
    SceneBuilder face =
        block.Child(name + "Face")
            .Shape(Engine::SpriteShape::RoundedRect, tint, Engine::ShapeOptions{.cornerRadius = 0.25f})
            .Order(3)
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.12f, 0.1f)}; })
            .With<Tools::AutoColorTween>([&tint](Tools::AutoColorTween& tween) {
                // The start colour must be the block's own tint, since a reset plays this tween
                // backward.
                tween.startColor = tint;
                tween.targetColor = Palette::GREEN;
            });
    // Sliced, so the corners stay round on a wide block.
    auto& faceSprite = face.Get<Engine::SpriteRenderer>();
    faceSprite.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    faceSprite.SetSize({BLOCK_WIDTH, BLOCK_HEIGHT});
    SceneBuilder flash = block.Child(name + "Flash")
                             .Scale(0.6f, 0.6f)
                             .Shape(Engine::SpriteShape::Circle, Palette::Faded(Palette::ORANGE, 0.0f))
                             .Order(4)
                             .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                 trigger.animationParams = Kit::SwellAndFade(1.6f, 0.3f);
                             });
    Level207::Block data;
    data.color = color;
    data.startCupIndex = cup;
    data.startSlotIndex = slot;
    data.tr = &block.Object();
    data.dragger = &block.Get<Tools::Dragger>();
    data.triggerEmitter = &block.Get<Tools::TriggerEmitter>();
    // A clash triggers `shapeFx`, the flash; a drop or win triggers `ringFx`, which here is the
    // face's own pulse and not a separate ring.
    data.shapeFx = &flash.Get<AnimationTrigger>();
    data.ringFx = &face.Get<AnimationTrigger>();
    data.colorTween = &face.Get<Tools::AutoColorTween>();
    return data;
}

}  // namespace

// Three cups side by side: a tall one of six slots, one of four and a small one of two, with
// purple, red and blue blocks.
void BuildLevel207Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // A short falling sine sweep, registered under the same name the level is given for its settle
    // sound.
    Engine::SynthSound slosh = Engine::SoundSynthesizer::Sweep(420.0f, 180.0f, 0.14f, Engine::Waveform::Sine);
    slosh.gain = 0.5f;
    SceneBuilder::Sound(SETTLE_SFX, {slosh});

    Level207& level = SceneBuilder::Object("Level207").With<Level207>().Get<Level207>();
    level.water_Splash_Slosh_SFX = SETTLE_SFX;
    level.poof_Explosion_Pop_SFX = POP_SFX;
    const std::vector<CupLayout>& layouts = Layouts();
    int count = 0;
    for (size_t c = 0; c < layouts.size(); ++c) {
        level.cups.push_back(BuildCup(layouts[c]));
        for (size_t b = 0; b < layouts[c].blocks.size(); ++b) {
            // `count` runs across all cups, so names go from Block1 to Block7, while b restarts at
            // 0 in each cup.
            level.blocks.push_back(BuildBlock("Block" + std::to_string(++count), layouts[c].blocks[b],
                                              static_cast<int>(c), static_cast<int>(b), layouts[c].x));
        }
    }
}

}  // namespace Plumwick::Levels
