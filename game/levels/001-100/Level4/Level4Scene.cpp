#include "game/levels/001-100/Level4/Level4Scene.h"

#include <memory>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/001-100/Level4/Level4.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/kit/SceneBuilder.h"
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
constexpr float BOX_LEFT = -2.45f;
constexpr float BOX_RIGHT = -1.15f;
// The filling grows to 6 of its own units about its middle, which sits on the box's floor; a mask
// over the box's inside shows its upper half, so the box fills from the bottom up to just under
// the floor.
constexpr float FILLING_SCALE = 0.45f;

Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

// A solid block of the play area; an empty colour leaves it unseen.
SceneBuilder Block(const std::string& name, float x, float y, float width, float height,
                   const Engine::Color* color) {
    SceneBuilder block = SceneBuilder::Object(name).At(x, y).Scale(width, height);
    if (color != nullptr) {
        block.Shape(Engine::SpriteShape::Rect, *color);
    }
    block.BoxCollider({1.0f, 1.0f});
    return block;
}

// Turns green with the level's other solved pieces.
Tools::AutoColorTween& EndColor(SceneBuilder& object, const Engine::Color& color) {
    return object
        .With<Tools::AutoColorTween>([&](Tools::AutoColorTween& tween) {
            tween.startColor = color;
            tween.targetColor = Palette::GREEN;
        })
        .Get<Tools::AutoColorTween>();
}

Tools::TriggerEmitter& Zone(const std::string& name, float x, float y, float width, float height) {
    return SceneBuilder::Object(name)
        .At(x, y)
        .BoxCollider({width, height}, true)
        .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); })
        .Get<Tools::TriggerEmitter>();
}

// The trail: each trace shrinks and fades away.
std::vector<TweenAnimationParams> TraceOut() {
    TweenAnimationParams shrink;
    shrink.AnimationTypo = AnimationType::Scale;
    shrink.IsRelative = false;
    shrink.endValueV3 = {0.15f, 0.15f, 1.0f};
    shrink.Duration = 0.35f;
    shrink.EaseType = Engine::Ease::InQuad;
    TweenAnimationParams fade;
    fade.AnimationTypo = AnimationType::Fade;
    fade.IsRelative = false;
    fade.fadeValue = 0.0f;
    fade.Duration = 0.35f;
    fade.EaseType = Engine::Ease::Linear;
    return {shrink, fade};
}

}  // namespace

void BuildLevel4Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    ::LevelText& question = SceneBuilder::Question(Palette::INK);
    question.initializeOnStart = true;

    const Engine::Color ink = Palette::INK;
    const Engine::Color wall = Palette::INK_SOFT;
    const Engine::Color box = Palette::ORANGE;
    const float boxHeight = FLOOR_TOP - BOX_BOTTOM;
    Block("Floor", (BOX_RIGHT + 1.3f) * 0.5f, FLOOR_TOP - 0.15f, 1.3f - BOX_RIGHT, 0.3f, &ink);
    Block("WallLeft", BOX_LEFT, (FLOOR_TOP + 2.2f) * 0.5f, WALL, 2.2f - FLOOR_TOP, &wall);
    Block("WallRight", 2.45f, 0.5f, WALL, 3.4f, &wall);
    Block("Ceiling", 0.0f, 2.3f, 5.2f, WALL, nullptr);
    SceneBuilder boxLeft = Block("BoxLeft", BOX_LEFT, BOX_BOTTOM + boxHeight * 0.5f, WALL, boxHeight, &box);
    SceneBuilder boxRight =
        Block("BoxRight", BOX_RIGHT, BOX_BOTTOM + boxHeight * 0.5f, WALL, boxHeight, &box);
    SceneBuilder boxBottom = Block("BoxBottom", (BOX_LEFT + BOX_RIGHT) * 0.5f, BOX_BOTTOM,
                                   BOX_RIGHT - BOX_LEFT + WALL, WALL, &box);

    const float innerWidth = BOX_RIGHT - BOX_LEFT - WALL;
    const float innerBottom = BOX_BOTTOM + WALL * 0.5f;
    SceneBuilder::Object("BoxInside")
        .At((BOX_LEFT + BOX_RIGHT) * 0.5f, (innerBottom + FLOOR_TOP) * 0.5f)
        .Scale(innerWidth, FLOOR_TOP - innerBottom)
        .Object()
        .AddComponent<Engine::SpriteMask>()
        .SetSprite(Engine::Sprite::Shape(Engine::SpriteShape::Rect));
    SceneBuilder filling = SceneBuilder::Object("Filling")
                               .At((BOX_LEFT + BOX_RIGHT) * 0.5f, innerBottom)
                               .Scale(FILLING_SCALE, FILLING_SCALE)
                               .Shape(Engine::SpriteShape::Rect, WithAlpha(Palette::BLUE, 0.85f))
                               .Order(1);
    Engine::SpriteRenderer& fillingRenderer = filling.Get<Engine::SpriteRenderer>();
    fillingRenderer.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    fillingRenderer.SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    fillingRenderer.SetSize({innerWidth / FILLING_SCALE, 0.0f});

    Tools::TriggerEmitter& boxZone =
        Zone("Box", (BOX_LEFT + BOX_RIGHT) * 0.5f, innerBottom + 0.35f, 0.8f, 0.5f);
    // Below the bottom of the screen: a ball down there has left the play area.
    Tools::TriggerEmitter& fallingZone = Zone("FallingZone", 0.0f, -6.2f, 12.0f, 1.0f);

    auto bounce = std::make_shared<Engine::PhysicsMaterial2D>("BallBounce", 0.4f, 0.75f);
    auto rigid = std::make_shared<Engine::PhysicsMaterial2D>("BallRigid", 0.6f, 0.0f);
    SceneBuilder ball = SceneBuilder::Object("Ball")
                            .At(0.2f, 1.2f)
                            .Scale(BALL_DIAMETER, BALL_DIAMETER)
                            .Tag(BALL_TAG)
                            .Shape(Engine::SpriteShape::Circle, Palette::RED)
                            .Order(3)
                            .CircleCollider(0.5f)
                            .Body(Engine::RigidbodyType2D::Dynamic)
                            .With<::GyroBasedMovement>([](::GyroBasedMovement& movement) {
                                movement.forceMultiplier = 3.0f;
                                // An upright phone leaves the falling to gravity.
                                movement.useGravity = true;
                            })
                            .With<Tools::TraceMaker>([](Tools::TraceMaker& trace) {
                                trace.traceSprite = Engine::Sprite::Shape(Engine::SpriteShape::Circle);
                                trace.traceInitialFade = 0.35f;
                                trace.traceSpawningDistance = 0.25f;
                                trace.stopTracesWhenNotMoving = true;
                                trace.traceOutParams = TraceOut();
                            });

    SceneBuilder::Object("Level4").With<Level4>([&](Level4& level) {
        level.ballRb = &ball.Get<Engine::Rigidbody2D>();
        level.ballCollider = &ball.Get<Engine::CircleCollider2D>();
        level.ballBounceMaterial = bounce;
        level.ballRigidMaterial = rigid;
        level.circleMovementScript = &ball.Get<::GyroBasedMovement>();
        level.boxTE = &boxZone;
        level.fallingTE = &fallingZone;
        level.fillingEffect = &fillingRenderer;
        level.traceMaker = &ball.Get<Tools::TraceMaker>();
        level.levelText = &question;
        level.hitSFX = "14_Ball_Bounce";
        for (SceneBuilder* piece : {&boxLeft, &boxRight, &boxBottom}) {
            level.AddColorItemOnSuccess(&EndColor(*piece, box));
        }
        level.AddColorItemOnSuccess(&EndColor(ball, Palette::RED));
        level.SetLevelTextColor(Palette::INK);
    });
}

}  // namespace Plumwick::Levels
