/*
 * Keeps one backend and the latest sample taken from it, and turns changes between samples into
 * events. SetBackend swaps the backend, clears the stored sample and takes a first one, which only
 * sets the baseline. From then on SampleFrame derives missing values, stores the result for
 * Current, and reports changes of background state, a return from the settings, theme, screenshots
 * and proximity. What the app switched on lives in DeviceSession, which outlasts a backend swap
 * but not a run or a new Install.
 */
#include "engine/device/Device.h"

#include <stdexcept>
#include <utility>

#include "engine/app/Application.h"
#include "engine/app/FrameLoop.h"
#include "engine/async/CancellationToken.h"
#include "engine/device/ColorTheme.h"
#include "engine/device/DesktopDeviceBackend.h"
#include "engine/device/DeviceBackend.h"
#include "engine/device/DeviceSession.h"
#include "engine/device/NamedReceivers.h"
#include "engine/device/NetworkReachability.h"
#include "engine/device/Permissions.h"
#include "engine/device/ProximityReceiver.h"
#include "engine/device/ScreenshotNotice.h"
#include "engine/device/ScriptedDeviceBackend.h"

namespace Engine {

namespace detail {
// Declared here because the qualified definition below needs an earlier declaration in the
// namespace.
const NetworkReachability* DeviceReachability();
}  // namespace detail

namespace {

std::shared_ptr<DeviceBackend> s_backend;
DeviceState s_current;
// False until the first sample of a backend: its counters and flags are taken as they stand then,
// so a screenshot counter left over from an earlier boot sends no notices.
bool s_primed = false;
CancellationRegistration s_onExit;

// Fills what one sensor implies about another, so a backend (or the drawer) may set either.
void Derive(DeviceState& state) {
    // Acceleration is gravity plus the user's part, and a given value is not overwritten. With
    // acceleration (0, 0, -1.2) and user part (0, 0, -0.2), gravity becomes (0, 0, -1); with
    // acceleration alone, gravity takes all of it and the user part is zero.
    if (!state.acceleration && state.gravity) {
        state.acceleration = *state.gravity + state.userAcceleration.value_or(glm::vec3(0.0f));
    }
    if (state.acceleration) {
        if (!state.gravity) {
            state.gravity = *state.acceleration - state.userAcceleration.value_or(glm::vec3(0.0f));
        }
        if (!state.userAcceleration) {
            state.userAcceleration = *state.acceleration - *state.gravity;
        }
    }
    if (!state.rotationRateUnbiased) {
        state.rotationRateUnbiased = state.rotationRate;
    }
    if (!state.rotationRate) {
        state.rotationRate = state.rotationRateUnbiased;
    }
    if (!state.cameraLuma && state.cameraColor) {
        const Color& c = *state.cameraColor;
        state.cameraLuma = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    }
}

void ApplyBackground(bool inBackground) {
    // The order a phone reports leaving and coming back in.
    if (inBackground) {
        Application::SetFocused(false);
        Application::SetPaused(true);
    } else {
        Application::SetPaused(false);
        Application::SetFocused(true);
    }
}

void DeliverProximity() {
    auto& session = detail::DeviceSession::Get();
    if (!session.proximityMonitoring || !s_current.hasProximitySensor || !s_current.proximityNear) {
        return;
    }
    const bool near = *s_current.proximityNear;
    // An empty proximityDelivered equals neither value, so the first reading is sent even when it
    // is false.
    if (session.proximityDelivered == near) {
        return;
    }
    session.proximityDelivered = near;
    const std::string state = near ? "true" : "false";
    detail::SendToNamedObject<ProximityReceiver>(
        session.proximityObjectName,
        [&state](ProximityReceiver& receiver) { receiver.OnProximityStateChangedCallback(state); });
}

void ReportReturnFromSettings() {
    auto& session = detail::DeviceSession::Get();
    if (!session.settingsOpen) {
        return;
    }
    // Two steps: a sample that finds the app paused marks it as gone, and a later one that finds
    // it running reports the return. An app not yet paused after opening the settings is thus not
    // taken for one that came back.
    if (Application::IsPaused()) {
        session.leftForSettings = true;
    } else if (session.leftForSettings) {
        // Cleared before Invoke, so a listener that opens the settings again starts a new round
        // that is not wiped.
        session.settingsOpen = false;
        session.leftForSettings = false;
        Permissions::OnReturnedFromSettings().Invoke();
    }
}

void SetBackend(std::shared_ptr<DeviceBackend> backend) {
    // A caller may still hold the old backend, so dropping this pointer need not close its
    // microphone.
    if (s_backend) {
        s_backend->SetMicrophoneMonitoring(false);
    }
    s_backend = std::move(backend);
    s_primed = false;
    s_current = DeviceState{};
    if (detail::DeviceSession::Get().microphoneMonitoring) {
        s_backend->SetMicrophoneMonitoring(true);
    }
    // Must follow the assignment: with no backend set, SampleFrame would go through Backend and
    // install a scripted one.
    Device::SampleFrame();
}

}  // namespace

const NetworkReachability* detail::DeviceReachability() {
    return s_backend ? &s_backend->Reachability() : nullptr;
}

detail::DeviceSession& detail::DeviceSession::Get() {
    static DeviceSession s_session;
    return s_session;
}

void Device::Install() {
    // Reset first, so SetBackend does not open the microphone for the previous boot's reader.
    detail::DeviceSession::Get() = detail::DeviceSession{};
    ColorTheme::OnChanged().RemoveAllListeners();
    Permissions::OnReturnedFromSettings().RemoveAllListeners();
    UseScriptedBackends();
    FrameLoop::AddHook(FrameStage::Input, [] { SampleFrame(); });
    // The backend goes with the run: the microphone closes and nothing scripted leaks into the next.
    s_onExit = ApplicationExitToken().Register([] {
        if (s_backend) {
            s_backend->SetMicrophoneMonitoring(false);
        }
        s_backend.reset();
        s_current = DeviceState{};
        detail::DeviceSession::Get() = detail::DeviceSession{};
    });
}

ScriptedDeviceBackend& Device::UseScriptedBackends() {
    auto scripted = std::make_shared<ScriptedDeviceBackend>();
    ScriptedDeviceBackend& result = *scripted;
    SetBackend(std::move(scripted));
    return result;
}

void Device::UseDesktopBackends() {
    SetBackend(std::make_shared<DesktopDeviceBackend>());
}

void Device::UseBackend(std::shared_ptr<DeviceBackend> backend) {
    if (!backend) {
        throw std::invalid_argument("backend");
    }
    SetBackend(std::move(backend));
}

DeviceBackend& Device::Backend() {
    if (!s_backend) {
        UseScriptedBackends();
    }
    return *s_backend;
}

ScriptedDeviceBackend& Device::Scripted() {
    auto* scripted = dynamic_cast<ScriptedDeviceBackend*>(&Backend());
    if (scripted == nullptr) {
        throw std::logic_error("Device::Scripted: the scripted backend is not in use");
    }
    return *scripted;
}

const DeviceState& Device::Current() {
    return s_current;
}

void Device::SampleFrame() {
    DeviceState next = Backend().Sample();
    Derive(next);
    // Stored before any listener runs, so Current already gives them the new sample.
    const DeviceState previous = std::exchange(s_current, std::move(next));
    detail::DeviceSession::Get().cameraAwaitingFrame = false;
    if (!s_primed) {
        s_primed = true;
        return;
    }
    if (s_current.appInBackground != previous.appInBackground) {
        ApplyBackground(s_current.appInBackground);
    }
    // Comes after ApplyBackground, as it reads the paused state set there.
    ReportReturnFromSettings();
    if (s_current.darkTheme != previous.darkTheme) {
        ColorTheme::OnChanged().Invoke(s_current.darkTheme);
    }
    // A counter going from 3 to 5 sends two notices.
    for (uint32_t n = s_current.screenshotRequests - previous.screenshotRequests; n > 0; --n) {
        ScreenshotNotice::Send();
    }
    DeliverProximity();
}

}  // namespace Engine
