#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace QuillonLegacy {

// Opens the privacy policy page (the setting PRIVACY_URL) in the browser.
class PrivacyPolicyButton final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> privacyPolicyButton;

    void OnPrivacyPolicyButtonClicked();

protected:
    void OnEnable() override;
};

}  // namespace QuillonLegacy
