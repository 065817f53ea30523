#pragma once

#include "engine/content/LocalizedString.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Plumwick {

// Opens a support mail to the support mailbox with the device details filled in.
class SupportButton final : public Engine::Component {
public:
    static constexpr const char* TABLE = "GeneralStringTable";
    static constexpr const char* MAIL_SUBJECT_KEY = "Links_SupportMailSubject";
    static constexpr const char* MAIL_BODY_KEY = "Links_SupportMailBody";
    // Stands in the body when the attribution layer has cached no advertising id.
    static constexpr const char* MISSING_AD_ID = "N/A";

    // {0}: the product name.
    Engine::LocalizedString mailSubjectLocalizedString{TABLE, MAIL_SUBJECT_KEY};
    // {0} device model, {1} operating system, {2} app version, {3} advertising id.
    Engine::LocalizedString mailLocalizedString{TABLE, MAIL_BODY_KEY};
    Engine::Ref<Engine::Button> supportButton;

    void OnSupportButtonClicked();

protected:
    void OnEnable() override;
};

}  // namespace Plumwick
