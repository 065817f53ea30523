#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/time/DateTime.h"

namespace KerboStudio::KerboLibs::Utilities {

// A clock that does not trust the device: once per run it asks a time server (SNTP) for the time,
// retrying with growing waits, and from then on reports that time advanced by the engine's real-time
// counter. Until then it reports the device clock. Main thread.
class NtpTimeProvider final : public Engine::Component {
public:
    enum class State : int32_t {
        NotSynchronized = 0,
        Synchronizing = 1,
        SynchronizationFailed = 2,
        Synchronized = 3,
    };

    // The server and the time limit of one exchange are settings (NetworkSettings).
    static constexpr uint16_t NTP_SERVER_PORT = 123;
    static constexpr size_t NTP_BUFFER_SIZE = 48;
    static constexpr uint8_t NTP_HEADER = 0x1B;
    static constexpr int MAX_RETRY_ATTEMPTS = 10;
    static constexpr int INITIAL_RETRY_DELAY = 1;
    static constexpr int MAX_RETRY_DELAY = 30;

    // Load-time hook before the first scene: makes the persistent "NtpTimeProvider" object, which
    // starts the synchronisation in the background.
    static void Init();

    // Device-local time: the server's time advanced by real time once synchronised, else the device's.
    static Engine::DateTime Now();
    static Engine::DateTime UtcNow();
    // Midnight of the current UTC day.
    static Engine::DateTime Today();
    static State SynchronizationState() { return s_synchronizationState; }

    // Once synchronised, a new handler is called at once and not kept (the token is then empty).
    static Engine::EventToken AddOnDateSynchronized(std::function<void()> handler);
    static void RemoveOnDateSynchronized(const Engine::EventToken& token);

    // True at once when synchronised; otherwise one attempt, without retries.
    static Engine::Task<bool> SynchronizeOnceAsync();
    // One SNTP exchange: the server's time in device-local time, or none.
    static Engine::Task<std::optional<Engine::DateTime>> RequestNetworkTimeAsync(
        Engine::CancellationToken token);

    // The UTC time a reply's transmit timestamp names, or why the reply cannot be used.
    static std::optional<Engine::DateTime> ReadTransmitTime(std::span<const uint8_t> reply,
                                                            std::string& problem);

    // Test fixtures: back to the state of a fresh process.
    static void ResetForTests();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    static Engine::Task<> SynchronizeWithRetriesAsync();
    static Engine::Task<bool> SynchronizeAsync(Engine::CancellationToken token);
    static Engine::CancellationToken EnsureLiveCancellationSource();

    static inline Engine::Ref<NtpTimeProvider> s_instance;
    // Kept on the UTC clock, so that a daylight-saving change while the game runs cannot skew Now.
    static inline Engine::DateTime s_ntpDate;
    static inline double s_lastSyncTime = 0;
    static inline std::unique_ptr<Engine::CancellationTokenSource> s_synchronizationCts;
    static inline State s_synchronizationState = State::NotSynchronized;
    static inline Engine::Event<> s_onDateSynchronized;
};

}  // namespace KerboStudio::KerboLibs::Utilities
