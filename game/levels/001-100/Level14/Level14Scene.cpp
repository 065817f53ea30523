/*
 * Builds the objects of level 14 in code and wires them into the Level14 component: a question, a
 * bounds box the size of the visible world, a hidden cross and three circles. The helpers build
 * the circles and the cross, and BuildLevel14Scene then hands their components to the level. Speed
 * and colour time are not set here, so the defaults of MovingCircle apply.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/001-100/Level14/Level14.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
using Kit::Palette::GREEN;
using Kit::Palette::INK;
using Kit::Palette::PAPER;
using Kit::Palette::RED;

constexpr float CIRCLE_DIAMETER = 0.8f;
// The whole visible world of the 9:16 camera: a circle has left the screen once it is out of it.
constexpr float VISIBLE_WIDTH = 10.0f * 9.0f / 16.0f;
constexpr float VISIBLE_HEIGHT = 10.0f;

struct CircleSetup {
    float x;
    float y;
    // Need not have length 1, as the level normalises it before use.
    glm::vec3 direction;
};

// Each one reaches an edge before its colour changes unless it is turned round once.
constexpr CircleSetup CIRCLES[] = {
    {-1.4f, 1.3f, {1.0f, 0.10f, 0.0f}},
    {1.3f, -0.6f, {-1.0f, -0.12f, 0.0f}},
    {0.0f, -2.7f, {1.0f, -0.08f, 0.0f}},
};

// Makes one circle and returns the record through which the level drives it. The collider has a
// radius of 0.5 before scaling, which at a scale of 0.8 matches the drawn circle.
Level14::MovingCircle BuildCircle(int number, const CircleSetup& setup) {
    SceneBuilder circle =
        SceneBuilder::Object("Circle" + std::to_string(number))
            .At(setup.x, setup.y)
            .Scale(CIRCLE_DIAMETER, CIRCLE_DIAMETER)
            .Shape(Engine::SpriteShape::Circle, RED)
            .Order(10)
            .CircleCollider(0.5f, true)
            .Body(Engine::RigidbodyType2D::Kinematic, 0.0f)
            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.bounceOnClick = true; })
            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                // The same red as the shape above, so the tween begins from the colour on screen.
                tween.startColor = RED;
                tween.targetColor = GREEN;
                tween.duration = 0.4f;
            });
    Level14::MovingCircle record;
    record.circleToucher = circle.Get<Tools::Toucher>();
    // This has to be the collider of this very object, because the level finds the circle that
    // left by comparing collider addresses.
    record.circleCollider2D = circle.Get<Engine::CircleCollider2D>();
    record.circleRb = circle.Get<Engine::Rigidbody2D>();
    record.circleColorTween = circle.Get<Tools::AutoColorTween>();
    record.circleSprite = circle.Get<Engine::SpriteRenderer>();
    record.initialVelocity = setup.direction;
    return record;
}

// Returns the cross and hands its animation out through pop, since the level keeps the two in
// separate fields.
Engine::SceneObject& BuildCross(AnimationTrigger*& pop) {
    SceneBuilder cross = SceneBuilder::Object("CrossSign").At(0.0f, -0.9f);
    // Two bars at 45 and -45 degrees form the X. Their order of 20 draws them over the circles,
    // which have 10.
    for (const float angle : {45.0f, -45.0f}) {
        cross.Child(angle > 0.0f ? "Stroke1" : "Stroke2")
            .Rotation(angle)
            .Scale(2.2f, 0.32f)
            .Shape(Engine::SpriteShape::RoundedRect, RED, Engine::ShapeOptions{.cornerRadius = 0.5f})
            .Order(20);
    }
    // The animation sits on the parent, so both bars grow as one.
    cross.With<AnimationTrigger>([&pop](AnimationTrigger& trigger) {
        TweenAnimationParams grow;
        grow.AnimationTypo = AnimationType::Scale;
        grow.IsUniformScale = true;
        grow.uniformValue = 0.0f;
        // With IsFrom the 0 above is where the scale starts, and the cross grows from nothing to
        // its own size.
        grow.IsFrom = true;
        grow.IsRelative = false;
        grow.Duration = 0.35f;
        grow.EaseType = Engine::Ease::OutBack;
        trigger.animationParams.push_back(grow);
        pop = &trigger;
    });
    // Stays hidden until a reset of the level shows it.
    cross.Active(false);
    return cross.Object();
}

}  // namespace

void BuildLevel14Scene(Engine::Scene&) {
    SceneBuilder::Camera(PAPER);
    SceneBuilder::Question(INK).initializeOnStart = true;

    SceneBuilder bounds =
        SceneBuilder::Object("SceneBounds").BoxCollider({VISIBLE_WIDTH, VISIBLE_HEIGHT}, true);
    // The emitter is what reports a circle leaving the box; the level listens to it in Start.
    bounds.With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });

    AnimationTrigger* crossPop = nullptr;
    Engine::SceneObject& cross = BuildCross(crossPop);

    Level14& level = SceneBuilder::Object("Level14").With<Level14>().Get<Level14>();
    int number = 1;
    // Numbering from 1 gives Circle1 to Circle3, the names by which the tests find them.
    for (const CircleSetup& setup : CIRCLES) {
        level.movingCircles.push_back(BuildCircle(number++, setup));
        // Passes the tween component and not the record, so later growth of the vector does not
        // matter.
        level.AddColorItemOnSuccess(level.movingCircles.back().circleColorTween.Get());
    }
    level.sceneBoundsTE = bounds.Get<Tools::TriggerEmitter>();
    level.crossSign = &cross;
    level.crossSignOuterAnimationTriggers.push_back(crossPop);
    level.wrongSFX = "14_Wrong";
    level.bounceSFX = "14_Ball_Bounce";
}

}  // namespace Plumwick::Levels
