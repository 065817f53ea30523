/*
 * Builds the scene of level 265: a track, the bar at its left end, a trigger zone over the stretch
 * still to be covered, two draggable balls in that stretch, and the orientation detector. Track,
 * zone, flash and goal ring are placed from the bar constants, so they move together when these
 * change. The builder also fills in the references and sound names on Level265, which runs the
 * play from them.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level265/Level265.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/readers/DeviceOrientationDetector.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The bar grows to the right from its left end; one x-scale unit is BAR_UNIT world units long.
constexpr float BAR_Y = -0.6f;
constexpr float BAR_LEFT = -2.5f;
constexpr float BAR_UNIT = 0.5f;
constexpr float BAR_THICKNESS = 0.5f;
constexpr float START_SCALE_X = 2.0f;
constexpr float TARGET_SCALE_X = 10.0f;
// With these numbers the bar's right end starts at -2.5 + 2 * 0.5 = -1.5 and finishes at -2.5 + 10
// * 0.5 = 2.5.
constexpr float BAR_START_END = BAR_LEFT + START_SCALE_X * BAR_UNIT;
constexpr float BAR_FULL_END = BAR_LEFT + TARGET_SCALE_X * BAR_UNIT;
constexpr float BALL_RADIUS = 0.35f;

struct BallLayout {
    const char* name;
    float x;
    Engine::Color color;
};
// Both lie between -1.5 and 2.5, the stretch the bar has to cross, so the level starts with two
// balls blocking.
const std::array<BallLayout, 2> BALLS = {{
    {"Ball1", 0.0f, Palette::BLUE},
    {"Ball2", 1.5f, Palette::ORANGE},
}};

Level265::BallData BuildBall(const BallLayout& layout) {
    // The tag has to equal Level265::ballTag, or the level ignores the ball. The collider's radius
    // is in local units: 0.5 under a scale of 0.7 gives 0.35, the same as BALL_RADIUS.
    SceneBuilder ball = SceneBuilder::Object(layout.name)
                            .At(layout.x, BAR_Y)
                            .Scale(2.0f * BALL_RADIUS, 2.0f * BALL_RADIUS)
                            .Tag("MovableBall")
                            .Shape(Engine::SpriteShape::Circle, layout.color)
                            .Order(5)
                            .CircleCollider(0.5f, true)
                            .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                                dragger.moveFrontOnDrag = false;
                                dragger.SetUpComponents();
                            })
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = {Kit::ScaleYoyo(0.15f, 0.1f)};
                            });
    return {&ball.Get<Engine::CircleCollider2D>(), &ball.Object().GetTransform(),
            &ball.Get<AnimationTrigger>()};
}

}  // namespace

// The question, the bar on its track with the zone in front of it, two balls lying in its way, and
// the orientation reader.
void BuildLevel265Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("265_Sub_Bass_Loop",
                        {Engine::SoundSynthesizer::Tone(55.0f, 0.5f, Engine::Waveform::Sine)}, true);
    SceneBuilder::Sound("265_Dong_Reverb", {Engine::SoundSynthesizer::Chord({196.0f, 392.0f, 587.3f}, 0.9f)});

    Level265& level = SceneBuilder::Object("Level265").With<Level265>().Get<Level265>();
    // Keeps the level's target in step with the drawn track. The growth speed stays at its default
    // of 4, so the 8 units to grow take 2 s.
    level.targetScaleX = TARGET_SCALE_X;
    // These names have to match the two sounds made above.
    level.sub_Bass_Loop_SFX = "265_Sub_Bass_Loop";
    level.dong_Reverb_SFX = "265_Dong_Reverb";
    level.orientationDetector =
        &SceneBuilder::Object("OrientationDetector")
             .With<::DeviceOrientationDetector>([](::DeviceOrientationDetector& detector) {
                 // Sideways is read at the side threshold itself, coming from any orientation.
                 detector.hysteresis = 0.0f;
             })
             .Get<::DeviceOrientationDetector>();

    const float fullLength = TARGET_SCALE_X * BAR_UNIT;
    SceneBuilder::Object("BarTrack")
        .At(BAR_LEFT + fullLength / 2.0f, BAR_Y)
        .Scale(fullLength, BAR_THICKNESS)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::INK_SOFT, 0.2f),
               Engine::ShapeOptions{.cornerRadius = 0.2f})
        .Order(0);
    // Covers the same stretch as the zone and starts fully transparent; as a bar effect it is set
    // off when a ball enters the zone.
    SceneBuilder flash = SceneBuilder::Object("BlockFlash")
                             .At((BAR_START_END + BAR_FULL_END) / 2.0f, BAR_Y)
                             .Scale(BAR_FULL_END - BAR_START_END, BAR_THICKNESS)
                             .Shape(Engine::SpriteShape::Rect, Palette::Faded(Palette::RED, 0.0f))
                             .Order(1)
                             .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                 trigger.animationParams = {Kit::FadeYoyo(0.45f, 0.15f)};
                             });
    level.barEffects.push_back(&flash.Get<AnimationTrigger>());

    // The bar object stands on the left end and carries only the scale. Its y scale of 1 leaves
    // the picture's thickness as given.
    SceneBuilder bar = SceneBuilder::Object("Bar").At(BAR_LEFT, BAR_Y).Scale(START_SCALE_X, 1.0f);
    level.barTransform = &bar.Object().GetTransform();
    // Offset by half its width, the picture begins at the parent's origin, so scaling the parent
    // moves only the right end. At x scale 2 it spans -2.5 to -1.5, at 10 it spans -2.5 to 2.5.
    SceneBuilder picture = bar.Child("BarPicture")
                               .At(BAR_UNIT / 2.0f, 0.0f)
                               .Scale(BAR_UNIT, BAR_THICKNESS)
                               .Shape(Engine::SpriteShape::Rect, Palette::INK)
                               .Order(2)
                               .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                   tween.startColor = Palette::INK;
                                   tween.targetColor = Palette::GREEN;
                               });
    level.AddColorItemOnSuccess(&picture.Get<Tools::AutoColorTween>());

    SceneBuilder zone = SceneBuilder::Object("BarBlockZone")
                            .At((BAR_START_END + BAR_FULL_END) / 2.0f, BAR_Y)
                            .BoxCollider({BAR_FULL_END - BAR_START_END, BAR_THICKNESS}, true)
                            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
    // Level265::OnEnable reads this reference when it hooks up the zone, so it has to be set
    // before the level is enabled.
    level.barBlockTrigger = &zone.Get<Tools::TriggerEmitter>();

    // An invisible ring at the bar's full end; as a success effect it swells and fades when the
    // level is completed.
    SceneBuilder goal = SceneBuilder::Object("Goal")
                            .At(BAR_FULL_END, BAR_Y)
                            .Scale(0.8f, 0.8f)
                            .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::GREEN, 0.0f))
                            .Order(3)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = Kit::SwellAndFade(1.6f, 0.5f);
                            });
    level.successEffects.push_back(&goal.Get<AnimationTrigger>());

    for (const BallLayout& layout : BALLS) {
        level.balls.push_back(BuildBall(layout));
    }
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
