#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Button;
class UIText;
}  // namespace Engine

namespace Plumwick::Ads {

// The game's own do-not-sell panel, for players in a region that has the control. Accepting only
// closes it: the switch has stored the choice already.
class CustomGdpr final : public Engine::Component {
public:
    Engine::Ref<Engine::UIText> headerText;
    Engine::Ref<Engine::UIText> descriptionText;
    Engine::Ref<Engine::UIText> acceptText;
    Engine::Ref<Engine::UIText> consentText;
    Engine::Ref<Engine::Button> acceptButton;
    // Fill the texts in the device's language on opening.
    bool autoLocalization = true;

    void Open();
    void Close();

protected:
    void Awake() override;
};

}  // namespace Plumwick::Ads
