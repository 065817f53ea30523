/*
 * Builds the scene of level 300: camera, question, two sounds, a screenshot reporter, the level
 * component and three balls on tracks. BuildLevel300Scene creates the level first, then passes it
 * to BuildBall once for each row of BALLS. BuildBall makes one ball's objects, registers its
 * colour tween with the level and returns the references that go into the level's ball list. The
 * drawn tracks and the swing distance come from the same constants, so they agree.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/201-300/Level300/Level300.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/readers/ScreenshotController.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using Direction = Level300::Ball::StartDirection;

// World units. Every ball starts at the left end of its track and swings the track's length.
constexpr float TRACK_LEFT = -1.5f;
constexpr float TRACK_LENGTH = 3.0f;
constexpr float BALL_SIZE = 0.7f;
constexpr float FLASH_SIZE = 1.6f;
constexpr float FLASH_SECONDS = 0.3f;

struct BallLayout {
    const char* name;
    float y;
    // Must stay odd: while Ball1 crosses once, Ball2 crosses 3 times and Ball3 5 times, so all
    // reach the right end together. A rate of 2 would be back at the left end then.
    float rate;
    Engine::Color color;
};

// Rates 1, 3 and 5: the three meet at the ends of their tracks once a swing.
constexpr std::array<BallLayout, 3> BALLS = {{
    {"Ball1", 1.0f, 1.0f, {0.204f, 0.596f, 0.859f, 1.0f}},
    {"Ball2", -0.2f, 3.0f, {0.906f, 0.298f, 0.235f, 1.0f}},
    {"Ball3", -1.4f, 5.0f, {0.608f, 0.349f, 0.714f, 1.0f}},
}};

Level300::Ball BuildBall(Level300& level, const BallLayout& layout) {
    const std::string name = layout.name;
    // The track is centred at -1.5 + 3 / 2 = 0 and is one ball wider than the swing, 3.7, so a
    // ball at either end still lies wholly on it.
    SceneBuilder::Object(name + "Track")
        .At(TRACK_LEFT + TRACK_LENGTH / 2.0f, layout.y)
        .Scale(TRACK_LENGTH + BALL_SIZE, 0.08f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::INK_SOFT, 0.3f),
               {.cornerRadius = 0.5f})
        .Order(0);
    SceneBuilder ball = SceneBuilder::Object(name).At(TRACK_LEFT, layout.y);
    SceneBuilder picture = ball.Child(name + "Picture")
                               .Scale(BALL_SIZE, BALL_SIZE)
                               .Shape(Engine::SpriteShape::Circle, layout.color)
                               .Order(2)
                               .With<Tools::AutoColorTween>([&layout](Tools::AutoColorTween& tween) {
                                   // The tween paints its start colour when the scene starts, so
                                   // this must repeat the circle's own colour; the default would
                                   // turn the ball black.
                                   tween.startColor = layout.color;
                                   tween.targetColor = Palette::GREEN;
                               });
    level.AddColorItemOnSuccess(&picture.Get<Tools::AutoColorTween>());
    SceneBuilder flash =
        ball.Child(name + "Flash")
            .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::INK, 0.0f), {.innerRatio = 0.8f})
            .Order(3)
            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                trigger.animationParams = Kit::SwellAndFade(FLASH_SIZE, FLASH_SECONDS);
            });
    Level300::Ball data;
    // The parent's transform, not the picture's: moving it carries the picture and the flash
    // along.
    data.Transform = &ball.Object().GetTransform();
    data.Renderer = &picture.Get<Engine::SpriteRenderer>();
    data.ShatterParticle =
        &Kit::BuildBurst(name + "Burst", &ball.Object().GetTransform(), layout.color, 0.3f);
    data.OutlineAnimation = &flash.Get<AnimationTrigger>();
    data.FrequencyMultiplier = layout.rate;
    data.MoveDirection = Direction::Right;
    return data;
}

}  // namespace

// Three balls on their own tracks, one above the other, and the screenshot reporter.
void BuildLevel300Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // Both sound names must equal the level's _loopSFX and _explodeSFX defaults.
    SceneBuilder::Sound("300_Loop_Sequence",
                        {Engine::SoundSynthesizer::Tone(220.0f, 0.5f, Engine::Waveform::Triangle)}, true);
    SceneBuilder::Sound("131_Space_Explosion_Poof", {Engine::SoundSynthesizer::Noise(0.4f, 0.5f)});

    Level300& level = SceneBuilder::Object("Level300").With<Level300>().Get<Level300>();
    level.SetLevelTextColor(Palette::INK);
    level._horizontalDistance = TRACK_LENGTH;
    level._screenshotController = &SceneBuilder::Object("ScreenshotController")
                                       .With<::ScreenshotController>()
                                       .Get<::ScreenshotController>();
    // Order matters: the first ball added, Ball1, is the one the others are measured against.
    for (const BallLayout& layout : BALLS) {
        level._balls.push_back(BuildBall(level, layout));
    }
}

}  // namespace Plumwick::Levels
