/*
 * Builds the scene for the rotating-tile puzzle: camera, question, level object and a grid of
 * tiles. Pictures supplies the drawings and start angles, BuildTile turns one entry into an object
 * tree, and the references it returns are what Level204 later animates. The level object is
 * created before the tiles because BuildTile registers each picture part's color tween with it.
 */
#include "game/levels/BuiltLevels.h"

#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/201-300/Level204/Level204.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/gesture/Rotator.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float TILE = 1.7f;
// Leaves 0.6 between neighbouring upright tiles. A grab circle is 0.62 * 1.7 = 1.054 in radius,
// about 2.11 across, so neighbouring circles do not overlap.
constexpr float SPACING = 2.3f;
constexpr float GRID_Y = -0.8f;
// In tile units: the grab circle, and the mask's full size, which covers the rounded corners.
constexpr float GRAB_RADIUS = 0.62f;
// A unit square's diagonal is about 1.414, which is why the mask has to be wider than the tile
// itself.
constexpr float MASK_SIZE = 1.45f;

// One part of a tile's picture, in tile units.
struct Part {
    Engine::SpriteShape shape;
    float x;
    float y;
    float width;
    float height;
    // Degrees relative to the tile, added to the tile's own turn.
    float rotation;
};

struct Picture {
    // Prefix for the names of the tile and its children, so each picture needs its own for lookups
    // such as "HeartTile" to find one object.
    const char* name;
    // How far the tile starts turned from the right way up; none starts within the tolerance.
    float startAngle;
    std::vector<Part> parts;
};

// Built on the first call and kept for the program's lifetime, so the returned reference stays
// valid. Parts are placed to touch: the house's wall spans -0.14 ± 0.17, up to 0.03, and its roof
// spans 0.19 ± 0.16, down to 0.03. The start angles are 150, 110, 100 and 60 degrees from upright
// by the shorter way, all beyond the default tolerance of 15.
const std::vector<Picture>& Pictures() {
    static const std::vector<Picture> pictures = {
        {"Heart", 150.0f, {{Engine::SpriteShape::Heart, 0.0f, 0.0f, 0.55f, 0.5f, 0.0f}}},
        {"Arrow", 250.0f, {{Engine::SpriteShape::Arrow, 0.0f, 0.0f, 0.6f, 0.45f, 90.0f}}},
        {"House",
         100.0f,
         {{Engine::SpriteShape::Rect, 0.0f, -0.14f, 0.5f, 0.34f, 0.0f},
          {Engine::SpriteShape::Triangle, 0.0f, 0.19f, 0.74f, 0.32f, 0.0f}}},
        {"Tree",
         300.0f,
         {{Engine::SpriteShape::Triangle, 0.0f, 0.07f, 0.56f, 0.5f, 0.0f},
          {Engine::SpriteShape::Rect, 0.0f, -0.28f, 0.12f, 0.2f, 0.0f}}},
    };
    return pictures;
}

// Everything drawn is a child of the tile, so it turns, moves and scales with the one transform
// the rotator drives. Drawing orders stack the outline at 0, the face at 1, the filler at 2 and
// the picture at 4, so the fill covers the face but stays beneath the picture.
Level204::RotateableObject BuildTile(Level204& level, const Picture& picture, float x, float y) {
    const std::string name = picture.name;
    SceneBuilder tile = SceneBuilder::Object(name + "Tile")
                            .At(x, y)
                            .Scale(TILE, TILE)
                            .Rotation(picture.startAngle)
                            .CircleCollider(GRAB_RADIUS, true)
                            .With<Tools::Rotator>([](Tools::Rotator& rotator) {
                                // Without clamping, a tile can be turned past a full circle either
                                // way; the win check ignores whole turns.
                                rotator.clampAngle = false;
                                rotator.SetUpCollider();
                            });
    tile.Child(name + "Face")
        .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::INK_SOFT, 0.22f))
        .Order(1);
    SceneBuilder filler =
        tile.Child(name + "Filler").Shape(Engine::SpriteShape::RoundedRect, Palette::GREEN).Order(2);
    for (size_t i = 0; i < picture.parts.size(); ++i) {
        const Part& part = picture.parts[i];
        SceneBuilder drawn = tile.Child(name + "Picture" + std::to_string(i + 1))
                                 .At(part.x, part.y)
                                 .Rotation(part.rotation)
                                 .Scale(part.width, part.height)
                                 .Shape(part.shape, Palette::INK)
                                 .Order(4)
                                 .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                     // Starts from the color the part is drawn in, so the change
                                     // to white on success begins without a jump.
                                     tween.startColor = Palette::INK;
                                     tween.targetColor = Palette::WHITE;
                                 });
        level.AddColorItemOnSuccess(&drawn.Get<Tools::AutoColorTween>());
    }
    // The holder carries the full size so that the mask's own scale can simply run from 0 to 1. At
    // 1 the mask measures 1.45 tile units, or 1.45 * 1.7 = 2.465 in the scene.
    SceneBuilder maskHolder = tile.Child(name + "MaskHolder").Scale(MASK_SIZE, MASK_SIZE);
    SceneBuilder mask = maskHolder.Child(name + "Mask");
    auto& spriteMask = mask.Object().AddComponent<Engine::SpriteMask>();
    spriteMask.SetSprite(Engine::Sprite::Shape(Engine::SpriteShape::Circle));
    // Fully transparent when built, so the ring is not seen before its animation is triggered at
    // the end of the fill.
    SceneBuilder outline = tile.Child(name + "Outline")
                               .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::GREEN, 0.0f),
                                      Engine::ShapeOptions{.innerRatio = 0.88f})
                               .Order(0)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = Kit::SwellAndFade(1.6f, 0.5f);
                               });

    Level204::RotateableObject piece;
    piece.Rotator = &tile.Get<Tools::Rotator>();
    piece.FillerSprite = &filler.Get<Engine::SpriteRenderer>();
    piece.Mask = &spriteMask;
    // Zero is upright, whatever angle the tile starts at.
    piece.TargetEulerAngles = {0.0f, 0.0f, 0.0f};
    piece.OutlineTrigger = &outline.Get<AnimationTrigger>();
    return piece;
}

}  // namespace

// Four tiles in two rows, each with a picture turned away from upright: a heart, an arrow, a house and
// a tree.
void BuildLevel204Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    Level204& level = SceneBuilder::Object("Level204").With<Level204>().Get<Level204>();
    const std::vector<Picture>& pictures = Pictures();
    for (size_t i = 0; i < pictures.size(); ++i) {
        // The remainder picks the column and the quotient the row. Index 0 lands at (-1.15, 0.35),
        // top left; index 3 lands at (1.15, -1.95), bottom right.
        const float x = SPACING * (i % 2 == 0 ? -0.5f : 0.5f);
        const float y = GRID_Y + SPACING * (i / 2 == 0 ? 0.5f : -0.5f);
        level._rotateableObjects.push_back(BuildTile(level, pictures[i], x, y));
    }
}

}  // namespace Plumwick::Levels
