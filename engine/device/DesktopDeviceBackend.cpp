/*
 * Builds device samples from the drawer's record and fills absent values from the desktop's
 * hardware. The constructor opens an accelerometer, while the microphone is open only as long as
 * monitoring is on. SDL runs the capture callback on its own thread, and the callback hands the
 * level to Sample through two atomics. Battery and backlight values are cached between their
 * slower reads.
 */
#include "engine/device/DesktopDeviceBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/log/Log.h"

namespace Engine {
namespace {

// None for a file that cannot be opened as well as for one that does not start with a number.
std::optional<double> ReadNumber(const std::filesystem::path& file) {
    std::ifstream in(file);
    double value = 0.0;
    if (in >> value) {
        return value;
    }
    return std::nullopt;
}

SDL_Sensor* AsSensor(void* sensor) {
    return static_cast<SDL_Sensor*>(sensor);
}

}  // namespace

DesktopDeviceBackend::DesktopDeviceBackend() {
    OpenAccelerometer();
}

DesktopDeviceBackend::~DesktopDeviceBackend() {
    // After SDL_Quit the devices are gone already and must not be closed again.
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) {
        // Closing the device also ends the callback, which holds a pointer to this object.
        SetMicrophoneMonitoring(false);
    }
    if (SDL_WasInit(SDL_INIT_SENSOR) == 0) {
        return;
    }
    if (_accelerometer != nullptr) {
        SDL_SensorClose(AsSensor(_accelerometer));
    }
    if (_sensorSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_SENSOR);
    }
}

// Takes the first accelerometer that opens and passes over one that fails to. The subsystem stays
// initialised even when none is found, and _sensorSubsystem tells the destructor to release it.
void DesktopDeviceBackend::OpenAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) {
        return;
    }
    _sensorSubsystem = true;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
            _accelerometer = SDL_SensorOpen(i);
            if (_accelerometer != nullptr) {
                Log::Info("Device: using the accelerometer sensor");
                return;
            }
        }
    }
}

std::optional<glm::vec3> DesktopDeviceBackend::ReadAccelerometer() const {
    if (_accelerometer == nullptr) {
        return std::nullopt;
    }
    SDL_SensorUpdate();
    float data[3] = {};
    if (SDL_SensorGetData(AsSensor(_accelerometer), data, 3) != 0) {
        return std::nullopt;
    }
    // SDL reports m/s^2 pointing away from the earth at rest (+z lying face up); our readings are
    // in g along the direction of gravity, so face up is z = -1.
    return glm::vec3(data[0], data[1], data[2]) / -SDL_STANDARD_GRAVITY;
}

void DesktopDeviceBackend::RefreshSlowReadings() {
    // The counter starts at 0, so the first call reads at once. After that 59 calls return early
    // and the 60th reads again.
    if (--_framesToSlowRead > 0) {
        return;
    }
    _framesToSlowRead = SLOW_READ_FRAMES;
    int percent = -1;
    switch (SDL_GetPowerInfo(nullptr, &percent)) {
        case SDL_POWERSTATE_ON_BATTERY:
            _batteryStatus = BatteryStatus::Discharging;
            break;
        case SDL_POWERSTATE_CHARGING:
            _batteryStatus = BatteryStatus::Charging;
            break;
        case SDL_POWERSTATE_CHARGED:
            _batteryStatus = BatteryStatus::Full;
            break;
        default:
            _batteryStatus = BatteryStatus::Unknown;
            break;
    }
    // SDL gives -1 when the charge is not known, which becomes none; 85 becomes 0.85.
    _batteryLevel = percent >= 0 ? std::optional<float>(static_cast<float>(percent) / 100.0f) : std::nullopt;
    _backlight = ReadBacklight("/sys/class/backlight");
}

DeviceState DesktopDeviceBackend::Sample() {
    RefreshSlowReadings();
    DeviceState state = DeviceState::Desktop();
    // A drawer record with either acceleration or gravity keeps the sensor out, so simulated and
    // real motion are not mixed in one sample.
    if (!state.acceleration && !state.gravity) {
        state.acceleration = ReadAccelerometer();
    }
    // Until a first block has been heard, _captureDbfs holds no measured level and the value stays
    // absent.
    if (!state.microphoneDbfs && _captureHeard.load()) {
        state.microphoneDbfs = _captureDbfs.load();
    }
    if (!state.batteryLevel) {
        state.batteryLevel = _batteryLevel;
    }
    // The status is not optional, so Unknown plays the part of an absent value here.
    if (state.batteryStatus == BatteryStatus::Unknown) {
        state.batteryStatus = _batteryStatus;
    }
    if (!state.screenBrightness) {
        state.screenBrightness = _backlight;
    }
    return state;
}

// Runs on SDL's audio thread. The level is stored before the flag, so a reader that sees the flag
// set also finds a level. The length is in bytes: 4096 bytes are 1024 samples.
void DesktopDeviceBackend::CaptureCallback(void* self, uint8_t* stream, int length) {
    auto& backend = *static_cast<DesktopDeviceBackend*>(self);
    backend._captureDbfs.store(
        LevelDbfs(reinterpret_cast<const float*>(stream), length / static_cast<int>(sizeof(float))));
    backend._captureHeard.store(true);
}

// Repeating a call with the same value changes nothing once capture is open or closed, as told by
// _captureDevice, where 0 means closed. An open device holds one reference on SDL's audio
// subsystem, given back on stop or when opening fails.
void DesktopDeviceBackend::SetMicrophoneMonitoring(bool monitoring) {
    if (!monitoring) {
        if (_captureDevice != 0) {
            SDL_CloseAudioDevice(_captureDevice);
            _captureDevice = 0;
            // Cleared after the close, when no callback can set it again, so Sample does not go on
            // reporting the last level.
            _captureHeard.store(false);
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        return;
    }
    if (_captureDevice != 0) {
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("Device: no microphone, the device drawer sets its level: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    wanted.callback = &CaptureCallback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // The last argument allows no format changes, so SDL converts and the callback gets mono
    // floats whatever the hardware records.
    _captureDevice = SDL_OpenAudioDevice(nullptr, 1, &wanted, &obtained, 0);
    if (_captureDevice == 0) {
        Log::Info(std::string("Device: no microphone, the device drawer sets its level: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens a device paused; the callback does not run before this.
    SDL_PauseAudioDevice(_captureDevice, 0);
}

PermissionState DesktopDeviceBackend::GetPermission(PermissionKind /*kind*/) {
    return PermissionState::Granted;
}

Task<PermissionState> DesktopDeviceBackend::RequestPermissionAsync(PermissionKind /*kind*/) {
    return Task<PermissionState>::FromResult(PermissionState::Granted);
}

void DesktopDeviceBackend::OpenAppSettings() {
    Log::Info(
        "Device: the desktop has no settings page for the app; leave and reopen it from the device drawer");
}

void DesktopDeviceBackend::OpenNotificationSettings() {
    Log::Info(
        "Device: the desktop has no notification settings for the app; leave and reopen it from the device "
        "drawer");
}

// Samples that all have the size 0.5 have an RMS of 0.5, which gives about -6 dBFS.
float DesktopDeviceBackend::LevelDbfs(const float* samples, int count) {
    if (samples == nullptr || count <= 0) {
        return SILENCE_DBFS;
    }
    double sum = 0.0;
    for (int i = 0; i < count; ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    const double rms = std::sqrt(sum / count);
    // The logarithm of 0 is minus infinity, so silence is answered before it.
    if (rms <= 0.0) {
        return SILENCE_DBFS;
    }
    // A full-scale square wave (RMS 1) is 0 dBFS.
    return std::max(SILENCE_DBFS, static_cast<float>(20.0 * std::log10(rms)));
}

// The error-code overloads make a missing folder give none instead of throwing. An entry without
// both numbers, or with a maximum of 0, is passed over; 300 of 1200 gives 0.25.
std::optional<float> DesktopDeviceBackend::ReadBacklight(const std::filesystem::path& root) {
    std::error_code error;
    std::filesystem::directory_iterator it(root, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const auto brightness = ReadNumber(it->path() / "brightness");
        const auto maximum = ReadNumber(it->path() / "max_brightness");
        if (brightness && maximum && *maximum > 0.0) {
            return static_cast<float>(std::clamp(*brightness / *maximum, 0.0, 1.0));
        }
    }
    return std::nullopt;
}

}  // namespace Engine
