/*
 * Tracks whether the internet can be reached and tells listeners when that changes. Init starts a
 * routine that calls CheckConnection at a fixed interval, and other code may call it too. Without
 * reachability the answer is given at once; otherwise it is either accepted as it is or confirmed
 * by an HTTP request. Each path ends in Report, which stores the status, raises the event on a
 * change and then calls the caller's handler. All state is static, while the component only hosts
 * the routine.
 */
#include "core/Network/InternetConnectionChecker.h"

#include <chrono>
#include <memory>

#include "core/Network/NetworkSettings.h"
#include "engine/device/NetworkReachability.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/SceneObject.h"

namespace KerboStudio::KerboLibs::Utilities {
namespace {

void LogStatusChange(InternetConnectionChecker::Status status) {
    Engine::Log::Info(std::string("Internet connection status is changed! : ") +
                      InternetConnectionChecker::StatusName(status));
}

Engine::Event<InternetConnectionChecker::Status>& ChangedEvent() {
    // The event is created at the first call and never deleted, so it can still be used while
    // other static objects are destroyed at exit.
    static Engine::Event<InternetConnectionChecker::Status>* const s_event = [] {
        auto* event = new Engine::Event<InternetConnectionChecker::Status>;
        event->Subscribe(LogStatusChange);
        return event;
    }();
    return *s_event;
}

}  // namespace

const char* InternetConnectionChecker::StatusName(Status status) {
    switch (status) {
        case Status::NotChecked:
            return "NotChecked";
        case Status::Connected:
            return "Connected";
        case Status::NotConnected:
            return "NotConnected";
    }
    // Reached only by a value outside the enum, such as static_cast<Status>(7).
    return "Unknown";
}

std::string InternetConnectionChecker::URL() {
    return NetworkSettings::ProbeUrl();
}

Engine::Event<InternetConnectionChecker::Status>& InternetConnectionChecker::OnConnectionStatusChanged() {
    return ChangedEvent();
}

void InternetConnectionChecker::Init(std::function<bool()> autoCheckConditionGetter,
                                     std::function<bool()> shouldCheckURLGetter, int checkIntervalInSeconds,
                                     int requestTimeOutInSeconds) {
    if (s_isInitialized) {
        Engine::Log::Error("InternetConnectionChecker --> Already initialized!");
        return;
    }
    NetworkSettings::Register();
    // Calling an empty std::function throws, so an absent getter is replaced here and CheckRoutine
    // can call it without a test.
    s_autoCheckConditionGetter = autoCheckConditionGetter ? std::move(autoCheckConditionGetter)
                                                          : std::function<bool()>([] { return true; });
    s_shouldCheckURLGetter =
        shouldCheckURLGetter ? std::move(shouldCheckURLGetter) : std::function<bool()>([] { return false; });
    s_checkIntervalInSeconds = static_cast<float>(checkIntervalInSeconds);
    s_requestTimeOutInSeconds = requestTimeOutInSeconds;

    InternetConnectionChecker* host = Engine::FindObjectOfType<InternetConnectionChecker>();
    if (host == nullptr) {
        auto& object = Engine::SceneObject::Create("InternetConnectionChecker");
        Engine::DontDestroyOnLoad(object);
        host = &object.AddComponent<InternetConnectionChecker>();
    }
    s_instance = Engine::Ref<InternetConnectionChecker>(host);
    // The routine's first check can run at once, so the getters, interval and time limit must be
    // set before this.
    host->StartCoroutine(CheckRoutine());
    s_isInitialized = true;
}

Engine::Routine InternetConnectionChecker::CheckRoutine() {
    for (;;) {
        if (s_autoCheckConditionGetter()) {
            CheckConnection({});
        }
        co_yield Engine::Wait::Realtime(s_checkIntervalInSeconds);
    }
}

void InternetConnectionChecker::CheckConnection(std::function<void(Status)> handler,
                                                std::optional<bool> checkURL) {
    if (!Engine::NetworkReachability::IsInternetReachable()) {
        Report(Status::NotConnected, handler);
        return;
    }
    // An explicit checkURL wins over the getter, so false skips the probe even when the getter
    // would ask for it. Before Init the getter is empty, which counts as no probe.
    const bool probe = checkURL ? *checkURL : (s_shouldCheckURLGetter && s_shouldCheckURLGetter());
    if (!probe) {
        Report(Status::Connected, handler);
        return;
    }
    ProbeAsync(std::move(handler)).Forget();
}

// The handler is taken by value so the coroutine's frame owns it while the request is under way;
// CheckConnection has returned by then.
Engine::Task<> InternetConnectionChecker::ProbeAsync(std::function<void(Status)> handler) {
    Engine::Task<Engine::HttpResponse> probe =
        Engine::HttpClient::HeadAsync(URL(), std::chrono::seconds(s_requestTimeOutInSeconds));
    const Engine::HttpResponse response = co_await probe;
    // Any answer, an error status included, means the network carried the request there and back.
    Report(response.HasAnswer() ? Status::Connected : Status::NotConnected, handler);
}

// The status is stored first, so a handler that reads ConnectionStatus() sees the new value.
// Unlike the event, the handler is called for an unchanged status too.
void InternetConnectionChecker::Report(Status status, const std::function<void(Status)>& handler) {
    SetStatus(status);
    if (handler) {
        handler(status);
    }
}

// The results Connected, Connected, NotConnected after a start at NotChecked raise the event
// twice. Both fields are written before Invoke, so a listener that triggers another check compares
// against the new status.
void InternetConnectionChecker::SetStatus(Status status) {
    if (status == s_lastConnectionStatus) {
        return;
    }
    s_connectionStatus = status;
    s_lastConnectionStatus = status;
    ChangedEvent().Invoke(status);
}

void InternetConnectionChecker::ResetForTests() {
    s_instance = nullptr;
    s_requestTimeOutInSeconds = 10;
    s_checkIntervalInSeconds = 10;
    s_lastConnectionStatus = Status::NotChecked;
    s_autoCheckConditionGetter = {};
    s_shouldCheckURLGetter = {};
    s_connectionStatus = Status::NotChecked;
    s_isInitialized = false;
    ChangedEvent().RemoveAllListeners();
    // RemoveAllListeners took the log handler away as well, and the event's one-time setup does
    // not run again.
    ChangedEvent().Subscribe(LogStatusChange);
}

}  // namespace KerboStudio::KerboLibs::Utilities
