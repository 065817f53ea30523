/*
 * Builds the level's scene in code and hands the result to a Level217 component. The layout
 * constants at the top drive everything: BuildLane fills a lane in place, BuildBall and BuildArrow
 * return filled structs, and BuildVehicle writes into the level's vehicle. The component is
 * created before any of them is used, because they store their object handles in its public
 * fields. Dots draws the guide lines through the same smoothing code that makes path caches. No
 * rules of play run here.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/201-300/Level217/Level217.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using Synth = Engine::SoundSynthesizer;
using Side = Level217::Side;

// The whistle, whoosh and ding names are each used twice below, once to register the sound and
// once to tell the level what to play. Sharing the constant keeps the two equal.
constexpr const char* WHISTLE_SFX = "217_Train_Whistle";
constexpr const char* POOF_SFX = "45_Poof_Explosion_Pop";
constexpr const char* WHOOSH_SFX = "217_Move_Whoosh_Short";
constexpr const char* DING_SFX = "217_Ding_Small_Bell";

// Distance of each lane from the centre line: LaneX gives -1 for the left lane and 1 for the
// right.
constexpr float LANE_X = 1.0f;
// Top to bottom.
constexpr std::array<float, 3> SLOT_Y = {1.4f, 0.2f, -1.0f};
// Slots are 1.2 apart, so balls of 0.6 in neighbouring slots leave a gap of 0.6 between their
// edges.
constexpr float BALL_SIZE = 0.6f;
constexpr float SEGMENT_SIZE = 0.22f;
// Measured from centre to centre. With segments of 0.22 this leaves 0.06 of clear space between
// two of them.
constexpr float SEGMENT_GAP = 0.28f;
// Must equal the first point of both paths, or the train would stand off its track before it
// starts.
const glm::vec2 TRAIN_HEAD{0.0f, -3.4f};
// A ball crossing over dips under both lanes.
const glm::vec2 BRIDGE{0.0f, -2.1f};
constexpr float DOT_SIZE = 0.09f;
// Distance along the path, not between the listed points, so dots stay evenly spread however far
// apart those points are.
constexpr float DOT_STEP = 0.3f;

// The left path climbs the whole left lane; the right one rises beside the right lane and runs
// across both top slots.
const std::vector<glm::vec2> LEFT_PATH = {{0.0f, -3.4f}, {-1.0f, -2.5f}, {-1.0f, -1.0f},
                                          {-1.0f, 0.2f}, {-1.0f, 1.4f},  {-1.0f, 2.3f}};
// Starts at the train's head and stays at x 2.1, clear of the right lane at x 1, until it reaches
// the height of the top slots. It then crosses (1, 1.4) and (-1, 1.4), which are slot 0 of each
// lane. These numbers, like those of the left path, are written out by hand, so a change to LANE_X
// or SLOT_Y has to be repeated here.
const std::vector<glm::vec2> RIGHT_PATH = {{0.0f, -3.4f}, {2.1f, -2.6f}, {2.1f, 0.2f}, {2.1f, 1.4f},
                                           {1.0f, 1.4f},  {-1.0f, 1.4f}, {-2.3f, 1.4f}};

// slot is an index into SLOT_Y, so it must be 0 to 2.
struct BallLayout {
    Side side;
    int slot;
    Engine::Color color;
};

// Fills the left lane and the top of the right one, leaving right slots 1 and 2 empty. At the
// start, therefore, both paths run through occupied slots: the left path through three, the right
// path through two.
const std::array<BallLayout, 4> BALLS = {{
    {Side::Left, 0, Palette::RED},
    {Side::Left, 1, Palette::ORANGE},
    {Side::Left, 2, Palette::GREEN},
    {Side::Right, 0, Palette::BLUE},
}};

float LaneX(Side side) {
    return side == Side::Left ? -LANE_X : LANE_X;
}

// Faint dots along a smoothed line, the way the player reads a path.
void Dots(const std::string& name, const std::vector<glm::vec3>& points, const Engine::Color& color) {
    const std::optional<PathCache> cache = VehiclePath::BuildSmoothPathCache(points, 12);
    // With no cache there is no line to draw, so the level simply gets no dots for it.
    if (!cache) {
        return;
    }
    int index = 0;
    // The first dot sits at the start, and the last can fall short of the end by less than one
    // step. A length of 1.0 gives dots at 0, 0.3, 0.6 and 0.9.
    for (float d = 0.0f; d <= cache->total; d += DOT_STEP) {
        const glm::vec3 at = VehiclePath::GetPointOnCacheExtended(*cache, d);
        // The index is raised before use, so names count from 1, as in LeftPathDot1. Order 0 is
        // the lowest in this scene: slot marks use 1, arrows and ball rings 2, balls 3, the train
        // 4 and its rings 5.
        SceneBuilder::Object(name + std::to_string(++index))
            .At(at.x, at.y)
            .Scale(DOT_SIZE, DOT_SIZE)
            .Shape(Engine::SpriteShape::Circle, color)
            .Order(0);
    }
}

// Puts flat layout points at z 0, since the path code takes three-dimensional points.
std::vector<glm::vec3> ToWorld(const std::vector<glm::vec2>& points) {
    std::vector<glm::vec3> result;
    for (const glm::vec2 point : points) {
        result.emplace_back(point.x, point.y, 0.0f);
    }
    return result;
}

// Appends to the lane's vectors without clearing them, so it must run once per lane; a second call
// would double the slots and path points.
void BuildLane(Level217::LaneSlots& lane, Side side, const std::string& prefix) {
    lane.side = side;
    const float x = LaneX(side);
    for (size_t i = 0; i < SLOT_Y.size(); ++i) {
        // Object names count from 1 but slot indexes from 0, so LeftSlot1 is slot 0, the top one.
        SceneBuilder slot = SceneBuilder::Object(prefix + "Slot" + std::to_string(i + 1)).At(x, SLOT_Y[i]);
        // The mark is a child, so its size stays off the slot object itself. At 0.74 across it is
        // a little larger than a ball and still shows around one that fills the slot.
        slot.Child(prefix + "SlotMark" + std::to_string(i + 1))
            .Scale(BALL_SIZE + 0.14f, BALL_SIZE + 0.14f)
            .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::INK_SOFT, 0.5f), {.innerRatio = 0.85f})
            .Order(1);
        lane.ballSlots.emplace_back(&slot.Object());
    }
    // Both lanes get a single point at the same place, so a crossing in either direction goes by
    // way of (0, -2.1).
    lane.transferPathToOther.emplace_back(
        &SceneBuilder::Object(prefix + "Bridge").At(BRIDGE.x, BRIDGE.y).Object());
    const std::vector<glm::vec2>& path = side == Side::Left ? LEFT_PATH : RIGHT_PATH;
    for (size_t i = 0; i < path.size(); ++i) {
        // These objects have no shape and only mark positions. What the player sees of the path is
        // the dots drawn below from the same points.
        lane.vehiclePathPoints.emplace_back(
            &SceneBuilder::Object(prefix + "PathPoint" + std::to_string(i + 1))
                 .At(path[i].x, path[i].y)
                 .Object());
    }
    Dots(prefix + "PathDot", ToWorld(path), Palette::Faded(Palette::INK, 0.35f));
}

// Places the ball at its slot's position but does not record the slot: slotIndex and
// startSlotIndex stay at -1 in the returned data. The level has to work them out before it relies
// on them.
Level217::Ball BuildBall(int index, const BallLayout& layout) {
    const std::string name = "Ball" + std::to_string(index + 1);
    SceneBuilder ball = SceneBuilder::Object(name)
                            .At(LaneX(layout.side), SLOT_Y[static_cast<size_t>(layout.slot)])
                            .Scale(BALL_SIZE, BALL_SIZE)
                            .Shape(Engine::SpriteShape::Circle, layout.color)
                            .Order(3)
                            .CircleCollider(0.5f, true)
                            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
                            .With<AutoColorTween>([&layout](AutoColorTween& tween) {
                                // Both ends are the ball's own colour, so the tween as built
                                // causes no visible change. Capturing layout by reference is fine
                                // here because it refers to an element of BALLS, which lives as
                                // long as the program.
                                tween.startColor = layout.color;
                                tween.targetColor = layout.color;
                            })
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = {Kit::ScaleTo(0.0f, 0.25f, Engine::Ease::InBack)};
                            });
    // Built fully faded, so the ring stays unseen until its trigger plays.
    SceneBuilder ring = ball.Child(name + "Ring")
                            .Shape(Engine::SpriteShape::Ring, Palette::Faded(layout.color, 0.0f))
                            .Order(2)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = Kit::SwellAndFade(1.8f, 0.35f);
                            });
    Level217::Ball data;
    data.name = name;
    data.side = layout.side;
    data.tr = &ball.Object();
    // Finds the circle collider added in the chain above, so that step has to come first.
    data.col2d = ball.Object().GetComponent<Engine::Collider2D>();
    data.toucher = &ball.Get<Tools::Toucher>();
    data.ballColorTween = &ball.Get<AutoColorTween>();
    data.ringFx = &ring.Get<AnimationTrigger>();
    data.explodeAnimationTrigger = &ball.Get<AnimationTrigger>();
    data.explodeFX = &Kit::BuildBurst(name + "Burst", &ball.Object().GetTransform(), layout.color, 0.35f, 18);
    return data;
}

void BuildVehicle(Level217& level) {
    Level217::Vehicle& vehicle = level.vehicle;
    for (int i = 0; i < 3; ++i) {
        // The head is at y -3.4 and the others hang below it, at -3.68 and -3.96. They are added
        // head first, the order Vehicle::segments requires.
        SceneBuilder segment = SceneBuilder::Object("Segment" + std::to_string(i + 1))
                                   .At(TRAIN_HEAD.x, TRAIN_HEAD.y - SEGMENT_GAP * static_cast<float>(i))
                                   .Scale(SEGMENT_SIZE, SEGMENT_SIZE)
                                   .Shape(Engine::SpriteShape::Rect, Palette::INK)
                                   .Order(4)
                                   .With<AutoColorTween>([](AutoColorTween& tween) {
                                       // Every segment has its own tween from the normal colour to
                                       // red, so the whole train can change colour and not just
                                       // the head.
                                       tween.startColor = Palette::INK;
                                       tween.targetColor = Palette::RED;
                                   });
        vehicle.segments.emplace_back(&segment.Object());
        vehicle.colorTweens.emplace_back(&segment.Get<AutoColorTween>());
        // Only the head gets the collider, the trigger emitter and the rings. Contacts are
        // therefore reported for the head alone, and the segments behind it can pass over a ball
        // unnoticed.
        if (i != 0) {
            continue;
        }
        segment.BoxCollider({1.0f, 1.0f}, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
        vehicle.triggerEmitter = &segment.Get<Tools::TriggerEmitter>();
        // Starts inactive as well as faded, unlike the end ring below, so it has to be activated
        // before it can show.
        SceneBuilder fail = segment.Child("FailRing")
                                .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::RED, 0.0f))
                                .Order(5)
                                .Active(false)
                                .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                    trigger.animationParams = Kit::SwellAndFade(6.0f, 0.4f);
                                });
        vehicle.failRingFx = &fail.Get<AnimationTrigger>();
        SceneBuilder end = segment.Child("EndRing")
                               .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::GREEN, 0.0f))
                               .Order(5)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = Kit::SwellAndFade(8.0f, 0.5f);
                               });
        vehicle.endRingFx.emplace_back(&end.Get<AnimationTrigger>());
    }
    // The same red as the segments' targetColor above; keep the two alike so that the failure
    // colour does not depend on which one is used.
    vehicle.failColor = Palette::RED;
}

Level217::ArrowButton BuildArrow(const std::string& name, Side side, float x) {
    SceneBuilder arrow = SceneBuilder::Object(name)
                             .At(x, -4.3f)
                             .Rotation(side == Side::Left ? 90.0f : -90.0f)
                             .Scale(0.7f, 0.7f)
                             .Shape(Engine::SpriteShape::Triangle, Palette::PURPLE)
                             .Order(2)
                             .With<Tools::Toucher>([](Tools::Toucher& toucher) {
                                 // The builder chain adds no collider for the arrow, unlike the
                                 // ball's, so this call is the only collider setup it gets.
                                 toucher.SetUpCollider();
                                 toucher.bounceOnClick = true;
                             });
    // punchScale and punchDur are not set, so both arrows use the defaults from the header.
    Level217::ArrowButton button;
    button.name = name;
    button.side = side;
    button.toucher = &arrow.Get<Tools::Toucher>();
    button.tr = &arrow.Object();
    return button;
}

}  // namespace

// Two lanes of three slots, four balls, the train at the foot of the screen and its two arrows.
void BuildLevel217Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(WHISTLE_SFX, {Synth::Chord({587.3f, 740.0f, 880.0f}, 0.5f)});
    SceneBuilder::Sound(WHOOSH_SFX, {Synth::Noise(0.18f, 12.0f)});
    SceneBuilder::Sound(DING_SFX, {Synth::Tone(1568.0f, 0.2f, Engine::Waveform::Triangle)});

    // Everything below writes through this reference, so the component has to exist first and stay
    // in place until the function ends.
    Level217& level = SceneBuilder::Object("Level217").With<Level217>().Get<Level217>();
    BuildLane(level.leftLane, Side::Left, "Left");
    BuildLane(level.rightLane, Side::Right, "Right");
    // Traces a crossing from one bottom slot to the other through the bridge point that both lanes
    // use, so the hint moves with BRIDGE.
    Dots("BridgeDot",
         {{-LANE_X, SLOT_Y.back(), 0.0f}, {BRIDGE.x, BRIDGE.y, 0.0f}, {LANE_X, SLOT_Y.back(), 0.0f}},
         Palette::Faded(Palette::PURPLE, 0.3f));
    // Keeps the order of BALLS, so a ball's index in level.balls is one less than the number in
    // its name: Ball1 is entry 0.
    for (size_t i = 0; i < BALLS.size(); ++i) {
        level.balls.push_back(BuildBall(static_cast<int>(i), BALLS[i]));
    }
    BuildVehicle(level);
    // Replaces each arrow struct whole, including the side preset in the header, which is why
    // BuildArrow is given the side.
    level.leftArrow = BuildArrow("LeftArrow", Side::Left, -1.5f);
    level.rightArrow = BuildArrow("RightArrow", Side::Right, 1.5f);
    level.train_Whistle_SFX = WHISTLE_SFX;
    level.poof_Explosion_Pop_SFX = POOF_SFX;
    level.move_Whoosh_Short_SFX = WHOOSH_SFX;
    level.ding_Small_Bell_SFX = DING_SFX;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
