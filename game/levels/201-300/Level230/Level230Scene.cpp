/*
 * Builds the puzzle's objects and hands the level the references it works with. The level
 * component is made first, because its own fields supply the sound names and the arm colour, and
 * because BuildPart appends to its lists. The ball comes last, and its components are then stored
 * in the level, which needs them in place before its Start subscribes to them.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/201-300/Level230/Level230.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using Synth = Engine::SoundSynthesizer;

constexpr float BALL_RADIUS = 0.3f;
// On the same x as the path and within reach of the arms. The level's default run of 10 units
// takes the ball from here to y = 6.1.
const glm::vec2 BALL_START{0.0f, -3.9f};
// An arm reaches from its hub across the ball's column, so every part blocks the way at first.
constexpr float ARM_LENGTH = 2.4f;
// Half of this lies below the hub's height, so the lowest arm's under edge is at -2.2 - 0.18 =
// -2.38. The ball's top starts at -3.6 and climbs about 1.22 units before they meet.
constexpr float ARM_WIDTH = 0.36f;
// A hub centred at x = -1.3 ends at -1.05, well outside the ball's column, which runs from -0.3 to
// 0.3.
constexpr float HUB_SIZE = 0.5f;
// The column drawn from under the ball to just below the question.
constexpr float PATH_CENTER_Y = -0.9f;
// Centred on -0.9, this spans y from -4.2, the ball's lower edge at the start, to 2.4.
constexpr float PATH_HEIGHT = 6.6f;

struct PartLayout {
    glm::vec2 hub;
    // Where the arm points from its hub, counter-clockwise from +x.
    float degrees;
};

// The hubs stand on alternating sides and point inwards: from -1.3 an arm reaches x = 1.1, and
// from 1.3 at 180 degrees it reaches -1.1. The order here is the part index, from the lowest arm
// up.
const std::array<PartLayout, 3> PARTS = {{
    {{-1.3f, -2.2f}, 0.0f},
    {{1.3f, -0.6f}, 180.0f},
    {{-1.3f, 1.0f}, 0.0f},
}};

// The hub turns; the arm on it is the part's picture, tap area and obstacle.
void BuildPart(Level230& level, int index, const Engine::Color& color) {
    const PartLayout& layout = PARTS[static_cast<size_t>(index)];
    const std::string name = "Part" + std::to_string(index + 1);
    // The rotation belongs to the root, placed at the hub, so turning the root swings the arm
    // round its end and not round its middle.
    SceneBuilder root =
        SceneBuilder::Object(name + "Root").At(layout.hub.x, layout.hub.y).Rotation(layout.degrees);
    // Shifted by half its length, so that its near end sits on the hub. The collider is given in
    // the arm's own units, and the scale stretches it to 2.4 by 0.36.
    SceneBuilder arm = root.Child(name)
                           .At(ARM_LENGTH * 0.5f, 0.0f)
                           .Scale(ARM_LENGTH, ARM_WIDTH)
                           .Shape(Engine::SpriteShape::RoundedRect, color)
                           .Order(2)
                           .BoxCollider({1.0f, 1.0f}, true)
                           .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    root.Child(name + "Hub")
        .Scale(HUB_SIZE, HUB_SIZE)
        .Shape(Engine::SpriteShape::Circle, Palette::INK)
        .Order(3);
    // The three lists grow together, so one index means the same part in each. The level turns the
    // root but recolours and listens to the arm.
    level._selectRoots.emplace_back(&root.Object());
    level._selectRenderers.emplace_back(&arm.Get<Engine::SpriteRenderer>());
    level._selectTouchers.emplace_back(&arm.Get<Tools::Toucher>());
}

}  // namespace

// Three turning arms across the ball's way up; the ball waits at the foot of the screen.
void BuildLevel230Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    Level230& level = SceneBuilder::Object("Level230").With<Level230>().Get<Level230>();
    SceneBuilder::Sound(level.dingSmall, {Synth::Tone(1568.0f, 0.2f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound(level.teleport, {Synth::Sweep(400.0f, 1600.0f, 0.4f)});

    // The ball's column, faint, so the way up reads at a glance.
    SceneBuilder::Object("BallPath")
        .At(0.0f, PATH_CENTER_Y)
        .Scale(2.0f * BALL_RADIUS, PATH_HEIGHT)
        .Shape(Engine::SpriteShape::Rect, Palette::Faded(Palette::INK_SOFT, 0.12f))
        .Order(0);
    // Start does not paint the parts, and Select recolours just the old and the new one, so an arm
    // not yet picked keeps the colour it gets here.
    const Engine::Color normal = Engine::Mathf::ParseHtmlColor(level._normalHex).value_or(Palette::PINK);
    for (int i = 0; i < static_cast<int>(PARTS.size()); ++i) {
        BuildPart(level, i, normal);
    }

    // The body is kinematic, so gravity and contacts do not move it; the level drives it by
    // velocity on the way up and by a tween on the way back. The collider's 0.5 under a scale of
    // 0.6 gives the radius of 0.3.
    SceneBuilder ball = SceneBuilder::Object("Ball")
                            .At(BALL_START.x, BALL_START.y)
                            .Scale(2.0f * BALL_RADIUS, 2.0f * BALL_RADIUS)
                            .Shape(Engine::SpriteShape::Circle, Palette::BLUE)
                            .Order(5)
                            .CircleCollider(0.5f, true)
                            .Body(Engine::RigidbodyType2D::Kinematic, 0.0f)
                            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
                            .With<Tools::TriggerEmitter>()
                            .With<Tools::TraceMaker>([](Tools::TraceMaker& trace) {
                                trace.traceSprite = Engine::Sprite::Shape(Engine::SpriteShape::Circle);
                                trace.traceInitialFade = 0.3f;
                                trace.traceSpawningDistance = 0.3f;
                                trace.stopTracesWhenNotMoving = true;
                                trace.traceOutParams = {Kit::FadeOut(0.3f)};
                            });
    // Starts with zero alpha, so it stays unseen until the reset sets off its animation. It must
    // remain under the ball, since ResetBall looks for the AnimationTrigger among the ball's
    // children.
    ball.Child("BallPulse")
        .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::BLUE, 0.0f))
        .Order(4)
        .With<AnimationTrigger>(
            [](AnimationTrigger& trigger) { trigger.animationParams = Kit::SwellAndFade(2.2f, 0.4f); });
    level._ballRb = &ball.Get<Engine::Rigidbody2D>();
    level._ballToucher = &ball.Get<Tools::Toucher>();
    level._ballTrigger = &ball.Get<Tools::TriggerEmitter>();
    level._ballTrace = &ball.Get<Tools::TraceMaker>();
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
