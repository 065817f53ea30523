#pragma once

#include "engine/scene/Event.h"
#include "game/levels/framework/ToolBase.h"

namespace Engine {
class Collider2D;
class Collision2D;
}  // namespace Engine

namespace Plumwick::Tools {

// Turns the 2D contacts of its object into events that carry the other party, so level code can
// react to one object entering another without a component of its own on either. Tags are left to
// the listeners. While `isActive` is false every contact is dropped, for every listener.
class TriggerEmitter final : public ToolBase {
public:
    Engine::Event<Engine::Collider2D&> onTriggerEnter2D;
    Engine::Event<Engine::Collider2D&> onTriggerStay2D;
    Engine::Event<Engine::Collider2D&> onTriggerExit2D;
    // The record is only valid during the raise: keep its collider, never the record.
    Engine::Event<const Engine::Collision2D&> onCollisionEnter2D;
    Engine::Event<const Engine::Collision2D&> onCollisionStay2D;
    Engine::Event<const Engine::Collision2D&> onCollisionExit2D;

    TriggerEmitter() = default;
    TriggerEmitter(const TriggerEmitter&) = default;

    // Editor set-up for scene builders, run once after adding the component: makes sure the object
    // has a 2D collider (a box when it has none) marked as a trigger, and a 2D rigid body (a
    // kinematic one is added when there is none).
    void SetUpCollider();

protected:
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerStay2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnCollisionStay2D(const Engine::Collision2D& collision) override;
    void OnCollisionExit2D(const Engine::Collision2D& collision) override;
};

}  // namespace Plumwick::Tools
