/*
 * Runs InternetConnectionChecker against an HTTP server on loopback and a scripted reachability
 * source, so each outcome can be forced without an outside network. The fixture points the probe
 * URL at its own server, installs the reachability source and records the status changes that are
 * raised. A check that needs the probe finishes only while engine frames are stepped, so the tests
 * alternate between waiting for HTTP activity and running a frame until a status arrives. The
 * server handles requests on other threads, which is why its state is kept behind a mutex or in an
 * atomic.
 */
#include "core/Network/InternetConnectionChecker.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/Network/NetworkSettings.h"
#include "engine/device/NetworkReachability.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/settings/Settings.h"
#include "engine/time/Time.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LoopbackPorts.h"
#include "tests/support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;
using KerboStudio::KerboLibs::Utilities::InternetConnectionChecker;
using KerboStudio::KerboLibs::Utilities::NetworkSettings;
using Status = InternetConnectionChecker::Status;

// The probe's target on loopback: answers with the status set, and can hold requests unanswered.
class ProbeServer final {
public:
    ProbeServer() {
        // With one request per connection, no idle keep-alive connection is left to hold up the
        // stop in the destructor.
        _server.set_keep_alive_max_count(1);
        // httplib routes HEAD requests to Get handlers too, so the recorded method tells which of
        // the two the probe really sent.
        _server.Get("/", [this](const httplib::Request& request, httplib::Response& response) {
            {
                std::unique_lock lock(_mutex);
                // The method is recorded before the wait, so a held request already shows in
                // Methods(). The wait gives up the mutex while it sleeps, which lets Release() and
                // Methods() take it, and after 30 seconds the request is answered even if nobody
                // releases it.
                methods.push_back(request.method);
                _released.wait_for(lock, 30s, [this] { return !_holding; });
            }
            response.status = status.load();
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = Plumwick::Testing::ListenInBackground(_server);
    }
    // Release comes first because stopping the server does not wake a handler that is being held,
    // and the join would then wait for it.
    ~ProbeServer() {
        Release();
        _server.stop();
        _thread.join();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }
    void Hold() {
        std::lock_guard lock(_mutex);
        _holding = true;
    }
    void Release() {
        {
            // The flag changes under the mutex, so a handler cannot test it, miss the notification
            // and then go to sleep.
            std::lock_guard lock(_mutex);
            _holding = false;
        }
        _released.notify_all();
    }
    std::vector<std::string> Methods() {
        std::lock_guard lock(_mutex);
        return methods;
    }

    // Atomic because the test thread sets it while a handler may be reading it. It is read after
    // any hold, so the value at release time is the one sent.
    std::atomic<int> status{200};

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    std::mutex _mutex;
    std::condition_variable _released;
    bool _holding = false;
    std::vector<std::string> methods;
};

std::string ClosedUrl() {
    return Plumwick::Testing::ClosedLoopbackUrl();
}

// GoogleTest builds a new fixture for each test, so the server, the log and the list of changes
// start fresh, while the checker and the settings are static and have to be reset by hand. The
// engine is declared last and is therefore destroyed first, while the server, the log and the
// reachability source still exist.
class InternetConnectionCheckerTest : public ::testing::Test {
protected:
    void SetUp() override {
        InternetConnectionChecker::ResetForTests();
        NetworkSettings::Register();
        Engine::Settings::Override(NetworkSettings::PROBE_URL, server.Url());
        Engine::NetworkReachability::Install(reachability);
        InternetConnectionChecker::OnConnectionStatusChanged().Subscribe(
            [this](Status status) { changes.push_back(status); });
    }
    void TearDown() override {
        InternetConnectionChecker::ResetForTests();
        Engine::NetworkReachability::Install(nullptr);
        Engine::Settings::ClearOverrides();
    }

    // One check with a handler; steps frames until the handler has been called.
    std::optional<Status> Check(std::optional<bool> checkURL) {
        std::optional<Status> reported;
        InternetConnectionChecker::CheckConnection([&](Status status) { reported = status; }, checkURL);
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        // A handler that was called inside CheckConnection skips the loop. Otherwise the wall
        // clock bounds it, and an empty optional comes back after 20 seconds, which equals no
        // Status and so fails the caller's comparison.
        while (!reported && std::chrono::steady_clock::now() < deadline) {
            Engine::HttpClient::WaitForActivity(100ms);
            engine.Frame();
        }
        return reported;
    }

    Plumwick::Testing::CapturingLogSink log;
    ProbeServer server;
    std::shared_ptr<Engine::ScriptedNetworkReachability> reachability =
        std::make_shared<Engine::ScriptedNetworkReachability>(true);
    std::vector<Status> changes;
    Plumwick::Testing::HeadlessEngine engine;
};

TEST_F(InternetConnectionCheckerTest, NoReachabilityIsNotConnectedWithoutAnyRequest) {
    reachability->SetReachable(false);
    std::optional<Status> reported;

    // Check() is not used here: no frame is stepped, so the handler must have been called before
    // CheckConnection returns. The probe is asked for, yet the missing reachability settles the
    // result first.
    InternetConnectionChecker::CheckConnection([&](Status status) { reported = status; }, true);

    EXPECT_EQ(reported, Status::NotConnected);
    EXPECT_EQ(InternetConnectionChecker::ConnectionStatus(), Status::NotConnected);
    EXPECT_TRUE(server.Methods().empty());
    EXPECT_TRUE(log.Contains("Internet connection status is changed! : NotConnected"));
}

TEST_F(InternetConnectionCheckerTest, ReachabilityWithoutTheProbeIsConnectedAtOnce) {
    std::optional<Status> reported;

    InternetConnectionChecker::CheckConnection([&](Status status) { reported = status; });

    EXPECT_EQ(reported, Status::Connected);
    EXPECT_TRUE(server.Methods().empty());
}

// Any answer means the request went there and back, an error status included.
TEST_F(InternetConnectionCheckerTest, ProbeCountsEveryHttpAnswerAsConnected) {
    for (const int status : {200, 204, 301, 404, 500, 503}) {
        server.status = status;
        EXPECT_EQ(Check(true), Status::Connected) << status;
    }
    // Six statuses give six requests, one for each check. The changes still hold a single entry,
    // because the five later checks repeat the status the first one found.
    EXPECT_EQ(server.Methods(), std::vector<std::string>(6, "HEAD"));
    EXPECT_EQ(changes, std::vector<Status>{Status::Connected});
}

TEST_F(InternetConnectionCheckerTest, ProbeThatCannotConnectIsNotConnected) {
    Engine::Settings::Override(NetworkSettings::PROBE_URL, ClosedUrl());

    EXPECT_EQ(Check(true), Status::NotConnected);
}

TEST_F(InternetConnectionCheckerTest, ProbeWithoutAnAnswerInTheTimeLimitIsNotConnected) {
    // The limits must stay nested: the checker's own limit ends first, then Check() gives up at 20
    // seconds, then the server would answer by itself at 30. The first predicate returns false to
    // keep timed checks out of the way.
    InternetConnectionChecker::Init([] { return false; }, nullptr, 10, 1);
    server.Hold();

    EXPECT_EQ(Check(true), Status::NotConnected);
    server.Release();
}

TEST_F(InternetConnectionCheckerTest, StatusChangesAreRaisedOnceEach) {
    Check(false);
    Check(false);
    reachability->SetReachable(false);
    Check(false);
    Check(true);
    reachability->SetReachable(true);
    Check(true);

    // Five checks give three changes: the second repeats Connected, and the fourth repeats
    // NotConnected although it asks for the probe. The text ": Connected" does not occur in ":
    // NotConnected", so the two log counts stay apart.
    EXPECT_EQ(changes, (std::vector<Status>{Status::Connected, Status::NotConnected, Status::Connected}));
    EXPECT_EQ(log.Count("Internet connection status is changed! : Connected"), 2u);
    EXPECT_EQ(log.Count("Internet connection status is changed! : NotConnected"), 1u);
}

TEST_F(InternetConnectionCheckerTest, InitChecksAtOnceAndThenEveryIntervalOfRealTime) {
    // A time scale of zero stops scaled time, so the second check can only come from an interval
    // counted in real time.
    Engine::Time::SetTimeScale(0);
    InternetConnectionChecker::Init(nullptr, nullptr, 5);

    EXPECT_TRUE(InternetConnectionChecker::IsInitialized());
    EXPECT_EQ(InternetConnectionChecker::ConnectionStatus(), Status::Connected);
    reachability->SetReachable(false);
    // The interval is 5 seconds: at 4.9 the old status must still stand, and at 5.1 the timed
    // check must have seen the lost reachability.
    engine.RunFor(4.9);
    EXPECT_EQ(InternetConnectionChecker::ConnectionStatus(), Status::Connected);
    engine.RunFor(0.2);
    EXPECT_EQ(InternetConnectionChecker::ConnectionStatus(), Status::NotConnected);

    auto* host = Engine::SceneObject::Find("InternetConnectionChecker");
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(&host->GetScene(), &Engine::SceneManager::PersistentScene());
    Engine::Time::SetTimeScale(1);
}

TEST_F(InternetConnectionCheckerTest, TimedChecksProbeOnlyWhenAskedAndRunOnlyWhenAllowed) {
    bool allowed = false;
    bool probe = true;
    // Both lambdas capture by reference, so a later change to the flags reaches the running
    // checker. Three seconds at an interval of one cover several refused checks, and the status
    // stays NotChecked.
    InternetConnectionChecker::Init([&] { return allowed; }, [&] { return probe; }, 1);
    engine.RunFor(3);
    EXPECT_EQ(InternetConnectionChecker::ConnectionStatus(), Status::NotChecked);

    allowed = true;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (InternetConnectionChecker::ConnectionStatus() == Status::NotChecked &&
           std::chrono::steady_clock::now() < deadline) {
        Engine::HttpClient::WaitForActivity(100ms);
        engine.Frame();
    }
    EXPECT_EQ(InternetConnectionChecker::ConnectionStatus(), Status::Connected);
    EXPECT_EQ(server.Methods(), std::vector<std::string>{"HEAD"});
}

TEST_F(InternetConnectionCheckerTest, SecondInitIsRefused) {
    InternetConnectionChecker::Init(nullptr, nullptr);
    InternetConnectionChecker::Init(nullptr, nullptr);

    EXPECT_EQ(log.Lines(Engine::LogSeverity::Error),
              std::vector<std::string>{"InternetConnectionChecker --> Already initialized!"});
    // The refused call must not leave a second component behind, so the objects are counted as
    // well as the error line.
    EXPECT_EQ(Engine::FindObjectsOfType<InternetConnectionChecker>().size(), 1u);
}

}  // namespace
