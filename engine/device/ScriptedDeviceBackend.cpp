/*
 * Plays the device for tests, with Sample advancing scripted time by one step per call. A
 * permission request either finishes at once or waits in _pending until enough samples have
 * passed. Its answer then becomes the stored permission, which later queries and requests see.
 */
#include "engine/device/ScriptedDeviceBackend.h"

#include <utility>

namespace Engine {

int ScriptedDeviceBackend::RequestCount(PermissionKind kind) const {
    const auto found = _requestCounts.find(kind);
    return found == _requestCounts.end() ? 0 : found->second;
}

DeviceState ScriptedDeviceBackend::Sample() {
    // Answers complete outside the loop: their continuations may request again.
    std::vector<PendingAnswer> due;
    for (auto it = _pending.begin(); it != _pending.end();) {
        // Decremented before the test, so a script with frames 2 is due in the second Sample after
        // the request.
        if (--it->framesLeft <= 0) {
            due.push_back(std::move(*it));
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& answer : due) {
        // Stored before the task completes, so a continuation that asks for the permission reads
        // the new state.
        _permissions[answer.kind] = answer.answer;
        answer.source.TrySetResult(answer.answer);
    }
    return _state;
}

PermissionState ScriptedDeviceBackend::GetPermission(PermissionKind kind) {
    const auto found = _permissions.find(kind);
    return found == _permissions.end() ? PermissionState::Granted : found->second;
}

Task<PermissionState> ScriptedDeviceBackend::RequestPermissionAsync(PermissionKind kind) {
    const PermissionState current = GetPermission(kind);
    if (current != PermissionState::NotDetermined) {
        return Task<PermissionState>::FromResult(current);
    }
    // Only requests made while the state is NotDetermined get here, so those answered from a
    // settled state are not counted.
    ++_requestCounts[kind];
    const auto found = _scripts.find(kind);
    const RequestScript script = found == _scripts.end() ? RequestScript{} : found->second;
    if (script.frames <= 0) {
        _permissions[kind] = script.answer;
        return Task<PermissionState>::FromResult(script.answer);
    }
    PendingAnswer pending{kind, script.answer, script.frames, {}};
    // Taken before the move below, which hands the source over to _pending.
    Task<PermissionState> task = pending.source.GetTask();
    _pending.push_back(std::move(pending));
    return task;
}

void ScriptedDeviceBackend::OpenAppSettings() {
    ++_openSettingsCount;
    _state.appInBackground = true;
}

void ScriptedDeviceBackend::OpenNotificationSettings() {
    ++_openNotificationSettingsCount;
    _state.appInBackground = true;
}

}  // namespace Engine
