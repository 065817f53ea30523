/*
 * Builds the level's objects in code: camera, question, sound, board, hidden outline, nine slots
 * and nine tiles. The level component is made first, and the later pieces are handed to it by
 * reference. Slot i and the tile lying on it go into their lists at the same index, which is what
 * Level147::Start relies on to pair them. Sorting orders stack the picture from back to front:
 * outline 1, board 2, tile sky 5, strokes from 6 up.
 */
#include "game/levels/BuiltLevels.h"

#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "game/levels/101-200/Level147/Level147.h"
#include "game/levels/101-200/Level147/Level147_Item.h"
#include "game/levels/101-200/Level147/Level147_Slot.h"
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

// The frame grows from nothing behind the picture when it is done.
constexpr float OUTLINE_GROW_SECONDS = 0.4f;
using Part = Level147_PatternType;

// Must equal Level147_Slot::Move_Whoosh_Short, because the slot plays the sound by this name.
constexpr const char* WHOOSH_SFX = "147_Move_Whoosh_Short";

constexpr float GRID_Y = 0.0f;
constexpr float TILE = 1.45f;
// Centre to centre distance of neighbouring slots. It exceeds TILE by 0.06, the gap through which
// the board shows between tiles.
constexpr float PITCH = 1.51f;
// Slot i starts with a tile of this part; none is in its place.
constexpr int SHUFFLE[] = {4, 8, 1, 6, 0, 2, 7, 3, 5};

const Engine::Color SKY{0.667f, 0.855f, 0.965f, 1.0f};
const Engine::Color GRASS{0.439f, 0.749f, 0.349f, 1.0f};
const Engine::Color WALL{0.969f, 0.878f, 0.706f, 1.0f};
const Engine::Color WOOD{0.522f, 0.337f, 0.200f, 1.0f};
const Engine::Color LEAVES{0.165f, 0.561f, 0.294f, 1.0f};
const Engine::Color GLASS{0.780f, 0.929f, 1.0f, 1.0f};

// One piece of a tile's drawing, in the tile's own units (the tile spans -0.5 to 0.5).
struct Stroke {
    Engine::SpriteShape shape;
    Engine::Color color;
    float x;
    float y;
    float width;
    float height;
};

// The picture, part by part: a sun and a cloud in the sky, a red-roofed house in the middle with a
// window and a door, a tree on the left and a balloon tied to a post on the right, all on grass.
std::vector<Stroke> StrokesOf(Part part) {
    using Engine::SpriteShape;
    // Covers y from -0.5 to 0.1, so the sky sprite stays visible above it. It comes first in each
    // bottom part, since later strokes are drawn over earlier ones.
    const Stroke grass{SpriteShape::Rect, GRASS, 0.0f, -0.2f, 1.0f, 0.6f};
    switch (part) {
        case Part::TopLeft:
            return {{SpriteShape::Circle, Palette::YELLOW, -0.05f, 0.05f, 0.5f, 0.5f},
                    {SpriteShape::Ring, Palette::ORANGE, -0.05f, 0.05f, 0.66f, 0.66f}};
        case Part::TopMiddle:
            return {{SpriteShape::Triangle, Palette::RED, 0.0f, -0.08f, 0.96f, 0.84f}};
        case Part::TopRight:
            return {{SpriteShape::Circle, Palette::WHITE, -0.15f, 0.0f, 0.4f, 0.4f},
                    {SpriteShape::Circle, Palette::WHITE, 0.1f, 0.08f, 0.45f, 0.45f},
                    {SpriteShape::Circle, Palette::WHITE, 0.3f, -0.02f, 0.32f, 0.32f}};
        // Shapes that cross a seam must meet the tile below. The balloon's post in MiddleRight
        // runs down to y -0.5 and goes on in BottomRight from 0.5 to 0.04, and the wall keeps its
        // 0.8 width in both middle parts.
        case Part::MiddleLeft:
            return {{SpriteShape::Circle, LEAVES, 0.0f, -0.08f, 0.8f, 0.8f}};
        case Part::MiddleMiddle:
            // The glass is 0.07 smaller than the wood beneath it, which leaves a 0.035 frame on
            // every side.
            return {{SpriteShape::Rect, WALL, 0.0f, 0.0f, 0.8f, 1.0f},
                    {SpriteShape::Rect, WOOD, 0.0f, 0.05f, 0.4f, 0.4f},
                    {SpriteShape::Rect, GLASS, 0.0f, 0.05f, 0.33f, 0.33f}};
        case Part::MiddleRight:
            return {{SpriteShape::Rect, Palette::INK, 0.0f, -0.28f, 0.025f, 0.44f},
                    {SpriteShape::Circle, Palette::PINK, 0.0f, 0.12f, 0.42f, 0.5f}};
        case Part::BottomLeft:
            return {grass, {SpriteShape::Rect, WOOD, 0.0f, 0.3f, 0.18f, 0.4f}};
        case Part::BottomMiddle:
            return {grass,
                    {SpriteShape::Rect, WALL, 0.0f, 0.3f, 0.8f, 0.4f},
                    {SpriteShape::Rect, WOOD, 0.0f, 0.27f, 0.26f, 0.34f}};
        case Part::BottomRight:
            return {grass, {SpriteShape::Rect, WOOD, 0.0f, 0.27f, 0.08f, 0.46f}};
    }
    // Reached only by a value outside the nine parts, which gives a tile of bare sky.
    return {};
}

// Column 0, 1 or 2 becomes -1, 0 or 1 pitches from the centre: index 5 is in column 2 and gives x
// = 1.51.
float SlotX(int index) {
    return static_cast<float>(index % 3 - 1) * PITCH;
}

// Rows count downwards while y grows upwards, hence the subtraction: index 0 is in row 0 and gives
// y = 1.51, index 8 gives -1.51.
float SlotY(int index) {
    return GRID_Y - static_cast<float>(index / 3 - 1) * PITCH;
}

// The trigger is half a tile wide, 0.725, and a tile's collider is 0.9 * 1.45 = 1.305, so they
// overlap while the centres are less than 1.015 apart on both axes. A resting tile is 1.51 from
// the next slot and touches only its own, while one dragged halfway, 0.755 from each, touches two.
Level147_Slot& BuildSlot(int index) {
    SceneBuilder slot =
        SceneBuilder::Object("Slot" + std::to_string(index + 1))
            .At(SlotX(index), SlotY(index))
            .BoxCollider({TILE * 0.5f, TILE * 0.5f}, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
    Level147_Slot& component = slot.Object().AddComponent<Level147_Slot>();
    // The slot index doubles as the part it wants, because the enum numbers the parts row by row
    // from the top left, as SlotX and SlotY do.
    component._requiredType = static_cast<Part>(index);
    component._trigger = &slot.Get<Tools::TriggerEmitter>();
    return component;
}

// The index is the slot the tile starts on, while its part and its name come from SHUFFLE: index 0
// gives the tile of part 4, named "Tile5", lying on slot 0.
Level147_Item& BuildTile(int index) {
    const Part part = static_cast<Part>(SHUFFLE[index]);
    // The sky is the tile's own sprite, so the tile is what a finger finds over a slot.
    SceneBuilder tile = SceneBuilder::Object("Tile" + std::to_string(SHUFFLE[index] + 1))
                            .At(SlotX(index), SlotY(index))
                            .Scale(TILE, TILE)
                            .Shape(Engine::SpriteShape::Rect, SKY)
                            .Order(5)
                            .BoxCollider({0.9f, 0.9f}, true)
                            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); })
                            .With<Tools::ChangeOrderInLayerWhenDragging>();
    // Each stroke gets the next order, starting just above the sky's 5, so the list in StrokesOf
    // reads from back to front.
    int order = 6;
    int stroke = 0;
    for (const Stroke& piece : StrokesOf(part)) {
        // As children of the tile, the strokes inherit its position and its TILE scale, which is
        // why their sizes are fractions of a tile.
        tile.Child("Stroke" + std::to_string(++stroke))
            .At(piece.x, piece.y)
            .Scale(piece.width, piece.height)
            .Shape(piece.shape, piece.color, Engine::ShapeOptions{.innerRatio = 0.85f})
            .Order(order++);
    }
    Level147_Item& item = tile.Object().AddComponent<Level147_Item>();
    item._patternType = part;
    // Level147_Item::Awake subscribes to the drag's end through this reference, so it has to be
    // set before Awake runs; with an empty one a drop would do nothing.
    item._dragger = &tile.Get<Tools::Dragger>();
    return item;
}

}  // namespace

// A 3 x 3 picture of a house in a garden, its tiles shuffled over their slots.
void BuildLevel147Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(WHOOSH_SFX, {Engine::SoundSynthesizer::Noise(0.1f, 30.0f)});

    Level147& level = SceneBuilder::Object("Level147").With<Level147>().Get<Level147>();
    level.SetLevelTextColor(Palette::INK);

    // Three pitches are 4.53 and the board is 4.59 wide, while the tiles span 2 * 1.51 + 1.45 =
    // 4.47. That leaves a 0.06 rim, as wide as the gaps between tiles.
    const float grid = 3.0f * PITCH;
    SceneBuilder board = SceneBuilder::Object("Board")
                             .At(0.0f, GRID_Y, 0.5f)
                             .Scale(grid + 0.06f, grid + 0.06f)
                             .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
                             .Order(2)
                             .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                 tween.startColor = Palette::INK_SOFT;
                                 tween.targetColor = Palette::GREEN;
                             });
    level.AddColorItemOnSuccess(&board.Get<Tools::AutoColorTween>());
    // The parent holds the animated scale, from 0 to 1, and its child the real size. The animation
    // can thus aim at plain 1 whatever the size of the frame.
    SceneBuilder outline =
        SceneBuilder::Object("Outline")
            .At(0.0f, GRID_Y, 0.6f)
            .Scale(0.0f, 0.0f)
            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                trigger.animationParams = {Kit::ScaleTo(1.0f, OUTLINE_GROW_SECONDS, Engine::Ease::OutBack)};
            });
    // At 4.93 wide it reaches 0.17 beyond the board on each side; the rest is hidden behind the
    // board's higher order.
    outline.Child("OutlineShape")
        .Scale(grid + 0.4f, grid + 0.4f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::GREEN, Engine::ShapeOptions{.cornerRadius = 0.06f})
        .Order(1);
    level._outlineAnimation = &outline.Get<AnimationTrigger>();

    for (int i = 0; i < 9; ++i) {
        level.slots.emplace_back(&BuildSlot(i));
    }
    for (int i = 0; i < 9; ++i) {
        level.items.emplace_back(&BuildTile(i));
    }
}

}  // namespace Plumwick::Levels
