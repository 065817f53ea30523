#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/levels/framework/AskingPermissionType.h"
#include "game/levels/framework/FeaturePermission.h"

namespace Plumwick {

// Asks for a level's device permission before the level opens: an explanation popup, the system
// dialog, and a go-to-settings popup that can also skip the level. The level start waits for it
// and learns whether it may open the level, or whether the flow opened it itself.
class FeaturePermissionManager final : public Engine::Component {
public:
    // Designer table; a level id is listed at most once (the first row counts).
    std::vector<FeaturePermission> featurePermissions;
    // Set when the flow itself opened the level.
    bool DidHandleLevelOpen = false;

    void ResetHandledLevelOpen() { DidHandleLevelOpen = false; }
    // True when the level start may go on. A second flow while one waits for the player is refused.
    Engine::Task<bool> CheckPermissionAsync(int32_t currentLevelNo, int32_t currentLevelID);
    AskingPermissionType GetLevelPermission(int32_t levelNo) const;
    Engine::Task<bool> ShouldAskPermissionAsync(int32_t levelNo);
    Engine::Task<AskState> GetStateAsync(AskingPermissionType type);
    // True when granted.
    Engine::Task<bool> RequestFlowAsync(AskingPermissionType type);
    Engine::Task<> RequestSystemPermissionAsync(AskingPermissionType type);
    Engine::Task<> ShowSettingsPopupAsync(
        std::shared_ptr<const AskingPermissionFeatureAsset> permissionFeature);
    void CompletePermission(bool granted);
    void OpenAppSettings();
    void ResolvePermissionAfterReturn();

    // Called after a request ends granted; nothing in the game sets it.
    void SetPermissionGrantedCallback(std::function<void(AskingPermissionType)> callback) {
        _permissionGranted = std::move(callback);
    }
    bool IsAsking() const { return _isAsking; }

protected:
    void OnEnable() override;

private:
    const FeaturePermission* FindEntry(int32_t levelId) const;
    void BeginAsking(AskingPermissionType type, std::shared_ptr<const AskingPermissionFeatureAsset> feature);
    void SetCurrentLevelToAsking() const;
    void StartLevelFromFlow() const;
    void OpenSettingsPopup();
    Engine::Task<> ResolvePermissionAfterReturnAsync();
    void OnReturnedFromSettings();

    bool _isAsking = false;
    bool _openedSettingsForPermission = false;
    int32_t _askingLevelNo = 0;
    int32_t _askingLevelId = 0;
    std::function<void(AskingPermissionType)> _permissionGranted;
    std::optional<Engine::TaskCompletionSource<bool>> _permissionTcs;
    AskingPermissionType _pendingType = AskingPermissionType::None;
    std::shared_ptr<const AskingPermissionFeatureAsset> _pendingFeature;
};

}  // namespace Plumwick
