/*
 * Runs a level in which shakes loosen an apple until it drops into a basket. BuildScene hangs the
 * apple on a kinematic body and wires the detector, body and basket trigger into the level
 * component. Each shake event moves the apple and raises a counter; the last one hands the body
 * over to physics, and the basket's trigger event then decides the win.
 */
#include "game/levels/kit/demo/ShakeDemoLevel.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/readers/ShakeDetector.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels::Kit {

void ShakeDemoLevel::BuildScene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Object("Trunk")
        .At(0.0f, -0.2f)
        .Scale(0.5f, 3.6f)
        .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT);
    SceneBuilder::Object("Crown")
        .At(0.0f, 2.2f)
        .Scale(3.5f, 2.4f)
        .Shape(Engine::SpriteShape::Circle, Palette::GREEN)
        .Order(1);
    SceneBuilder apple = SceneBuilder::Object("Apple");
    apple.At(0.9f, 1.7f)
        .Scale(0.6f, 0.6f)
        .Shape(Engine::SpriteShape::Circle, Palette::RED)
        .Order(2)
        .CircleCollider(0.5f)
        .Body(Engine::RigidbodyType2D::Kinematic);
    SceneBuilder basket = SceneBuilder::Object("Basket");
    // The basket shares the apple's x of 0.9, so the apple falls towards it from either wobble
    // position.
    basket.At(0.9f, -3.0f)
        .Scale(1.6f, 0.8f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::ORANGE)
        .BoxCollider({1.0f, 1.0f}, true)
        .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
    Tools::AutoColorTween& solvedColor = basket.Get<Tools::AutoColorTween>();
    solvedColor.startColor = Palette::ORANGE;
    solvedColor.targetColor = Palette::GREEN;
    SceneBuilder detector = SceneBuilder::Object("ShakeDetector").With<Tools::ShakeDetector>();

    SceneBuilder::Object("Level").With<ShakeDemoLevel>([&](ShakeDemoLevel& level) {
        level.shakeDetector = detector.Get<Tools::ShakeDetector>();
        level.appleBody = apple.Get<Engine::Rigidbody2D>();
        level.basketEmitter = basket.Get<Tools::TriggerEmitter>();
        level.AddColorItemOnSuccess(&solvedColor);
    });
}

void ShakeDemoLevel::Start() {
    if (Tools::ShakeDetector* detector = shakeDetector.Get()) {
        Listen(detector->onShake, &ShakeDemoLevel::OnShake);
    }
    if (Tools::TriggerEmitter* basket = basketEmitter.Get()) {
        Listen(basket->onTriggerEnter2D, &ShakeDemoLevel::OnBasketEntered);
    }
}

void ShakeDemoLevel::OnShake() {
    Engine::Rigidbody2D* apple = appleBody.Get();
    // Once the count reaches shakesToDrop, further shakes are ignored, so they cannot shift a
    // falling apple.
    if (IsOver() || apple == nullptr || _shakeCount >= shakesToDrop) {
        return;
    }
    ++_shakeCount;
    // Odd shakes add the wobble and even ones take it back. From x = 0.9 with a wobble of 0.15 the
    // apple goes to 1.05, 0.9 and 1.05, and falls from there on the third shake.
    const float side = _shakeCount % 2 == 1 ? wobble : -wobble;
    apple->SetPosition(apple->Position() + glm::vec2(side, 0.0f));
    // Equality is enough because the count grows by one and the guard stops it here; shakesToDrop
    // must be at least 1 for this to be reached.
    if (_shakeCount == shakesToDrop) {
        apple->SetBodyType(Engine::RigidbodyType2D::Dynamic);
        apple->SetGravityScale(1.0f);
    }
}

void ShakeDemoLevel::OnBasketEntered(Engine::Collider2D& other) {
    const Engine::Rigidbody2D* apple = appleBody.Get();
    if (!IsOver() && apple != nullptr && other.AttachedRigidbody() == apple) {
        Win(0.0f, 0.5f);
    }
}

}  // namespace Plumwick::Levels::Kit
