/*
 * Builds the level's scene and hands the level object what it needs to judge gestures. A table
 * gives each box its height, action, threshold and colour, and one loop turns a row into a
 * draggable box with a child ring and then into a BoxItem. The level object is created before the
 * loop, because each finished item is pushed straight into its list. Sounds are registered under
 * names that the level later holds as plain strings, so both spellings must agree.
 */
#include "engine/scene/Transform.h"
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/levels/001-100/Level74/Level74.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using Action = Level74::ActionType;

constexpr float BOX_WIDTH = 1.4f;
constexpr float BOX_HEIGHT = 0.9f;

struct BoxLayout {
    const char* name;
    float y;
    // Decides which gesture solves the box. Level74::SlideSolved answers false for Enlarge and
    // ThrowOut whatever the offset, so the threshold matters for slides only in the two Move rows.
    Action action;
    // Signed; a left slide needs a negative one that the resting box does not already meet.
    float threshold;
    Engine::Color color;
};

const BoxLayout BOXES[] = {
    {"LeftBox", 1.7f, Action::MoveLeft, -0.5f, Palette::ORANGE},
    {"RightBox", 0.4f, Action::MoveRight, 0.5f, Palette::BLUE},
    {"GrowBox", -0.9f, Action::Enlarge, 0.5f, Palette::PURPLE},
    {"ThrowBox", -2.2f, Action::ThrowOut, 0.5f, Palette::RED},
};

}  // namespace

// The four boxes in one column down the middle of the screen.
void BuildLevel74Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("74_Slide",
                        {Engine::SoundSynthesizer::Tone(523.3f, 0.1f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound("74_Break", {Engine::SoundSynthesizer::Noise(0.3f, 10.0f)});
    SceneBuilder::Sound("74_Grow", {Engine::SoundSynthesizer::Sweep(300.0f, 700.0f, 0.2f)});

    Level74& level = SceneBuilder::Object("Level74").With<Level74>().Get<Level74>();
    level.correctSFX = "74_Slide";
    level.breakSFX = "74_Break";
    level.dragSFX = "74_Grow";
    for (const BoxLayout& layout : BOXES) {
        SceneBuilder box = SceneBuilder::Object(layout.name)
                               .At(0.0f, layout.y)
                               .Scale(BOX_WIDTH, BOX_HEIGHT)
                               .Shape(Engine::SpriteShape::RoundedRect, layout.color,
                                      Engine::ShapeOptions{.cornerRadius = 0.2f})
                               .Order(2)
                               .BoxCollider({1.0f, 1.0f}, true)
                               .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                                   // All four boxes get the same sideways dragger, the grow box
                                   // included, so a wrong gesture is possible on each of them.
                                   dragger.dragType = Tools::Dragger::DragType::Horizontal;
                                   dragger.isBoundDrag = false;
                                   dragger.SetUpComponents();
                               })
                               .With<Tools::AutoColorTween>([&layout](Tools::AutoColorTween& tween) {
                                   // The reference capture stays valid even after the loop, since
                                   // layout refers to an element of the namespace-level table.
                                   tween.startColor = layout.color;
                               });
        // The ring starts with alpha 0 and carries its own trigger, separate from the one added to
        // the box below.
        SceneBuilder ring = box.Child(std::string(layout.name) + "Ring")
                                .Shape(Engine::SpriteShape::RoundedRect, {1.0f, 1.0f, 1.0f, 0.0f})
                                .With<AnimationTrigger>([](AnimationTrigger& t) {
                                    t.animationParams = {Kit::ScaleYoyo(0.15f, 0.15f, 2)};
                                });
        Level74::BoxItem item;
        // InitialPos, InitialScale, offscreenExtra and enlargeScale are not set here and keep the
        // defaults of BoxItem.
        item.Root = &box.Object().GetTransform();
        item.Dragger = &box.Get<Tools::Dragger>();
        item.Collider = &box.Get<Engine::BoxCollider2D>();
        item.ColorTween = &box.Get<Tools::AutoColorTween>();
        item.RingAnimation = &box.With<AnimationTrigger>([](AnimationTrigger& t) {
                                     t.animationParams = {Kit::ScaleYoyo(0.12f, 0.15f, 2)};
                                 })
                                  .Get<AnimationTrigger>();
        item.BoxSolvedAnimation = &ring.Get<AnimationTrigger>();
        item.Action = layout.action;
        item.moveThreshold = layout.threshold;
        level.boxes.push_back(item);
    }
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
