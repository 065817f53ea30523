/*
 * Builds the scene for joining halves and triangles: sounds, drag bounds, the level component, the
 * rotation zone, two slots, four pieces and two join effects. Piece sizes are derived from the
 * level's join offsets, so the faces meet exactly where the level brings the pieces to rest.
 * BuildPiece makes one object with its collider, body and dragger and returns the record that the
 * level keeps for it. The bounds and slots are created before the pieces, which use them while
 * they are being built.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include <glm/vec2.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level228/Level228.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using Type = Level228::PieceType;

// Both names repeat the defaults of the level's sound fields, which are not assigned here. A name
// changed in one place must be changed in the other.
constexpr const char* MERGE_SFX = "126_Spark_Electricity_1";
constexpr const char* ROTATE_SFX = "24_Wrong_Shake";

// A half is as wide as the distance between joined halves' middles, so the two close up exactly.
const glm::vec2 HALF_SIZE{Level228::RECTANGLE_SIDE_OFFSET, 0.9f};
// The triangle's middle is its centroid: a turned one set on an unturned one at the join offset
// shares its slanted side, and the two make a parallelogram.
const glm::vec2 TRIANGLE_SIZE{2.0f * Level228::TRIANGLE_OFFSET_X, 3.0f * Level228::TRIANGLE_OFFSET_Y};
const glm::vec2 ZONE_AT{0.0f, -3.7f};
// CheckDropAction tests a piece's centre against the zone, so a triangle counts as inside when its
// centroid is within 0.75 of ZONE_AT.
constexpr float ZONE_RADIUS = 0.75f;
constexpr float SLOTS_Y = 1.7f;

struct PieceLayout {
    const char* name;
    Type type;
    glm::vec2 at;
};

// Partners start farther apart than the snap distance of 1.5: the halves about 3.5, the triangles
// 3.0. The sign of a half's x also picks its slot.
constexpr std::array<PieceLayout, 4> PIECES = {{{"Half1", Type::Rectangle, {-1.7f, -0.1f}},
                                                {"Half2", Type::Rectangle, {1.7f, 0.7f}},
                                                {"Triangle1", Type::Triangle, {-1.5f, -2.1f}},
                                                {"Triangle2", Type::Triangle, {1.5f, -2.1f}}}};

// The visible mark is a child, so its scale stays off the slot's own transform, which is what the
// level reads. Marks are 0.04 smaller than a half, which leaves a thin gap between the two
// neighbours.
Engine::Transform& Slot(const std::string& name, float x) {
    SceneBuilder slot = SceneBuilder::Object(name).At(x, SLOTS_Y);
    slot.Child(name + "Mark")
        .Scale(HALF_SIZE.x - 0.04f, HALF_SIZE.y - 0.04f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::INK_SOFT, 0.25f),
               {.cornerRadius = 0.1f})
        .Order(0);
    return slot.Object().GetTransform();
}

// The slot may be null, as it is for triangles, which join where the upright one lies.
Level228::DraggablePiece BuildPiece(const PieceLayout& layout, Engine::Transform* slot) {
    const bool triangle = layout.type == Type::Triangle;
    const Engine::Color color = triangle ? Palette::PURPLE : Palette::ORANGE;
    const std::string name = layout.name;
    SceneBuilder piece = SceneBuilder::Object(name).At(layout.at.x, layout.at.y);
    if (triangle) {
        const float halfWidth = 0.5f * TRIANGLE_SIZE.x;
        const float third = TRIANGLE_SIZE.y / 3.0f;
        // The points are set round the centroid: (-0.58, -0.27), (0.58, -0.27) and (0, 0.54),
        // whose mean is (0, 0). A half turn about the object's origin then keeps the centroid in
        // place.
        piece.Object().AddComponent<Engine::PolygonCollider2D>().SetPoints(
            {{-halfWidth, -third}, {halfWidth, -third}, {0.0f, 2.0f * third}});
    } else {
        piece.BoxCollider(HALF_SIZE);
    }
    piece.Body(Engine::RigidbodyType2D::Kinematic, 0.0f);
    piece.With<Tools::DraggerWithPhysics>([](Tools::DraggerWithPhysics& dragger) {
        dragger.SetUpComponents();
        dragger.useBounds = dragger.UsePageDragBounds();
    });
    const Engine::SpriteShape shape = triangle ? Engine::SpriteShape::Triangle : Engine::SpriteShape::Rect;
    const glm::vec2 size = triangle ? TRIANGLE_SIZE : HALF_SIZE;
    // The sprite's box is centred on its bounds; the triangle's is lifted so the piece turns about
    // its centroid.
    const float lift = triangle ? TRIANGLE_SIZE.y / 6.0f : 0.0f;
    // The lift is 0.81 / 6 = 0.135, the way from the centroid, 0.27 above the base, to the middle
    // of the box at 0.405. The face is added before the outline because the record takes the first
    // sprite it finds as its picture.
    piece.Child(name + "Face").At(0.0f, lift).Scale(size.x, size.y).Shape(shape, color).Order(3);
    // Fully transparent at rest and one order behind the face, so when triggered it shows round
    // the piece's edge as it swells.
    piece.Child(name + "Outline")
        .At(0.0f, lift)
        .Scale(size.x, size.y)
        .Shape(shape, Palette::Faded(Palette::YELLOW, 0.0f))
        .Order(2)
        .With<AnimationTrigger>([size](AnimationTrigger& trigger) {
            trigger.animationParams = Kit::SwellAndFade(1.0f, 0.45f);
            // Absolute scales: swell to a third larger than the face.
            trigger.animationParams[0].endValueV3 = {size.x * 1.3f, size.y * 1.3f, 1.0f};
        });

    Level228::DraggablePiece record;
    // Dragger has to be set before FillFromDragger, which finds the sprite, outline and body
    // through it.
    record.Dragger = &piece.Get<Tools::DraggerWithPhysics>();
    record.Type = layout.type;
    record.TargetSnapSlot = slot;
    record.CanRotate = triangle;
    record.FillFromDragger();
    return record;
}

// A transparent ring above all the pieces. It gets no position here, since the level moves it to
// the join before triggering it.
Engine::Ref<AnimationTrigger> JoinEffect(const std::string& name, const Engine::Color& color) {
    SceneBuilder effect =
        SceneBuilder::Object(name)
            .Scale(0.5f, 0.5f)
            .Shape(Engine::SpriteShape::Ring, Palette::Faded(color, 0.0f), {.innerRatio = 0.85f})
            .Order(6)
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = Kit::SwellAndFade(2.4f, 0.6f); });
    return &effect.Get<AnimationTrigger>();
}

}  // namespace

// Two orange halves and two purple triangles; the halves' two places wait at the top, the turning
// circle at the bottom.
void BuildLevel228Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(MERGE_SFX, {Engine::SoundSynthesizer::Noise(0.25f, 0.2f)});
    SceneBuilder::Sound(ROTATE_SFX, {Engine::SoundSynthesizer::Sweep(300.0f, 500.0f, 0.2f)});

    // Centred at y = -0.6, the area reaches 2.4 to each side and from 3.1 down to -4.3, which
    // takes in the slots and the zone's centre. It is named by the dragger's own constant and must
    // exist before BuildPiece asks for the page bounds.
    SceneBuilder::Object(Tools::DraggerWithPhysics::PAGE_DRAG_BOUNDS_NAME)
        .At(0.0f, -0.6f)
        .Scale(4.8f, 7.4f)
        .BoxCollider({1.0f, 1.0f}, true);

    Level228& level = SceneBuilder::Object("Level228").With<Level228>().Get<Level228>();
    // The collider radius of 0.5 is scaled by 1.5 to 0.75, the same as the drawn ring. It is a
    // trigger, so pieces pass over it freely.
    SceneBuilder zone =
        SceneBuilder::Object("RotateZone")
            .At(ZONE_AT.x, ZONE_AT.y)
            .Scale(2.0f * ZONE_RADIUS, 2.0f * ZONE_RADIUS)
            .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::BLUE, 0.6f), {.innerRatio = 0.9f})
            .Order(0)
            .CircleCollider(0.5f, true);
    zone.Object().SetLayer(Engine::LAYER_IGNORE_RAYCAST);
    // An arrow pointing down: what lands in the circle ends up upside down.
    zone.Child("RotateZoneArrow")
        .Scale(0.45f, 0.45f)
        .Rotation(-90.0f)
        .Shape(Engine::SpriteShape::Arrow, Palette::Faded(Palette::BLUE, 0.6f))
        .Order(0);
    level._rotateZoneCollider = &zone.Get<Engine::CircleCollider2D>();

    // The slots lie at x = -0.385 and 0.385, exactly one side offset apart. When the resting half
    // reaches one slot, its partner at 0.77 beside it fills the other.
    Engine::Transform& leftSlot = Slot("SlotLeft", -0.5f * Level228::RECTANGLE_SIDE_OFFSET);
    Engine::Transform& rightSlot = Slot("SlotRight", 0.5f * Level228::RECTANGLE_SIDE_OFFSET);
    for (const PieceLayout& layout : PIECES) {
        Engine::Transform* slot = nullptr;
        if (layout.type == Type::Rectangle) {
            // A half that starts on the left gets the left slot: Half1 at -1.7 goes left, Half2 at
            // 1.7 goes right.
            slot = layout.at.x < 0.0f ? &leftSlot : &rightSlot;
        }
        level._draggablePieces.push_back(BuildPiece(layout, slot));
    }
    level._rectangleSnapAnimation = JoinEffect("RectangleJoin", Palette::ORANGE);
    level._triangleSnapAnimation = JoinEffect("TriangleJoin", Palette::PURPLE);
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
