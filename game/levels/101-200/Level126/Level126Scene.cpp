/*
 * Builds the level out of primitive shapes and synthesized sounds, then connects the parts to a
 * Level126 component. A few constants fix the pivots, arm lengths and ground height, and the
 * ball's path, the tip and the main ball's place are worked out from them, so changing one
 * constant moves what depends on it. The level object is created last because its references point
 * at parts made earlier. Sounds are linked by name, so the names given to SceneBuilder::Sound must
 * match those assigned at the end.
 */
#include "game/levels/BuiltLevels.h"

#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/101-200/Level126/Level126.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/gesture/Rotator.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The ground's upper edge; the sparks and the ball's start height are measured from it.
constexpr float GROUND_TOP = -4.2f;
// The lower arm points right from its pivot; tilted down by 40 to 45 degrees its plate lies on
// the ground.
const glm::vec2 DOWN_PIVOT{-1.8f, -2.6f};
// With this length the plate's centre is at -2.6 - 2.4 * sin(40°) = -4.14 at one end of the
// friction band and at -4.30 at the other, on either side of the ground's top at -4.2.
constexpr float DOWN_ARM = 2.4f;
// Its grab area stops short of the plate, so the plate only ever meets the ground.
constexpr float DOWN_GRAB = 2.0f;
// The upper arm points left; turned 120 degrees its tip reaches the main ball.
const glm::vec2 UP_PIVOT{0.0f, 0.9f};
constexpr float UP_ARM = 1.6f;
// Must stay below the upper arm's maxAngle of 150, or the tip could not be turned as far as the
// ball.
constexpr float MAIN_BALL_TURN = 120.0f;

// Degrees run counterclockwise from the positive x axis, so 0 lies to the right of the centre and
// 180 to the left.
glm::vec2 OnCircle(glm::vec2 centre, float radius, float degrees) {
    const float radians = glm::radians(degrees);
    return centre + radius * glm::vec2(std::cos(radians), std::sin(radians));
}

// Makes an object with a place but no shape, used as a stop on the ball's path.
Engine::Transform& Point(const char* name, glm::vec2 at) {
    return SceneBuilder::Object(name).At(at.x, at.y).Object().GetTransform();
}

// A thin line between two points: the path the electric ball takes.
void Track(const std::string& name, glm::vec2 from, glm::vec2 to) {
    // A rectangle is placed at the midpoint, stretched to the distance and turned to the
    // direction. From (0.2, -3.75) to (-2.5, -3.75) that gives a centre of (-1.15, -3.75), a
    // length of 2.7 and an angle of 180 degrees.
    const glm::vec2 middle = (from + to) * 0.5f;
    const glm::vec2 along = to - from;
    SceneBuilder line = SceneBuilder::Object(name)
                            .At(middle.x, middle.y)
                            .Scale(glm::length(along), 0.05f)
                            .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
                            .Order(1);
    line.Object().GetTransform().SetLocalEulerAngles(
        {0.0f, 0.0f, glm::degrees(std::atan2(along.y, along.x))});
}

// Returns the parent object, which the level switches on and off as a whole, while the stars
// beneath it are faded one by one.
SceneBuilder Sparks(const char* name, float x) {
    SceneBuilder group = SceneBuilder::Object(name).At(x, GROUND_TOP + 0.15f);
    // The sign of x mirrors the cluster: the group at -0.2 spreads to the left and the one at 0.2
    // to the right.
    const glm::vec2 spots[] = {
        {0.0f, 0.0f}, {x < 0.0f ? -0.25f : 0.25f, 0.15f}, {x < 0.0f ? -0.15f : 0.15f, -0.1f}};
    int number = 1;
    for (glm::vec2 spot : spots) {
        group.Child(std::string(name) + std::to_string(number++))
            .At(spot.x, spot.y)
            .Scale(0.22f, 0.22f)
            .Shape(Engine::SpriteShape::Star, Palette::YELLOW, {.points = 4, .innerRatio = 0.35f})
            .Order(7);
    }
    return group;
}

}  // namespace

// The lower arm above the ground, the track up the left side to the upper arm's tip, the main
// ball below the upper arm.
void BuildLevel126Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The two scrapes differ just in pitch, 95 against 110, and the level picks one of them per
    // plate exit.
    SceneBuilder::Sound("126_Scrape",
                        {Engine::SoundSynthesizer::Tone(95.0f, 0.12f, Engine::Waveform::Square)});
    SceneBuilder::Sound("126_Scrape_2",
                        {Engine::SoundSynthesizer::Tone(110.0f, 0.12f, Engine::Waveform::Square)});
    SceneBuilder::Sound("126_Spawn",
                        {Engine::SoundSynthesizer::Tone(880.0f, 0.25f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound("126_Electric_Hit",
                        {Engine::SoundSynthesizer::Chord({523.3f, 659.3f, 784.0f}, 0.5f)});

    // The centre lies half the height of 0.5 below GROUND_TOP, which puts the upper edge exactly
    // on it.
    SceneBuilder ground = SceneBuilder::Object("Ground")
                              .At(0.0f, GROUND_TOP - 0.25f)
                              .Scale(5.6f, 0.5f)
                              .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
                              .Order(2)
                              .BoxCollider({1.0f, 1.0f});
    SceneBuilder sparksLeft = Sparks("FrictionLeft", -0.2f);
    SceneBuilder sparksRight = Sparks("FrictionRight", 0.2f);

    // The stops make right angles: left from (0.2, -3.75) to (-2.5, -3.75), up to (-2.5, 0.9),
    // then right to (-1.6, 0.9). The last is the tip's place while the upper arm is unturned, so
    // the ball arrives right on it.
    const glm::vec2 start{0.2f, GROUND_TOP + 0.45f};
    const glm::vec2 mid1{-2.5f, start.y};
    const glm::vec2 mid2{-2.5f, UP_PIVOT.y};
    const glm::vec2 end = UP_PIVOT - glm::vec2(UP_ARM, 0.0f);
    Track("TrackLow", start, mid1);
    Track("TrackSide", mid1, mid2);
    Track("TrackHigh", mid2, end);

    SceneBuilder down = SceneBuilder::Object("DownRotator")
                            .At(DOWN_PIVOT.x, DOWN_PIVOT.y)
                            .CircleCollider(DOWN_GRAB, true)
                            .With<Tools::Rotator>([](Tools::Rotator& rotator) {
                                // The arm turns downwards from level, so it reaches the negative
                                // half of the friction band, -45 to -40. The limit is one degree
                                // past the band, and holding the arm hard against it at -46 does
                                // not charge.
                                rotator.minAngle = -46.0f;
                                rotator.maxAngle = 0.0f;
                                rotator.SetUpCollider();
                            });
    down.Child("DownArm")
        .At(DOWN_ARM * 0.5f, 0.0f)
        .Scale(DOWN_ARM, 0.14f)
        .Shape(Engine::SpriteShape::Rect, Palette::INK)
        .Order(4);
    down.Child("DownPivot").Scale(0.35f, 0.35f).Shape(Engine::SpriteShape::Circle, Palette::INK).Order(5);
    // A child of the arm, so it swings with it. Its inner edge is at 2.4 - 0.25 = 2.15 from the
    // pivot, outside the grab radius of 2.0. Its emitter supplies the exit event that sets off
    // sparks and scrapes.
    SceneBuilder plate =
        down.Child("DownPlate")
            .At(DOWN_ARM, 0.0f)
            .Scale(0.5f, 0.2f)
            .Shape(Engine::SpriteShape::Rect, Palette::ORANGE)
            .Order(5)
            .BoxCollider({1.0f, 1.0f}, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });

    // The grab circle of 1.5 ends just short of the tip's centre at 1.6.
    SceneBuilder up = SceneBuilder::Object("UpRotator")
                          .At(UP_PIVOT.x, UP_PIVOT.y)
                          .CircleCollider(UP_ARM - 0.1f, true)
                          .With<Tools::Rotator>([](Tools::Rotator& rotator) {
                              rotator.minAngle = 0.0f;
                              rotator.maxAngle = 150.0f;
                              rotator.SetUpCollider();
                          });
    up.Child("UpArm")
        .At(-UP_ARM * 0.5f, 0.0f)
        .Scale(UP_ARM, 0.12f)
        .Shape(Engine::SpriteShape::Rect, Palette::INK)
        .Order(4);
    up.Child("UpPivot").Scale(0.3f, 0.3f).Shape(Engine::SpriteShape::Circle, Palette::INK).Order(5);
    // The level measures from this collider to the main ball's. The ball also becomes a child of
    // this object, so the two turn together with the arm.
    SceneBuilder tip = up.Child("UpRotatorTip")
                           .At(-UP_ARM, 0.0f)
                           .Scale(0.3f, 0.3f)
                           .Shape(Engine::SpriteShape::Circle, Palette::INK)
                           .Order(5)
                           .CircleCollider(0.5f, true)
                           .Body(Engine::RigidbodyType2D::Kinematic, 0.0f);

    // The tip rests at 180 degrees from the pivot, and turning it by 120 brings it to 300. That
    // puts the main ball at about (0.8, -0.49), centred on the circle the tip travels.
    const glm::vec2 mainAt = OnCircle(UP_PIVOT, UP_ARM, 180.0f + MAIN_BALL_TURN);
    SceneBuilder main = SceneBuilder::Object("MainBall").At(mainAt.x, mainAt.y).CircleCollider(0.35f);
    main.Child("MainBallFace").Scale(0.7f, 0.7f).Shape(Engine::SpriteShape::Circle, Palette::BLUE).Order(3);

    // Start records this 0.5 as the ball's full size before shrinking it to nothing. The rings and
    // the symbol are children, so they vanish and grow with it.
    SceneBuilder ball = SceneBuilder::Object("ElectricBall").At(start.x, start.y).Scale(0.5f, 0.5f);
    SceneBuilder ring = ball.Child("ElectricRing")
                            .Shape(Engine::SpriteShape::Ring, Palette::YELLOW, {.innerRatio = 0.8f})
                            .Order(8);
    SceneBuilder ring2 =
        ball.Child("ElectricRing2")
            .Shape(Engine::SpriteShape::Star, Palette::ORANGE, {.points = 8, .innerRatio = 0.85f})
            .Order(7);
    SceneBuilder symbol =
        ball.Child("ElectricSymbol")
            .Scale(0.55f, 0.55f)
            .Shape(Engine::SpriteShape::Star, Palette::YELLOW, {.points = 4, .innerRatio = 0.3f})
            .Order(9);

    // Made after the parts it refers to. The assignments below have to be finished before the
    // component's Start reads them.
    Level126& level = SceneBuilder::Object("Level126").With<Level126>().Get<Level126>();
    level.downRotator = &down.Get<Tools::Rotator>();
    level.upRotator = &up.Get<Tools::Rotator>();
    level.upRotatorTip = &tip.Object().GetTransform();
    level.upRotatorTipCollider = &tip.Get<Engine::CircleCollider2D>();
    level.electricBall = &ball.Object().GetTransform();
    level.electricBallStartPos = &Point("ElectricBallStart", start);
    level.electricBallMidPos1 = &Point("ElectricBallMid1", mid1);
    level.electricBallMidPos2 = &Point("ElectricBallMid2", mid2);
    level.electricBallEndPos = &Point("ElectricBallEnd", end);
    level.electricBallOuterRing = &ring.Get<Engine::SpriteRenderer>();
    level.electricBallOuterRing2 = &ring2.Get<Engine::SpriteRenderer>();
    level.electricBallInnerSymbol = &symbol.Get<Engine::SpriteRenderer>();
    level.mainBall = &main.Object().GetTransform();
    level.mainBallCollider = &main.Get<Engine::CircleCollider2D>();
    level.downRotatorPlateTriggerEmitter = &plate.Get<Tools::TriggerEmitter>();
    // This has to be the very collider the plate touches, since the exit handler compares
    // addresses.
    level.groundCollider = ground.Object().GetComponent<Engine::Collider2D>();
    level.frictionLeftRoot = &sparksLeft.Object();
    level.frictionRightRoot = &sparksRight.Object();
    // These repeat the names registered at the top of this function; a changed name has to be
    // changed in both places.
    level.frictionSfx = "126_Scrape";
    level.frictionSfx2 = "126_Scrape_2";
    level.electricBallSpawnSfx = "126_Spawn";
    level.electricHitSfx = "126_Electric_Hit";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
