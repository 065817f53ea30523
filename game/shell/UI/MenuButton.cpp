/*
 * Opens the settings panel through the UI manager when the button is clicked, and switches between
 * two theme objects on request. The opening runs as a forgotten task, so its errors end in the log
 * and not with a caller.
 */
#include "game/shell/UI/MenuButton.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/UIManager.h"
#include "game/shell/UI/Panels/IngameSettingsPanelController.h"

void MenuButton::OnEnable() {
    if (Engine::Button* button = menuButton.Get()) {
        ListenWhileEnabled(button->onClick, &MenuButton::OnMenuButtonClicked);
    }
}

void MenuButton::ChangeButtonColorTheme(bool isDarkTheme) {
    // Runs even if neither theme object is set, so a caller that wants the button hidden must hide
    // it after this call.
    GetSceneObject().SetActive(true);
    if (Engine::SceneObject* light = lightTheme.Get()) {
        light->SetActive(!isDarkTheme);
    }
    if (Engine::SceneObject* dark = darkTheme.Get()) {
        dark->SetActive(isDarkTheme);
    }
}

void MenuButton::OnMenuButtonClicked() {
    OpenIngameSettingsAsync().Forget();
}

// Static, so nothing after the await depends on the button still being alive.
Engine::Task<> MenuButton::OpenIngameSettingsAsync() {
    try {
        Plumwick::GameServices* services = Plumwick::GameServices::Instance();
        Plumwick::UIManager* manager = services != nullptr ? services->UIManager() : nullptr;
        // Thrown only to reach the catch below, which gives a missing manager and a failed load
        // the same log format.
        if (manager == nullptr) {
            throw std::logic_error("no UI manager");
        }
        Engine::Task<Plumwick::IngameSettingsPanelController*> request =
            manager->IngameSettingsPanelController();
        Plumwick::IngameSettingsPanelController* panel = co_await request;
        if (panel == nullptr) {
            throw std::logic_error("the in-level settings panel could not be loaded");
        }
        panel->Show();
    } catch (const std::exception& error) {
        Engine::Log::Error(
            KerboStudio::Core::Utilities::LogInfo("MenuButton", "OnMenuButtonClicked", error.what())
                .ToString());
    }
}
