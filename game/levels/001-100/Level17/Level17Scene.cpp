/*
 * Builds the seesaw, its blocks, the draggable circle and the Level17 component that runs them.
 * Slots, tap targets, blocks and place points are children of the plank, so one rotation of the
 * plank carries them all; the circle and its drag bounds stay outside it. Everything on the plank
 * is laid out as if it were level, and the starting tilt is applied once the blocks are in place.
 * The level's references are filled last, from the finished objects.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level17/Level17.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr const char* DRAG_SFX = "17_Pick_Up";
constexpr float PIVOT_Y = -1.2f;
constexpr float PLANK_HALF_LENGTH = 2.25f;
constexpr float PLANK_THICKNESS = 0.2f;
constexpr float BLOCK = 0.5f;
constexpr float BLOCK_X = 1.9f;
// On a level plank the circle's edge here reaches 1.2 + 0.3 = 1.5, short of the blocks, whose
// inner edge is at 1.9 - 0.23 = 1.67.
constexpr float PLACE_POINT_X = 1.2f;
constexpr float CIRCLE_DIAMETER = 0.6f;
// Three blocks: an odd total, so the two ends never weigh the same.
constexpr int LEFT_BLOCKS = 2;
constexpr int RIGHT_BLOCKS = 1;
// Either end can hold all the blocks. With fewer slots OnSideClicked would refuse a tap once the
// receiving end was full.
constexpr int SLOTS_PER_SIDE = LEFT_BLOCKS + RIGHT_BLOCKS;

void AddPickUpSound() {
    Engine::SynthSound pop =
        Engine::SoundSynthesizer::Sweep(420.0f, 760.0f, 0.09f, Engine::Waveform::Triangle);
    pop.decayPerSecond = 12.0f;
    SceneBuilder::Sound(DRAG_SFX, {pop});
}

// The slots and the tap target of one end, children of the plank so they tilt with it.
Level17::RectangleSide BuildSide(SceneBuilder& plank, const char* name, float sign) {
    Level17::RectangleSide side;
    const float x = sign * BLOCK_X;
    for (int i = 0; i < SLOTS_PER_SIDE; ++i) {
        // Slot centres, measured from the plank's middle line: half the plank plus half a block
        // gives 0.35 for the bottom slot, then 0.85 and 1.35. They are added bottom first, the
        // order in which Level17 fills them.
        const float y = 0.5f * PLANK_THICKNESS + 0.5f * BLOCK + static_cast<float>(i) * BLOCK;
        SceneBuilder slot = plank.Child(std::string(name) + "Slot" + std::to_string(i + 1));
        slot.At(x, y);
        side.BlockPositions.push_back(&slot.Object().GetTransform());
    }
    const float height = static_cast<float>(SLOTS_PER_SIDE) * BLOCK + 0.4f;
    SceneBuilder toucher = plank.Child(std::string(name) + "Side");
    // The target is 3 * 0.5 + 0.4 = 1.9 high and centred at 0.85, so it runs from the plank's
    // underside at -0.1 to 1.8, which is 0.2 above a full stack. An end can thus be tapped
    // anywhere along its column.
    toucher.At(x, 0.5f * PLANK_THICKNESS + 0.5f * height - 0.2f)
        .BoxCollider({BLOCK + 0.5f, height}, true)
        .With<Tools::Toucher>();
    side.SideToucher = &toucher.Get<Tools::Toucher>();
    return side;
}

Engine::Transform& BuildBlock(SceneBuilder& plank, const std::string& name, const Engine::Transform& slot,
                              const Engine::Color& color) {
    // Block and slot are both children of the plank, so the slot's local position can be used as
    // it is. A world position would be off by the plank's own place.
    const glm::vec3 at = slot.LocalPosition();
    SceneBuilder block = plank.Child(name);
    // Drawn 0.04 smaller than the slot spacing, which leaves a thin gap between stacked blocks.
    block.At(at.x, at.y)
        .Scale(BLOCK - 0.04f, BLOCK - 0.04f)
        .Shape(Engine::SpriteShape::RoundedRect, color, Engine::ShapeOptions{.cornerRadius = 0.18f})
        .Order(4);
    return block.Object().GetTransform();
}

// A place point on the plank's surface, so it tilts with it.
SceneBuilder BuildPlacePoint(SceneBuilder& plank, const char* name, float x, float lift) {
    SceneBuilder point = plank.Child(name);
    // The scale applies to the collider too, so its radius of 0.3 comes to about 0.1 and the
    // circle has to come close before it counts as entered.
    point.At(x, lift)
        .Scale(0.34f, 0.34f)
        .Shape(Engine::SpriteShape::Ring, Palette::INK_SOFT, Engine::ShapeOptions{.innerRatio = 0.6f})
        .Order(2)
        .CircleCollider(0.3f, true);
    point.With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
    return point;
}

}  // namespace

// A seesaw with two blocks on the left and one on the right, tipped to the left; the circle waits
// on the fulcrum between the two place points.
void BuildLevel17Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question().initializeOnStart = true;
    AddPickUpSound();

    SceneBuilder::Object("Fulcrum")
        .At(0.0f, PIVOT_Y - 0.55f)
        .Scale(0.9f, 0.9f)
        .Shape(Engine::SpriteShape::Triangle, Palette::INK_SOFT)
        .Order(0);
    SceneBuilder::Object("Ground")
        .At(0.0f, PIVOT_Y - 1.05f)
        .Scale(4.2f, 0.1f)
        .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
        .Order(0);

    SceneBuilder plank = SceneBuilder::Object("Plank");
    plank.At(0.0f, PIVOT_Y);
    // The board is a separate child so that its stretched scale does not reach the slots and
    // blocks.
    plank.Child("Board")
        .Scale(2.0f * PLANK_HALF_LENGTH, PLANK_THICKNESS)
        .Shape(Engine::SpriteShape::Rect, Palette::INK)
        .Order(1);

    Level17::RectangleSide left = BuildSide(plank, "Left", -1.0f);
    Level17::RectangleSide right = BuildSide(plank, "Right", 1.0f);
    // Collects the blocks in the order in which the intro will drop them.
    std::vector<Engine::Ref<Engine::Transform>> blocks;
    for (int i = 0; i < LEFT_BLOCKS; ++i) {
        Engine::Transform& block = BuildBlock(plank, "LeftBlock" + std::to_string(i + 1),
                                              *left.BlockPositions[static_cast<size_t>(i)].Get(),
                                              i == 0 ? Palette::BLUE : Palette::ORANGE);
        // HoldingBlocks must match the slots from the bottom up, because Level17 takes the top
        // block from the back of this list and uses its length as the next slot index.
        left.HoldingBlocks.push_back(&block);
        blocks.push_back(&block);
    }
    for (int i = 0; i < RIGHT_BLOCKS; ++i) {
        Engine::Transform& block =
            BuildBlock(plank, "RightBlock" + std::to_string(i + 1),
                       *right.BlockPositions[static_cast<size_t>(i)].Get(), Palette::PURPLE);
        right.HoldingBlocks.push_back(&block);
        blocks.push_back(&block);
    }
    // The heavier left end starts down.
    plank.Rotation(Level17::MAX_TILT);

    // Half the plank plus the circle's radius, 0.1 + 0.3 = 0.4. The place points use the same
    // height, so a circle resting on one is centred on its ring.
    const float lift = 0.5f * PLANK_THICKNESS + 0.5f * CIRCLE_DIAMETER;
    const float circleY = PIVOT_Y + lift;
    SceneBuilder leftPoint = BuildPlacePoint(plank, "LeftPlacePoint", -PLACE_POINT_X, lift);
    SceneBuilder rightPoint = BuildPlacePoint(plank, "RightPlacePoint", PLACE_POINT_X, lift);

    SceneBuilder bounds = SceneBuilder::Object("CircleDragBounds");
    // Spans -1.2 to 1.2, the distance between the place points on a level plank. As it is not a
    // child of the plank, it does not tilt.
    bounds.At(0.0f, circleY).BoxCollider({2.0f * PLACE_POINT_X, 2.0f}, true);

    SceneBuilder circle = SceneBuilder::Object("Circle");
    // Starts directly above the pivot, where its height over it equals the lift that Level17 reads
    // in Start. The tag must match the CIRCLE_TAG that Level17 tests, or the place points ignore
    // the circle.
    circle.At(0.0f, circleY)
        .Scale(CIRCLE_DIAMETER, CIRCLE_DIAMETER)
        .Shape(Engine::SpriteShape::Circle, Palette::RED)
        .Order(6)
        .Tag("CustomTag1")
        .CircleCollider(0.5f, true)
        .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
            tween.startColor = Palette::RED;
            tween.targetColor = Palette::GREEN;
        })
        .With<Tools::Dragger>([&bounds](Tools::Dragger& dragger) {
            // Dragging changes only x, which leaves the height to Level17's LateUpdate.
            dragger.dragType = Tools::DraggerBase::DragType::Horizontal;
            dragger.SetUpComponents();
            dragger.dragBoundsCollider = &bounds.Get<Engine::BoxCollider2D>();
        });

    Level17& level = SceneBuilder::Object("Level17").With<Level17>().Get<Level17>();
    level.leftSide = left;
    level.rightSide = right;
    level.pivotTransform = &plank.Object().GetTransform();
    level.leftSideCircleTE = &leftPoint.Get<Tools::TriggerEmitter>();
    level.rightSideCircleTE = &rightPoint.Get<Tools::TriggerEmitter>();
    level.circleDragger = &circle.Get<Tools::Dragger>();
    level.animatingItems = blocks;
    // The circle has to come last: IntroRoutine times the moment it starts to ride the plank from
    // the last item dropped.
    level.animatingItems.push_back(&circle.Object().GetTransform());
    level.dragSFX = DRAG_SFX;
    level.AddColorItemOnSuccess(&circle.Get<Tools::AutoColorTween>());
}

}  // namespace Plumwick::Levels
