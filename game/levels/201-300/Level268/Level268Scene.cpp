/*
 * Sets out level 268: nine numbered balls in a three by three grid, with a question and a
 * synthesised click. BuildBall creates each ball with its number, ring and burst, and gathers the
 * components the level will drive into one BallData. The builder appends these in number order, so
 * ball n sits at index n - 1, and then gives the level the same two colours the balls were drawn
 * with. From the starting state, touching 1, 7, 4, 6 and 8 solves it.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level268/Level268.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float GRID_Y = -0.2f;
// With balls 1.15 wide this leaves a gap of 0.45 between neighbours.
constexpr float STEP = 1.6f;
constexpr float BALL_SIZE = 1.15f;
constexpr float NUMBER_FONT_SIZE = 6.0f;
const Engine::Color OFF{0.78f, 0.79f, 0.82f, 1.0f};
const Engine::Color ON = Palette::YELLOW;

// Balls 1 to 9; the even ones are the targets. Three start on: one target and two that are not.
constexpr std::array<bool, 9> STARTS_ON = {true, true, false, false, false, false, true, false, false};

Level268::BallData BuildBall(int number) {
    const auto index = static_cast<size_t>(number - 1);
    const bool on = STARTS_ON[index];
    const std::string name = "Ball" + std::to_string(number);
    // Ball 6 has index 5, so column 2 and row 1, at x = 1.6 and y = -0.2. The casts to int come
    // before the subtractions because an unsigned 0 - 1 would wrap round to a huge number.
    const float x = STEP * static_cast<float>(static_cast<int>(index % 3) - 1);
    const float y = GRID_Y + STEP * static_cast<float>(1 - static_cast<int>(index / 3));
    // The ball carries two AnimationTriggers, and a lookup by type alone could not say which is
    // which, so each is caught here while it is being set up.
    AnimationTrigger* tap = nullptr;
    AnimationTrigger* vanish = nullptr;
    SceneBuilder ball =
        SceneBuilder::Object(name)
            .At(x, y)
            .Scale(BALL_SIZE, BALL_SIZE)
            .Shape(Engine::SpriteShape::Circle, on ? ON : OFF)
            .Order(2)
            .CircleCollider(0.5f, true)
            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
            .With<Tools::AutoColorTween>([on](Tools::AutoColorTween& tween) {
                // Both ends start at the colour already shown; the level supplies the real target
                // when the ball is switched.
                tween.startColor = on ? ON : OFF;
                tween.targetColor = on ? ON : OFF;
            })
            .With<AnimationTrigger>([&tap](AnimationTrigger& trigger) {
                trigger.animationParams = {Kit::ScaleYoyo(0.12f, 0.08f)};
                tap = &trigger;
            })
            // The shrink that takes a burst ball away; it outlasts a tap bounce still running.
            .With<AnimationTrigger>([&vanish](AnimationTrigger& trigger) {
                trigger.animationParams = {Kit::ScaleTo(0.0f, 0.25f, Engine::Ease::InBack)};
                vanish = &trigger;
            });
    ball.Child(name + "Number").Text(std::to_string(number), NUMBER_FONT_SIZE, Palette::INK).Order(3);
    // The ring starts fully transparent and shows only when its animation runs. Order 1 keeps it
    // behind the ball, and as a child it shrinks away with the ball, as the number does.
    SceneBuilder ring = ball.Child(name + "Ring")
                            .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::ORANGE, 0.0f))
                            .Order(1)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = Kit::SwellAndFade(1.6f, 0.45f);
                            });
    Engine::ParticleSystem& burst = Kit::BuildBurst(name + "Burst", nullptr, OFF, 0.3f);
    // The burst is not a child of the ball, so it has to be moved to the ball's centre separately.
    burst.GetTransform().SetPosition({x, y, 0.0f});

    Level268::BallData data;
    data.toucher = &ball.Get<Tools::Toucher>();
    data.colorTween = &ball.Get<Tools::AutoColorTween>();
    data.tapEffect = tap;
    data.successRingEffect = &ring.Get<AnimationTrigger>();
    data.explodeEffects = {vanish};
    data.explodeParticleEffect = &burst;
    data.isTarget = number % 2 == 0;
    data.isActive = on;
    return data;
}

}  // namespace

// The question over nine numbered balls in three rows.
void BuildLevel268Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("268_Light_Switch",
                        {Engine::SoundSynthesizer::Tone(1200.0f, 0.04f, Engine::Waveform::Square)});

    Level268& level = SceneBuilder::Object("Level268").With<Level268>().Get<Level268>();
    for (int number = 1; number <= 9; ++number) {
        level.balls.push_back(BuildBall(number));
    }
    // These replace the level's default colours. If they differed from the colours used in
    // BuildBall, a ball switched on and off again would not return to its first look.
    level.activeColor = ON;
    level.inactiveColor = OFF;
    level.light_Switch_SFX = "268_Light_Switch";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
