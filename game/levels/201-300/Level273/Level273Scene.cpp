/*
 * Builds the collecting level: a drag area, a row of ring slots, the small balls and the big ball
 * that gathers them. The level component is created early, since slots and balls are added to its
 * lists as they are made, and the big ball's parts are linked at the end. Sprite masking ties the
 * picture together: each star is visible only where the big ball's lens mask lies over it, until
 * Level273 lifts that limit for a collected ball. Draw orders run from the slots at 0 up to the
 * stars at 4.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level273/Level273.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float SLOT_Y = 1.6f;
constexpr float SLOT_SPACING = 0.8f;
constexpr float SMALL_SIZE = 0.5f;
constexpr float BIG_SIZE = 1.3f;
// Clear of every small ball: the nearest is about 1.9 away, while collector and ball touch at
// 0.585 + 0.25 = 0.835.
const glm::vec2 BIG_START{0.0f, 0.3f};
// The length of this list also sets the number of slots, so each ball has one.
const glm::vec2 SMALL_BALLS[] = {
    {-1.7f, -0.6f}, {1.5f, -1.0f}, {-0.6f, -2.1f}, {0.9f, -2.9f}, {-1.5f, -3.6f}};

}  // namespace

// Pale balls hiding stars that only the big ball's lens shows, and a row of empty slots above.
void BuildLevel273Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // Both names match the defaults of boostOn and boostOff in Level273.
    SceneBuilder::Sound("87_Boost_On", {Engine::SoundSynthesizer::Sweep(300.0f, 900.0f, 0.2f)});
    SceneBuilder::Sound("87_Boost_Off", {Engine::SoundSynthesizer::Sweep(900.0f, 250.0f, 0.25f)});
    // Covers x from -2.7 to 2.7 and y from -4.7 to 2.1, which takes in the slot row at 1.6 and the
    // lowest ball at -3.6.
    SceneBuilder::Object(Tools::DraggerBase::PAGE_DRAG_BOUNDS_NAME)
        .At(0.0f, -1.3f)
        .Scale(5.4f, 6.8f)
        .BoxCollider({1.0f, 1.0f}, true);

    Level273& level = SceneBuilder::Object("Level273").With<Level273>().Get<Level273>();

    const size_t count = std::size(SMALL_BALLS);
    for (size_t i = 0; i < count; ++i) {
        // Centres the row on x 0: with five slots the middle index is 2, so x runs -1.6, -0.8, 0,
        // 0.8, 1.6.
        const float x = SLOT_SPACING * (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f);
        // At 0.64 against a ball of 0.5, the ring leaves a rim of 0.07 around a placed ball.
        SceneBuilder slot = SceneBuilder::Object("Slot" + std::to_string(i + 1))
                                .At(x, SLOT_Y)
                                .Scale(SMALL_SIZE + 0.14f, SMALL_SIZE + 0.14f)
                                .Shape(Engine::SpriteShape::Ring, Palette::INK_SOFT, {.innerRatio = 0.82f})
                                .Order(0);
        // The level fills slots in list order, which here is left to right.
        level._slots.emplace_back(&slot.Object().GetTransform());
    }

    for (size_t i = 0; i < count; ++i) {
        const std::string name = "SmallBall" + std::to_string(i + 1);
        // The pictures are children: a bump restores the pose of its own last play, which must
        // never be the place a ball flew from.
        SceneBuilder ball = SceneBuilder::Object(name)
                                .At(SMALL_BALLS[i].x, SMALL_BALLS[i].y)
                                .Tag(level._smallBallTag)
                                .CircleCollider(0.5f * SMALL_SIZE, true);
        // The size is set on this child and not on the root, so the collider radius of 0.25 on the
        // root is not scaled down again.
        SceneBuilder body = ball.Child(name + "Body")
                                .Scale(SMALL_SIZE, SMALL_SIZE)
                                .Shape(Engine::SpriteShape::Circle, Palette::Faded(Palette::INK_SOFT, 0.35f))
                                .Order(1)
                                .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                    trigger.animationParams = {Kit::ScaleYoyo(0.15f, 0.12f)};
                                })
                                .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                    tween.startColor = Palette::Faded(Palette::INK_SOFT, 0.35f);
                                    tween.targetColor = Palette::GREEN;
                                });
        // As a child of the body it flies and pulses with it, and its 0.7 is relative: 0.7 * 0.5 =
        // 0.35 across. Order 4 draws it above the big ball's body and rim, which would otherwise
        // tint it.
        SceneBuilder star = body.Child(name + "Star")
                                .Scale(0.7f, 0.7f)
                                .Shape(Engine::SpriteShape::Star, Palette::YELLOW)
                                .Order(4);
        // startPosition and originalBallColor are not filled in here; Level273::Awake reads them
        // from the root and the picture.
        Level273::SmallBall small;
        small.root = &ball.Object().GetTransform();
        small.triggerCollider = ball.Object().GetComponent<Engine::Collider2D>();
        small.triggerSpriteRenderer = &star.Get<Engine::SpriteRenderer>();
        small.ballSpriteRenderer = &body.Get<Engine::SpriteRenderer>();
        small.animationTrigger = &body.Get<AnimationTrigger>();
        // The list takes a copy, so every reference has to be set before this.
        level._smallBalls.push_back(small);
        level.AddColorItemOnSuccess(&body.Get<Tools::AutoColorTween>());
    }

    // A see-through lens: the stars show only inside it until they are collected.
    SceneBuilder big = SceneBuilder::Object("BigBall")
                           .At(BIG_START.x, BIG_START.y)
                           .CircleCollider(0.5f * BIG_SIZE, true)
                           .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                               dragger.SetUpComponents();
                               dragger.UsePageDragBounds();
                           });
    // The look and the pulse belong to a child, so the pulse leaves the dragged root and its
    // colliders at their size.
    SceneBuilder bigBody = big.Child("BigBallBody")
                               .Scale(BIG_SIZE, BIG_SIZE)
                               .Shape(Engine::SpriteShape::Circle, Palette::Faded(Palette::BLUE, 0.3f))
                               .Order(2)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = {Kit::ScaleYoyo(0.1f, 0.1f)};
                               });
    bigBody.Child("BigBallRim")
        .Scale(1.04f, 1.04f)
        .Shape(Engine::SpriteShape::Ring, Palette::BLUE, {.innerRatio = 0.9f})
        .Order(3);
    // A separate collider for collecting, with a radius of 0.585 against 0.65 for the one that is
    // grabbed. The big ball therefore has to reach slightly over a small one, not just touch it
    // with its rim.
    SceneBuilder collector =
        big.Child("BigBallCollector").CircleCollider(0.45f * BIG_SIZE, true).With<Tools::TriggerEmitter>();
    // The same size as the visible body, so a star appears exactly where the lens covers it.
    big.Child("BigBallLens")
        .Scale(BIG_SIZE, BIG_SIZE)
        .Object()
        .AddComponent<Engine::SpriteMask>()
        .SetSprite(Engine::Sprite::Shape(Engine::SpriteShape::Circle));

    // Without this reference the level ignores every contact, because it cannot tell whether the
    // ball is being dragged.
    level._bigBallDragger = &big.Get<Tools::Dragger>();
    level._bigBallChildTrigger = &collector.Get<Tools::TriggerEmitter>();
    level._bigBallAnimationTrigger = &bigBody.Get<AnimationTrigger>();
}

}  // namespace Plumwick::Levels
