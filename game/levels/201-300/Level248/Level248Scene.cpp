/*
 * Lays out the seesaw level and wires its parts to the Level248 component. The bar is the parent
 * of both zones, the end lips, the edge sensor and its picture, so they all turn with it, while
 * the ground, stand, outline and balls are separate objects. The helpers each build one piece and
 * return the component that the level stores. The level's Start reads those references, so they
 * have to be filled in by the time it runs.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level248/Level248.h"
#include "game/levels/201-300/Level248/Level248_SquishableBall.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// BALL_COLORS is sized by this, the row of balls is centred by it, and the level tips only when
// this many balls share a zone.
constexpr int BALL_COUNT = 4;
// The balls' own colliders are 5 (or 2.5) units in their object's space: this scale makes 5 a
// ball of 0.7 world units across.
constexpr float BALL_SCALE = 0.07f;
// Equal to the level's default bigRadius, which Start puts on each ball's own collider. The
// detector uses it too and keeps it.
constexpr float BALL_RADIUS = 5.0f;
// Twice the radius, so the picture and the collider cover the same circle: 10 x 0.07 = 0.7 across.
constexpr float BALL_PICTURE = 10.0f;
constexpr float BALL_Y = 1.0f;
constexpr float BALL_SPACING = 1.1f;

// The bar turns about its middle; its right edge reaches the ground at about 34 degrees.
constexpr float BAR_Y = -2.2f;
constexpr float BAR_LENGTH = 5.0f;
constexpr float BAR_THICKNESS = 0.22f;
constexpr float ZONE_SIZE = 1.5f;
// Puts each zone's outer side level with the bar's end: 2.5 - 0.75 = 1.75, so the right zone runs
// from 1.0 to 2.5.
constexpr float ZONE_X = 0.5f * BAR_LENGTH - 0.5f * ZONE_SIZE;
// The sensor sticks out 0.15 past the bar's end and 0.25 below its middle line, so it meets the
// ground at about 26 degrees, sooner than the bar's end itself.
constexpr float EDGE_WIDTH = 0.3f;
constexpr float EDGE_HEIGHT = 0.5f;
constexpr float LIP_HEIGHT = 0.4f;
constexpr float LIP_WIDTH = 0.1f;

constexpr float GROUND_TOP = -3.6f;
constexpr float GROUND_HEIGHT = 1.6f;
constexpr float GROUND_WIDTH = 6.0f;

constexpr float SMALL_BALL_SIZE = 0.6f;
// Both balls lie under the right half of the bar, covering 0.85 to 1.45 and 1.55 to 2.15. The
// build loop below repeats the length of this array as 2.
constexpr float SMALL_BALL_XS[] = {1.15f, 1.85f};

const Engine::Color BALL_COLORS[BALL_COUNT] = {Palette::RED, Palette::BLUE, Palette::GREEN, Palette::PURPLE};

// Used on colliders that are not meant to be dragged, such as zones, bar and detectors, so that
// they do not stand in the way of a touch on a ball.
void IgnoreRaycasts(SceneBuilder& builder) {
    builder.Object().SetLayer(Engine::LayerNameToLayer(Tools::DraggerBase::IGNORE_RAYCAST_LAYER));
}

Tools::Dragger& BuildBall(int index) {
    const std::string name = "Ball" + std::to_string(index + 1);
    // Centres the row on x = 0: the four balls stand at -1.65, -0.55, 0.55 and 1.65.
    const float x = BALL_SPACING * (static_cast<float>(index) - 0.5f * (BALL_COUNT - 1));
    // Kinematic with a trigger collider, so a ball stays where it is dropped and passes through
    // the bar until the level releases it.
    SceneBuilder ball = SceneBuilder::Object(name)
                            .At(x, BALL_Y, -0.5f)
                            .Scale(BALL_SCALE, BALL_SCALE)
                            .CircleCollider(BALL_RADIUS, true)
                            .Body(Engine::RigidbodyType2D::Kinematic)
                            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); });
    ball.Child(name + "Picture")
        .Scale(BALL_PICTURE, BALL_PICTURE)
        .Shape(Engine::SpriteShape::Circle, BALL_COLORS[index])
        .Order(10);
    // The zones react to this tagged child, not to the ball itself. Being a separate collider, it
    // stays the same size when the ball's own radius changes, and on release it becomes the solid
    // one.
    SceneBuilder detector =
        ball.Child(name + "Detector").Tag(Level248::CircleTag).CircleCollider(BALL_RADIUS, true);
    IgnoreRaycasts(detector);
    return ball.Get<Tools::Dragger>();
}

Tools::TriggerEmitter& BuildZone(SceneBuilder& bar, const std::string& name, float x) {
    SceneBuilder zone = bar.Child(name)
                            .At(x, 0.5f * (ZONE_SIZE + BAR_THICKNESS))
                            .BoxCollider({ZONE_SIZE, ZONE_SIZE}, true)
                            .With<Tools::TriggerEmitter>();
    IgnoreRaycasts(zone);
    zone.Child(name + "Frame")
        .Scale(ZONE_SIZE, ZONE_SIZE)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::INK_SOFT, 0.12f))
        .Order(2);
    return zone.Get<Tools::TriggerEmitter>();
}

Engine::Collider2D& BuildLip(SceneBuilder& bar, const std::string& name, float x) {
    return *bar.Child(name)
                .At(x, 0.5f * (BAR_THICKNESS + LIP_HEIGHT))
                .BoxCollider({LIP_WIDTH, LIP_HEIGHT})
                .Object()
                .GetComponent<Engine::Collider2D>();
}

Level248_SquishableBall& BuildSmallBall(int index, float x) {
    const std::string name = "SmallBall" + std::to_string(index + 1);
    // Rests the ball on the ground: -3.6 + 0.3 = -3.3.
    const float y = GROUND_TOP + 0.5f * SMALL_BALL_SIZE;
    // The burst is an object of its own, not a child of the ball, so it has to be moved to the
    // ball's place by hand. Its particles can also outlast the ball, which ends up inactive.
    Engine::ParticleSystem& burst = Kit::BuildBurst(name + "Burst", nullptr, Palette::ORANGE, 0.25f, 16);
    burst.GetTransform().SetPosition({x, y, -0.2f});
    return SceneBuilder::Object(name)
        .At(x, y)
        .Scale(SMALL_BALL_SIZE, SMALL_BALL_SIZE)
        .Shape(Engine::SpriteShape::Circle, Palette::ORANGE)
        .Order(4)
        .CircleCollider(0.5f)
        .Body(Engine::RigidbodyType2D::Static)
        .With<Level248_SquishableBall>([&burst](Level248_SquishableBall& small) {
            small.ballExploveParticle = &burst;
            small.ballSquishExplodeCreakSfx = "248_Ball_Squish_Explode_Creak";
        })
        .Get<Level248_SquishableBall>();
}

}  // namespace

// A seesaw bar on a stand over the ground with a zone at each end, two small balls under its right
// end and four balls above it to drag.
void BuildLevel248Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("147_Move_Whoosh_Short", {Engine::SoundSynthesizer::Noise(0.1f, 30.0f)});
    SceneBuilder::Sound("248_Ball_Squish_Explode_Creak",
                        {Engine::SoundSynthesizer::Sweep(220.0f, 60.0f, 0.5f, Engine::Waveform::Saw)});

    Level248& level = SceneBuilder::Object("Level248").With<Level248>().Get<Level248>();
    level.moveWhooshShortSfx = "147_Move_Whoosh_Short";

    SceneBuilder ground = SceneBuilder::Object("Ground")
                              .At(0.0f, GROUND_TOP - 0.5f * GROUND_HEIGHT)
                              .Tag(Level248::GroundTag)
                              .Scale(GROUND_WIDTH, GROUND_HEIGHT)
                              .Shape(Engine::SpriteShape::Rect, Palette::Faded(Palette::INK_SOFT, 0.35f))
                              .Order(0)
                              .BoxCollider({1.0f, 1.0f})
                              .Body(Engine::RigidbodyType2D::Static);
    IgnoreRaycasts(ground);
    // The room between the ground and the bar's underside: -2.2 + 3.6 - 0.11 = 1.29.
    const float standHeight = BAR_Y - GROUND_TOP - 0.5f * BAR_THICKNESS;
    SceneBuilder::Object("Stand")
        .At(0.0f, GROUND_TOP + 0.5f * standHeight)
        .Scale(0.9f, standHeight)
        .Shape(Engine::SpriteShape::Triangle, Palette::INK_SOFT)
        .Order(1);

    // The bar object itself is not scaled. The stretch sits on its picture child, as a scale here
    // would also distort the zones, lips and sensor.
    SceneBuilder bar = SceneBuilder::Object("Bar")
                           .At(0.0f, BAR_Y)
                           .BoxCollider({BAR_LENGTH, BAR_THICKNESS})
                           .Body(Engine::RigidbodyType2D::Kinematic, 0.0f);
    IgnoreRaycasts(bar);
    // The first sprite under the bar is its own picture, which fades back in after a left tip.
    SceneBuilder barPicture = bar.Child("BarPicture")
                                  .Scale(BAR_LENGTH, BAR_THICKNESS)
                                  .Shape(Engine::SpriteShape::RoundedRect, Palette::INK)
                                  .Order(5)
                                  .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                      tween.startColor = Palette::INK;
                                      tween.targetColor = Palette::GREEN;
                                  });
    level.AddColorItemOnSuccess(&barPicture.Get<Tools::AutoColorTween>());
    Engine::Rigidbody2D& barBody = bar.Get<Engine::Rigidbody2D>();
    // With its position frozen, the dynamic bar can only turn about its middle; otherwise it could
    // be pushed off the stand.
    barBody.SetConstraints(Engine::RigidbodyConstraints2D::FreezePosition);
    level.barRb = &barBody;
    level.leftCorner = &BuildZone(bar, "LeftCorner", -ZONE_X);
    level.rightCorner = &BuildZone(bar, "RightCorner", ZONE_X);
    // Half a lip's width inside the end, at 2.45, so the lip's outer face lines up with the bar's
    // end at 2.5.
    level.barInteriorColliders.emplace_back(&BuildLip(bar, "LeftLip", -0.5f * (BAR_LENGTH - LIP_WIDTH)));
    level.barInteriorColliders.emplace_back(&BuildLip(bar, "RightLip", 0.5f * (BAR_LENGTH - LIP_WIDTH)));
    SceneBuilder edge = bar.Child("BarEdge")
                            .At(0.5f * BAR_LENGTH, 0.0f)
                            .BoxCollider({EDGE_WIDTH, EDGE_HEIGHT}, true)
                            .With<Tools::TriggerEmitter>();
    IgnoreRaycasts(edge);
    level.barEdgeTrigger = &edge.Get<Tools::TriggerEmitter>();

    // Stays out of the bar's hierarchy, so the ring keeps its place while the bar turns. It is
    // clear until the level triggers the animation on release.
    level.outlinerAnimationTrigger =
        &SceneBuilder::Object("Outline")
             .At(0.0f, BAR_Y)
             .Scale(BAR_LENGTH, BAR_LENGTH)
             .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::GREEN, 0.0f))
             .Order(3)
             .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                 trigger.animationParams = Kit::SwellAndFade(1.2f * BAR_LENGTH, 0.5f);
             })
             .Get<AnimationTrigger>();

    for (int i = 0; i < 2; ++i) {
        level.rightBalls.emplace_back(&BuildSmallBall(i, SMALL_BALL_XS[i]));
    }
    // The level takes its ball count from the length of this list.
    for (int i = 0; i < BALL_COUNT; ++i) {
        level.draggers.emplace_back(&BuildBall(i));
    }
}

}  // namespace Plumwick::Levels
