/*
 * Builds level 42 in code: a blue point with a trigger, a purple box that can be dragged, and the
 * Level42 component that joins them. The box is a root with the collider, tag and dragger, plus an
 * outline and a face that carry the colours and the pulse. The closing assignments hand Level42
 * the parts it listens to and recolours, so each object is built before it is linked.
 */
#include "game/levels/BuiltLevels.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "game/levels/001-100/Level42/Level42.h"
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

constexpr float BOX_SIZE = 1.3f;
constexpr float POINT_SIZE = 0.7f;
const Engine::Color PURPLE_OUTLINE{0.820f, 0.710f, 0.870f, 1.0f};

}  // namespace

// A purple box at the bottom and a small blue point above: the box belongs on the point.
void BuildLevel42Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    // Drawn at order 1, under the outline (2) and face (3) of the box, which at 1.3 against 0.7 is
    // large enough to cover the point.
    SceneBuilder point =
        SceneBuilder::Object("BluePoint")
            .At(1.2f, 0.8f)
            .Scale(POINT_SIZE, POINT_SIZE)
            .Shape(Engine::SpriteShape::Circle, Palette::BLUE)
            .Order(1)
            .CircleCollider(0.3f, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });

    // The tag is what Level42 checks when something enters the point; without it the arrival would
    // be ignored. The root is not scaled, so the collider size is the real size of the box.
    SceneBuilder box = SceneBuilder::Object("PurpleBox")
                           .At(-1.2f, -2.6f)
                           .Tag(Level42::PURPLE_BOX_TAG)
                           .BoxCollider({BOX_SIZE, BOX_SIZE}, true)
                           .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                               // A box let go short of the point goes back to its place, ready for
                               // another try.
                               dragger.autoResetPositionOnRelease = true;
                               dragger.SetUpComponents();
                           });
    // At 1.6 against 1.3 it shows as a rim of 0.15 on each side of the face. Being a separate
    // child, it can pulse on arrival while the face keeps its size.
    SceneBuilder outline = box.Child("PurpleBoxOutline")
                               .Scale(BOX_SIZE + 0.3f, BOX_SIZE + 0.3f)
                               .Shape(Engine::SpriteShape::RoundedRect, PURPLE_OUTLINE,
                                      Engine::ShapeOptions{.cornerRadius = 0.22f})
                               .Order(2)
                               .With<AnimationTrigger>([](AnimationTrigger& t) {
                                   t.animationParams = {Kit::ScaleYoyo(0.25f, 0.25f)};
                               })
                               .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                   tween.startColor = PURPLE_OUTLINE;
                                   tween.targetColor = Palette::GREEN;
                               });
    SceneBuilder face = box.Child("PurpleBoxFace")
                            .Scale(BOX_SIZE, BOX_SIZE)
                            .Shape(Engine::SpriteShape::RoundedRect, Palette::PURPLE,
                                   Engine::ShapeOptions{.cornerRadius = 0.18f})
                            .Order(3)
                            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                tween.startColor = Palette::PURPLE;
                                tween.targetColor = Palette::GREEN;
                            });

    Level42& level = SceneBuilder::Object("Level42").With<Level42>().Get<Level42>();
    level.purpleBoxDragger = &box.Get<Tools::Dragger>();
    // Level42 listens through this emitter from its Start; were it left empty, no arrival would be
    // noticed and the level could not be won.
    level.bluePointTriggerEmitter = &point.Get<Tools::TriggerEmitter>();
    // The same tween is registered for the success colours below, which is why Level42 changes its
    // start colour to blue before the win.
    level.purpleboxColorTween = &face.Get<Tools::AutoColorTween>();
    level.blueColor = Palette::BLUE;
    level.greenColor = Palette::GREEN;
    // Despite their names, these two lists hold parts of the purple box: its outline, which pulses
    // and turns blue on arrival.
    level.blueBoxOuterAnimationTriggers = {&outline.Get<AnimationTrigger>()};
    level.blueBoxOuterColorTweens = {&outline.Get<Tools::AutoColorTween>()};
    level.AddColorItemOnSuccess(&face.Get<Tools::AutoColorTween>());
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
