#pragma once

#include <cstddef>
#include <string>

#include "engine/content/LocalizedString.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

namespace Engine {

class TextBlock;
class TextRenderer;
class UIText;

// Keeps a text up to date with a localized string: while enabled it raises onUpdateString with
// the string's text at once (when initialised) and again on every locale change; a disabled
// component raises nothing. With a text target set, each update also writes the text into it
// (before onUpdateString, so handlers see the new text).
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

    // The text each update writes to; null for none (only onUpdateString then). While enabled the
    // new target gets the current text at once.
    void SetTextTarget(UIText* text);
    void SetTextTarget(TextRenderer* text);
    void SetTextTarget(std::nullptr_t) { SetTextTargetComponent(nullptr); }
    // The target while it lives; null once it is destroyed or when none is set.
    TextBlock* TextTarget() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Forward(const std::string& text);
    void SetTextTargetComponent(Component* text);

    LocalizedString _stringReference;
    Ref<Component> _textTarget;
    EventToken _token;
};

}  // namespace Engine
