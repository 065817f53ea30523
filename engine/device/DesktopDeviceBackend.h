#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/device/DeviceBackend.h"
#include "engine/device/NetworkReachability.h"

namespace Engine {

// The window's backend: the device drawer's record (DeviceState::Desktop()) first; where the drawer
// leaves a value absent, SDL fills it from the hardware the desktop really has (an accelerometer
// sensor, an audio capture device, the battery) and the backlight gives the brightness. The desktop
// asks no permissions: all are Granted.
class DesktopDeviceBackend final : public DeviceBackend {
public:
    DesktopDeviceBackend();
    ~DesktopDeviceBackend() override;
    DesktopDeviceBackend(const DesktopDeviceBackend&) = delete;
    DesktopDeviceBackend& operator=(const DesktopDeviceBackend&) = delete;

    DeviceState Sample() override;
    DeviceState Peek() const override { return DeviceState::Desktop(); }
    void SetMicrophoneMonitoring(bool monitoring) override;
    PermissionState GetPermission(PermissionKind kind) override;
    Task<PermissionState> RequestPermissionAsync(PermissionKind kind) override;
    void OpenAppSettings() override;
    void OpenNotificationSettings() override;
    const NetworkReachability& Reachability() const override { return _network; }

    // dBFS of a block of samples in -1..1 by its RMS; SILENCE_DBFS for silence or no samples.
    static float LevelDbfs(const float* samples, int count);
    // brightness / max_brightness of the first backlight under `root` (/sys/class/backlight).
    static std::optional<float> ReadBacklight(const std::filesystem::path& root);

    static constexpr float SILENCE_DBFS = -160.0f;
    // Hardware reads that touch files are refreshed this often, not every frame.
    static constexpr int SLOW_READ_FRAMES = 60;

private:
    void OpenAccelerometer();
    std::optional<glm::vec3> ReadAccelerometer() const;
    void RefreshSlowReadings();
    static void CaptureCallback(void* self, uint8_t* stream, int length);

    DesktopNetworkReachability _network;
    bool _sensorSubsystem = false;
    void* _accelerometer = nullptr;  // SDL_Sensor, kept out of this header
    uint32_t _captureDevice = 0;
    std::atomic<float> _captureDbfs{SILENCE_DBFS};
    std::atomic<bool> _captureHeard{false};
    int _framesToSlowRead = 0;
    std::optional<float> _batteryLevel;
    BatteryStatus _batteryStatus = BatteryStatus::Unknown;
    std::optional<float> _backlight;
};

}  // namespace Engine
