/*
 * Sets out the ball, its ground and the four boxes, and stores references to their parts in the
 * Level270 component. BuildBox makes a box and returns the record the level keeps; BuildFlash adds
 * the hidden ring that both the ball and the boxes use. Hits depend on both sides: the ball
 * carries the emitter the level listens to, while each box carries a collider, a body and the tag
 * that the level checks. Heights are worked out from GROUND_TOP, so ball and boxes stand on the
 * same line.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/201-300/Level270/Level270.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/readers/MicLevelReader.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// World units.
constexpr float GROUND_TOP = -1.2f;
// Half of it lifts the centre off the ground: -1.2 + 0.3 = -0.9 for the ball, and likewise -1.2 +
// 0.25 = -0.95 for a box.
constexpr float BALL_SIZE = 0.6f;
constexpr float BOX_SIZE = 0.5f;
// Decides how much time there is to jump. Box and ball touch when their centres are 0.25 + 0.3 =
// 0.55 apart along x, so the near box arrives after 1.2 - 0.55 = 0.65 units, 0.65 seconds at its
// speed of 1.
constexpr float CLOSE_X = 1.2f;
constexpr float FAR_X = 2.4f;
constexpr float FLASH_SIZE = 1.8f;
constexpr float FLASH_SECONDS = 0.3f;

// The ring starts with zero alpha, so it stays unseen until the level triggers its animation.
AnimationTrigger& BuildFlash(SceneBuilder& owner, const std::string& name, const Engine::Color& color) {
    return owner.Child(name)
        .Shape(Engine::SpriteShape::Ring, Palette::Faded(color, 0.0f), {.innerRatio = 0.8f})
        .Order(4)
        .With<AnimationTrigger>([](AnimationTrigger& trigger) {
            trigger.animationParams = Kit::SwellAndFade(FLASH_SIZE, FLASH_SECONDS);
        })
        .Get<AnimationTrigger>();
}

Level270::BoxObject BuildBox(const std::string& name, float x, const Engine::Color& color) {
    SceneBuilder box = SceneBuilder::Object(name)
                           .At(x, GROUND_TOP + BOX_SIZE / 2.0f)
                           .Scale(BOX_SIZE, BOX_SIZE)
                           .Tag(Level270::BOX_TAG)
                           .Shape(Engine::SpriteShape::RoundedRect, color, {.cornerRadius = 0.12f})
                           .Order(2)
                           .BoxCollider({1.0f, 1.0f})
                           .Body(Engine::RigidbodyType2D::Kinematic, 0.0f)
                           .With<Tools::TraceMaker>([](Tools::TraceMaker& trace) {
                               trace.traceSprite = Engine::Sprite::Shape(Engine::SpriteShape::RoundedRect);
                               trace.traceInitialFade = 0.25f;
                               trace.traceSpawningDistance = 0.2f;
                               trace.stopTracesWhenNotMoving = true;
                           });
    Level270::BoxObject object;
    // The level moves the box through this renderer's transform and compares that with the
    // collider that hit the ball, so both must sit on one object.
    object.Renderer = &box.Get<Engine::SpriteRenderer>();
    object.TraceMaker = &box.Get<Tools::TraceMaker>();
    object.OutlineAnimation = &BuildFlash(box, name + "Flash", Palette::RED);
    object.ExplodeParticleSystem =
        &Kit::BuildBurst(name + "Burst", &box.Object().GetTransform(), color, 0.4f);
    return object;
}

}  // namespace

// A ball on the ground in the middle, a near and a far box on each side of it.
void BuildLevel270Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    Level270& level = SceneBuilder::Object("Level270").With<Level270>().Get<Level270>();
    level.SetLevelTextColor(Palette::INK);
    level._micLevelReader =
        &SceneBuilder::Object("MicLevelReader").With<MicLevelReader>().Get<MicLevelReader>();

    SceneBuilder::Object("Ground")
        .At(0.0f, GROUND_TOP - 0.1f)
        .Scale(6.0f, 0.2f)
        .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
        .Order(1);

    SceneBuilder ball =
        SceneBuilder::Object("Ball")
            .At(0.0f, GROUND_TOP + BALL_SIZE / 2.0f)
            .Scale(BALL_SIZE, BALL_SIZE)
            .Shape(Engine::SpriteShape::Circle, Palette::BLUE)
            .Order(3)
            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                tween.startColor = Palette::BLUE;
                tween.targetColor = Palette::GREEN;
            })
            .CircleCollider(0.5f, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& trigger) { trigger.SetUpCollider(); });
    level.AddColorItemOnSuccess(&ball.Get<Tools::AutoColorTween>());
    level._ballRenderer = &ball.Get<Engine::SpriteRenderer>();
    level._ballTriggerEmitter = &ball.Get<Tools::TriggerEmitter>();
    level._ballExplodeParticle =
        &Kit::BuildBurst("BallBurst", &ball.Object().GetTransform(), Palette::BLUE, 0.5f);
    level._outlineAnimation = &BuildFlash(ball, "BallFlash", Palette::GREEN);

    // Fields must match their sides: Level270 slides the right near box to the left near one, then
    // the left far box to the right far one. Partners share a colour.
    level._leftFarBox = BuildBox("LeftFarBox", -FAR_X, Palette::PURPLE);
    level._leftCloseBox = BuildBox("LeftCloseBox", -CLOSE_X, Palette::ORANGE);
    level._rightCloseBox = BuildBox("RightCloseBox", CLOSE_X, Palette::ORANGE);
    level._rightFarBox = BuildBox("RightFarBox", FAR_X, Palette::PURPLE);
}

}  // namespace Plumwick::Levels
