#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Button;
}

namespace Plumwick::Ads {

// The privacy settings button: hidden until the consent flow has settled, then shown unless the
// player has nothing to open; a click opens the platform's privacy-options form or the game's own
// do-not-sell panel.
class PrivacySettingsButton final : public Engine::Component {
protected:
    void Awake() override;

private:
    void Reveal();
    Engine::Task<> RevealAsync();
    void OnClicked();

    Engine::Ref<Engine::Button> _button;
};

}  // namespace Plumwick::Ads
