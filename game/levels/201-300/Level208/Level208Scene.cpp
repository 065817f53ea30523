#include "game/levels/BuiltLevels.h"

#include <string>

#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/201-300/Level208/Level208.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using ArmType = Level208::ArmType;

constexpr const char* LAUGH_SFX = "208_Children_Laugh";

constexpr float FIELD_TOP = 1.8f;
constexpr float FIELD_BOTTOM = -4.4f;
// The children's centres stay within this box, so a chain of three always fits the screen and
// the row it lines up into keeps every hand in sight.
constexpr float DRAG_HALF_WIDTH = 1.7f;
constexpr float DRAG_TOP = 0.8f;
constexpr float DRAG_BOTTOM = -3.5f;

const Engine::Color SKIN{0.96f, 0.80f, 0.66f, 1.0f};
constexpr float BODY_WIDTH = 0.56f;
constexpr float BODY_HEIGHT = 0.75f;
constexpr float BODY_Y = -0.15f;
constexpr float HEAD_Y = 0.45f;
constexpr float HEAD_SIZE = 0.42f;
// The grab box spans the body's bottom to the head's top.
constexpr float CHILD_BOTTOM = BODY_Y - BODY_HEIGHT * 0.5f;
constexpr float CHILD_TOP = HEAD_Y + HEAD_SIZE * 0.5f;
const glm::vec2 SHOULDER{0.26f, 0.05f};
constexpr float ARM_LENGTH = 0.44f;
constexpr float ARM_THICKNESS = 0.09f;
// Two hands meet when the children stand 2 x (shoulder + arm) = 1.4 apart, give or take two radii.
constexpr float HAND_RADIUS = 0.14f;
constexpr float MITTEN_SIZE = 0.24f;

struct ChildSpot {
    const char* name;
    glm::vec2 at;
    ArmType armType;
    Engine::Color color;
};

// Read left to right, the chain is: right hand only, both hands, left hand only.
const ChildSpot CHILDREN[] = {
    {"ChildBothHands", {0.9f, 0.2f}, ArmType::Both, Palette::BLUE},
    {"ChildLeftHand", {-1.2f, -0.9f}, ArmType::Left, Palette::PINK},
    {"ChildRightHand", {1.0f, -2.8f}, ArmType::Right, Palette::GREEN},
};

struct Arm {
    Engine::Ref<Engine::SceneObject> pivot;
    Engine::Ref<Tools::TriggerEmitter> hand;
};

// An arm stretched out sideways from the shoulder (`side` -1 left, +1 right); a hand that must be
// held wears a yellow mitten.
Arm BuildArm(const SceneBuilder& child, const std::string& name, float side, bool mustHold) {
    SceneBuilder pivot = child.Child(name + "Arm").At(side * SHOULDER.x, SHOULDER.y);
    pivot.Child(name + "Sleeve")
        .At(side * ARM_LENGTH * 0.5f, 0.0f)
        .Scale(ARM_LENGTH, ARM_THICKNESS)
        .Shape(Engine::SpriteShape::RoundedRect, SKIN, {.cornerRadius = 0.5f})
        .Order(3);
    // The hand's trigger belongs to the child's body: no body of its own.
    SceneBuilder hand = pivot.Child(name + "Hand")
                            .At(side * ARM_LENGTH, 0.0f)
                            .CircleCollider(HAND_RADIUS, true)
                            .With<Tools::TriggerEmitter>();
    hand.Child(name + "Mitten")
        .Scale(MITTEN_SIZE, MITTEN_SIZE)
        .Shape(Engine::SpriteShape::Circle, mustHold ? Palette::YELLOW : SKIN)
        .Order(4);
    return {&pivot.Object(), &hand.Get<Tools::TriggerEmitter>()};
}

Level208::Human Child(const ChildSpot& spot) {
    SceneBuilder child = SceneBuilder::Object(spot.name)
                             .At(spot.at.x, spot.at.y)
                             .BoxCollider({BODY_WIDTH, CHILD_TOP - CHILD_BOTTOM})
                             .Body(Engine::RigidbodyType2D::Dynamic, 0.0f)
                             .With<Tools::DraggerWithPhysics>([](Tools::DraggerWithPhysics& dragger) {
                                 dragger.SetUpComponents();
                                 dragger.useBounds = dragger.UsePageDragBounds();
                             });
    child.Get<Engine::BoxCollider2D>().SetOffset({0.0f, (CHILD_BOTTOM + CHILD_TOP) * 0.5f});
    child.Child(std::string(spot.name) + "Body")
        .At(0.0f, BODY_Y)
        .Scale(BODY_WIDTH, BODY_HEIGHT)
        .Shape(Engine::SpriteShape::RoundedRect, spot.color, {.cornerRadius = 0.3f})
        .Order(5);
    child.Child(std::string(spot.name) + "Head")
        .At(0.0f, HEAD_Y)
        .Scale(HEAD_SIZE, HEAD_SIZE)
        .Shape(Engine::SpriteShape::Circle, SKIN)
        .Order(6);
    const Arm left = BuildArm(child, std::string(spot.name) + "Left", -1.0f, spot.armType != ArmType::Right);
    const Arm right = BuildArm(child, std::string(spot.name) + "Right", 1.0f, spot.armType != ArmType::Left);
    Level208::Human human;
    human.PhysicsBody = &child.Get<Engine::Rigidbody2D>();
    human.ArmType = spot.armType;
    human.Dragger = &child.Get<Tools::DraggerWithPhysics>();
    human.LeftHandCenter = left.pivot;
    human.RightHandCenter = right.pivot;
    human.LeftHandTriggerEmitter = left.hand;
    human.RightHandTriggerEmitter = right.hand;
    return human;
}

}  // namespace

// Three children standing apart, to be joined hand in hand; the yellow mittens show which hands
// must hold another.
void BuildLevel208Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(LAUGH_SFX,
                        {Engine::SoundSynthesizer::Arpeggio({880.0f, 1046.0f, 932.0f, 1175.0f}, 0.07f)});
    SceneBuilder::ScreenWalls(FIELD_TOP, FIELD_BOTTOM);
    SceneBuilder::Object(Tools::DraggerWithPhysics::PAGE_DRAG_BOUNDS_NAME)
        .At(0.0f, (DRAG_TOP + DRAG_BOTTOM) * 0.5f)
        .Scale(2.0f * DRAG_HALF_WIDTH, DRAG_TOP - DRAG_BOTTOM)
        .BoxCollider({1.0f, 1.0f}, true);

    Level208& level = SceneBuilder::Object("Level208").With<Level208>().Get<Level208>();
    for (const ChildSpot& spot : CHILDREN) {
        level.Humans.push_back(Child(spot));
    }
    level.winLaughSFX = LAUGH_SFX;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
