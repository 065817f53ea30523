/*
 * Builds the level's objects in code and wires them into the level component: three orbits, four
 * crossings, the target, the ball, a tap area and the template for tap marks. The layout constants
 * feed both the drawn shapes and the path data, so the lines on screen match the route the ball
 * takes. Crossings are worked out from the geometry and refer to orbits by their index in the
 * level's list, so that list's order matters. The ball and the crossing markers get no position
 * here, because the level places them when it starts.
 */
#include "game/levels/BuiltLevels.h"

#include <cmath>
#include <string>

#include <glm/vec2.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/101-200/Level112/Level112.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using Orbit = Level112::OrbitShape;

constexpr const char* SWITCH_SFX = "Level112_Switch";
constexpr float TWO_PI = 6.2831855f;
// Width of the drawn orbit lines. The ball's path runs along the middle of the line.
constexpr float LINE = 0.06f;
constexpr float DETECTION_RADIUS = 0.35f;
// The ball's depth; the orbits lie at it too, since a crossing is found by its distance in 3D.
constexpr float BALL_Z = -1.0f;

// Stacked below the question: each circle reaches 0.4 past the rectangle's near edge.
const glm::vec2 LOWER_CENTRE{0.0f, -3.3f};
const glm::vec2 MIDDLE_CENTRE{0.0f, -1.45f};
const glm::vec2 UPPER_CENTRE{0.0f, 0.4f};
constexpr float CIRCLE_RADIUS = 1.2f;
// With these sizes the bottom edge lies at -1.45 - 1.05 = -2.5 and the top edge at -0.4, while the
// lower circle reaches up to -2.1 and the upper one down to -0.8.
const glm::vec2 RECTANGLE_SIZE{3.4f, 2.1f};

// The place of a point on a circle orbit: its angle from the rightmost point, counter-clockwise.
float CircleT(glm::vec2 centre, glm::vec2 point) {
    const float t = std::atan2(point.y - centre.y, point.x - centre.x) / TWO_PI;
    // atan2 gives negative angles below the centre, so those are moved up by a full turn. The
    // upper circle's right crossing lies at about -41.8 degrees, -0.116 of a turn, and becomes
    // 0.884.
    return t < 0.0f ? t + 1.0f : t;
}

// The place of a point on the rectangle orbit's top or bottom edge, clockwise from the top-left.
float RectangleT(glm::vec2 point) {
    const float w = RECTANGLE_SIZE.x;
    const float h = RECTANGLE_SIZE.y;
    const float x = point.x - MIDDLE_CENTRE.x;
    // The bottom edge is run from right to left, so its distance grows as x falls. At x = 0.894 on
    // the bottom edge, d = 3.4 + 2.1 + (1.7 - 0.894) = 6.306, and t = 6.306 / 11 = 0.573. A point
    // on a side edge would come out wrong.
    const float d = point.y > MIDDLE_CENTRE.y ? x + w / 2.0f : w + h + (w / 2.0f - x);
    return d / (2.0f * (w + h));
}

// The ring is made half a line larger and half a line smaller than the path: an outer diameter of
// 2.46 and an inner one of 2.34, a ratio of about 0.95. Its scale does not affect the route, which
// takes only the position from the centre.
Orbit CircleOrbit(const char* name, glm::vec2 centre) {
    SceneBuilder object =
        SceneBuilder::Object(name)
            .At(centre.x, centre.y, BALL_Z)
            .Scale(2.0f * CIRCLE_RADIUS + LINE, 2.0f * CIRCLE_RADIUS + LINE)
            .Shape(
                Engine::SpriteShape::Ring, Palette::INK_SOFT,
                {.segments = 96, .innerRatio = (2.0f * CIRCLE_RADIUS - LINE) / (2.0f * CIRCLE_RADIUS + LINE)})
            .Order(2);
    Orbit orbit;
    orbit.shapeName = name;
    orbit.shapeType = Orbit::ShapeType::Circle;
    orbit.center = &object.Object().GetTransform();
    orbit.radius = CIRCLE_RADIUS;
    orbit.shapeRenderer = &object.Get<Engine::SpriteRenderer>();
    return orbit;
}

// The parent keeps its scale, so the bars' offsets and sizes stay in world units. Each bar is one
// line width longer than its edge, 3.46 for the 3.4 ones, which fills the corners.
Orbit RectangleOrbit(const char* name, glm::vec2 centre) {
    SceneBuilder object = SceneBuilder::Object(name).At(centre.x, centre.y, BALL_Z);
    const glm::vec2 a = RECTANGLE_SIZE * 0.5f;
    struct Edge {
        const char* side;
        glm::vec2 at;
        glm::vec2 size;
    };
    const Edge edges[] = {{"Top", {0.0f, a.y}, {RECTANGLE_SIZE.x + LINE, LINE}},
                          {"Right", {a.x, 0.0f}, {LINE, RECTANGLE_SIZE.y + LINE}},
                          {"Bottom", {0.0f, -a.y}, {RECTANGLE_SIZE.x + LINE, LINE}},
                          {"Left", {-a.x, 0.0f}, {LINE, RECTANGLE_SIZE.y + LINE}}};
    Orbit orbit;
    for (const Edge& edge : edges) {
        SceneBuilder bar = object.Child(std::string(name) + edge.side)
                               .At(edge.at.x, edge.at.y)
                               .Scale(edge.size.x, edge.size.y)
                               .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
                               .Order(2);
        // An orbit has room for one renderer, so the first bar, the top one, is the one recorded.
        if (!orbit.shapeRenderer) {
            orbit.shapeRenderer = &bar.Get<Engine::SpriteRenderer>();
        }
    }
    orbit.shapeName = name;
    orbit.shapeType = Orbit::ShapeType::Rectangle;
    orbit.center = &object.Object().GetTransform();
    orbit.size = RECTANGLE_SIZE;
    return orbit;
}

// The point must lie on both the circle and the rectangle's top or bottom edge, as its place is
// worked out on each. The marker is left unplaced: the level moves it to the point on orbit A.
Level112::IntersectionPoint Crossing(int circleIndex, glm::vec2 circleCentre, glm::vec2 point, int number) {
    SceneBuilder marker = SceneBuilder::Object("Crossing" + std::to_string(number))
                              .Scale(2.0f * DETECTION_RADIUS, 2.0f * DETECTION_RADIUS)
                              .Shape(Engine::SpriteShape::Ring, Palette::YELLOW, {.innerRatio = 0.8f})
                              .Order(3);
    Level112::IntersectionPoint crossing;
    crossing.orbitIndexA = circleIndex;
    // The rectangle's index in level.orbits.
    crossing.orbitIndexB = 1;
    crossing.normalizedPositionOnOrbitA = CircleT(circleCentre, point);
    crossing.normalizedPositionOnOrbitB = RectangleT(point);
    crossing.detectionRadius = DETECTION_RADIUS;
    crossing.visualMarker = &marker.Object();
    return crossing;
}

}  // namespace

// Two circle orbits above and below a rectangle one, crossing its lower and upper edges; the ball
// starts at the foot of the lower circle, the target box sits on top of the upper one.
void BuildLevel112Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(SWITCH_SFX,
                        {Engine::SoundSynthesizer::Tone(700.0f, 0.08f, Engine::Waveform::Triangle)});

    Level112& level = SceneBuilder::Object("Level112").With<Level112>().Get<Level112>();
    // The crossings below count on this order: the circles at 0 and 2, the rectangle at 1.
    level.orbits = {CircleOrbit("LowerOrbit", LOWER_CENTRE), RectangleOrbit("MiddleOrbit", MIDDLE_CENTRE),
                    CircleOrbit("UpperOrbit", UPPER_CENTRE)};
    level.startingOrbitIndex = 0;
    // Three quarters of a turn from the rightmost point, which is (0, -4.5).
    level.startingNormalizedPosition = 0.75f;

    // Where each circle meets the rectangle's near edge, left and right.
    const float lowerEdge = MIDDLE_CENTRE.y - RECTANGLE_SIZE.y / 2.0f;
    const float upperEdge = MIDDLE_CENTRE.y + RECTANGLE_SIZE.y / 2.0f;
    // Half the chord that the edge cuts from the circle, by Pythagoras: the edge is 0.8 from the
    // centre, so sqrt(1.44 - 0.64) = 0.894. The circle must reach the edge, or the root is of a
    // negative number and gives NaN.
    const float lowerDx =
        std::sqrt(CIRCLE_RADIUS * CIRCLE_RADIUS - std::pow(lowerEdge - LOWER_CENTRE.y, 2.0f));
    const float upperDx =
        std::sqrt(CIRCLE_RADIUS * CIRCLE_RADIUS - std::pow(upperEdge - UPPER_CENTRE.y, 2.0f));
    // The tests pick crossings by their place in this list: lower left, lower right, upper left,
    // upper right.
    level.intersections = {
        Crossing(0, LOWER_CENTRE, {-lowerDx, lowerEdge}, 1),
        Crossing(0, LOWER_CENTRE, {lowerDx, lowerEdge}, 2),
        Crossing(2, UPPER_CENTRE, {-upperDx, upperEdge}, 3),
        Crossing(2, UPPER_CENTRE, {upperDx, upperEdge}, 4),
    };

    // The top of the upper circle, y = 1.6. The box reaches down to 1.25, while a ball of radius
    // 0.2 on the rectangle gets no higher than -0.2, so the upper circle is the one orbit that
    // leads to it.
    const float targetY = UPPER_CENTRE.y + CIRCLE_RADIUS;
    SceneBuilder target = SceneBuilder::Object("TargetBox")
                              .At(0.0f, targetY)
                              .Scale(0.7f, 0.7f)
                              .Shape(Engine::SpriteShape::RoundedRect, Palette::GREEN)
                              .Order(4)
                              .BoxCollider({1.0f, 1.0f}, true);
    // A smaller shape in the background colour, drawn one order above the green, leaves a green
    // frame.
    target.Child("TargetBoxHole")
        .Scale(0.7f, 0.7f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::PAPER)
        .Order(5);
    level.targetBox = &target.Object();
    level.targetBoxCollider = target.Object().GetComponent<Engine::Collider2D>();

    SceneBuilder ball = SceneBuilder::Object("Ball")
                            .Scale(0.4f, 0.4f)
                            .Shape(Engine::SpriteShape::Circle, Palette::RED)
                            .Order(7)
                            .CircleCollider(0.5f, true)
                            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
    level.ballRoot = &ball.Object();
    level.ballSprite = &ball.Get<Engine::SpriteRenderer>();
    level.ballTriggerEmitter = &ball.Get<Tools::TriggerEmitter>();
    level.moveSpeed = 1.5f;
    // Must equal the depth of the orbits. A difference of more than 0.35 would put every crossing
    // out of reach.
    level.ballZOffset = BALL_Z;

    // The whole view takes the taps, drawn clear and above everything so nothing else catches them.
    SceneBuilder screen = SceneBuilder::Object("ScreenTouch")
                              .Scale(6.0f, 10.0f)
                              .Shape(Engine::SpriteShape::Rect, {1.0f, 1.0f, 1.0f, 0.0f})
                              .Order(20)
                              .BoxCollider({1.0f, 1.0f}, true)
                              .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    level.screenToucher = &screen.Get<Tools::Toucher>();

    // Parent of the marks, which keeps them together and apart from the template.
    SceneBuilder marks = SceneBuilder::Object("ClickEffects");
    SceneBuilder mark =
        SceneBuilder::Object("ClickEffect")
            .Scale(0.3f, 0.3f)
            .Shape(Engine::SpriteShape::Ring, Palette::INK, {.innerRatio = 0.75f})
            .Order(9)
            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                // The growth lasts as long as the level's fade, so a mark reaches full size just
                // as it vanishes.
                trigger.animationParams = {Kit::ScaleTo(0.8f, Level112::CLICK_EFFECT_SECONDS)};
            })
            .Active(false);
    level.clickEffectPrefab = &mark.Object();
    level.clickEffectsParent = &marks.Object();
    level.switchOrbitSfx = SWITCH_SFX;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
