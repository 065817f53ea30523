#include "game/levels/001-100/Level77/Level77Scene.h"

#include <memory>
#include <string>
#include <vector>

#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "game/levels/001-100/Level77/Level77.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/readers/GyroBasedMovement.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"
#include "game/shell/Localization/LevelText.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr const char* BALL_TAG = "CustomTag1";
constexpr float BALL_DIAMETER = 0.6f;
constexpr float WALL = 0.2f;
constexpr float FLOOR_TOP = -2.0f;
constexpr float BOX_BOTTOM = -3.7f;
constexpr float BOX_LEFT = 1.15f;
constexpr float BOX_RIGHT = 2.45f;

SceneBuilder Block(const std::string& name, float x, float y, float width, float height,
                   const Engine::Color* color) {
    SceneBuilder block = SceneBuilder::Object(name).At(x, y).Scale(width, height);
    if (color != nullptr) {
        block.Shape(Engine::SpriteShape::Rect, *color);
    }
    block.BoxCollider({1.0f, 1.0f});
    return block;
}

Tools::TriggerEmitter& Zone(const std::string& name, float x, float y, float width, float height) {
    return SceneBuilder::Object(name)
        .At(x, y)
        .BoxCollider({width, height}, true)
        .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); })
        .Get<Tools::TriggerEmitter>();
}

Tools::AutoColorTween& EndColor(SceneBuilder& object, const Engine::Color& color) {
    return object
        .With<Tools::AutoColorTween>([&](Tools::AutoColorTween& tween) {
            tween.startColor = color;
            tween.targetColor = Palette::GREEN;
        })
        .Get<Tools::AutoColorTween>();
}

// Pieces that follow the finger and do nothing for the ball: they only invite dragging.
Tools::Dragger& Decoy(const std::string& name, float x, float y, const Engine::Color& color) {
    SceneBuilder decoy =
        SceneBuilder::Object(name)
            .At(x, y)
            .Scale(0.9f, 0.9f)
            .Shape(Engine::SpriteShape::RoundedRect, color)
            .Order(6)
            .BoxCollider({1.0f, 1.0f}, true)
            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); });
    return decoy.Get<Tools::Dragger>();
}

}  // namespace

// A ledge with the ball on it and the box at its right end, below it the open drop.
void BuildLevel77Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    ::LevelText& question = SceneBuilder::Question(Palette::INK);
    question.initializeOnStart = true;
    SceneBuilder::Sound("77_Bounce",
                        {Engine::SoundSynthesizer::Tone(180.0f, 0.06f, Engine::Waveform::Triangle)});

    const Engine::Color ink = Palette::INK;
    const Engine::Color wall = Palette::INK_SOFT;
    const Engine::Color box = Palette::BLUE;
    const float boxHeight = FLOOR_TOP - BOX_BOTTOM;
    Block("Floor", (BOX_LEFT - 1.3f) * 0.5f, FLOOR_TOP - 0.15f, BOX_LEFT + 1.3f, 0.3f, &ink);
    Block("WallRight", BOX_RIGHT, (FLOOR_TOP + 2.2f) * 0.5f, WALL, 2.2f - FLOOR_TOP, &wall);
    Block("WallLeft", -2.45f, 0.5f, WALL, 3.4f, &wall);
    Block("Ceiling", 0.0f, 2.3f, 5.2f, WALL, nullptr);
    SceneBuilder boxLeft = Block("BoxLeft", BOX_LEFT, BOX_BOTTOM + boxHeight * 0.5f, WALL, boxHeight, &box);
    SceneBuilder boxRight =
        Block("BoxRight", BOX_RIGHT, BOX_BOTTOM + boxHeight * 0.5f, WALL, boxHeight, &box);
    SceneBuilder boxBottom = Block("BoxBottom", (BOX_LEFT + BOX_RIGHT) * 0.5f, BOX_BOTTOM,
                                   BOX_RIGHT - BOX_LEFT + WALL, WALL, &box);

    const float innerBottom = BOX_BOTTOM + WALL * 0.5f;
    Tools::TriggerEmitter& boxZone =
        Zone("Box", (BOX_LEFT + BOX_RIGHT) * 0.5f, innerBottom + 0.35f, 0.8f, 0.5f);
    // Below the bottom of the screen: a ball down there has left the play area.
    Tools::TriggerEmitter& fallingZone = Zone("FallingZone", 0.0f, -6.2f, 12.0f, 1.0f);

    auto bounce = std::make_shared<Engine::PhysicsMaterial2D>("BallBounce", 0.4f, 0.75f);
    auto rigid = std::make_shared<Engine::PhysicsMaterial2D>("BallRigid", 0.6f, 0.0f);
    SceneBuilder ball = SceneBuilder::Object("Ball")
                            .At(-0.2f, 1.2f)
                            .Scale(BALL_DIAMETER, BALL_DIAMETER)
                            .Tag(BALL_TAG)
                            .Shape(Engine::SpriteShape::Circle, Palette::RED)
                            .Order(3)
                            .CircleCollider(0.5f)
                            .Body(Engine::RigidbodyType2D::Dynamic)
                            .With<::GyroBasedMovement>([](::GyroBasedMovement& movement) {
                                movement.forceMultiplier = 3.0f;
                                movement.useGravity = true;
                            })
                            .With<Tools::TraceMaker>([](Tools::TraceMaker& trace) {
                                trace.traceSprite = Engine::Sprite::Shape(Engine::SpriteShape::Circle);
                                trace.traceInitialFade = 0.35f;
                                trace.traceSpawningDistance = 0.25f;
                                trace.stopTracesWhenNotMoving = true;
                                trace.traceOutParams = {Kit::FadeOut(0.35f)};
                            });

    Level77& level = SceneBuilder::Object("Level77").With<Level77>().Get<Level77>();
    level.ballRb = &ball.Get<Engine::Rigidbody2D>();
    level.ballCollider = &ball.Get<Engine::CircleCollider2D>();
    level.ballBounceMaterial = bounce;
    level.ballRigidMaterial = rigid;
    level.circleMovementScript = &ball.Get<::GyroBasedMovement>();
    level.boxTE = &boxZone;
    level.fallingTE = &fallingZone;
    level.levelText = &question;
    level.hitSFX = "77_Bounce";
    level.draggers = {&Decoy("DecoyOrange", -1.4f, -3.6f, Palette::ORANGE),
                      &Decoy("DecoyPurple", -0.1f, -3.6f, Palette::PURPLE)};
    for (SceneBuilder* piece : {&boxLeft, &boxRight, &boxBottom}) {
        level.AddColorItemOnSuccess(&EndColor(*piece, box));
    }
    level.AddColorItemOnSuccess(&EndColor(ball, Palette::RED));
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
