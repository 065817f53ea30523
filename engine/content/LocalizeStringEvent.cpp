#include "engine/content/LocalizeStringEvent.h"

namespace Engine {

LocalizeStringEvent::LocalizeStringEvent(const LocalizeStringEvent& other)
    : Component(other), onUpdateString(other.onUpdateString), _stringReference(other._stringReference) {}

void LocalizeStringEvent::SetStringReference(const LocalizedString& reference) {
    const bool subscribed = _token.IsValid();
    if (subscribed) {
        _stringReference.UnsubscribeStringChanged(_token);
        _token = {};
    }
    _stringReference = reference;
    if (subscribed) {
        _token = _stringReference.SubscribeStringChanged([this](const std::string& text) { Forward(text); });
    }
}

void LocalizeStringEvent::RefreshString() {
    if (_token.IsValid()) {
        _stringReference.RefreshString();
    }
}

void LocalizeStringEvent::OnEnable() {
    if (!_token.IsValid()) {
        _token = _stringReference.SubscribeStringChanged([this](const std::string& text) { Forward(text); });
    }
}

void LocalizeStringEvent::OnDisable() {
    _stringReference.UnsubscribeStringChanged(_token);
    _token = {};
}

}  // namespace Engine
