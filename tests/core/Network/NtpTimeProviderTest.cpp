/*
 * Runs NtpTimeProvider against a UDP peer on loopback that records each request and sends back
 * whatever bytes the test has set, or nothing. A test sets the reply and the settings, boots the
 * engine and then drives frames. Exchanges run on the job pool and take wall-clock time, while the
 * waits between attempts pass in the engine's own time, so the helpers let pending jobs finish
 * before they step a frame. Without that, engine time could run ahead of an answer that is still
 * on its way.
 */
#include "core/Network/NtpTimeProvider.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "core/CoreLoadHooks.h"
#include "core/Network/NetworkSettings.h"
#include "engine/async/JobPool.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "tests/engine/time/TimeZoneGuard.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LoopbackPorts.h"

namespace {

using namespace std::chrono_literals;
using KerboStudio::KerboLibs::Utilities::NetworkSettings;
using KerboStudio::KerboLibs::Utilities::NtpTimeProvider;
using State = NtpTimeProvider::State;
using Bytes = std::vector<uint8_t>;

constexpr uint32_t SEPTEMBER_24_2022 = 0xE6D8C700;  // 2022-09-24 00:00:00 UTC in NTP seconds
// The fraction counts in units of 1/2^32 second, so the top bit alone is 0.5 s, or 500 ms.
constexpr uint32_t HALF_A_SECOND = 0x80000000;

// A reply as a time server sends it: version 4, server mode, the given stratum and transmit time.
Bytes ServerReply(uint32_t seconds, uint32_t fraction = 0, uint8_t mode = 4, uint8_t stratum = 2) {
    Bytes reply(48, 0);
    // The first byte packs leap indicator, version and mode: (4 << 3) | 4 is 0x24, while passing
    // mode 3 gives 0x23, a client's packet.
    reply[0] = static_cast<uint8_t>((4 << 3) | mode);
    reply[1] = stratum;
    for (int i = 0; i < 4; ++i) {
        // The transmit timestamp fills bytes 40 to 47, big-endian, seconds before fraction. For
        // 0xE6D8C700 the shifts 24, 16, 8 and 0 put E6, D8, C7 and 00 into bytes 40 to 43.
        reply[40 + i] = static_cast<uint8_t>(seconds >> (24 - 8 * i));
        reply[44 + i] = static_cast<uint8_t>(fraction >> (24 - 8 * i));
    }
    return reply;
}

// A time server on 127.0.0.1: records each request and answers with the reply set, or stays silent.
class UdpPeer final {
public:
    // The port is left at zero so that the kernel picks a free one, and getsockname reads it back.
    // The thread starts last because Serve uses the socket at once.
    UdpPeer() {
        _fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { Serve(); });
    }
    // The order matters: Serve uses the socket until it sees the flag, so the descriptor may be
    // closed only after the join. The poll timeout keeps that wait to about 20 ms.
    ~UdpPeer() {
        _stop = true;
        _thread.join();
        ::close(_fd);
    }
    UdpPeer(const UdpPeer&) = delete;
    UdpPeer& operator=(const UdpPeer&) = delete;

    std::string Address() const { return "127.0.0.1:" + std::to_string(_port); }
    // No value means silence, whereas an empty vector is sent as a datagram of zero length. The
    // reply stays in place for later requests until it is replaced.
    void Answer(std::optional<Bytes> reply) {
        std::lock_guard lock(_mutex);
        _reply = std::move(reply);
    }
    std::vector<Bytes> Requests() const {
        std::lock_guard lock(_mutex);
        return _requests;
    }

private:
    void Serve() {
        while (!_stop) {
            pollfd fd{_fd, POLLIN, 0};
            // Covers both a timeout and a failed poll; either way the loop returns to test the
            // stop flag.
            if (::poll(&fd, 1, 20) <= 0) {
                continue;
            }
            uint8_t buffer[512];
            sockaddr_in from{};
            socklen_t fromLength = sizeof from;
            const ssize_t count =
                ::recvfrom(_fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
            if (count < 0) {
                continue;
            }
            std::optional<Bytes> reply;
            {
                std::lock_guard lock(_mutex);
                // The request is stored before the reply goes out, so a test that has received its
                // answer will find the request in Requests(). The reply is copied under the same
                // lock, and the send happens outside it.
                _requests.emplace_back(buffer, buffer + count);
                reply = _reply;
            }
            if (reply) {
                ::sendto(_fd, reply->data(), reply->size(), 0, reinterpret_cast<sockaddr*>(&from),
                         fromLength);
            }
        }
    }

    int _fd = -1;
    int _port = 0;
    std::thread _thread;
    std::atomic<bool> _stop{false};
    mutable std::mutex _mutex;
    std::optional<Bytes> _reply;
    std::vector<Bytes> _requests;
};

std::string ClosedAddress() {
    return "127.0.0.1:" + std::to_string(Plumwick::Testing::ClosedLoopbackPort());
}

Engine::DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                     int millisecond = 0) {
    return Engine::DateTime::FromFields(year, month, day, hour, minute, second, millisecond);
}

class NtpTimeProviderTest : public ::testing::Test {
protected:
    // The engine is not started here, so that a test can still change settings or register scenes
    // before it calls Boot(). The short time limit keeps tests with a lost reply quick.
    void SetUp() override {
        NtpTimeProvider::ResetForTests();
        NetworkSettings::Register();
        Engine::Settings::Override(NetworkSettings::NTP_SERVER, peer.Address());
        Engine::Settings::Override(NetworkSettings::NTP_TIMEOUT_MILLISECONDS, "300");
    }
    // The engine goes first, while the provider's state, the settings and the peer are still there
    // for anything its shutdown runs.
    void TearDown() override {
        engine.reset();
        NtpTimeProvider::ResetForTests();
        Engine::Settings::ClearOverrides();
    }

    void Boot(Plumwick::Testing::HeadlessEngine::Options options = {}) { engine.emplace(options); }

    // Steps frames while exchanges run on the job pool; bounded on the wall clock, never a sleep.
    template <typename T>
    T Await(const Engine::Task<T>& task) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            // Waiting only makes sense while a job is pending. A task that waits for engine time
            // needs frames instead, and pausing 100 ms before each would only slow the test.
            if (Engine::JobPool::PendingCount() > 0) {
                Engine::JobPool::WaitForActivity(100ms);
            }
            engine->Frame();
        }
        // A task that fails or never completes is reported here, and the caller gets a default
        // value, false or an empty optional, so the test goes on to its own checks.
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        return task.IsCompletedSuccessfully() ? task.Result() : T{};
    }

    // Steps `seconds` of real time in frames of `frame`, letting each exchange finish first.
    void Step(double seconds, double frame = 0.25) {
        const double end = Engine::Time::RealtimeSinceStartupAsDouble() + seconds;
        // The small margin absorbs rounding in the summed frame times. Step(1) should take four
        // frames of 0.25, and a sum just short of the end must not add a fifth.
        while (Engine::Time::RealtimeSinceStartupAsDouble() + 1e-9 < end) {
            // Every job, not just one: another job finishing first must not let a frame pass
            // before the exchange has answered.
            for (int i = 0; i < 50 && Engine::JobPool::PendingCount() > 0; ++i) {
                Engine::JobPool::WaitForActivity(100ms);
            }
            engine->Frame(frame);
        }
    }

    // Local time equals UTC unless a test sets another zone, so the local times in log lines do
    // not depend on the machine.
    Plumwick::Testing::TimeZoneGuard zone{"UTC0"};
    Plumwick::Testing::CapturingLogSink log;
    UdpPeer peer;
    // Empty until Boot(), which lets each test choose its settings and options first.
    std::optional<Plumwick::Testing::HeadlessEngine> engine;
};

TEST_F(NtpTimeProviderTest, RequestSendsTheClientHeaderAndReadsTheTransmitTime) {
    Boot();
    peer.Answer(ServerReply(SEPTEMBER_24_2022, HALF_A_SECOND));

    const auto time = Await(NtpTimeProvider::RequestNetworkTimeAsync({}));

    ASSERT_TRUE(time.has_value());
    EXPECT_EQ(time->Kind(), Engine::DateTimeKind::Local);
    EXPECT_EQ(time->ToUniversalTime(), Utc(2022, 9, 24, 0, 0, 0, 500));
    const auto requests = peer.Requests();
    ASSERT_EQ(requests.size(), 1u);
    Bytes expected(48, 0);
    // 0x1B is binary 00 011 011: no leap warning, version 3, mode 3 for a client. The other 47
    // bytes must be zero.
    expected[0] = 0x1B;
    EXPECT_EQ(requests[0], expected);
}

// Seconds with the top bit clear lie in era 1, after 2036-02-07 06:28:16 UTC.
TEST_F(NtpTimeProviderTest, TransmitSecondsFollowTheEraRule) {
    struct Case {
        uint32_t seconds;
        Engine::DateTime utc;
    };
    // The cases sit on both sides of each boundary. 0x80000000 is the earliest second still
    // counted from 1900, 0xFFFFFFFF is the last one before the wrap, and 0x00000000 follows it by
    // exactly one second. 0x7FFFFFFF is the latest time the rule can express.
    const Case cases[] = {
        {0x80000000, Utc(1968, 1, 20, 3, 14, 8)}, {SEPTEMBER_24_2022, Utc(2022, 9, 24)},
        {0xFFFFFFFF, Utc(2036, 2, 7, 6, 28, 15)}, {0x00000000, Utc(2036, 2, 7, 6, 28, 16)},
        {0x00000010, Utc(2036, 2, 7, 6, 28, 32)}, {0x7FFFFFFF, Utc(2104, 2, 26, 9, 42, 23)},
    };
    Boot();
    for (const Case& c : cases) {
        peer.Answer(ServerReply(c.seconds));
        const auto time = Await(NtpTimeProvider::RequestNetworkTimeAsync({}));
        ASSERT_TRUE(time.has_value()) << c.seconds;
        EXPECT_EQ(time->ToUniversalTime(), c.utc) << c.seconds;
    }
}

// Only a server's answer carries a time: an echo of our request or a refusal (stratum 0) does not.
TEST_F(NtpTimeProviderTest, RepliesThatCarryNoServerTimeGiveNoTime) {
    struct Case {
        Bytes reply;
        const char* line;
        Engine::LogSeverity severity;
    };
    // Each reply breaks one thing. The 20 bytes of 0x24 have a valid server mode and a stratum
    // other than zero, so only the length is wrong. The empty vector arrives as a real datagram
    // without data, and it is the one case logged as an error.
    const Case cases[] = {
        {ServerReply(SEPTEMBER_24_2022, 0, 3), "NTP data request failed: The reply is not a server reply.",
         Engine::LogSeverity::Warning},
        {ServerReply(SEPTEMBER_24_2022, 0, 4, 0),
         "NTP data request failed: The server has no time to give (stratum 0).",
         Engine::LogSeverity::Warning},
        {Bytes(20, 0x24), "NTP data request failed: The reply is too short.", Engine::LogSeverity::Warning},
        {Bytes{}, "NTP data request failed: No data received.", Engine::LogSeverity::Error},
    };
    Boot();
    for (const Case& c : cases) {
        // The log is compared as a whole list per severity, so lines from the boot and from
        // earlier cases have to go first.
        log.Clear();
        peer.Answer(c.reply);
        EXPECT_FALSE(Await(NtpTimeProvider::RequestNetworkTimeAsync({})).has_value()) << c.line;
        EXPECT_EQ(log.Lines(c.severity), std::vector<std::string>{c.line});
    }
}

TEST_F(NtpTimeProviderTest, LostReplyRunsIntoTheTimeLimitAndFailsTheAttempt) {
    Boot();
    peer.Answer(std::nullopt);

    EXPECT_FALSE(Await(NtpTimeProvider::SynchronizeOnceAsync()));

    EXPECT_EQ(NtpTimeProvider::SynchronizationState(), State::SynchronizationFailed);
    EXPECT_TRUE(log.Contains("NTP data request failed: No reply within 300 ms."));
    // With no synchronised time the provider falls back to the device clock. The two values can be
    // compared exactly because no frame passes between the reads.
    EXPECT_EQ(NtpTimeProvider::Now(), Engine::Clock::LocalNow());
}

TEST_F(NtpTimeProviderTest, SecondAttemptWhileOneRunsReturnsFalseAtOnce) {
    Boot();
    peer.Answer(std::nullopt);

    auto first = NtpTimeProvider::SynchronizeOnceAsync();
    auto second = NtpTimeProvider::SynchronizeOnceAsync();

    // No frame has run since the call, so the refusal must be complete on return. It must also
    // leave the running attempt alone, hence the state is still Synchronizing and the peer sees a
    // single request.
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.Result());
    EXPECT_EQ(NtpTimeProvider::SynchronizationState(), State::Synchronizing);
    EXPECT_FALSE(Await(first));
    EXPECT_EQ(peer.Requests().size(), 1u);
}

TEST_F(NtpTimeProviderTest, NoServerMeansTenAttemptsWithGrowingWaitsThenTheDeviceClock) {
    Engine::Settings::Override(NetworkSettings::NTP_SERVER, ClosedAddress());
    Boot();
    NtpTimeProvider::Init();

    std::vector<double> attemptTimes;
    size_t seen = 0;
    // The nine waits add up to 180 seconds, so 240 leaves a minute in which an eleventh attempt
    // would show up.
    const double end = Engine::Time::RealtimeSinceStartupAsDouble() + 240;
    while (Engine::Time::RealtimeSinceStartupAsDouble() < end) {
        Step(0.25);
        // The log is read after every frame of 0.25 seconds, so a recorded time can be late by up
        // to one frame. The tolerance of 0.3 below allows for that.
        for (size_t count = log.Count("NTP data request failed: "); seen < count; ++seen) {
            attemptTimes.push_back(Engine::Time::RealtimeSinceStartupAsDouble());
        }
    }

    // Each wait doubles the one before until the cap: after 16 comes 30, not 32. Ten attempts have
    // nine waits between them, and the tenth failure logs the final error instead of a retry line.
    const std::vector<double> waits = {2, 4, 8, 16, 30, 30, 30, 30, 30};
    ASSERT_EQ(attemptTimes.size(), waits.size() + 1);
    for (size_t i = 0; i < waits.size(); ++i) {
        EXPECT_NEAR(attemptTimes[i + 1] - attemptTimes[i], waits[i], 0.3) << "wait " << i;
        EXPECT_EQ(
            log.Count("Synchronization failed. Retrying in " + std::to_string(static_cast<int>(waits[i])) +
                      " seconds. Attempt " + std::to_string(i + 1) + "/10"),
            1u);
    }
    EXPECT_EQ(log.Lines(Engine::LogSeverity::Error),
              std::vector<std::string>{"Synchronization failed after all retry attempts"});
    EXPECT_EQ(NtpTimeProvider::SynchronizationState(), State::SynchronizationFailed);
    EXPECT_EQ(NtpTimeProvider::Now(), Engine::Clock::LocalNow());
}

TEST_F(NtpTimeProviderTest, ServerFoundOnARetryEndsTheRetriesAndTellsSubscribersOnce) {
    Engine::Settings::Override(NetworkSettings::NTP_SERVER, ClosedAddress());
    peer.Answer(ServerReply(SEPTEMBER_24_2022, HALF_A_SECOND));
    Boot();
    int early = 0;
    NtpTimeProvider::AddOnDateSynchronized([&] { ++early; });
    NtpTimeProvider::Init();
    // The first attempt fails right away and the retry is due 2 seconds later, so after one second
    // the provider is still waiting. The address changes during that wait, and the next 2 seconds
    // carry it past the retry, which must read the setting anew.
    Step(1);
    EXPECT_EQ(NtpTimeProvider::SynchronizationState(), State::SynchronizationFailed);

    Engine::Settings::Override(NetworkSettings::NTP_SERVER, peer.Address());
    Step(2);

    EXPECT_EQ(NtpTimeProvider::SynchronizationState(), State::Synchronized);
    EXPECT_EQ(early, 1);
    EXPECT_TRUE(log.Contains("Time synchronized successfully: 09/24/2022 00:00:00"));
    // Two more minutes are longer than any wait between attempts, so a retry loop that was still
    // alive would send another request.
    Step(120);
    EXPECT_EQ(peer.Requests().size(), 1u);
    EXPECT_EQ(early, 1);
    EXPECT_EQ(log.Count("Synchronization failed. Retrying"), 1u);

    int late = 0;
    // A subscriber that comes after the synchronisation is called at once and gets an invalid
    // token, since there is no later event to unsubscribe from.
    const Engine::EventToken token = NtpTimeProvider::AddOnDateSynchronized([&] { ++late; });
    EXPECT_EQ(late, 1);
    EXPECT_FALSE(token.IsValid());
    // Once synchronised, another attempt reports success without asking the server again.
    EXPECT_TRUE(Await(NtpTimeProvider::SynchronizeOnceAsync()));
    EXPECT_EQ(peer.Requests().size(), 1u);
}

TEST_F(NtpTimeProviderTest, SynchronisedTimeAdvancesWithRealTimeAndIgnoresTheDeviceClock) {
    Boot();
    peer.Answer(ServerReply(SEPTEMBER_24_2022, HALF_A_SECOND));
    ASSERT_TRUE(Await(NtpTimeProvider::SynchronizeOnceAsync()));
    const Engine::DateTime synced = NtpTimeProvider::UtcNow();

    engine->RunFor(10);
    Engine::Clock::SetBack(3'600'000);

    // Only the 10 seconds of frames may count. If the provider read the device clock, the change
    // made to it would show up in this difference.
    EXPECT_EQ(NtpTimeProvider::UtcNow() - synced, 10'000ms);
    EXPECT_EQ(NtpTimeProvider::Today(), Utc(2022, 9, 24));
}

TEST_F(NtpTimeProviderTest, TodayIsTheUtcDayEvenWhenTheLocalDayHasTurned) {
    const Plumwick::Testing::TimeZoneGuard india(Plumwick::Testing::TimeZoneGuard::INDIA);
    // 2022-09-24 20:00 UTC is already 01:30 on the 25th in India.
    peer.Answer(ServerReply(SEPTEMBER_24_2022 + 20 * 3600));
    Boot();
    ASSERT_TRUE(Await(NtpTimeProvider::SynchronizeOnceAsync()));

    // The same instant falls on two dates: Now() gives the local day, the 25th, while Today()
    // stays on the UTC day, the 24th.
    EXPECT_EQ(NtpTimeProvider::Now().Day(), 25);
    EXPECT_EQ(NtpTimeProvider::Today(), Utc(2022, 9, 24));
    EXPECT_EQ(NtpTimeProvider::Today().Kind(), Engine::DateTimeKind::Utc);
}

TEST_F(NtpTimeProviderTest, QuitEndsTheWaitBetweenAttempts) {
    Engine::Settings::Override(NetworkSettings::NTP_SERVER, ClosedAddress());
    Boot();
    NtpTimeProvider::Init();
    // One second is enough for the first attempt to fail but not for the 2 second wait to end, so
    // the shutdown falls inside that wait.
    Step(1);
    ASSERT_EQ(log.Count("Synchronization failed. Retrying in 2 seconds. Attempt 1/10"), 1u);

    engine->Shutdown();

    EXPECT_EQ(log.Count("Retry operation was canceled."), 1u);
}

// The quit cancels an exchange still waiting for its reply instead of waiting out its time limit.
TEST_F(NtpTimeProviderTest, QuitInterruptsAnExchangeWaitingForItsReply) {
    // With a limit of 60 seconds, a shutdown that finishes in under 5 can only have cancelled the
    // exchange, not waited for it to time out.
    Engine::Settings::Override(NetworkSettings::NTP_TIMEOUT_MILLISECONDS, "60000");
    peer.Answer(std::nullopt);
    Boot();
    // The boot's own jobs (the string tables) end first, so the one left is the exchange.
    const auto bootDeadline = std::chrono::steady_clock::now() + 20s;
    while (Engine::JobPool::PendingCount() > 0 && std::chrono::steady_clock::now() < bootDeadline) {
        Engine::JobPool::WaitForActivity(100ms);
    }
    NtpTimeProvider::Init();
    // Init must have queued its exchange already, before any frame is stepped; otherwise the
    // shutdown would have nothing to interrupt.
    ASSERT_EQ(Engine::JobPool::PendingCount(), 1u);

    const auto started = std::chrono::steady_clock::now();
    engine->Shutdown();

    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    EXPECT_EQ(log.Count("Time synchronization was cancelled."), 1u);
    EXPECT_FALSE(log.Contains("pending jobs did not finish"));
}

TEST_F(NtpTimeProviderTest, TheCoreLoadHooksStartOneProviderBeforeTheFirstScene) {
    Engine::Settings::Override(NetworkSettings::NTP_SERVER, ClosedAddress());
    bool existedAtFirstScene = false;
    Engine::SceneManager::RegisterScene(0, "First", [&](Engine::Scene&) {
        // The callback runs when the first scene loads, so the flag records whether the hooks had
        // created the provider by then. They are registered before Boot() for the same reason.
        existedAtFirstScene = Engine::FindObjectOfType<NtpTimeProvider>() != nullptr;
    });
    KerboStudio::Core::RegisterLoadHooks();
    Plumwick::Testing::HeadlessEngine::Options options;
    options.firstScene = 0;
    Boot(options);
    // The hooks have already started a provider, so this explicit call must not add a second one;
    // the count below checks that.
    NtpTimeProvider::Init();
    engine->Frame();

    EXPECT_TRUE(existedAtFirstScene);
    const auto providers = Engine::FindObjectsOfType<NtpTimeProvider>();
    ASSERT_EQ(providers.size(), 1u);
    EXPECT_EQ(providers[0]->GetSceneObject().Name(), "NtpTimeProvider");
    EXPECT_EQ(&providers[0]->GetSceneObject().GetScene(), &Engine::SceneManager::PersistentScene());
}

}  // namespace
