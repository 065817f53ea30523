/*
 * Holds a level start until the player has settled the permission its table row asks for.
 * CheckPermissionAsync answers at once when nothing is needed or the permission is granted;
 * otherwise it opens a popup and waits on _permissionTcs. That wait ends through
 * CompletePermission, called after a grant in the system dialog, after a skip, or after a return
 * from the settings with the permission granted. On a grant won during the flow,
 * DidHandleLevelOpen is set and the flow starts the level itself, so the waiting caller must check
 * that flag as well as the result.
 */
#include "game/levels/framework/FeaturePermissionManager.h"

#include <stdexcept>
#include <string>

#include "engine/device/Permissions.h"
#include "engine/log/Log.h"
#include "engine/scene/Ref.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/UIManager.h"
#include "game/levels/framework/FirstAskingPermissionPopupController.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/PermissionQuery.h"
#include "game/levels/framework/SettingsAskingPermissionPopupController.h"

namespace Plumwick {
namespace {

// Throws when no UI manager exists, since the flow cannot go on without a popup; GetLevelManager
// returns null instead and its callers skip their step.
Plumwick::UIManager& RequiredUIManager() {
    GameServices* services = GameServices::Instance();
    Plumwick::UIManager* ui = services != nullptr ? services->UIManager() : nullptr;
    if (ui == nullptr) {
        throw std::logic_error("FeaturePermissionManager: no UI manager");
    }
    return *ui;
}

Levels::LevelManager* GetLevelManager() {
    GameServices* services = GameServices::Instance();
    return services != nullptr ? services->LevelManager() : nullptr;
}

}  // namespace

void FeaturePermissionManager::OnEnable() {
    KeepWhileEnabled(
        Engine::Permissions::OnReturnedFromSettings().Listen([this] { OnReturnedFromSettings(); }));
}

// The result points into featurePermissions and is valid only while that vector is unchanged.
const FeaturePermission* FeaturePermissionManager::FindEntry(int32_t levelId) const {
    for (const FeaturePermission& entry : featurePermissions) {
        if (entry.askingLevel == levelId) {
            return &entry;
        }
    }
    return nullptr;
}

// The argument is compared with askingLevel, so it must be the level id, as CheckPermissionAsync
// passes it. A missing row and a row without a feature both give None.
AskingPermissionType FeaturePermissionManager::GetLevelPermission(int32_t levelNo) const {
    const FeaturePermission* entry = FindEntry(levelNo);
    if (entry == nullptr || entry->permissionFeature == nullptr) {
        return AskingPermissionType::None;
    }
    return entry->permissionFeature->permissionType;
}

Engine::Task<bool> FeaturePermissionManager::ShouldAskPermissionAsync(int32_t levelNo) {
    const AskingPermissionType type = GetLevelPermission(levelNo);
    if (type == AskingPermissionType::None) {
        co_return false;
    }
    co_return co_await GetStateAsync(type) != AskState::Granted;
}

Engine::Task<AskState> FeaturePermissionManager::GetStateAsync(AskingPermissionType type) {
    return PermissionQuery::GetAskStateAsync(type);
}

void FeaturePermissionManager::BeginAsking(AskingPermissionType type,
                                           std::shared_ptr<const AskingPermissionFeatureAsset> feature) {
    _isAsking = true;
    _pendingType = type;
    _pendingFeature = std::move(feature);
    _permissionTcs.emplace();
}

void FeaturePermissionManager::SetCurrentLevelToAsking() const {
    if (Levels::LevelManager* levels = GetLevelManager()) {
        levels->SetCurrentLevelNo(_askingLevelNo);
    }
}

void FeaturePermissionManager::StartLevelFromFlow() const {
    SetCurrentLevelToAsking();
    if (Levels::LevelManager* levels = GetLevelManager()) {
        levels->StartLevelAfterPermissionAsync(_askingLevelNo).Forget();
    }
}

Engine::Task<bool> FeaturePermissionManager::CheckPermissionAsync(int32_t currentLevelNo,
                                                                  int32_t currentLevelID) {
    // One pending completion only: a second flow would orphan the first start's.
    if (_isAsking) {
        Engine::Log::Warning(
            "[FeaturePermissionManager] A permission flow is already waiting for the player; "
            "level " +
            std::to_string(currentLevelNo) + " is not started");
        co_return false;
    }
    _askingLevelNo = currentLevelNo;
    _askingLevelId = currentLevelID;
    const AskingPermissionType type = GetLevelPermission(currentLevelID);
    const FeaturePermission* entry = FindEntry(currentLevelID);
    // Must come before the None test: GetLevelPermission also gives None for a row without a
    // feature, and the level would open. Such a row refuses the start, while a level with no row
    // goes on.
    if (entry != nullptr && entry->permissionFeature == nullptr) {
        Engine::Log::Error("Permission feature not found for level id: " + std::to_string(currentLevelID));
        co_return false;
    }
    if (type == AskingPermissionType::None) {
        co_return true;
    }
    // A shared copy keeps the feature alive across the awaits below, whatever happens to the
    // table. The entry is not null here, because its type is not None.
    const std::shared_ptr<const AskingPermissionFeatureAsset> feature = entry->permissionFeature;

    // The component can be destroyed while this coroutine is suspended, so self is tested after an
    // await before members are touched again.
    Engine::Ref<FeaturePermissionManager> self(this);
    const AskState state = co_await PermissionQuery::GetAskStateAsync(type);
    if (self.Get() == nullptr) {
        co_return false;
    }
    if (state == AskState::Granted) {
        _isAsking = false;
        co_return true;
    }

    BeginAsking(type, feature);
    // Taken before any popup opens, because CompletePermission resets _permissionTcs; this task
    // still delivers the result afterwards.
    const Engine::Task<bool> completion = _permissionTcs->GetTask();
    if (state == AskState::NotDetermined) {
        Plumwick::FirstAskingPermissionPopupController* popup =
            co_await RequiredUIManager().FirstAskingPermissionPopupController();
        if (popup == nullptr) {
            throw std::runtime_error("FeaturePermissionManager: the first-asking popup could not be loaded");
        }
        const auto result = co_await popup->ShowAsync(feature);
        if (self.Get() == nullptr) {
            co_return false;
        }
        if (result == Plumwick::FirstAskingPermissionPopupController::OperationResult::Continue) {
            const bool granted = co_await RequestFlowAsync(type);
            if (self.Get() == nullptr) {
                co_return false;
            }
            if (granted) {
                // Marked before the waiting start resumes, so it does not open the level too.
                DidHandleLevelOpen = true;
                CompletePermission(true);
                // Works after the completion because CompletePermission leaves _askingLevelNo
                // untouched.
                StartLevelFromFlow();
            } else {
                SetCurrentLevelToAsking();
                // A refusal in the system dialog does not end the flow: the settings popup opens
                // and the wait below goes on until a skip or a grant.
                OpenSettingsPopup();
            }
        } else {
            Engine::Log::Info("Permission request cancelled by user.");
            SetCurrentLevelToAsking();
            OpenSettingsPopup();
        }
    } else {
        SetCurrentLevelToAsking();
        Engine::Log::Info("Previously rejected: Popup redirecting to Settings");
        co_await ShowSettingsPopupAsync(feature);
    }
    co_return co_await completion;
}

// Only NotDetermined leads to the system request; any other state is answered directly, true for
// Granted and false otherwise.
Engine::Task<bool> FeaturePermissionManager::RequestFlowAsync(AskingPermissionType type) {
    AskState state = co_await GetStateAsync(type);
    if (state != AskState::NotDetermined) {
        co_return state == AskState::Granted;
    }
    // The asked mark is finished before the request starts. The request itself returns no answer,
    // so the state is queried again to learn the outcome.
    co_await PermissionQuery::MarkAskedAsync(type);
    co_await RequestSystemPermissionAsync(type);
    state = co_await GetStateAsync(type);
    if (state != AskState::Granted) {
        co_return false;
    }
    if (_permissionGranted) {
        _permissionGranted(type);
    }
    co_return true;
}

Engine::Task<> FeaturePermissionManager::RequestSystemPermissionAsync(AskingPermissionType type) {
    // A type with no matching device permission completes without a request, and the caller's next
    // state query decides.
    if (const std::optional<Engine::PermissionKind> kind = ToPermissionKind(type)) {
        co_await Engine::Permissions::RequestAsync(*kind);
    }
}

void FeaturePermissionManager::OpenSettingsPopup() {
    ShowSettingsPopupAsync(_pendingFeature).Forget();
}

// Ends once the popup has been told to show, not when the player answers; the answer arrives
// through the two callbacks.
Engine::Task<> FeaturePermissionManager::ShowSettingsPopupAsync(
    std::shared_ptr<const AskingPermissionFeatureAsset> permissionFeature) {
    Engine::Ref<FeaturePermissionManager> self(this);
    Plumwick::SettingsAskingPermissionPopupController* popup =
        co_await RequiredUIManager().SettingsAskingPermissionPopupController();
    if (popup == nullptr || self.Get() == nullptr) {
        co_return;
    }
    // The callbacks hold self rather than this, as the popup may outlive the manager. Going to the
    // settings keeps the flow waiting, while skipping completes it with false.
    popup->Show(
        std::move(permissionFeature),
        [self] {
            if (FeaturePermissionManager* manager = self.Get()) {
                manager->OpenAppSettings();
            }
        },
        [self] {
            Engine::Log::Info("Skipped with button");
            if (FeaturePermissionManager* manager = self.Get()) {
                manager->CompletePermission(false);
            }
        });
}

// Ends the flow: the waiting start gets its answer first, then the pending state is cleared so
// that a new flow may begin. With no wait pending it only clears the state.
void FeaturePermissionManager::CompletePermission(bool granted) {
    if (_permissionTcs) {
        _permissionTcs->TrySetResult(granted);
    }
    _pendingFeature.reset();
    _isAsking = false;
    _openedSettingsForPermission = false;
    _pendingType = AskingPermissionType::None;
    _permissionTcs.reset();
}

void FeaturePermissionManager::OpenAppSettings() {
    _openedSettingsForPermission = true;
    Engine::Permissions::OpenAppSettings();
}

void FeaturePermissionManager::OnReturnedFromSettings() {
    // A return counts only if this flow sent the player to the settings. The flag is cleared
    // first, so one trip is resolved once.
    if (_isAsking && _openedSettingsForPermission) {
        _openedSettingsForPermission = false;
        ResolvePermissionAfterReturn();
    }
}

void FeaturePermissionManager::ResolvePermissionAfterReturn() {
    ResolvePermissionAfterReturnAsync().Forget();
}

Engine::Task<> FeaturePermissionManager::ResolvePermissionAfterReturnAsync() {
    if (!_permissionTcs) {
        co_return;
    }
    Engine::Ref<FeaturePermissionManager> self(this);
    const AskState state = co_await GetStateAsync(_pendingType);
    // The flow may have been completed during the query, which leaves no pending source; going on
    // would start the level or reopen the popup for a finished flow.
    if (self.Get() == nullptr || !_permissionTcs) {
        co_return;
    }
    if (state == AskState::Granted) {
        DidHandleLevelOpen = true;
        CompletePermission(true);
        StartLevelFromFlow();
    } else {
        // Still not granted, so the popup comes back and the player can try the settings again or
        // skip.
        OpenSettingsPopup();
    }
}

}  // namespace Plumwick
