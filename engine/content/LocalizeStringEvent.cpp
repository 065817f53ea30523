/*
 * Turns a component's enabled state into one subscription on its localized string, and passes each
 * text received to the target first and the event handlers second. A valid _token is the sign of
 * being subscribed: OnEnable obtains it, OnDisable clears it, and the setters test it before they
 * send anything again.
 */
#include "engine/content/LocalizeStringEvent.h"

#include "engine/render/TextRenderer.h"
#include "engine/text/TextBlock.h"
#include "engine/ui/UIText.h"

namespace Engine {

// _token is left out, so a copy starts unsubscribed and gets a subscription bound to its own this
// in OnEnable.
LocalizeStringEvent::LocalizeStringEvent(const LocalizeStringEvent& other)
    : Component(other),
      onUpdateString(other.onUpdateString),
      _stringReference(other._stringReference),
      _textTarget(other._textTarget) {}

void LocalizeStringEvent::SetStringReference(const LocalizedString& reference) {
    const bool subscribed = _token.IsValid();
    if (subscribed) {
        _stringReference.UnsubscribeStringChanged(_token);
        _token = {};
    }
    _stringReference = reference;
    // Assigning the reference sends nothing by itself; subscribing again is what delivers the new
    // text at once.
    if (subscribed) {
        _token = _stringReference.SubscribeStringChanged([this](const std::string& text) { Forward(text); });
    }
}

void LocalizeStringEvent::RefreshString() {
    if (_token.IsValid()) {
        _stringReference.RefreshString();
    }
}

void LocalizeStringEvent::SetTextTarget(UIText* text) {
    SetTextTargetComponent(text);
}

void LocalizeStringEvent::SetTextTarget(TextRenderer* text) {
    SetTextTargetComponent(text);
}

void LocalizeStringEvent::SetTextTargetComponent(Component* text) {
    _textTarget = text;
    if (text != nullptr) {
        RefreshString();
    }
}

TextBlock* LocalizeStringEvent::TextTarget() const {
    return dynamic_cast<TextBlock*>(_textTarget.Get());
}

void LocalizeStringEvent::Forward(const std::string& text) {
    if (TextBlock* target = TextTarget(); target != nullptr) {
        target->SetText(text);
    }
    onUpdateString.Invoke(text);
}

void LocalizeStringEvent::OnEnable() {
    if (!_token.IsValid()) {
        _token = _stringReference.SubscribeStringChanged([this](const std::string& text) { Forward(text); });
    }
}

void LocalizeStringEvent::OnDisable() {
    // A token that is not subscribed is ignored by the callee.
    _stringReference.UnsubscribeStringChanged(_token);
    _token = {};
}

}  // namespace Engine
