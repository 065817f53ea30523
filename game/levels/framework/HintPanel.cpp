/*
 * Connects the hint popup's buttons and the external close request to their actions, for as long
 * as the popup is enabled. Enabling it also decides whether the skip button is visible and starts
 * an asynchronous lookup of the level status that picks the button's text. The close button and
 * the close request end in the same method, which raises the events and then closes the panel.
 * Skipping is handed over to the skip-level panel's controller.
 */
#include "game/levels/framework/HintPanel.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "core/RequestBus/RequestBus.h"
#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/GameplayRequests.h"
#include "game/common/Events/HintPanelCloseRequest.h"
#include "game/common/Events/OnHintPanelClosed.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/common/Levels/LevelStatus.h"
#include "game/common/RemoteConfig/FRCController.h"
#include "game/common/Services/GameServices.h"
#include "game/levels/framework/HintPanelController.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/LevelSupplierBase.h"
#include "game/levels/framework/SkipLevelPanelController.h"

namespace {

using KerboStudio::Core::Utilities::LogInfo;
using Plumwick::GameEvents::GameplayEvents;
using Plumwick::GameRequests::GameplayRequests;
using Plumwick::GameRequests::Gameplay::HintPanelCloseRequest;
using Plumwick::Levels::LevelStatus;

// Throws where a pointer would be null, so the coroutines above it need just one error path, their
// catch block.
Plumwick::Levels::LevelManager& RequireLevelManager() {
    Plumwick::GameServices* services = Plumwick::GameServices::Instance();
    Plumwick::Levels::LevelManager* levels = services != nullptr ? services->LevelManager() : nullptr;
    if (levels == nullptr) {
        throw std::logic_error("there is no level manager");
    }
    return *levels;
}

// As this is a coroutine, a missing manager or supplier surfaces as an exception at the caller's
// co_await.
Engine::Task<LevelStatus> CurrentLevelStatusAsync() {
    Plumwick::Levels::LevelManager& levels = RequireLevelManager();
    Plumwick::Levels::LevelSupplierBase* supplier = levels.CurrentLevelSupplier();
    if (supplier == nullptr) {
        throw std::logic_error("there is no level supplier");
    }
    co_return co_await supplier->GetLevelStatusAsync(levels.CurrentLevelId());
}

void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

}  // namespace

void HintPanel::OnEnable() {
    if (Engine::Button* button = closeButton.Get()) {
        ListenWhileEnabled(button->onClick, &HintPanel::CloseButtonPressed);
    }
    if (Engine::Button* button = skipLevelButton.Get()) {
        ListenWhileEnabled(button->onClick, &HintPanel::SkipLevelButtonPressed);
    }
    const Engine::Ref<HintPanel> self(this);
    // The handler holds a ref instead of this, so a request that arrives after the panel is
    // destroyed does nothing.
    GameplayRequests::Register<HintPanelCloseRequest>([self](const HintPanelCloseRequest&) {
        if (HintPanel* panel = self.Get()) {
            panel->OnHintPanelCloseRequest();
        }
    });
    if (Engine::Button* button = skipLevelButton.Get()) {
        const std::optional<int32_t> levelId = HintPanelController::CurrentLevelIdNumber();
        // Needs both the remote switch and a level other than the excluded one. With the default
        // 7, level 7 hides the button; an unknown level id counts as 0 and doesn't hide it.
        const bool shown = Plumwick::Shell::FRCController::SkipLevelEnabled().Value() &&
                           levelId.value_or(0) != skipButtonDisableLevel;
        button->GetSceneObject().SetActive(shown);
    }
    // Runs on after OnEnable returns, so until the status arrives the button keeps the text it had
    // before.
    SetSkipLevelButtonTextAsync().Forget();
}

void HintPanel::OnDisable() {
    // Pairs with the registration in OnEnable; the request type alone identifies what is removed.
    GameplayRequests::Unregister<HintPanelCloseRequest>();
}

void HintPanel::CloseHintPanel() {
    // Both events go out before the panel starts to close, so listeners run ahead of ClosePanel.
    GameplayEvents::Raise(Plumwick::GameEvents::Gameplay::OnHintPanelClosed{});
    GameplayEvents::Raise(Plumwick::GameEvents::Gameplay::SoundEventContainer::PanelClosedEvent{});
    ClosePanel();
}

void HintPanel::CloseButtonPressed() {
    CloseHintPanel();
}

void HintPanel::OnHintPanelCloseRequest() {
    CloseHintPanel();
}

void HintPanel::SkipLevelButtonPressed() {
    SkipLevelButtonPressedAsync().Forget();
}

Engine::Task<> HintPanel::SetSkipLevelButtonTextAsync() {
    try {
        const Engine::Ref<HintPanel> self(this);
        const LevelStatus status = co_await CurrentLevelStatusAsync();
        // The panel may have been destroyed during the wait, so its members are touched only
        // through the ref.
        HintPanel* panel = self.Get();
        if (panel == nullptr) {
            co_return;
        }
        // A skipped level counts as done just like a completed one; every other status shows the
        // skip text. Exactly one of the two texts is meant to be visible.
        const bool done = status == LevelStatus::Completed || status == LevelStatus::Skipped;
        SetShown(panel->skipButtonContinueTextParent, done);
        SetShown(panel->skipButtonSkipTextParent, !done);
    } catch (const std::exception& error) {
        Engine::Log::Error(LogInfo("HintPanel", "SetSkipLevelButtonText", error.what()).ToString());
    }
}

Engine::Task<> HintPanel::SkipLevelButtonPressedAsync() {
    try {
        // The skip panel's controller decides between a free skip, a finish and its paid panel.
        SkipLevelPanelController* skipPanel = SkipLevelPanelController::Instance();
        if (skipPanel == nullptr) {
            throw std::logic_error("there is no skip-level panel");
        }
        co_await skipPanel->SkipLevelButtonPressedAsync();
    } catch (const std::exception& error) {
        Engine::Log::Error(LogInfo("HintPanel", "SkipLevelButtonPressed", error.what()).ToString());
    }
}
