#include "game/levels/BuiltLevels.h"

#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/LineRenderer.h"
#include "game/levels/101-200/Level155/Level155.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using Ring = Level155::RingSegment;

constexpr float CENTER_Y = -0.9f;
constexpr float BALL = 0.34f;
// The wall of a ring stands this far outside the track its ball runs on.
constexpr float TRACK_TO_WALL = 0.24f;
constexpr float WALL_WIDTH = 0.07f;
constexpr float TRACK_WIDTH = 0.025f;
constexpr float DEGREES_PER_POINT = 2.0f;
constexpr float BUTTON_Y = -4.15f;
constexpr float BUTTON = 1.1f;

// Inner to outer. The tilt rolls the ball the way the phone leans (both axes reversed from the
// raw reading). The middle ring is an arc whose ends stop the ball just past its gap; the outer
// ring is turned a quarter, so its gap (half a turn round its own frame) opens on the left.
std::vector<Ring> Rings() {
    Ring inner{.radius = 0.75f, .gapAngle = 180.0f, .inverseX = true, .inverseY = true};
    Ring middle{.radius = 1.4f,
                .startAngle = 60.0f,
                .endAngle = 300.0f,
                .gapAngle = 80.0f,
                .inverseX = true,
                .inverseY = true};
    Ring outer{
        .radius = 2.05f, .rotationOffset = 90.0f, .gapAngle = 180.0f, .inverseX = true, .inverseY = true};
    return {inner, middle, outer};
}

glm::vec3 OnCircle(float radius, float degrees) {
    const float radians = glm::radians(degrees);
    return {radius * std::sin(radians), radius * std::cos(radians), 0.0f};
}

// A stroke along the circle of `radius` round the level's centre, clockwise from `from` to `to`.
void Arc(SceneBuilder& centre, const std::string& name, float radius, float from, float to, float width,
         const Engine::Color& color, int order) {
    SceneBuilder arc = centre.Child(name);
    Engine::LineRenderer& line = arc.Get<Engine::LineRenderer>();
    std::vector<glm::vec3> points;
    const int steps = std::max(2, static_cast<int>(std::ceil((to - from) / DEGREES_PER_POINT)));
    for (int i = 0; i <= steps; ++i) {
        points.push_back(
            OnCircle(radius, from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)));
    }
    line.SetUseWorldSpace(false);
    line.SetPositions(std::move(points));
    line.SetWidth(width);
    line.SetColor(color);
    line.SetSortingOrder(order);
}

// A bar across the track at an arc's end, so the ball is seen to stop there.
void Stopper(SceneBuilder& centre, const std::string& name, float track, float degrees) {
    const glm::vec3 at = OnCircle(track + 0.5f * TRACK_TO_WALL - 0.1f, degrees);
    centre.Child(name)
        .At(at.x, at.y)
        .Rotation(-degrees)
        .Scale(WALL_WIDTH, TRACK_TO_WALL * 2.0f + 0.05f)
        .Shape(Engine::SpriteShape::Rect, Palette::INK)
        .Order(2);
}

// The ring's track, faint, and its wall with the gap's opening (the ball's tolerance either side).
void DrawRing(SceneBuilder& centre, const Ring& ring, int index) {
    const std::string name = "Ring" + std::to_string(index);
    const float gap = ring.gapAngle + ring.rotationOffset;
    const float wall = ring.radius + TRACK_TO_WALL;
    if (!ring.IsArc()) {
        Arc(centre, name + "Track", ring.radius, 0.0f, 360.0f, TRACK_WIDTH,
            Palette::Faded(Palette::INK, 0.18f), 1);
        Arc(centre, name + "Wall", wall, gap + ring.tolerance, gap - ring.tolerance + 360.0f, WALL_WIDTH,
            Palette::INK, 2);
        return;
    }
    const float lo = std::min(ring.startAngle, ring.endAngle) + ring.rotationOffset;
    const float hi = std::max(ring.startAngle, ring.endAngle) + ring.rotationOffset;
    Arc(centre, name + "Track", ring.radius, lo, hi, TRACK_WIDTH, Palette::Faded(Palette::INK, 0.18f), 1);
    Arc(centre, name + "WallA", wall, lo, gap - ring.tolerance, WALL_WIDTH, Palette::INK, 2);
    Arc(centre, name + "WallB", wall, gap + ring.tolerance, hi, WALL_WIDTH, Palette::INK, 2);
    Stopper(centre, name + "StopA", ring.radius, lo);
    Stopper(centre, name + "StopB", ring.radius, hi);
}

}  // namespace

// Three rings round a centre, each with a gap in its wall, the ball on the inner one and the
// action button under them.
void BuildLevel155Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("147_Move_Whoosh_Short", {Engine::SoundSynthesizer::Noise(0.1f, 30.0f)});
    SceneBuilder::Sound("87_Boost_On",
                        {Engine::SoundSynthesizer::Tone(520.0f, 0.2f, Engine::Waveform::Triangle)});

    SceneBuilder centre = SceneBuilder::Object("Level155").At(0.0f, CENTER_Y);
    Level155& level = centre.With<Level155>().Get<Level155>();
    level._rings = Rings();
    for (size_t i = 0; i < level._rings.size(); ++i) {
        DrawRing(centre, level._rings[i], static_cast<int>(i));
    }
    SceneBuilder core = centre.Child("Core")
                            .Scale(0.3f, 0.3f)
                            .Shape(Engine::SpriteShape::Circle, Palette::INK)
                            .Order(2)
                            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                tween.startColor = Palette::INK;
                                tween.targetColor = Palette::GREEN;
                            });

    SceneBuilder ball = SceneBuilder::Object("Ball")
                            .Scale(BALL, BALL)
                            .Shape(Engine::SpriteShape::Circle, Palette::RED)
                            .Order(5);

    SceneBuilder button = SceneBuilder::Object("ActionButton")
                              .At(0.0f, BUTTON_Y)
                              .Scale(BUTTON, BUTTON)
                              .Shape(Engine::SpriteShape::Circle, Palette::BLUE)
                              .Order(3)
                              .CircleCollider(0.5f, true)
                              .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
                              .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                  tween.startColor = Palette::BLUE;
                                  tween.targetColor = Palette::GREEN;
                              });
    // An arrow pointing out of the rings' middle, the way a drop takes the ball.
    button.Child("ActionArrow")
        .Rotation(-90.0f)
        .Scale(0.5f, 0.5f)
        .Shape(Engine::SpriteShape::Arrow, Palette::WHITE)
        .Order(4);
    SceneBuilder outline = button.Child("ActionOutline")
                               .Scale(1.25f, 1.25f)
                               .Shape(Engine::SpriteShape::Ring, Palette::BLUE, {.innerRatio = 0.86f})
                               .Order(3)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = {Kit::ScaleYoyo(0.3f, 0.12f)};
                               });

    level._ball = &ball.Object().GetTransform();
    level._actionToucher = &button.Get<Tools::Toucher>();
    level._outlineAnimation = &outline.Get<AnimationTrigger>();
    level.AddColorItemOnSuccess(&core.Get<Tools::AutoColorTween>());
    level.AddColorItemOnSuccess(&button.Get<Tools::AutoColorTween>());
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
