#pragma once

#include <memory>

#include "engine/content/LocalizedString.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/shell/Services/GameplaySettings.h"

namespace Plumwick {

// Shares the game's store link through the system share sheet. The analytics event goes out only
// when the sheet reports a completed share.
class ShareButton final : public Engine::Component {
public:
    static constexpr const char* TABLE = "GeneralStringTable";
    static constexpr const char* SHARE_TEXT_KEY = "Links_ShareText";

    // {0}: the share link.
    Engine::LocalizedString shareLocalizedString{TABLE, SHARE_TEXT_KEY};
    Engine::Ref<Engine::Button> shareButton;
    std::shared_ptr<const GameplaySettings> _gameplaySettings = std::make_shared<const GameplaySettings>();

    void OnShareButtonClicked();

protected:
    void OnEnable() override;
};

}  // namespace Plumwick
