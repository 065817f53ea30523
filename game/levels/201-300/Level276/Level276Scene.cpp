/*
 * Builds the puzzle from code: a vertical lane with a finish at the top, a rail on its left, a
 * push zone on its right, the ball and the draggable blocks. The level component is created first,
 * because the helpers that build the ramp and ball store their components in its fields. Geometry
 * and tuning come from the constants at the top, several of which depend on each other, so moving
 * the ramp, rail or lane means checking the slide distance and resting place of the blocks again.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include <glm/vec2.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/201-300/Level276/Level276.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "game/levels/kit/trace/BallTrail.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using Synth = Engine::SoundSynthesizer;

// Each of these names is used twice: once to register a synthesized sound and once as the level's
// field. Sharing the constant keeps the two the same.
constexpr const char* LOOP_SFX = "276_Wooden_Wheels_Turning_Loop";
constexpr const char* PLACE_SFX = "276_Chess_Piece_Place";
constexpr const char* POOF_SFX = "131_Space_Explosion_Poof";

// The ball rolls straight up its lane from the bottom to the finish under the question.
constexpr glm::vec2 BALL_START{0.0f, -3.6f};
// The ball starts 4.75 units below the height where it first touches the finish: the zone's lower
// edge is at 1.8 - 0.35 = 1.45, and 1.45 - 0.3 = 1.15. At 3 units per second an unhindered run
// takes about 1.6 seconds.
constexpr float BALL_RADIUS = 0.3f;
constexpr float ROLL_SPEED = 3.0f;
constexpr glm::vec2 FINISH_AT{0.0f, 1.8f};
constexpr glm::vec2 FINISH_SIZE{1.4f, 0.7f};
constexpr float LANE_BOTTOM = -4.1f;
constexpr float LANE_WIDTH = 1.0f;
// To the lane's right: a block dropped here slides left until the rail beyond the lane holds it
// across the ball's way.
constexpr glm::vec2 RAMP_AT{1.85f, -0.2f};
// The zone spans x from 1.0 to 2.7 and y from -2.2 to 1.8. The waiting blocks lie below it, so
// they start outside the push area.
constexpr glm::vec2 RAMP_SIZE{1.7f, 4.0f};
constexpr glm::vec2 RAMP_PUSH{-1.0f, 0.0f};
// With the blocks' drag of 5 per second, a block starting at 16 units per second slides 3.2 units:
// from anywhere in the ramp zone far enough to reach the rail.
constexpr float RAMP_PUSH_FORCE = 16.0f;
// The rail's right edge is at -0.95 + 0.15 = -0.8, so a block 0.8 wide comes to rest centred near
// -0.4 and covers about -0.8 to 0. The ball covers -0.3 to 0.3 and therefore hits it. From the
// zone's far edge at 2.7 the slide is 3.1 units, just within the 3.2 available.
constexpr glm::vec2 RAIL_AT{-0.95f, -0.4f};
// Spans y from -2.7 to 1.9, a little beyond the ramp zone at both ends, so a block pushed from any
// height in the zone meets it.
constexpr glm::vec2 RAIL_SIZE{0.3f, 4.6f};
constexpr glm::vec2 BLOCK_SIZE{0.8f, 0.45f};
// The placement area reaches a little around the block, so blocks cannot be stacked edge to edge.
constexpr glm::vec2 PLACEMENT_SIZE{0.9f, 0.55f};
// Spaced so that the placement areas do not overlap: the upper two end at x 1.75 and begin at
// 1.85, and the lower one tops out at -3.725, under their bottom edge at -3.525.
constexpr glm::vec2 BLOCK_STARTS[] = {{1.3f, -3.25f}, {2.3f, -3.25f}, {1.8f, -4.0f}};

// A flat rounded panel drawn at its size, its corners unstretched.
SceneBuilder Panel(const std::string& name, glm::vec2 at, glm::vec2 size, const Engine::Color& color,
                   int order, float corner = 0.1f) {
    // The size goes to the sprite and not to the object's scale. A collider added to a panel must
    // therefore be given the same size itself, as the finish, rail and ramp zone do.
    SceneBuilder panel = SceneBuilder::Object(name)
                             .At(at.x, at.y)
                             .Shape(Engine::SpriteShape::RoundedRect, color, {.cornerRadius = corner})
                             .Order(order);
    Engine::SpriteRenderer& sprite = panel.Get<Engine::SpriteRenderer>();
    sprite.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    sprite.SetSize(size);
    return panel;
}

// Placement areas only answer the overlap test; taps go through them to the ball.
int OutOfReach() {
    return Engine::LayerNameToLayer(Tools::DraggerWithPhysics::IGNORE_RAYCAST_LAYER);
}

// The root is scaled to the block's size and carries a unit box collider, so its children inherit
// that uneven scale and must allow for it. The body is dynamic so that a push can move it and the
// rail can stop it.
Tools::DraggerWithPhysics& BuildBlock(int index, glm::vec2 at) {
    const std::string name = "Block" + std::to_string(index);
    SceneBuilder block = SceneBuilder::Object(name)
                             .At(at.x, at.y)
                             .Scale(BLOCK_SIZE.x, BLOCK_SIZE.y)
                             .Shape(Engine::SpriteShape::RoundedRect, Palette::ORANGE, {.cornerRadius = 0.2f})
                             .Order(5)
                             .BoxCollider({1.0f, 1.0f})
                             .Body(Engine::RigidbodyType2D::Dynamic, 0.0f)
                             .With<Tools::DraggerWithPhysics>(
                                 [](Tools::DraggerWithPhysics& dragger) { dragger.SetUpComponents(); });
    // Dividing by the block's size cancels the inherited scale: 0.9 / 0.8 = 1.125, and 0.8 * 1.125
    // gives 0.9 again in world units. Being a trigger, the area detects neighbours without pushing
    // them away.
    block.Child(name + "Placement")
        .Tag(Level276::BLOCK_PLACEMENT_COLLIDER_TAG)
        .Scale(PLACEMENT_SIZE.x / BLOCK_SIZE.x, PLACEMENT_SIZE.y / BLOCK_SIZE.y)
        .BoxCollider({1.0f, 1.0f}, true)
        .Object()
        .SetLayer(OutOfReach());
    // The different factors give a nearly even border: 0.8 * 1.15 = 0.92 adds 0.06 on each side,
    // and 0.45 * 1.3 = 0.585 adds about 0.07 above and below.
    block.Child(name + "Outline")
        .Scale(1.15f, 1.3f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::ORANGE, 0.35f),
               {.cornerRadius = 0.25f})
        .Order(4)
        .With<AnimationTrigger>(
            [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.15f, 0.12f)}; });
    return block.Get<Tools::DraggerWithPhysics>();
}

// Three chevrons pointing along the push.
void BuildRamp(Level276& level) {
    SceneBuilder ramp = Panel("RampZone", RAMP_AT, RAMP_SIZE, Palette::Faded(Palette::BLUE, 0.18f), 0)
                            .BoxCollider(RAMP_SIZE, true);
    level.rampZoneTrigger = ramp.Object().GetComponent<Engine::Collider2D>();
    // The offsets -1, 0 and 1 put the arrows at y -1.4, -0.2 and 1.0, centred on the zone. The
    // quarter turn makes them point left, so it must change along with RAMP_PUSH.
    for (int i = 0; i < 3; ++i) {
        SceneBuilder::Object("RampArrow" + std::to_string(i))
            .At(RAMP_AT.x, RAMP_AT.y + 1.2f * static_cast<float>(i - 1))
            .Rotation(90.0f)
            .Scale(0.5f, 0.35f)
            .Shape(Engine::SpriteShape::Triangle, Palette::Faded(Palette::BLUE, 0.55f))
            .Order(1);
    }
}

void BuildBall(Level276& level) {
    // A circle collider of 0.5 under a scale of 0.6 gives the radius of 0.3. The kinematic body is
    // not shoved off its lane by a dynamic block that touches it.
    SceneBuilder ball =
        SceneBuilder::Object("Ball")
            .At(BALL_START.x, BALL_START.y)
            .Scale(2.0f * BALL_RADIUS, 2.0f * BALL_RADIUS)
            .Shape(Engine::SpriteShape::Circle, Palette::RED)
            .Order(8)
            .CircleCollider(0.5f)
            .Body(Engine::RigidbodyType2D::Kinematic, 0.0f)
            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
            .With<Tools::TriggerEmitter>()
            .With<Tools::TraceMaker>([](Tools::TraceMaker& trace) { Kit::SetUpBallTrail(trace, 0.4f); });
    // Carries the same tag as the blocks' areas. Its world radius is 0.3 * 1.4 = 0.42, so it
    // reaches 0.12 beyond the ball.
    ball.Child("BallPlacement")
        .Tag(Level276::BLOCK_PLACEMENT_COLLIDER_TAG)
        .Scale(1.4f, 1.4f)
        .CircleCollider(0.5f, true)
        .Object()
        .SetLayer(OutOfReach());
    ball.Child("BallRing")
        .Scale(1.35f, 1.35f)
        .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::RED, 0.0f))
        .Order(7)
        .With<AnimationTrigger>(
            [](AnimationTrigger& trigger) { trigger.animationParams = Kit::SwellAndFade(2.2f, 0.4f); });
    Kit::BuildBurst("BallPuff", &ball.Object().GetTransform(), Palette::INK_SOFT, 0.4f, 22);
    level.ballToucher = &ball.Get<Tools::Toucher>();
    level.ballRigidbody = &ball.Get<Engine::Rigidbody2D>();
    // Taken from the ball object itself, so this is the solid collider and not the trigger on the
    // placement child.
    level.ballCollider = ball.Object().GetComponent<Engine::Collider2D>();
    level.ballRenderer = &ball.Get<Engine::SpriteRenderer>();
}

}  // namespace

// The lane with its finish and rail, the ramp zone beside it and three blocks waiting at its foot.
void BuildLevel276Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(LOOP_SFX, {Synth::Noise(0.5f, 0.5f)}, true);
    SceneBuilder::Sound(PLACE_SFX, {Synth::Tone(520.0f, 0.08f, Engine::Waveform::Square)});
    SceneBuilder::Sound(POOF_SFX, {Synth::Noise(0.5f, 6.0f)});

    // Created before the pieces because BuildRamp and BuildBall write into its fields.
    Level276& level = SceneBuilder::Object("Level276").With<Level276>().Get<Level276>();
    // The lane ends flush with the finish: its top is 1.8 + 0.35 = 2.15, which gives a height of
    // 6.25 centred at -0.975.
    const float laneTop = FINISH_AT.y + FINISH_SIZE.y / 2.0f;
    Panel("Lane", {0.0f, (laneTop + LANE_BOTTOM) / 2.0f}, {LANE_WIDTH, laneTop - LANE_BOTTOM},
          Palette::Faded(Palette::INK_SOFT, 0.15f), 0);
    SceneBuilder finish = Panel("Finish", FINISH_AT, FINISH_SIZE, Palette::Faded(Palette::GREEN, 0.6f), 1)
                              .BoxCollider(FINISH_SIZE, true)
                              .With<Tools::TriggerEmitter>();
    level.finishEmitter = &finish.Get<Tools::TriggerEmitter>();
    Panel("Rail", RAIL_AT, RAIL_SIZE, Palette::INK_SOFT, 2, 0.15f).BoxCollider(RAIL_SIZE);
    BuildRamp(level);
    BuildBall(level);
    int index = 0;
    for (const glm::vec2 at : BLOCK_STARTS) {
        // The index yields Block0, Block1 and Block2 in list order. The tests find the blocks by
        // these names.
        level.blockDraggers.emplace_back(&BuildBlock(index++, at));
    }
    level.rampPushDirection = RAMP_PUSH;
    level.rampPushForce = RAMP_PUSH_FORCE;
    // Its right axis points up the lane.
    level.rollDirection = &SceneBuilder::Object("RollDirection").Rotation(90.0f).Object().GetTransform();
    level.rollSpeed = ROLL_SPEED;
    level.resetFadeDuration = 0.4f;
    level.resetDelay = 1.0f;
    level.woodenWheelsTurningLoopSfx = LOOP_SFX;
    level.spaceExplosionPoofSfx = POOF_SFX;
    level.chessPiecePlaceSfx = PLACE_SFX;
    level.thudPlaceSetSfx = "93_Thud_Place_Set";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
