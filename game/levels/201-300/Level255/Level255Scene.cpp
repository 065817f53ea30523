/*
 * Builds the board of level 255 from the LANES table and hands its parts to one Level255
 * component, which runs the play. That component is created before the walls and lanes, because
 * Wall registers its colour tween with it and the lanes are pushed into its list of balls.
 * BuildLane turns one table row into a gate and a ball and returns a BallData that refers to the
 * components of both, which is how a ball stays paired with its own gate. Wall, gate and board
 * sizes are worked out from the constants, while lane heights and ball positions are typed into
 * the table.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level255/Level255.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/readers/GyroBasedMovement.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using BallColor = Level255::BallColor;

// Three lanes across the board, one ball and one gate in each. All balls roll together, so the
// order comes from where the gates sit: blue's gate is near it on the left, yellow's at the right
// end, red's on the left but far from red.
constexpr float BOARD_HALF_WIDTH = 2.55f;
// The y values in LANES are spaced by this same 1.3 but do not follow it, so a new height needs
// new y values too. Walls are centred on the lane borders, which leaves an opening of 1.3 - 0.12 =
// 1.18 for a ball of 0.6.
constexpr float LANE_HEIGHT = 1.3f;
constexpr float WALL = 0.12f;
constexpr float BALL_SIZE = 0.6f;
constexpr float GATE_WIDTH = 0.45f;

struct Lane {
    const char* name;
    BallColor color;
    Engine::Color look;
    float y;
    float ballX;
    // -1: the gate closes the lane's left end; 1: its right end.
    float gateSide;
};

const Lane LANES[] = {{"Blue", BallColor::Blue, Palette::BLUE, 1.3f, -0.9f, -1.0f},
                      {"Yellow", BallColor::Yellow, Palette::YELLOW, 0.0f, -1.9f, 1.0f},
                      {"Red", BallColor::Red, Palette::RED, -1.3f, 1.95f, -1.0f}};

// The walls turn green at the win.
void Wall(Level255& level, const std::string& name, float x, float y, float width, float height) {
    SceneBuilder wall = SceneBuilder::Object(name)
                            .At(x, y)
                            .Scale(width, height)
                            .Shape(Engine::SpriteShape::Rect, Palette::INK)
                            .Order(1)
                            .BoxCollider({1.0f, 1.0f})
                            .Body(Engine::RigidbodyType2D::Static)
                            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                tween.startColor = Palette::INK;
                                tween.targetColor = Palette::GREEN;
                            });
    level.AddColorItemOnSuccess(&wall.Get<Tools::AutoColorTween>());
}

// The callback holds the colour by reference, and the gate's caller passes a temporary, so the
// colour can be read only while this call runs. Storing the callback for later would leave it with
// a dangling reference.
Tools::AutoColorTween& ColorTween(SceneBuilder& builder, const Engine::Color& color) {
    return builder
        .With<Tools::AutoColorTween>([&color](Tools::AutoColorTween& tween) {
            tween.startColor = color;
            tween.targetColor = Palette::WHITE;
        })
        .Get<Tools::AutoColorTween>();
}

Level255::BallData BuildLane(const Lane& lane) {
    const std::string name = lane.name;
    // The centre at 2.55 - 0.225 = 2.325 sets the gate's outer edge flush with the inner face of
    // the side wall. Its height equals the opening between the lane walls, so a ball rolling to
    // that end cannot slip past it.
    SceneBuilder gate =
        SceneBuilder::Object(name + "Gate")
            .At(lane.gateSide * (BOARD_HALF_WIDTH - 0.5f * GATE_WIDTH), lane.y)
            .Scale(GATE_WIDTH, LANE_HEIGHT - WALL)
            .Shape(Engine::SpriteShape::Rect, Palette::Faded(lane.look, 0.45f))
            .Order(2)
            .BoxCollider({1.0f, 1.0f}, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
    Level255::BallData data;
    data.color = lane.color;
    data.gateTrigger = &gate.Get<Tools::TriggerEmitter>();
    // The start colour has to match the faded colour given to the gate's shape above, or the gate
    // would change its look when the tween starts from it.
    data.gateColorTween = &ColorTween(gate, Palette::Faded(lane.look, 0.45f));

    // The collider radius is in local units: 0.5 on a scale of 0.6 gives 0.3, the edge of the
    // drawn circle.
    SceneBuilder ball = SceneBuilder::Object(name + "Ball")
                            .At(lane.ballX, lane.y)
                            .Scale(BALL_SIZE, BALL_SIZE)
                            .Shape(Engine::SpriteShape::Circle, lane.look)
                            .Order(5)
                            .CircleCollider(0.5f)
                            .Body(Engine::RigidbodyType2D::Dynamic, 0.0f)
                            .With<GyroBasedMovement>([](GyroBasedMovement& movement) {
                                movement.forceMultiplier = 10.0f;
                                movement.deadZone = 0.05f;
                            })
                            .With<Tools::TraceMaker>([](Tools::TraceMaker& trace) {
                                trace.traceSprite = Engine::Sprite::Shape(Engine::SpriteShape::Circle);
                                trace.traceInitialFade = 0.3f;
                                trace.traceSpawningDistance = 0.25f;
                                trace.stopTracesWhenNotMoving = true;
                                trace.traceOutParams = {Kit::FadeOut(0.3f)};
                            });
    Engine::Rigidbody2D& body = ball.Get<Engine::Rigidbody2D>();
    // Damping takes speed off a rolling ball, so it settles when the phone is levelled and can be
    // turned round before it reaches a gate.
    body.SetLinearDamping(1.5f);
    body.SetFreezeRotation(true);
    // The ring starts fully transparent and shows only while its trigger plays. As a child of the
    // ball it moves along with it, and its scale of 1 means the ball's own size.
    SceneBuilder ring = ball.Child(name + "BallRing")
                            .Scale(1.0f, 1.0f)
                            .Shape(Engine::SpriteShape::Ring, Palette::Faded(lane.look, 0.0f))
                            .Order(6)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = Kit::SwellAndFade(1.8f, 0.3f);
                            });
    data.movement = &ball.Get<GyroBasedMovement>();
    data.rb = &body;
    data.ballTransform = &ball.Object().GetTransform();
    data.ballRoot = &ball.Object();
    data.ballColorTween = &ColorTween(ball, lane.look);
    data.ballTraceMaker = &ball.Get<Tools::TraceMaker>();
    data.successEffects.emplace_back(&ring.Get<AnimationTrigger>());
    // One ring serves both outcomes, so a change to its animation alters the success and the fail
    // effect together.
    data.failEffects.emplace_back(&ring.Get<AnimationTrigger>());
    data.failParticleEffect =
        &Kit::BuildBurst(name + "Burst", &ball.Object().GetTransform(), lane.look, 0.3f, 16);
    return data;
}

}  // namespace

// The board of three walled lanes under the question, each with its ball and its coloured gate.
void BuildLevel255Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("255_Break_Scifi_Hit",
                        {Engine::SoundSynthesizer::Sweep(900.0f, 300.0f, 0.25f, Engine::Waveform::Square)});
    SceneBuilder::Sound("131_Space_Explosion_Poof", {Engine::SoundSynthesizer::Noise(0.6f, 5.0f)});

    Level255& level = SceneBuilder::Object("Level255").With<Level255>().Get<Level255>();
    // These names must equal the ones the sounds were registered under just above.
    level.break_Scifi_Hit_SFX = "255_Break_Scifi_Hit";
    level.space_Explosion_Poof_SFX = "131_Space_Explosion_Poof";

    const float top = LANES[0].y + 0.5f * LANE_HEIGHT;
    const float bottom = LANES[std::size(LANES) - 1].y - 0.5f * LANE_HEIGHT;
    // The loop runs one step past the last lane, since three lanes need four walls: the tops of
    // the lanes at 1.95, 0.65 and -0.65, then the bottom at -1.95.
    for (size_t i = 0; i <= std::size(LANES); ++i) {
        const float y = i < std::size(LANES) ? LANES[i].y + 0.5f * LANE_HEIGHT : bottom;
        Wall(level, "LaneWall" + std::to_string(i + 1), 0.0f, y, 2.0f * BOARD_HALF_WIDTH + WALL, WALL);
    }
    // Moving the centre out by half the thickness keeps the inner faces at exactly 2.55. The extra
    // WALL in the height covers the outer halves of the top and bottom walls, so the corners are
    // closed.
    for (const float side : {-1.0f, 1.0f}) {
        Wall(level, side < 0.0f ? "LeftWall" : "RightWall", side * (BOARD_HALF_WIDTH + 0.5f * WALL),
             0.5f * (top + bottom), WALL, top - bottom + WALL);
    }
    for (const Lane& lane : LANES) {
        level.balls.push_back(BuildLane(lane));
    }
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
