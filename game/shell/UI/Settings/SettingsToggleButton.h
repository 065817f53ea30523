#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/shell/UI/Settings/SettingsToggleButtonState.h"

namespace Plumwick {

// An on/off button of one player setting. It shows the state it was initialised with (exactly one
// of its two icons is active); a press flips the state and hands it to the kind's ChangeState.
class SettingsToggleButton : public Engine::Component {
public:
    static constexpr const char* SETTINGS_EVENT_NAME = "c_settings";

    // Designer-set.
    SettingsToggleButtonState buttonState = SettingsToggleButtonState::Off;
    Engine::Ref<Engine::SceneObject> buttonStateOnIcon;
    Engine::Ref<Engine::SceneObject> buttonStateOffIcon;
    Engine::Ref<Engine::Button> toggleButton;

    // Sets the state and the icons, nothing else.
    virtual void Initialize(SettingsToggleButtonState initialState);

    SettingsToggleButtonState State() const { return buttonState; }

protected:
    SettingsToggleButton() = default;
    SettingsToggleButton(const SettingsToggleButton&) = default;

    void OnEnable() override;
    virtual void ToggleButtonClicked();
    virtual void ChangeState(SettingsToggleButtonState newState) = 0;

    // Stores the state and shows the icon that belongs to it.
    void ApplyState(SettingsToggleButtonState state);
    // "c_settings" with "type" = type and "status" = the state's name.
    static void SendSettingsEvent(std::string_view type, SettingsToggleButtonState state);
};

}  // namespace Plumwick
