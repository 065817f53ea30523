#pragma once

#include <map>
#include <vector>

#include "engine/device/DeviceBackend.h"
#include "engine/device/NetworkReachability.h"

namespace Engine {

// The test backend: every reading starts absent, every permission Granted, the network unreachable.
// Tests edit State(); the values reach the sensor classes at the next frame's input stage.
class ScriptedDeviceBackend final : public DeviceBackend {
public:
    // How the system dialog for a kind answers: with `answer`, `frames` samples after the request
    // (0: within the request).
    struct RequestScript {
        PermissionState answer = PermissionState::Granted;
        int frames = 0;
    };

    DeviceState& State() { return _state; }
    ScriptedNetworkReachability& Network() { return _network; }

    void SetPermission(PermissionKind kind, PermissionState state) { _permissions[kind] = state; }
    void ScriptRequest(PermissionKind kind, RequestScript script) { _scripts[kind] = script; }
    int RequestCount(PermissionKind kind) const;
    int OpenSettingsCount() const { return _openSettingsCount; }
    int OpenNotificationSettingsCount() const { return _openNotificationSettingsCount; }
    bool MicrophoneOpen() const { return _microphoneOpen; }

    DeviceState Sample() override;
    DeviceState Peek() const override { return _state; }
    void SetMicrophoneMonitoring(bool monitoring) override { _microphoneOpen = monitoring; }
    PermissionState GetPermission(PermissionKind kind) override;
    Task<PermissionState> RequestPermissionAsync(PermissionKind kind) override;
    // The app goes to the background (State().appInBackground); the test brings it back.
    void OpenAppSettings() override;
    // As OpenAppSettings, counted apart.
    void OpenNotificationSettings() override;
    const NetworkReachability& Reachability() const override { return _network; }

private:
    struct PendingAnswer {
        PermissionKind kind;
        PermissionState answer;
        int framesLeft;
        TaskCompletionSource<PermissionState> source;
    };

    DeviceState _state;
    ScriptedNetworkReachability _network{false};
    std::map<PermissionKind, PermissionState> _permissions;
    std::map<PermissionKind, RequestScript> _scripts;
    std::map<PermissionKind, int> _requestCounts;
    std::vector<PendingAnswer> _pending;
    int _openSettingsCount = 0;
    int _openNotificationSettingsCount = 0;
    bool _microphoneOpen = false;
};

}  // namespace Engine
