/*
 * Exercises Engine::HttpClient end to end against servers on the loopback interface, covering
 * answers, failures, cancellation, proxying, threads and TLS. A task-based request runs on the
 * client's worker, and its completion reaches the test thread when the async loop is stepped,
 * which the fixture's Await does until the task ends. The callback form, Send, needs no loop and
 * completes off the main thread. Settings are process-wide, so overrides made in a test are
 * cleared after it. The TLS tests also need the openssl tool and skip without it.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/settings/Settings.h"
#include "tests/support/AsyncLoop.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LoopbackPorts.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TlsServer.h"

namespace {

using namespace std::chrono_literals;
using Engine::HttpClient;
using Engine::HttpError;
using Engine::HttpResponse;
using Plumwick::Testing::AsyncLoop;
using Plumwick::Testing::TlsServer;

using Plumwick::Testing::CannedReply;
using Plumwick::Testing::LoopbackServer;

int ClosedPort() {
    return Plumwick::Testing::ClosedLoopbackPort();
}

// Header names are case-insensitive in HTTP. Returns the first match, and nullopt keeps a missing
// header distinct from an empty one.
std::optional<std::string> HeaderValue(const HttpResponse& response, const std::string& name) {
    for (const auto& [key, value] : response.headers) {
        if (strcasecmp(key.c_str(), name.c_str()) == 0) {
            return value;
        }
    }
    return std::nullopt;
}

// Records the thread the awaiting code resumes on.
Engine::Task<HttpResponse> SendNotingTheThread(Engine::HttpRequest request, std::thread::id* resumedOn) {
    // The request is a by-value parameter, so it lives in the coroutine frame across the
    // suspension. The caller's thread id is reached by pointer and has to outlive the task.
    HttpResponse response = co_await HttpClient::SendAsync(std::move(request));
    *resumedOn = std::this_thread::get_id();
    co_return response;
}

// Gives each test its own async loop and loopback server. TearDown runs while both still exist.
class HttpClientTest : public ::testing::Test {
protected:
    // The settings must be registered before a test overrides or reads them.
    void SetUp() override { HttpClient::RegisterSettings(); }
    // Keeps a size limit or certificate bundle set by one test from reaching the next.
    void TearDown() override { Engine::Settings::ClearOverrides(); }

    // Steps the async loop while the client's worker runs; nothing sleeps.
    static HttpResponse Await(const Engine::Task<HttpResponse>& task) {
        // A ceiling for a hung request, well above the limits most tests set; a steady clock is
        // immune to changes of the system time.
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            // Blocks until the worker reports something or 100 ms pass, then runs what is due on
            // this thread. Without the step, a finished request would never complete its task.
            HttpClient::WaitForActivity(100ms);
            AsyncLoop::Step();
        }
        EXPECT_TRUE(task.IsCompleted());
        // A cancelled, failed or overdue task yields an empty response instead of asking for a
        // result it does not have. Tests about cancellation therefore look at the task itself.
        return task.IsCompletedSuccessfully() ? task.Result() : HttpResponse{};
    }

    AsyncLoop loop;
    LoopbackServer server;
};

TEST_F(HttpClientTest, GetReturnsStatusReasonHeadersAndBodyOnTheMainThread) {
    // Receives the X-Caller header from the handler, and is read only after the response has
    // arrived.
    std::string userAgent;
    server.Server().Get("/hello", [&](const httplib::Request& request, httplib::Response& response) {
        userAgent = request.get_header_value("X-Caller");
        response.set_header("X-Answer", "42");
        response.set_content("hello there", "text/plain");
    });

    Engine::HttpRequest request;
    request.url = server.Url("/hello");
    request.headers = {{"X-Caller", "plumwick test"}, {"Accept", "application/json"}};
    std::thread::id completedOn;
    const auto task = SendNotingTheThread(request, &completedOn);
    const HttpResponse response = Await(task);

    // The code after the await resumed inside AsyncLoop::Step on the test's own thread, not on the
    // worker.
    EXPECT_EQ(completedOn, std::this_thread::get_id());
    EXPECT_EQ(response.error, HttpError::None);
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.reasonPhrase, "OK");
    EXPECT_EQ(response.body, "hello there");
    EXPECT_EQ(HeaderValue(response, "X-Answer"), "42");
    EXPECT_EQ(HeaderValue(response, "Content-Type"), "text/plain");
    EXPECT_EQ(userAgent, "plumwick test");
}

TEST_F(HttpClientTest, HeadAsksWithHeadAndGetsNoBody) {
    std::string method;
    // httplib routes HEAD requests to the GET handlers, so the recorded method tells which one was
    // really sent.
    server.Server().Get("/", [&](const httplib::Request& request, httplib::Response& response) {
        method = request.method;
        response.set_content("a body HEAD must not carry", "text/plain");
    });

    const HttpResponse response = Await(HttpClient::HeadAsync(server.Url(), 5s));

    EXPECT_EQ(method, "HEAD");
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_TRUE(response.body.empty());
}

// An error status or a redirect is an answer: the request reached a server and came back.
TEST_F(HttpClientTest, ErrorStatusesAndRedirectsComeBackAsAnswers) {
    struct Case {
        int status;
        bool success;
    };
    // Only the 2xx status counts as success; the redirect is an answer but not a success.
    const Case cases[] = {{204, true}, {302, false}, {404, false}, {500, false}, {503, false}};
    // Atomic because the handler runs on a server thread while the test thread reads it.
    std::atomic<int> redirectTargetHits{0};
    server.Server().Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        response.status = std::stoi(request.matches[1]);
        if (response.status == 302) {
            response.set_header("Location", "/target");
        }
    });
    server.Server().Get("/target", [&](const httplib::Request&, httplib::Response& response) {
        ++redirectTargetHits;
        response.set_content("followed", "text/plain");
    });

    for (const Case& c : cases) {
        const HttpResponse response =
            Await(HttpClient::GetAsync(server.Url("/status/" + std::to_string(c.status))));
        EXPECT_TRUE(response.HasAnswer()) << c.status;
        EXPECT_EQ(response.statusCode, c.status);
        EXPECT_EQ(response.IsSuccessStatusCode(), c.success) << c.status;
        if (c.status == 302) {
            EXPECT_EQ(HeaderValue(response, "Location"), "/target");
        }
    }
    // The client hands the 302 and its Location to the caller and does not follow it.
    EXPECT_EQ(redirectTargetHits.load(), 0);
}

// Status 0 marks that no server answered; the reason is in the error and its message.
TEST_F(HttpClientTest, ConnectFailureIsNotAnHttpStatus) {
    const HttpResponse response =
        Await(HttpClient::GetAsync("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", 5s));

    EXPECT_EQ(response.error, HttpError::ConnectFailed);
    EXPECT_FALSE(response.HasAnswer());
    EXPECT_EQ(response.statusCode, 0);
    EXPECT_FALSE(response.errorMessage.empty());
}

TEST_F(HttpClientTest, TimeLimitEndsARequestTheServerNeverAnswers) {
    // The reply is held until Release, so only the 200 ms limit can end the request.
    server.Reply("/", CannedReply{.body = "too late", .hold = true});

    const HttpResponse response = Await(HttpClient::GetAsync(server.Url(), 200ms));
    // Has to come after Await: released earlier, the reply could beat the time limit.
    server.Release();

    EXPECT_EQ(response.error, HttpError::Timeout);
    EXPECT_EQ(response.statusCode, 0);
    EXPECT_TRUE(response.body.empty());
}

TEST_F(HttpClientTest, CallerCancelCancelsTheTask) {
    server.Reply("/", CannedReply{.hold = true});
    Engine::CancellationTokenSource source;

    auto task = HttpClient::GetAsync(server.Url(), 30s, source.Token());
    // Lets the request get under way, so the cancel below hits one in flight rather than one not
    // yet started.
    AsyncLoop::Steps(3);
    EXPECT_FALSE(task.IsCompleted());
    source.Cancel();
    // Cancel only asks. The loop still has to be stepped until the worker has let go and the task
    // has ended.
    Await(task);
    server.Release();

    EXPECT_TRUE(task.IsCanceled());
    // A cancelled request must not stay in the client's books.
    EXPECT_EQ(HttpClient::PendingCount(), 0u);
}

// Nothing keeps running past the quit: the exit cancels what is still on the worker.
TEST_F(HttpClientTest, ApplicationExitCancelsRequestsStillRunning) {
    server.Reply("/", CannedReply{.hold = true});

    auto task = HttpClient::GetAsync(server.Url(), 30s);
    AsyncLoop::Steps(2);
    // No cancellation token was given, so the exit signal alone has to end the request, long
    // before its 30 second limit.
    Engine::detail::FireApplicationExit();
    Await(task);
    server.Release();

    EXPECT_TRUE(task.IsCanceled());
}

// A header is one line on the wire: a line break in it would let the value forge more headers.
TEST_F(HttpClientTest, HeadersThatWouldBreakTheRequestAreRefusedAndNothingIsSent) {
    server.Reply("/", CannedReply{});
    // Covers CRLF as well as a lone LF or CR, and names that are empty or hold a space or colon.
    // The last entry puts the bad header after a good one, so checking only the first would not
    // do.
    const Engine::HttpHeaders refused[] = {
        {{"X-Token", "abc\r\nX-Admin: yes"}},
        {{"X-Token", "abc\nX-Admin: yes"}},
        {{"X-Token", "abc\rdef"}},
        {{"X-Bad Name", "1"}},
        {{"X-Bad:Name", "1"}},
        {{"", "1"}},
        {{"X-Fine", "1"}, {"X-Split\r\nX-Admin", "yes"}},
    };
    for (const auto& headers : refused) {
        Engine::HttpRequest request{Engine::HttpMethod::Get, server.Url(), headers, 5s};
        const HttpResponse response = Await(HttpClient::SendAsync(request));
        EXPECT_EQ(response.error, HttpError::InvalidRequest) << headers.back().first;
    }
    // Schemes other than http and https are refused, and so are a raw space and a line break in
    // the path.
    const std::string refusedUrls[] = {"ftp://127.0.0.1/", "file:///etc/passwd", server.Url("/a b"),
                                       server.Url("/\r\nX-Admin: yes")};
    for (const auto& url : refusedUrls) {
        EXPECT_EQ(Await(HttpClient::GetAsync(url, 5s)).error, HttpError::InvalidRequest) << url;
    }
    // Refusal happens before anything is sent, not after the server has complained.
    EXPECT_EQ(server.RequestCount(), 0u);

    // An empty value and a colon inside a value are legal, so the check must not be stricter than
    // that.
    Engine::HttpRequest allowed{
        Engine::HttpMethod::Get, server.Url(), {{"X-Empty", ""}, {"X-Fine", "a: b"}}, 5s};
    EXPECT_EQ(Await(HttpClient::SendAsync(allowed)).statusCode, 200);
    // Also proves that the server counts requests, which gives the zero above its meaning.
    EXPECT_EQ(server.RequestCount(), 1u);
}

// Every verb reaches the server as itself, with the body and its type exactly as given.
TEST_F(HttpClientTest, EveryVerbSendsItsMethodAndBody) {
    // An absent body differs from an empty one. An empty expectedLength stands for a request
    // without a Content-Length.
    struct Case {
        Engine::HttpMethod method;
        std::optional<std::string> body;
        std::string expectedMethod;
        std::string expectedLength;
    };
    // The lengths are byte counts: {"a":1} is 7. A POST without a body still announces 0, while
    // GET, OPTIONS and a bodiless DELETE announce nothing.
    const Case cases[] = {
        {Engine::HttpMethod::Get, std::nullopt, "GET", ""},
        {Engine::HttpMethod::Post, std::string(R"({"a":1})"), "POST", "7"},
        {Engine::HttpMethod::Post, std::nullopt, "POST", "0"},
        {Engine::HttpMethod::Put, std::string("x=1&y=2"), "PUT", "7"},
        {Engine::HttpMethod::Patch, std::string("[]"), "PATCH", "2"},
        {Engine::HttpMethod::Delete, std::nullopt, "DELETE", ""},
        {Engine::HttpMethod::Delete, std::string("gone"), "DELETE", "4"},
        {Engine::HttpMethod::Options, std::nullopt, "OPTIONS", ""},
    };
    server.Reply("/verb", CannedReply{.body = "done"});
    for (const Case& c : cases) {
        Engine::HttpRequest request{c.method, server.Url("/verb?k=v"), {}, 5s};
        request.body = c.body;
        // The type is set only along with a body, so a default type added by the client would fail
        // the check below.
        if (c.body) {
            request.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
        }
        const HttpResponse response = Await(HttpClient::SendAsync(request));
        EXPECT_EQ(response.statusCode, 200) << c.expectedMethod;
        // Requests go out one at a time, so the last one recorded belongs to this case.
        const auto received = server.Requests().back();
        EXPECT_EQ(received.method, c.expectedMethod);
        EXPECT_EQ(received.query, "k=v");
        EXPECT_EQ(received.body, c.body.value_or(""));
        EXPECT_EQ(received.Header("Content-Length"), c.expectedLength) << c.expectedMethod;
        EXPECT_EQ(received.Header("Content-Type"), c.body ? "application/json; charset=utf-8" : "")
            << c.expectedMethod;
        // An Expect header would make the client wait for the server's go-ahead before sending the
        // body.
        EXPECT_FALSE(received.HasHeader("Expect"));
    }
}

// The limit is inclusive: 4096 bytes fail against 4095 and pass against 4096.
TEST_F(HttpClientTest, ReplyAboveTheLimitIsATransportError) {
    server.Reply("/big", CannedReply{.body = std::string(4096, 'x')});
    Engine::HttpRequest request{Engine::HttpMethod::Get, server.Url("/big"), {}, 5s};
    request.maxResponseBytes = 4095;
    const HttpResponse refused = Await(HttpClient::SendAsync(request));
    EXPECT_EQ(refused.error, HttpError::Transport);
    // The part that did arrive is dropped, so a caller cannot mistake it for a whole reply.
    EXPECT_TRUE(refused.body.empty());

    request.maxResponseBytes = 4096;
    EXPECT_EQ(Await(HttpClient::SendAsync(request)).body.size(), 4096u);

    Engine::Settings::Override(HttpClient::MAX_RESPONSE_BYTES_SETTING, "100");
    // Zero on the request means no limit of its own, and the setting's 100 bytes apply.
    request.maxResponseBytes = 0;
    EXPECT_EQ(Await(HttpClient::SendAsync(request)).error, HttpError::Transport);
    // The setting itself does not accept zero, nor text that is not a number.
    EXPECT_THROW(Engine::Settings::Override(HttpClient::MAX_RESPONSE_BYTES_SETTING, "0"),
                 std::invalid_argument);
    EXPECT_THROW(Engine::Settings::Override(HttpClient::MAX_RESPONSE_BYTES_SETTING, "lots"),
                 std::invalid_argument);
}

// Error messages tend to end up in logs, so neither the host nor the query with its token may
// appear in one.
TEST_F(HttpClientTest, BrokenReplyIsATransportErrorWithoutTheAddress) {
    server.Reply("/reset", CannedReply{.reset = true});
    const HttpResponse response = Await(HttpClient::GetAsync(server.Url("/reset?token=secret"), 5s));
    EXPECT_EQ(response.error, HttpError::Transport);
    EXPECT_EQ(response.errorMessage.find("secret"), std::string::npos) << response.errorMessage;
    EXPECT_EQ(response.errorMessage.find("127.0.0.1"), std::string::npos) << response.errorMessage;
}

// The proxy receives the request with the whole target address.
TEST_F(HttpClientTest, ProxyCarriesTheRequest) {
    LoopbackServer proxy;
    // A proxy gets the absolute address in the request line, so the reply is registered under
    // that. The .invalid domain is reserved and never resolves, so this body can only have come
    // through the proxy.
    proxy.Reply("http://example.invalid/through", CannedReply{.body = "proxied"});
    Engine::HttpRequest request{Engine::HttpMethod::Get, "http://example.invalid/through", {}, 5s};
    request.proxy = proxy.Url();
    const HttpResponse response = Await(HttpClient::SendAsync(request));
    EXPECT_EQ(response.body, "proxied") << response.errorMessage;
    // ASSERT, because the next line indexes the first request.
    ASSERT_EQ(proxy.RequestCount(), 1u);
    EXPECT_EQ(proxy.Requests()[0].path, "http://example.invalid/through");
}

// Off the main thread the completion arrives on the worker itself: a thread can block on it
// while the main thread steps nothing.
TEST_F(HttpClientTest, SendFromAnyThreadCompletesOnTheWorker) {
    server.Reply("/cb", CannedReply{.body = "called back"});
    // Carries the response and the id of the thread that ran the callback back to the test.
    std::promise<std::pair<HttpResponse, std::thread::id>> done;
    std::thread sender([&] {
        HttpClient::Send(Engine::HttpRequest{Engine::HttpMethod::Get, server.Url("/cb"), {}, 5s},
                         [&](HttpResponse response) {
                             done.set_value({std::move(response), std::this_thread::get_id()});
                         });
    });
    auto future = done.get_future();
    // The main thread blocks here and steps no loop. If completion depended on a step, this would
    // run into the time limit.
    ASSERT_EQ(future.wait_for(30s), std::future_status::ready);
    sender.join();
    const auto [response, thread] = future.get();
    EXPECT_EQ(response.body, "called back");
    EXPECT_NE(thread, std::this_thread::get_id());

    // A token cancelled beforehand is reported through the callback before Send returns: the error
    // is read right after the call, with no waiting.
    Engine::CancellationTokenSource canceled;
    canceled.Cancel();
    HttpError error = HttpError::None;
    HttpClient::Send(
        Engine::HttpRequest{Engine::HttpMethod::Get, server.Url("/cb"), {}, 5s},
        [&](HttpResponse r) { error = r.error; }, canceled.Token());
    EXPECT_EQ(error, HttpError::Canceled);
}

// Many requests at once from several threads against one server all come back.
TEST_F(HttpClientTest, ManyConcurrentRequestsAgainstOneServerAllFinish) {
    // 8 threads with 25 requests each make 200 in all.
    constexpr int THREADS = 8;
    constexpr int PER_THREAD = 25;
    server.Reply("/many", CannedReply{.body = "fine"});
    std::atomic<int> fine{0};
    std::atomic<int> finished{0};
    std::mutex mutex;
    std::condition_variable allDone;
    std::vector<std::thread> senders;
    for (int t = 0; t < THREADS; ++t) {
        senders.emplace_back([&] {
            for (int i = 0; i < PER_THREAD; ++i) {
                HttpClient::Send(Engine::HttpRequest{Engine::HttpMethod::Get, server.Url("/many"), {}, 20s},
                                 [&](HttpResponse response) {
                                     if (response.body == "fine") {
                                         ++fine;
                                     }
                                     // Counting under the lock keeps the change from slipping
                                     // between the waiter's check and its sleep, which would lose
                                     // the wake-up. Notifying before the lock is released also
                                     // keeps the local condition variable alive until the call is
                                     // over.
                                     std::lock_guard lock(mutex);
                                     ++finished;
                                     allDone.notify_all();
                                 });
            }
        });
    }
    // A joined sender has only handed over its requests; the replies may still be on their way,
    // hence the wait below.
    for (auto& sender : senders) {
        sender.join();
    }
    std::unique_lock lock(mutex);
    EXPECT_TRUE(allDone.wait_for(lock, 60s, [&] { return finished.load() == THREADS * PER_THREAD; }));
    EXPECT_EQ(fine.load(), THREADS * PER_THREAD);
    // Exactly 200 arrivals: none was dropped, and none was sent twice.
    EXPECT_EQ(server.RequestCount(), static_cast<size_t>(THREADS * PER_THREAD));
}

// A bad path is rejected when it is set, not at the first TLS request, and the failed overrides
// leave the default in place.
TEST_F(HttpClientTest, CaBundleSettingMustNameAFile) {
    EXPECT_THROW(Engine::Settings::Override(HttpClient::CA_BUNDLE_SETTING, "/nonexistent/bundle.pem"),
                 std::invalid_argument);
    EXPECT_THROW(Engine::Settings::Override(HttpClient::CA_BUNDLE_SETTING, ""), std::invalid_argument);
    EXPECT_EQ(Engine::Settings::Get(HttpClient::CA_BUNDLE_SETTING), HttpClient::DEFAULT_CA_BUNDLE);
}

// ---- TLS against a loopback `openssl s_server` with a certificate made for the test ----

TEST_F(HttpClientTest, TlsCertificatesAreVerifiedAgainstTheConfiguredBundle) {
    const auto folder = Plumwick::Testing::MakeTempFolder();
    {
        // The inner scope destroys the server before its folder is removed.
        TlsServer tls(folder);
        if (!tls.Start()) {
            // GTEST_SKIP returns from the test, so the folder has to be removed here as well.
            std::filesystem::remove_all(folder);
            GTEST_SKIP() << "the openssl tool is not available";
        }

        // The system bundle does not know the test's own certificate.
        const HttpResponse untrusted = Await(HttpClient::GetAsync(tls.Url(), 10s));
        EXPECT_EQ(untrusted.error, HttpError::Tls) << untrusted.errorMessage;

        // A bundle that holds it makes the same server trusted.
        Engine::Settings::Override(HttpClient::CA_BUNDLE_SETTING, tls.Certificate().string());
        // The same process has already failed against this server, so the new bundle must take
        // effect for the next request without a restart.
        const HttpResponse trusted = Await(HttpClient::GetAsync(tls.Url(), 10s));
        EXPECT_EQ(trusted.error, HttpError::None) << trusted.errorMessage;
        EXPECT_EQ(trusted.statusCode, 200);
    }
    std::filesystem::remove_all(folder);
}

// The certificate check is asked only about a leaf that passed the chain and host-name checks, so
// it can refuse a trusted certificate (pinning) but never rescue one that failed.
TEST_F(HttpClientTest, CertificateCheckCanRefuseAVerifiedCertificateButNeverAcceptAFailedOne) {
    const auto folder = Plumwick::Testing::MakeTempFolder();
    {
        TlsServer tls(folder);
        // The second server gets a folder of its own so that the two certificates do not collide.
        std::filesystem::create_directories(folder / "other");
        TlsServer otherName(folder / "other", "DNS:other.example", "other.example");
        if (!tls.Start() || !otherName.Start()) {
            std::filesystem::remove_all(folder);
            GTEST_SKIP() << "the openssl tool is not available";
        }
        // Written on the client's worker; read once the task has completed.
        std::vector<Engine::ServerCertificate> asked;
        // Sends one request whose check records the certificate it is shown and then gives a fixed
        // answer. The size of the record thus tells whether the check was consulted at all.
        const auto checked = [&](const std::string& url, bool answer) {
            Engine::HttpRequest request(Engine::HttpMethod::Get, url, {}, 10s);
            request.certificateCheck = [&asked, answer](const Engine::ServerCertificate& certificate) {
                asked.push_back(certificate);
                return answer;
            };
            return Await(HttpClient::SendAsync(std::move(request)));
        };

        // Untrusted: a check that would accept anything is not even asked.
        const HttpResponse untrusted = checked(tls.Url(), true);
        EXPECT_EQ(untrusted.error, HttpError::Tls) << untrusted.errorMessage;
        EXPECT_TRUE(asked.empty());

        // Trusted, but the certificate names another host: refused before the check.
        {
            // The streams sit in a block of their own so that the bundle is flushed and closed
            // before the client reads it.
            std::ofstream both(folder / "both.pem");
            std::ifstream first(tls.Certificate());
            std::ifstream second(otherName.Certificate());
            // A PEM bundle is simply certificates one after another, so this one trusts both
            // servers.
            both << first.rdbuf() << second.rdbuf();
        }
        Engine::Settings::Override(HttpClient::CA_BUNDLE_SETTING, (folder / "both.pem").string());
        const HttpResponse wrongHost = checked(otherName.Url(), true);
        EXPECT_EQ(wrongHost.error, HttpError::Tls) << wrongHost.errorMessage;
        EXPECT_TRUE(asked.empty());

        // Trusted and named right: the check decides, and it sees the leaf.
        const HttpResponse refused = checked(tls.Url(), false);
        EXPECT_EQ(refused.error, HttpError::Tls);
        EXPECT_EQ(refused.errorMessage, "The server's certificate was refused by the certificate check.");
        // ASSERT, because the lines below index the first entry.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].host, "127.0.0.1");
        EXPECT_NE(asked[0].subject.find("CN=127.0.0.1"), std::string::npos) << asked[0].subject;
        EXPECT_EQ(asked[0].subject, asked[0].issuer) << "the test's certificate signs itself";
        EXPECT_FALSE(asked[0].der.empty());
        // A SHA-256 digest has 32 bytes, written here as 64 hex digits.
        EXPECT_EQ(asked[0].sha256.size(), 64u);

        // A second refusal is asked again: no connection or session of an earlier request skips it.
        const HttpResponse trusted = Await(HttpClient::GetAsync(tls.Url(), 10s));
        EXPECT_EQ(trusted.error, HttpError::None) << trusted.errorMessage;
        EXPECT_EQ(checked(tls.Url(), false).error, HttpError::Tls);
        EXPECT_EQ(asked.size(), 2u);

        const HttpResponse accepted = checked(tls.Url(), true);
        EXPECT_EQ(accepted.error, HttpError::None) << accepted.errorMessage;
        EXPECT_EQ(accepted.statusCode, 200);
        EXPECT_EQ(asked.size(), 3u);
        // The same certificate gives the same fingerprint on each connection, which is what
        // pinning relies on.
        EXPECT_EQ(asked[2].sha256, asked[0].sha256);

        // A check that throws refuses.
        Engine::HttpRequest throwing(Engine::HttpMethod::Get, tls.Url(), {}, 10s);
        // The return type is spelled out because a body that only throws would be deduced as void,
        // which does not fit a check returning bool.
        throwing.certificateCheck = [](const Engine::ServerCertificate&) -> bool {
            throw std::runtime_error("pin store unreadable");
        };
        // The exception stays inside the client and shows up as an ordinary TLS error.
        EXPECT_EQ(Await(HttpClient::SendAsync(std::move(throwing))).error, HttpError::Tls);
    }
    std::filesystem::remove_all(folder);
}

TEST_F(HttpClientTest, HttpsToAPlainHttpServerFailsInTheHandshake) {
    server.Server().Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("plain", "text/plain");
    });
    std::string url = server.Url();
    // Swaps the four letters of http for https and keeps host and port, so the client starts TLS
    // with a server that speaks plain HTTP.
    url.replace(0, 4, "https");

    const HttpResponse response = Await(HttpClient::GetAsync(url, 5s));

    // The connection itself succeeds, so this counts as a TLS error and not as ConnectFailed.
    EXPECT_EQ(response.error, HttpError::Tls) << response.errorMessage;
    EXPECT_FALSE(response.HasAnswer());
}

}  // namespace
