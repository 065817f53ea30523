/*
 * Builds the pieces of level 251 and wires them into its Level251 component. The component is made
 * first, because the target, the circle and the boxes are entered into its fields and lists as
 * they are built. The roots carry the colliders, tags and draggers, while the visible shapes are
 * children in unit size that take their scale from the root. The order in which children are added
 * is part of the contract: the level finds the animations and the whole and broken pictures by
 * child index.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level251/Level251.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The target and the circle are both 2 units across; the circle hides under the big box.
constexpr float TARGET_X = 0.0f;
constexpr float TARGET_Y = 0.8f;
constexpr float CIRCLE_SIZE = 2.0f;
constexpr float CIRCLE_X = 0.0f;
// BigBox takes its place from these two values too, so moving the circle moves its cover along. At
// 2.4 against 2 units the box overlaps the circle by 0.2 on each side.
constexpr float CIRCLE_Y = -2.5f;
// Boxes sit nearer the camera than the circle, so a press over both takes the box.
constexpr float BOX_Z = -1.0f;

// `name` is also the prefix of the child names, such as LeftBoxWhole and LeftBoxBroken, by which
// the tests look the pictures up.
struct BoxLook {
    const char* name;
    float x;
    float y;
    float size;
    float degrees;
    Engine::Color color;
};

// The boxes must start clear of the target, since contact breaks them. BigBox reaches up to -2.5 +
// 1.2 = -1.3, while the target's lowest point is 0.8 - 1 = -0.2.
const BoxLook BOXES[] = {{"BigBox", CIRCLE_X, CIRCLE_Y, 2.4f, 0.0f, Palette::ORANGE},
                         {"LeftBox", -1.9f, -0.9f, 0.8f, 12.0f, Palette::BLUE},
                         {"RightBox", 1.9f, -1.0f, 0.8f, -8.0f, Palette::PURPLE}};

// The outline ring that swells and fades when the item's animation plays.
void AddAnimation(SceneBuilder& root, const std::string& name, const Engine::Color& color) {
    // Call this before adding any other child, because the level plays the animation of child 0.
    // The ring starts at alpha 0 and so stays invisible until then.
    root.Child(name)
        .Scale(1.0f, 1.0f)
        .Shape(Engine::SpriteShape::Ring, Palette::Faded(color, 0.0f))
        .Order(8)
        .With<AnimationTrigger>(
            [](AnimationTrigger& trigger) { trigger.animationParams = Kit::SwellAndFade(1.4f, 0.4f); });
}

Level251::DragItem BuildBox(Level251& level, const BoxLook& look) {
    SceneBuilder box = SceneBuilder::Object(look.name)
                           .At(look.x, look.y, BOX_Z)
                           .Rotation(look.degrees)
                           .Scale(look.size, look.size)
                           .Tag(Level251::BoxTag)
                           .BoxCollider({1.0f, 1.0f}, true)
                           .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); });
    // The whole picture has to be added before the broken one: a hit hides child 0 and shows child
    // 1.
    SceneBuilder whole = box.Child(std::string(look.name) + "Whole")
                             .Scale(1.0f, 1.0f)
                             .Shape(Engine::SpriteShape::RoundedRect, look.color)
                             .Order(10);
    // The halves are left out of the fade. They are visible only between a hit and its reset, and
    // no win can happen in that time.
    level._spritesToFade.emplace_back(&whole.Get<Engine::SpriteRenderer>());
    // Two halves pulled apart and tipped: the box after it hit the target.
    SceneBuilder broken = box.Child(std::string(look.name) + "Broken").Active(false);
    // The offsets are in the box's own units. The left half goes to x = -0.3 turned by +10
    // degrees, the right half to x = 0.3 turned by -10, and in a box of size 2.4 that offset
    // becomes 0.72 units.
    for (const float side : {-1.0f, 1.0f}) {
        broken.Child(std::string(look.name) + (side < 0.0f ? "LeftHalf" : "RightHalf"))
            .At(0.3f * side, -0.05f)
            .Rotation(-10.0f * side)
            .Scale(0.45f, 0.9f)
            .Shape(Engine::SpriteShape::Rect, Palette::Faded(look.color, 0.8f))
            .Order(10);
    }
    return Level251::DragItem{&box.Object().GetTransform(), &box.Get<Tools::Dragger>(),
                              box.Object().GetComponent<Engine::Collider2D>()};
}

}  // namespace

// The target ring in the middle, the circle hidden under a big box below it, two small boxes beside.
void BuildLevel251Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The name must equal the level's `transition` string, which is played when the circle enters
    // the target.
    SceneBuilder::Sound("51_Sub_Bass_Drop_Transition",
                        {Engine::SoundSynthesizer::Sweep(90.0f, 35.0f, 0.8f, Engine::Waveform::Sine)});

    Level251& level = SceneBuilder::Object("Level251").With<Level251>().Get<Level251>();

    SceneBuilder target =
        SceneBuilder::Object("Target")
            .At(TARGET_X, TARGET_Y, 0.5f)
            .Scale(CIRCLE_SIZE, CIRCLE_SIZE)
            .CircleCollider(0.5f, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
    // Added ahead of the picture to become child 0. In the other order a box hit would find no
    // animation to play.
    AddAnimation(target, "TargetOutline", Palette::RED);
    SceneBuilder targetPicture =
        target.Child("TargetPicture")
            .Scale(1.0f, 1.0f)
            .Shape(Engine::SpriteShape::Ring, Palette::INK_SOFT, Engine::ShapeOptions{.innerRatio = 0.9f})
            .Order(2);
    level._targetRoot = &target.Object().GetTransform();
    level._targetTrigger = &target.Get<Tools::TriggerEmitter>();
    level._targetCollider = target.Object().GetComponent<Engine::Collider2D>();
    // The outline is kept off this list on purpose of timing: a reset stops the tweens of listed
    // sprites, and it comes only 0.2 s after the hit that starts the outline's animation.
    level._spritesToFade.emplace_back(&targetPicture.Get<Engine::SpriteRenderer>());

    // The tag is needed twice: for the sound on entering the target and for the win, which is
    // refused to a root without it.
    SceneBuilder circle =
        SceneBuilder::Object("Circle")
            .At(CIRCLE_X, CIRCLE_Y)
            .Scale(CIRCLE_SIZE, CIRCLE_SIZE)
            .Tag(Level251::CircleTag)
            .CircleCollider(0.5f, true)
            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); });
    AddAnimation(circle, "CircleOutline", Palette::GREEN);
    SceneBuilder circlePicture = circle.Child("CirclePicture")
                                     .Scale(1.0f, 1.0f)
                                     .Shape(Engine::SpriteShape::Circle, Palette::GREEN)
                                     .Order(5);
    level._dragCircle = Level251::DragItem{&circle.Object().GetTransform(), &circle.Get<Tools::Dragger>(),
                                           circle.Object().GetComponent<Engine::Collider2D>()};
    level._spritesToFade.emplace_back(&circlePicture.Get<Engine::SpriteRenderer>());

    // The level records one starting state per entry in its Awake, so `_boxes` must be complete
    // before that runs.
    for (const BoxLook& look : BOXES) {
        level._boxes.push_back(BuildBox(level, look));
    }
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
