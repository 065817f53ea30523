/*
 * Fetches the time from an NTP server and carries it forward with the engine's running time. Awake
 * starts a retry loop whose attempts go through SynchronizeAsync, which lets one attempt run at a
 * time; RequestNetworkTimeAsync does the exchange on the job pool and ReadTransmitTime decodes the
 * reply. On success the date and the moment it was taken are stored together, and Now adds the
 * seconds passed since. The state, the stored time and the cancellation source are static, so the
 * retry loop and direct callers of SynchronizeOnceAsync share them.
 */
#include "core/Network/NtpTimeProvider.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string_view>

#include "core/Network/NetworkSettings.h"
#include "engine/async/JobPool.h"
#include "engine/content/Formatters.h"
#include "engine/log/Log.h"
#include "engine/net/UdpExchange.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace KerboStudio::KerboLibs::Utilities {
namespace {

// Seconds from 1900-01-01 (the NTP epoch) to 1970-01-01.
constexpr int64_t NTP_TO_UNIX_SECONDS = 2'208'988'800;
// Seconds in one NTP era (2^32).
constexpr int64_t NTP_ERA_SECONDS = int64_t{1} << 32;
// The mode is the low three bits of the reply's first byte: 0x24 & 0x07 is 4, a server reply.
constexpr uint8_t SERVER_MODE = 4;

// The caller must make sure that offset + 3 lies inside the span. Each byte is widened to uint32_t
// before the shift, since a plain byte would become a signed int and a high top byte would not
// fit. The bytes 83 AA 7E 80 give 2208988800.
uint32_t ReadBigEndian32(std::span<const uint8_t> bytes, size_t offset) {
    return (uint32_t{bytes[offset]} << 24) | (uint32_t{bytes[offset + 1]} << 16) |
           (uint32_t{bytes[offset + 2]} << 8) | uint32_t{bytes[offset + 3]};
}

// Sets the state from Synchronizing to SynchronizationFailed however the attempt ends, also when
// its frame is destroyed while it waits (an engine reset), so the one-at-a-time guard never sticks.
class AttemptEnd final {
public:
    explicit AttemptEnd(NtpTimeProvider::State& state) : _state(state) {}
    ~AttemptEnd() {
        // Only an unfinished attempt is changed, so a result of Synchronized stays.
        if (_state == NtpTimeProvider::State::Synchronizing) {
            _state = NtpTimeProvider::State::SynchronizationFailed;
        }
    }
    // A copy's destructor would set the state too, perhaps while the attempt still runs.
    AttemptEnd(const AttemptEnd&) = delete;
    AttemptEnd& operator=(const AttemptEnd&) = delete;

private:
    NtpTimeProvider::State& _state;
};

}  // namespace

void NtpTimeProvider::Init() {
    NetworkSettings::Register();
    Engine::SceneObject::Create("NtpTimeProvider").AddComponent<NtpTimeProvider>();
}

void NtpTimeProvider::Awake() {
    // The first instance wins. A later one destroys its own object and returns before it can start
    // a second retry loop.
    if (s_instance) {
        Engine::Destroy(GetSceneObject());
        return;
    }
    s_instance = Engine::Ref<NtpTimeProvider>(this);
    Engine::DontDestroyOnLoad(GetSceneObject());
    SynchronizeWithRetriesAsync().Forget();
}

void NtpTimeProvider::OnDestroy() {
    // A duplicate destroyed by Awake also comes through here and must not clear the registration
    // of the first instance.
    if (s_instance.Get() == this) {
        s_instance = nullptr;
    }
}

void NtpTimeProvider::OnApplicationQuit() {
    // An exchange still waiting for its reply would hold up the quit until its time limit.
    if (s_instance.Get() == this && s_synchronizationCts) {
        s_synchronizationCts->Cancel();
    }
}

// Until the first success this is the device's clock. Afterwards the device's clock is no longer
// asked: a network time of 12:00:00 taken at second 100 reads as 12:01:00 UTC at second 160, then
// converted to local time.
Engine::DateTime NtpTimeProvider::Now() {
    if (s_synchronizationState != State::Synchronized) {
        return Engine::Clock::LocalNow();
    }
    const double elapsed = Engine::Time::RealtimeSinceStartupAsDouble() - s_lastSyncTime;
    return s_ntpDate.AddSeconds(elapsed).ToLocalTime();
}

Engine::DateTime NtpTimeProvider::UtcNow() {
    return Now().ToUniversalTime();
}

// The date changes at midnight UTC, not at local midnight.
Engine::DateTime NtpTimeProvider::Today() {
    return UtcNow().Date();
}

// Once the time is synchronized the handler runs before this returns, and the empty token has
// nothing to remove. The handler must not be empty, as it may be called directly.
Engine::EventToken NtpTimeProvider::AddOnDateSynchronized(std::function<void()> handler) {
    if (s_synchronizationState == State::Synchronized) {
        handler();
        return {};
    }
    return s_onDateSynchronized.Subscribe(std::move(handler));
}

void NtpTimeProvider::RemoveOnDateSynchronized(const Engine::EventToken& token) {
    s_onDateSynchronized.Unsubscribe(token);
}

// A cancelled source stays cancelled, and a successful synchronization cancels it as well, so a
// new attempt needs a fresh one.
Engine::CancellationToken NtpTimeProvider::EnsureLiveCancellationSource() {
    if (!s_synchronizationCts || s_synchronizationCts->IsCancellationRequested()) {
        s_synchronizationCts = std::make_unique<Engine::CancellationTokenSource>();
    }
    return s_synchronizationCts->Token();
}

// True means the time is known. False can also mean that another attempt is already running,
// because SynchronizeAsync turns the second one away.
Engine::Task<bool> NtpTimeProvider::SynchronizeOnceAsync() {
    if (s_synchronizationState == State::Synchronized) {
        return Engine::Task<bool>::FromResult(true);
    }
    return SynchronizeAsync(EnsureLiveCancellationSource());
}

Engine::Task<> NtpTimeProvider::SynchronizeWithRetriesAsync() {
    // This token belongs to the source current when the loop starts. It governs the waits between
    // attempts, while each attempt takes its own token.
    const Engine::CancellationToken token = EnsureLiveCancellationSource();
    int failedAttempts = 0;
    for (;;) {
        if (token.IsCancellationRequested()) {
            Engine::Log::Info("Retry operation was canceled.");
            co_return;
        }
        // Each attempt takes the source current now: SynchronizeOnceAsync may have replaced it.
        if (co_await SynchronizeAsync(EnsureLiveCancellationSource())) {
            co_return;
        }
        // An attempt turned away because another was running counts as failed too.
        ++failedAttempts;
        if (failedAttempts >= MAX_RETRY_ATTEMPTS) {
            Engine::Log::Error("Synchronization failed after all retry attempts");
            co_return;
        }
        // The count is already at least 1 here, so the first wait is twice INITIAL_RETRY_DELAY,
        // the second four times, and so on up to MAX_RETRY_DELAY.
        const int waitSeconds = std::min(INITIAL_RETRY_DELAY << failedAttempts, MAX_RETRY_DELAY);
        Engine::Log::Info("Synchronization failed. Retrying in " + std::to_string(waitSeconds) +
                          " seconds. Attempt " + std::to_string(failedAttempts) + "/" +
                          std::to_string(MAX_RETRY_ATTEMPTS));
        bool canceled = false;
        try {
            // Delay takes milliseconds. A cancellation during the wait arrives as an exception, so
            // the loop ends without waiting out the rest.
            co_await Engine::Delay(waitSeconds * 1000, token);
        } catch (const Engine::OperationCanceledException&) {
            canceled = true;
        }
        if (canceled) {
            Engine::Log::Info("Retry operation was canceled.");
            co_return;
        }
    }
}

Engine::Task<bool> NtpTimeProvider::SynchronizeAsync(Engine::CancellationToken token) {
    // No co_await stands between this test and the assignment below, so no other coroutine on the
    // same thread can slip in between.
    if (s_synchronizationState == State::Synchronizing) {
        co_return false;
    }
    s_synchronizationState = State::Synchronizing;
    // Must come after the test above: in a call that is turned away, the guard would mark the
    // running attempt as failed.
    const AttemptEnd attemptEnd(s_synchronizationState);
    try {
        token.ThrowIfCancellationRequested();
        const std::optional<Engine::DateTime> time = co_await RequestNetworkTimeAsync(token);
        // None covers a cancelled exchange too, since RequestNetworkTimeAsync catches that
        // exception itself.
        if (!time) {
            s_synchronizationState = State::SynchronizationFailed;
            co_return false;
        }
        // The date and its moment are written before the state, because Now uses both as soon as
        // the state is Synchronized.
        s_ntpDate = time->ToUniversalTime();
        s_lastSyncTime = Engine::Time::RealtimeSinceStartupAsDouble();
        s_synchronizationState = State::Synchronized;
        if (s_synchronizationCts) {
            // Ends a retry loop that is waiting on this source when a direct SynchronizeOnceAsync
            // call succeeds first.
            s_synchronizationCts->Cancel();
        }
        // Invoked after the state is set, so handlers that call Now get the network time.
        s_onDateSynchronized.Invoke();
        Engine::Log::Info("Time synchronized successfully: " + Engine::Formatters::FormatDateTime(Now()));
        co_return true;
    } catch (const Engine::OperationCanceledException&) {
        // The state is left at Synchronizing here; attemptEnd turns it into SynchronizationFailed
        // on the way out.
        Engine::Log::Info("Time synchronization was cancelled.");
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("Time synchronization failed: ") + error.what());
        s_synchronizationState = State::SynchronizationFailed;
    }
    co_return false;
}

Engine::Task<std::optional<Engine::DateTime>> NtpTimeProvider::RequestNetworkTimeAsync(
    Engine::CancellationToken token) {
    try {
        token.ThrowIfCancellationRequested();
        const NetworkSettings::HostAndPort server = NetworkSettings::NtpServer();
        const std::chrono::milliseconds timeout = NetworkSettings::NtpTimeout();
        // Started outside the co_await expression: GCC 12 mishandles lambda temporaries inside one.
        Engine::Task<Engine::UdpExchange::Result> exchange =
            Engine::JobPool::Run([host = server.host, port = server.port, timeout, token] {
                // Only the first byte is filled and the rest stays zero. The job works on captured
                // copies, so it does not depend on this coroutine's frame, which may be destroyed
                // while it waits.
                std::array<uint8_t, NTP_BUFFER_SIZE> request{};
                request[0] = NTP_HEADER;
                return Engine::UdpExchange::Run(host, port, request, NTP_BUFFER_SIZE, timeout, token);
            });
        const Engine::UdpExchange::Result result = co_await exchange;
        switch (result.outcome) {
            case Engine::UdpExchange::Outcome::Canceled:
                // Caught at the end of this method, so a cancellation is logged as such and
                // returned as none.
                throw Engine::OperationCanceledException(token);
            case Engine::UdpExchange::Outcome::TimedOut:
                Engine::Log::Warning("NTP data request failed: No reply within " +
                                     std::to_string(timeout.count()) + " ms.");
                co_return std::nullopt;
            case Engine::UdpExchange::Outcome::Failed:
                Engine::Log::Warning("NTP data request failed: " + result.errorMessage);
                co_return std::nullopt;
            case Engine::UdpExchange::Outcome::Received:
                break;
        }
        if (result.reply.empty()) {
            Engine::Log::Error("NTP data request failed: No data received.");
            co_return std::nullopt;
        }
        std::string problem;
        const std::optional<Engine::DateTime> utc = ReadTransmitTime(result.reply, problem);
        if (!utc) {
            Engine::Log::Warning("NTP data request failed: " + problem);
            co_return std::nullopt;
        }
        // Handed back as local time; SynchronizeAsync converts it to UTC again before storing it.
        co_return utc->ToLocalTime();
    } catch (const Engine::OperationCanceledException&) {
        Engine::Log::Info("Time synchronization was cancelled.");
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("NTP data request failed: ") + error.what());
    }
    co_return std::nullopt;
}

// Checks the reply before reading its time; problem is written only when none is returned.
std::optional<Engine::DateTime> NtpTimeProvider::ReadTransmitTime(std::span<const uint8_t> reply,
                                                                  std::string& problem) {
    if (reply.size() < NTP_BUFFER_SIZE) {
        problem = "The reply is too short.";
        return std::nullopt;
    }
    // Only a server's answer carries a time; stratum 0 is a refusal ("kiss of death") or unsynchronised.
    if ((reply[0] & 0x07) != SERVER_MODE) {
        problem = "The reply is not a server reply.";
        return std::nullopt;
    }
    if (reply[1] == 0) {
        problem = "The server has no time to give (stratum 0).";
        return std::nullopt;
    }
    // The transmit timestamp takes bytes 40 to 47: whole seconds, then a fraction in units of
    // 1/2^32 second. The size check above must therefore guarantee at least 48 bytes.
    const uint32_t seconds = ReadBigEndian32(reply, 40);
    const uint32_t fraction = ReadBigEndian32(reply, 44);
    // Values with the top bit clear belong to era 1, which begins on 2036-02-07.
    const int64_t ntpSeconds = int64_t{seconds} + ((seconds & 0x80000000u) == 0 ? NTP_ERA_SECONDS : 0);
    // The fraction is widened to 64 bits because its product with 1000 does not fit in 32. Seconds
    // of 2208988801 with fraction 0x80000000 give 1 * 1000 + 500 = 1500 ms after 1970 began.
    // Seconds of 0 count as 4294967296, which is 2085978496 seconds after 1970 began.
    const int64_t milliseconds =
        (ntpSeconds - NTP_TO_UNIX_SECONDS) * 1000 + ((uint64_t{fraction} * 1000) >> 32);
    return Engine::DateTime::FromUnixMilliseconds(milliseconds);
}

void NtpTimeProvider::ResetForTests() {
    // The component itself is not destroyed, but with the reference empty the next one to wake
    // registers itself and synchronizes again.
    s_instance = nullptr;
    s_ntpDate = Engine::DateTime();
    s_lastSyncTime = 0;
    s_synchronizationCts.reset();
    s_synchronizationState = State::NotSynchronized;
    s_onDateSynchronized.RemoveAllListeners();
}

}  // namespace KerboStudio::KerboLibs::Utilities
