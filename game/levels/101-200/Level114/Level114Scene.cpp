/*
 * Builds the scene that Level114 plays in: sounds, box, small balls with their orbit centres, and
 * the player's ball on a draggable centre. Each circling ball is a child of an unscaled centre
 * object, so its offset is its orbit radius in world units and turning the centre is enough to
 * move it. The level component is created midway, receives its small balls straight away and gets
 * its remaining references at the end. Its Start reads all of these, so it must not run before the
 * build is complete.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/101-200/Level114/Level114.h"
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

constexpr float PLAYER_START_Y = -4.0f;
// The player's ball circles its centre at this distance; it starts small enough to double three
// times on screen.
constexpr float PLAYER_ORBIT = 0.8f;
// Three doublings take it through 0.5 and 1.0 to 2.0.
constexpr float PLAYER_DIAMETER = 0.25f;
constexpr float SMALL_ORBIT = 0.55f;
constexpr float SMALL_DIAMETER = 0.32f;
// High enough that the ball, twice doubled, cannot reach it from the top small ball's centre.
constexpr float BOX_Y = 1.5f;

struct SmallBall {
    float x;
    float y;
    // Degrees a second. The sign sets the direction: 100 gives a turn in 3.6 seconds, while -120
    // goes the other way round in 3 seconds.
    float speed;
    Engine::Color color;
};

const SmallBall SMALL_BALLS[] = {
    {-1.3f, -2.0f, 100.0f, Palette::BLUE},
    {1.3f, -2.0f, -120.0f, Palette::ORANGE},
    {0.0f, -0.5f, 90.0f, Palette::PURPLE},
};

Level114::BallData BuildSmallBall(int number, const SmallBall& setup) {
    const std::string name = "SmallBall" + std::to_string(number);
    SceneBuilder centre = SceneBuilder::Object(name + "Center").At(setup.x, setup.y);
    // The ring marks the ball's path. A scale is a full width, so the orbit distance is doubled:
    // 0.55 * 2 = 1.1.
    centre.Child(name + "Orbit")
        .Scale(SMALL_ORBIT * 2.0f, SMALL_ORBIT * 2.0f)
        .Shape(Engine::SpriteShape::Ring, Palette::INK_SOFT, {.innerRatio = 0.97f})
        .Order(1);
    SceneBuilder ball = centre.Child(name)
                            .At(SMALL_ORBIT, 0.0f)
                            .Scale(SMALL_DIAMETER, SMALL_DIAMETER)
                            .Shape(Engine::SpriteShape::Circle, setup.color)
                            .Order(4)
                            .CircleCollider(0.5f, true)
                            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
    // The Initial fields keep their defaults here, as the level fills them from the scene in
    // Start.
    Level114::BallData data;
    data.OrbitCenter = &centre.Object().GetTransform();
    data.TriggerEmitter = &ball.Get<Tools::TriggerEmitter>();
    data.RotationSpeed = setup.speed;
    return data;
}

}  // namespace

// The box at the top, three small balls circling below it, the player's centre at the bottom.
void BuildLevel114Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("88_Break_Crack",
                        {Engine::SoundSynthesizer::Tone(140.0f, 0.3f, Engine::Waveform::Square)});
    SceneBuilder::Sound("87_Boost_On",
                        {Engine::SoundSynthesizer::Tone(520.0f, 0.2f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound("45_Poof_Explosion_Pop",
                        {Engine::SoundSynthesizer::Chord({196.0f, 261.6f, 329.6f}, 0.5f)});

    // The box's lower edge is at 1.5 - 0.5 = 1.0. With the player's centre on the top small ball's
    // centre at -0.5, a twice doubled ball reaches -0.5 + 0.8 + 0.5 = 0.8 and stays below it.
    SceneBuilder box = SceneBuilder::Object("Box")
                           .At(0.0f, BOX_Y)
                           .Scale(1.0f, 1.0f)
                           .Shape(Engine::SpriteShape::RoundedRect, Palette::ORANGE, {.cornerRadius = 0.12f})
                           .Order(3)
                           .Tag("CustomTag2")
                           .BoxCollider({1.0f, 1.0f}, true);
    box.Child("BoxRibbon").Scale(0.16f, 1.0f).Shape(Engine::SpriteShape::Rect, Palette::RED).Order(4);
    box.Child("BoxBand").Scale(1.0f, 0.16f).Shape(Engine::SpriteShape::Rect, Palette::RED).Order(4);
    // The burst stays when the box goes: it lies beside it, not under it.
    SceneBuilder boxBurstHolder = SceneBuilder::Object("BoxBurst").At(0.0f, BOX_Y);
    Engine::ParticleSystem& boxBurst = Kit::BuildBurst(
        "BoxBurstParticles", &boxBurstHolder.Object().GetTransform(), Palette::ORANGE, 0.3f, 24);

    Level114& level = SceneBuilder::Object("Level114").With<Level114>().Get<Level114>();
    int number = 1;
    for (const SmallBall& setup : SMALL_BALLS) {
        // The order here fixes each ball's index, which the level's touch listeners use to find
        // its entry.
        level._ballDatas.push_back(BuildSmallBall(number++, setup));
    }

    // The dragger sits on the centre and not on the ball, so the player moves the orbit while the
    // ball keeps circling. The grab area is 0.9 across, wider than the 0.5 handle drawn on it.
    SceneBuilder centre =
        SceneBuilder::Object("PlayerOrbitCenter")
            .At(0.0f, PLAYER_START_Y)
            .CircleCollider(0.45f, true)
            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); });
    centre.Child("PlayerOrbitHandle")
        .Scale(0.5f, 0.5f)
        .Shape(Engine::SpriteShape::Ring, Palette::INK, {.innerRatio = 0.6f})
        .Order(5);
    SceneBuilder player =
        centre.Child("PlayerBall")
            .At(PLAYER_ORBIT, 0.0f)
            .Scale(PLAYER_DIAMETER, PLAYER_DIAMETER)
            .Shape(Engine::SpriteShape::Circle, Palette::RED)
            .Order(6)
            .Tag("Player")
            .CircleCollider(0.5f, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
    // The pulse has a ring of its own, because the ball's own scale belongs to the growth tween.
    // As a child, the ring grows with the ball.
    SceneBuilder outline = player.Child("PlayerOutline")
                               .Scale(1.3f, 1.3f)
                               .Shape(Engine::SpriteShape::Ring, Palette::RED, {.innerRatio = 0.85f})
                               .Order(5)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = {Kit::ScaleYoyo(0.4f, 0.12f)};
                               });
    // Parented to the ball, so it bursts wherever the ball is when it breaks.
    Engine::ParticleSystem& playerBurst =
        Kit::BuildBurst("PlayerBurst", &player.Object().GetTransform(), Palette::RED, 0.3f, 24);

    level._dragger = &centre.Get<Tools::Dragger>();
    level._boxDeadParticle = &boxBurst;
    level._playerOrbitCenter = &centre.Object();
    level._playerBallTransform = &player.Object();
    level._playerBallRenderer = &player.Get<Engine::SpriteRenderer>();
    level._playerBallEmitter = &player.Get<Tools::TriggerEmitter>();
    level._playerDeadParticle = &playerBurst;
    level._playerOutlineAnimation = &outline.Get<AnimationTrigger>();
    // These names must match the sounds registered at the top of this function, so a change to one
    // needs the same change to the other.
    level.breakSFX = "88_Break_Crack";
    level.mergeSFX = "87_Boost_On";
    level.boxExplosionSFX = "45_Poof_Explosion_Pop";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
