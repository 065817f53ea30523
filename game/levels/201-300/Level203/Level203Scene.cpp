/*
 * Builds the playfield: the camera, the swap sound, the level object, two columns of slots and
 * shapes, and two plates. BuildColumn and BuildPlate create the objects and hand their components
 * back, and BuildLevel203Scene stores them in the level's fields. The level object is made first
 * because the columns are filled in place inside it, and its Start reads those fields, so it has
 * to run after the building is done.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/201-300/Level203/Level203.h"
#include "game/levels/201-300/Level203/Level203Item.h"
#include "game/levels/201-300/Level203/Level203Slot.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/QuestionTurningGreen.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using ItemType = Level203::ItemType;
using ColumnSide = Level203::ColumnSide;

constexpr float COLUMN_X = 0.85f;
// Top to bottom, so index 0 is the top slot and a larger index lies lower on the screen.
constexpr std::array<float, 3> SLOT_YS = {1.3f, 0.0f, -1.3f};
constexpr float SLOT_SIZE = 1.1f;
constexpr float SLOT_AREA = 0.6f;
constexpr float ITEM_SIZE = 0.8f;
constexpr float ITEM_RADIUS = 0.35f;
// A closed plate centred on x 0.85 spans 0.10 to 1.60 and reaches 2.15 up and down. The slot
// frames span 0.30 to 1.40 and reach 1.85, so the plate hides its whole column.
constexpr glm::vec2 PLATE_SIZE{1.5f, 4.3f};
// Open, a plate shows only its edge at the side of the screen.
constexpr float PLATE_OPEN_X = 2.45f;

// Top to bottom. Neither column starts in order, and each needs two swaps.
constexpr std::array<ItemType, 3> LEFT_START = {ItemType::Square, ItemType::Triangle, ItemType::Ball};
// Each shape has a different index in the two columns: square 0 and 1, triangle 1 and 2, ball 2
// and 0. The twin of a moved shape therefore starts from another row.
constexpr std::array<ItemType, 3> RIGHT_START = {ItemType::Ball, ItemType::Square, ItemType::Triangle};

// The result becomes part of the object names, such as LeftTriangle, by which the tests find the
// shapes. With no default case, a compiler can warn when a new type is not handled.
const char* NameOf(ItemType type) {
    switch (type) {
        case ItemType::Triangle:
            return "Triangle";
        case ItemType::Ball:
            return "Ball";
        case ItemType::Square:
            return "Square";
    }
    return "";
}

// The same shape is used for the item, its outline and its drag trace, so the three match.
Engine::SpriteShape ShapeOf(ItemType type) {
    switch (type) {
        case ItemType::Triangle:
            return Engine::SpriteShape::Triangle;
        case ItemType::Ball:
            return Engine::SpriteShape::Circle;
        case ItemType::Square:
            return Engine::SpriteShape::Rect;
    }
    return Engine::SpriteShape::Rect;
}

Engine::Color ColorOf(ItemType type) {
    switch (type) {
        case ItemType::Triangle:
            return Palette::ORANGE;
        case ItemType::Ball:
            return Palette::RED;
        case ItemType::Square:
            return Palette::BLUE;
    }
    return Palette::INK;
}

// Appends one slot and one item per pass, which keeps slot i and item i paired as the level
// expects. The bounds collider is kept by pointer in each dragger, so it must outlive them.
void BuildColumn(Level203::Column& column, const std::string& sideName, float x,
                 const std::array<ItemType, 3>& start, Engine::Collider2D& bounds) {
    for (size_t i = 0; i < SLOT_YS.size(); ++i) {
        SceneBuilder slot = SceneBuilder::Object(sideName + "Slot" + std::to_string(i + 1))
                                .At(x, SLOT_YS[i])
                                .BoxCollider({SLOT_AREA, SLOT_AREA}, true)
                                .With<Level203Slot>();
        // The frame is larger than the area that detects a drop, 1.1 against 0.6, so a shape can
        // touch the frame's rim without being over the slot.
        slot.Child(sideName + "SlotFrame" + std::to_string(i + 1))
            .Scale(SLOT_SIZE, SLOT_SIZE)
            .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::INK_SOFT, 0.25f))
            .Order(1);
        column.slots.emplace_back(&slot.Get<Level203Slot>());

        const ItemType type = start[i];
        const Engine::SpriteShape shape = ShapeOf(type);
        // The collider radius is divided by the item's scale: 0.35 / 0.8 = 0.4375, which the scale
        // of 0.8 brings back to 0.35.
        SceneBuilder item =
            SceneBuilder::Object(sideName + NameOf(type))
                .At(x, SLOT_YS[i])
                .Scale(ITEM_SIZE, ITEM_SIZE)
                .Shape(shape, ColorOf(type))
                .Order(5)
                .CircleCollider(ITEM_RADIUS / ITEM_SIZE, true)
                .With<Tools::Dragger>([&](Tools::Dragger& dragger) {
                    dragger.SetUpComponents();
                    // This takes effect through isBoundDrag, which Level203Item::Initialize turns
                    // on.
                    dragger.dragBoundsCollider = &bounds;
                })
                .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); })
                .With<Tools::TraceMaker>([shape](Tools::TraceMaker& trace) {
                    trace.traceSprite = Engine::Sprite::Shape(shape);
                    trace.traceInitialFade = 0.3f;
                    trace.traceSpawningDistance = 0.25f;
                    trace.traceOutParams = {Kit::FadeOut(0.3f)};
                })
                .With<Level203Item>();
        // The outline starts fully transparent and sits one order below its shape. It shows only
        // when its trigger plays the swell, after a swap or on a win.
        SceneBuilder outline = item.Child(sideName + NameOf(type) + "Outline")
                                   .Shape(shape, Palette::Faded(ColorOf(type), 0.0f))
                                   .Order(4)
                                   .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                       trigger.animationParams = Kit::SwellAndFade(1.5f, 0.35f);
                                   });
        // The item reaches its helpers only through these refs. Initialize skips the ones that are
        // null, so a forgotten one would silently lose its drag, trace or slot events.
        Level203Item& companion = item.Get<Level203Item>();
        companion.type = type;
        companion.OutlineTrigger = outline.Get<AnimationTrigger>();
        companion.dragger = item.Get<Tools::Dragger>();
        companion.traceMaker = item.Get<Tools::TraceMaker>();
        companion.triggerEmitter = item.Get<Tools::TriggerEmitter>();
        column.items.emplace_back(&companion);
    }
}

// Plain pointers that own nothing; they only carry the new components to the level's refs.
struct Plate {
    Engine::SpriteRenderer* picture;
    Tools::Dragger* dragger;
    Engine::ParticleSystem* burst;
};

// A plate that slides in from the screen's edge over its column; its burst stands in its middle.
Plate BuildPlate(const std::string& sideName, float openX) {
    SceneBuilder plate =
        SceneBuilder::Object(sideName + "Plate")
            .At(openX, 0.0f)
            .Shape(Engine::SpriteShape::RoundedRect, Palette::INK, {.cornerRadius = 0.08f})
            .Order(10)
            .BoxCollider(PLATE_SIZE, true)
            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); });
    Engine::SpriteRenderer& picture = plate.Get<Engine::SpriteRenderer>();
    // The size is set on the sliced picture and not as a scale on the object, so the rounded
    // corners are not stretched and the grip's offsets stay in plain units.
    picture.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    picture.SetSize(PLATE_SIZE);
    // The grip sits 0.2 inside the edge that faces the middle: 0.75 - 0.2 = 0.55 from the centre.
    // An open right plate at 2.45 therefore has it at 1.90, on the part nearest the columns.
    plate.Child(sideName + "PlateGrip")
        .At(openX < 0.0f ? PLATE_SIZE.x / 2.0f - 0.2f : -PLATE_SIZE.x / 2.0f + 0.2f, 0.0f)
        .Scale(0.08f, 1.2f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::WHITE, 0.6f))
        .Order(11);
    Engine::ParticleSystem& burst =
        Kit::BuildBurst(sideName + "PlateBurst", &plate.Object().GetTransform(), Palette::INK_SOFT, 0.6f, 26);
    return {&picture, &plate.Get<Tools::Dragger>(), &burst};
}

}  // namespace

// Two columns of three slots in the middle, the plates at the screen's edges beside them.
void BuildLevel203Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    // The name has to equal the default of Level203::swapSFX, since the level plays the sound by
    // that name.
    SceneBuilder::Sound("147_Move_Whoosh_Short", {Engine::SoundSynthesizer::Noise(0.1f, 30.0f)});
    Level203& level = SceneBuilder::Object("Level203").With<Level203>().Get<Level203>();
    Kit::QuestionTurningGreen(level);

    // One area serves both columns. It is 2 * 0.85 + 1.6 = 3.3 wide, so a shape can be carried
    // over to the other column, where the level refuses the drop.
    SceneBuilder bounds =
        SceneBuilder::Object("ItemBounds").BoxCollider({2.0f * COLUMN_X + 1.6f, 4.0f}, true);
    BuildColumn(level.leftColumn, "Left", -COLUMN_X, LEFT_START, bounds.Get<Engine::BoxCollider2D>());
    BuildColumn(level.rightColumn, "Right", COLUMN_X, RIGHT_START, bounds.Get<Engine::BoxCollider2D>());

    for (const ColumnSide side : {ColumnSide::Left, ColumnSide::Right}) {
        const bool left = side == ColumnSide::Left;
        // The sign mirrors one set of distances: the left plate runs from -2.45 to -0.85 and the
        // right one from 2.45 to 0.85.
        const float sign = left ? -1.0f : 1.0f;
        const Plate plate = BuildPlate(left ? "Left" : "Right", sign * PLATE_OPEN_X);
        // The open position repeats where BuildPlate put the plate, so Start does not make it
        // jump.
        const glm::vec3 open{sign * PLATE_OPEN_X, 0.0f, 0.0f};
        const glm::vec3 closed{sign * COLUMN_X, 0.0f, 0.0f};
        if (left) {
            level._leftPicture = plate.picture;
            level._leftDeadParticles = plate.burst;
            level.leftPlate = plate.dragger;
            level.leftPlateOpenPos = open;
            level.leftPlateClosedPos = closed;
        } else {
            level._rightPicture = plate.picture;
            level._rightDeadParticles = plate.burst;
            level.rightPlate = plate.dragger;
            level.rightPlateOpenPos = open;
            level.rightPlateClosedPos = closed;
        }
    }
}

}  // namespace Plumwick::Levels
