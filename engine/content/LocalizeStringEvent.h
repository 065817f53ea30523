#pragma once

#include <string>

#include "engine/content/LocalizedString.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Engine {

// Keeps a text up to date with a localized string: while enabled it raises onUpdateString with
// the string's text at once (when initialised) and again on every locale change; a disabled
// component raises nothing.
class LocalizeStringEvent final : public Component {
public:
    LocalizeStringEvent() = default;
    LocalizeStringEvent(const LocalizeStringEvent& other);

    Event<const std::string&> onUpdateString;

    LocalizedString& StringReference() { return _stringReference; }
    const LocalizedString& StringReference() const { return _stringReference; }
    // Takes the new reference and, while enabled, sends its text at once.
    void SetStringReference(const LocalizedString& reference);
    void RefreshString();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Forward(const std::string& text) { onUpdateString.Invoke(text); }

    LocalizedString _stringReference;
    EventToken _token;
};

}  // namespace Engine
