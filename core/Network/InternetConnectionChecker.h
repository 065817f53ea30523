#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

namespace KerboStudio::KerboLibs::Utilities {

// The connectivity status: the platform's network reachability, confirmed on request by an HTTP HEAD
// to an always-available page, checked at a fixed interval once Init has been called. Main thread.
class InternetConnectionChecker final : public Engine::Component {
public:
    enum class Status : int32_t { NotChecked = 0, Connected = 1, NotConnected = 2 };

    // Starts the timed checks; the first runs at once. Absent getters mean "always check" and
    // "never probe".
    static void Init(std::function<bool()> autoCheckConditionGetter,
                     std::function<bool()> shouldCheckURLGetter, int checkIntervalInSeconds = 10,
                     int requestTimeOutInSeconds = 10);
    // One check now. Without checkURL, shouldCheckURLGetter decides whether to probe.
    static void CheckConnection(std::function<void(Status)> handler,
                                std::optional<bool> checkURL = std::nullopt);

    static Status ConnectionStatus() { return s_connectionStatus; }
    static bool IsInitialized() { return s_isInitialized; }
    // Raised only when the status changes; it starts with one handler that logs the change.
    static Engine::Event<Status>& OnConnectionStatusChanged();

    // The page the probe asks for (the PROBE_URL setting).
    static std::string URL();
    static const char* StatusName(Status status);

    // Test fixtures: back to the state of a fresh process.
    static void ResetForTests();

private:
    static Engine::Routine CheckRoutine();
    static Engine::Task<> ProbeAsync(std::function<void(Status)> handler);
    static void SetStatus(Status status);
    static void Report(Status status, const std::function<void(Status)>& handler);

    static inline Engine::Ref<InternetConnectionChecker> s_instance;
    static inline int s_requestTimeOutInSeconds = 10;
    static inline float s_checkIntervalInSeconds = 10;
    static inline Status s_lastConnectionStatus = Status::NotChecked;
    static inline std::function<bool()> s_autoCheckConditionGetter;
    static inline std::function<bool()> s_shouldCheckURLGetter;
    static inline Status s_connectionStatus = Status::NotChecked;
    static inline bool s_isInitialized = false;
};

}  // namespace KerboStudio::KerboLibs::Utilities
