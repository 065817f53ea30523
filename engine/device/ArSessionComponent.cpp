#include "engine/device/ArSessionComponent.h"

#include "engine/device/ArSession.h"

namespace Engine {

ArSessionState ArSessionComponent::State() {
    return ArSession::State();
}

void ArSessionComponent::Reset() {
    ArSession::Reset();
}

void ArSessionComponent::OnEnable() {
    ArSession::SetEnabled(true);
}

void ArSessionComponent::OnDisable() {
    ArSession::SetEnabled(false);
}

void ArSessionComponent::OnDestroy() {
    // The next scene's session must not measure from this one's origin.
    ArSession::Reset();
}

}  // namespace Engine
