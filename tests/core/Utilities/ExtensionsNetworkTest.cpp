/*
 * Runs the connection check against a real HTTP server on the loopback interface. The fixture
 * serves a route that answers with whatever status the URL names, and Check points the setting at
 * a URL, starts the coroutine on a host component and steps the engine until the callback arrives.
 * The server works on its own thread, while the coroutine runs on the test's thread.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "core/Network/NetworkSettings.h"
#include "core/Utilities/Extensions.h"
#include "engine/async/Routine.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/SceneObject.h"
#include "engine/settings/Settings.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LoopbackPorts.h"
#include "tests/support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;
using KerboStudio::KerboLibs::Utilities::NetworkSettings;

struct Host final : Engine::Component {};

std::string ClosedUrl() {
    return Plumwick::Testing::ClosedLoopbackUrl();
}

class CheckInternetConnectionTest : public ::testing::Test {
protected:
    CheckInternetConnectionTest() {
        // Closes a connection after one request, so no idle connection is kept open between
        // checks.
        _server.set_keep_alive_max_count(1);
        _server.Get(R"(/status/(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
            method = request.method;
            response.status = std::stoi(request.matches[1]);
        });
        // Binding comes before the listening thread starts, so the port is known and free of
        // clashes by the time Url is used.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = Plumwick::Testing::ListenInBackground(_server);
        NetworkSettings::Register();
    }
    ~CheckInternetConnectionTest() override {
        // The server must stop before the join, or the join would wait forever; the thread must be
        // joined before its destructor, which would otherwise end the process. Overrides are
        // static state and would leak into later tests.
        _server.stop();
        _thread.join();
        Engine::Settings::ClearOverrides();
    }

    std::string Url(int status) const {
        return "http://127.0.0.1:" + std::to_string(_port) + "/status/" + std::to_string(status);
    }

    // Runs the check on a host component until it calls back.
    std::optional<bool> Check(const std::string& url) {
        Engine::Settings::Override(NetworkSettings::INTERNET_CHECK_URL, url);
        std::optional<bool> result;
        auto& host = Engine::SceneObject::Create("Host").AddComponent<Host>();
        host.StartCoroutine(Extensions::CheckInternetConnection([&](bool connected) { result = connected; }));
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        // Each pass waits up to 100 ms for network activity and then runs a frame so the coroutine
        // can see the result. If the 20 s pass without a callback, the result stays empty, which
        // equals neither true nor false and so fails the comparison in the tests.
        while (!result && std::chrono::steady_clock::now() < deadline) {
            Engine::HttpClient::WaitForActivity(100ms);
            engine.Frame();
        }
        return result;
    }

    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;
    std::string method;

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
};

TEST_F(CheckInternetConnectionTest, TrueOnlyWhenTheGetFinishedWithoutError) {
    struct Case {
        int status;
        bool connected;
    };
    // An error status counts as not connected even though a server did answer. The 302 has no
    // Location header, so there is nowhere to follow it to, and it passes as a finished request.
    for (const Case c :
         {Case{200, true}, Case{204, true}, Case{302, true}, Case{404, false}, Case{503, false}}) {
        EXPECT_EQ(Check(Url(c.status)), c.connected) << c.status;
        EXPECT_EQ(method, "GET");
    }
}

TEST_F(CheckInternetConnectionTest, FalseWhenNothingAnswers) {
    EXPECT_EQ(Check(ClosedUrl()), false);
}

}  // namespace
