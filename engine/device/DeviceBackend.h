#pragma once

#include "engine/async/Task.h"
#include "engine/device/DeviceState.h"
#include "engine/device/PermissionKind.h"

namespace Engine {

class NetworkReachability;

// Where the device's readings and OS services come from: scripted in tests, the desktop in the
// window, a phone build's own. Main thread.
class DeviceBackend {
public:
    virtual ~DeviceBackend() = default;

    // The readings now. Called once per frame at the input stage; every read of that frame sees
    // this sample.
    virtual DeviceState Sample() = 0;
    // The values as they stand now, without taking a sample. Only the device's fixed facts are read
    // from it (which sensors exist, whether the gyroscope can be switched on): readers ask for those
    // in Awake, before any frame has sampled a change.
    virtual DeviceState Peek() const = 0;

    // The microphone is opened only while a reader monitors it.
    virtual void SetMicrophoneMonitoring(bool monitoring) = 0;

    virtual PermissionState GetPermission(PermissionKind kind) = 0;
    // The system's request; completes when the player has answered (at once when the state is
    // already decided).
    virtual Task<PermissionState> RequestPermissionAsync(PermissionKind kind) = 0;
    virtual void OpenAppSettings() = 0;
    virtual void OpenNotificationSettings() = 0;

    virtual const NetworkReachability& Reachability() const = 0;
};

}  // namespace Engine
