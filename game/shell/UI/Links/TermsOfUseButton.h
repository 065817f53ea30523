#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace QuillonLegacy {

// Opens the terms of use page (the setting TERMS_URL) in the browser.
class TermsOfUseButton final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> termsOfUseButton;

    void OnTermsOfUseButtonClicked();

protected:
    void OnEnable() override;
};

}  // namespace QuillonLegacy
