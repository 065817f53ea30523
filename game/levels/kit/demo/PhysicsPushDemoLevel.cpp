/*
 * Sets up a level in which a draggable ball pushes a crate into a trigger, and wins it when the
 * crate's collider enters. BuildScene places the goal, crate and ball, then gives the level
 * component references to the parts it needs. Start listens to the goal's trigger event, and the
 * handler filters out other colliders before ending the level.
 */
#include "game/levels/kit/demo/PhysicsPushDemoLevel.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels::Kit {

void PhysicsPushDemoLevel::BuildScene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder goal = SceneBuilder::Object("Goal");
    goal.At(2.2f, 0.0f)
        .Scale(1.0f, 1.6f)
        .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
        .BoxCollider({0.5f, 1.0f}, true)
        .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });

    Tools::AutoColorTween& solvedColor = goal.Get<Tools::AutoColorTween>();
    solvedColor.startColor = Palette::INK_SOFT;
    solvedColor.targetColor = Palette::GREEN;

    SceneBuilder crate = SceneBuilder::Object("Crate");
    crate.At(0.0f, 0.0f)
        .Scale(0.8f, 0.8f)
        .Shape(Engine::SpriteShape::Rect, Palette::ORANGE)
        .Order(1)
        .BoxCollider({1.0f, 1.0f})
        .Body(Engine::RigidbodyType2D::Dynamic, 0.0f);
    Engine::Rigidbody2D& crateBody = crate.Get<Engine::Rigidbody2D>();
    // Damping makes the crate lose speed after a push instead of coasting on, and frozen rotation
    // keeps an off-centre push from turning it.
    crateBody.SetLinearDamping(3.0f);
    crateBody.SetFreezeRotation(true);

    SceneBuilder ball = SceneBuilder::Object("Ball");
    // Ball, crate and goal share y = 0 at x = -2, 0 and 2.2, so a straight push to the right
    // carries the crate into the goal.
    ball.At(-2.0f, 0.0f)
        .Scale(0.8f, 0.8f)
        .Shape(Engine::SpriteShape::Circle, Palette::BLUE)
        .Order(2)
        .CircleCollider(0.5f)
        .With<Tools::DraggerWithPhysics>(
            [](Tools::DraggerWithPhysics& dragger) { dragger.SetUpComponents(); });

    SceneBuilder::Object("Level").With<PhysicsPushDemoLevel>([&](PhysicsPushDemoLevel& level) {
        level.ballDragger = ball.Get<Tools::DraggerWithPhysics>();
        level.crateCollider = crate.Get<Engine::BoxCollider2D>();
        level.goalEmitter = goal.Get<Tools::TriggerEmitter>();
        level.AddColorItemOnSuccess(&solvedColor);
    });
}

void PhysicsPushDemoLevel::Start() {
    if (Tools::TriggerEmitter* goal = goalEmitter.Get()) {
        Listen(goal->onTriggerEnter2D, &PhysicsPushDemoLevel::OnGoalEntered);
    }
}

void PhysicsPushDemoLevel::OnGoalEntered(Engine::Collider2D& other) {
    // The ball can reach the goal too, so the entering collider is compared with the crate's.
    if (IsOver() || &other != crateCollider.Get()) {
        return;
    }
    if (Tools::DraggerWithPhysics* ball = ballDragger.Get()) {
        ball->SetActive(false);
    }
    Win(0.0f, 0.5f);
}

}  // namespace Plumwick::Levels::Kit
