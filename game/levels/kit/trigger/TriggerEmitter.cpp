/*
 * Passes the engine's 2D contact callbacks on to the matching events, checking isActive at each
 * callback. Contacts that come while it is off are dropped, not queued, so nothing is made up for
 * when it is switched on again.
 */
#include "game/levels/kit/trigger/TriggerEmitter.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Plumwick::Tools {

void TriggerEmitter::SetUpCollider() {
    EnsureTriggerCollider();
    AddKinematicBodyWhenMissing();
}

void TriggerEmitter::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (isActive) {
        onTriggerEnter2D.Invoke(other);
    }
}

void TriggerEmitter::OnTriggerStay2D(Engine::Collider2D& other) {
    if (isActive) {
        onTriggerStay2D.Invoke(other);
    }
}

void TriggerEmitter::OnTriggerExit2D(Engine::Collider2D& other) {
    // An exit during the off time goes unreported, so a listener that pairs enters with exits must
    // clear its own record when it switches the emitter off.
    if (isActive) {
        onTriggerExit2D.Invoke(other);
    }
}

void TriggerEmitter::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    if (isActive) {
        onCollisionEnter2D.Invoke(collision);
    }
}

void TriggerEmitter::OnCollisionStay2D(const Engine::Collision2D& collision) {
    if (isActive) {
        onCollisionStay2D.Invoke(collision);
    }
}

void TriggerEmitter::OnCollisionExit2D(const Engine::Collision2D& collision) {
    if (isActive) {
        onCollisionExit2D.Invoke(collision);
    }
}

}  // namespace Plumwick::Tools
