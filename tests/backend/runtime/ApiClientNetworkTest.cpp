/*
 * Drives the API client against a local HTTP server and checks both directions: what arrives on
 * the wire, and what the caller gets back as a response or an exception. The fixture owns the
 * server, an async loop and one client pointed at that server. Tests that send register a canned
 * reply for a path, make their calls, and then look at the response or at the requests the server
 * recorded. Async calls are finished on the test thread through Await, while blocking calls have
 * to be moved to another thread with OffMainThread. The retry policy and the settings override are
 * process-wide, so the tests that install them remove them once their calls are done.
 */
#include "backend/runtime/ApiClient.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "backend/runtime/BackendSettings.h"
#include "backend/runtime/HttpClientHandler.h"
#include "backend/runtime/RetryConfiguration.h"
#include "engine/settings/Settings.h"
#include "tests/support/AsyncLoop.h"
#include "tests/support/AwaitHttp.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TlsServer.h"

namespace {

using namespace Kerbo::Api::Client;
using namespace std::chrono_literals;
using Plumwick::Testing::AsyncLoop;
using Plumwick::Testing::CannedReply;
using Plumwick::Testing::LoopbackServer;

struct Progress {
    // Zero is also what Data() shows when a body was not decoded, so the tests that do decode use
    // other levels, such as 3 and 2.
    int level = 0;
    std::optional<std::string> note;
};

}  // namespace

// Maps Progress to and from JSON. Because level is required, {"note":"no level"} fails to decode,
// while a reply without note is accepted. The specialization stands outside the unnamed namespace
// and before its first use, as the language demands.
template <>
struct Kerbo::Api::Client::JsonRecord<Progress> {
    static constexpr auto fields = std::make_tuple(Field("level", &Progress::level, JSON_FIELD_REQUIRED),
                                                   Field("note", &Progress::note));
};

namespace {

class ApiClientTest : public ::testing::Test {
protected:
    // The client can take its URL from the server in the initializer list because server is
    // declared, and so constructed, before client.
    ApiClientTest() : client(server.Url()) {
        BackendSettings::Register();
        // Filled in while still mutable, then stored as a pointer to const, so a test can pass it
        // around but not alter it. Tests that need other settings make a Configuration of their
        // own.
        auto made = std::make_shared<Configuration>(Services::Level());
        made->SetUserAgent("plumwick-test");
        made->SetDefaultHeaders({{"X-Default", "d"}});
        configuration = made;
    }

    // Finishes an async call on the test thread and returns its value. A failure held by the task
    // comes out here as an exception, which is why Await stands inside the try blocks and
    // EXPECT_THROW checks.
    template <typename T>
    static T Await(const Engine::Task<T>& task) {
        return Plumwick::Testing::AwaitHttp(task);
    }

    // Runs a blocking call on a thread that is not the main one.
    template <typename F>
    static auto OffMainThread(F call) {
        // The launch policy matters: with the default one the call could be deferred and run on
        // the calling thread. get() waits for the call and rethrows what it threw, so exception
        // checks work across the thread.
        auto result = std::async(std::launch::async, call);
        return result.get();
    }

    // Members are destroyed in reverse order, so the client goes before the server it talks to,
    // and the loop outlives both.
    AsyncLoop loop;
    LoopbackServer server;
    ApiClient client;
    std::shared_ptr<const Configuration> configuration;
};

TEST_F(ApiClientTest, EachCallReachesTheServerExactlyAsBuilt) {
    enum class Body { None, Json, Form, File };
    struct Case {
        std::string verb;
        std::string path;
        std::map<std::string, std::string> pathParameters;
        std::vector<std::pair<std::string, std::string>> query;
        // Selects in the switch below how the payload is handed over: as JSON data, as form
        // fields, as a file, or not at all.
        Body body;
        std::string expectedPath;
        std::string expectedQuery;
        std::string expectedBody;
        std::string expectedType;
    };
    // The repeated tag key must stay two pairs in the order added, with the space as %20:
    // tag=x&tag=y%20z&company=1. In the PUT case the two UTF-8 bytes of the letter are escaped one
    // by one and the slash becomes %2F, so the value stays inside one path segment. An empty query
    // value still sends its key, as q=.
    const Case cases[] = {
        {"GET",
         "/v1/user-tags",
         {},
         {{"tag", "x"}, {"tag", "y z"}, {"company", "1"}},
         Body::None,
         "/v1/user-tags",
         "tag=x&tag=y%20z&company=1",
         "",
         ""},
        {"GET",
         "/v1/profiles/public/{userIds}",
         {{"userIds", "a b"}},
         {},
         Body::None,
         "/v1/profiles/public/a%20b",
         "",
         "",
         ""},
        {"POST",
         "/v2/progress",
         {},
         {},
         Body::Json,
         "/v2/progress",
         "",
         "{\"level\":7,\"note\":\"\xC3\xA9\"}",
         "application/json; charset=utf-8"},
        {"PUT",
         "/v1/{id}",
         {{"id", "\xC3\xA9/"}},
         {{"q", ""}},
         Body::Form,
         "/v1/%C3%A9%2F",
         "q=",
         "a=1&b=x%20y",
         "application/x-www-form-urlencoded"},
        {"PATCH", "/f", {}, {}, Body::File, "/f", "", "raw", "application/octet-stream"},
        {"DELETE", "/d", {}, {}, Body::None, "/d", "", "", ""},
        {"OPTIONS", "/o", {}, {}, Body::None, "/o", "", "", ""},
        {"POST", "/empty", {}, {}, Body::None, "/empty", "", "", ""},
    };
    for (const Case& c : cases) {
        // The server sees paths in their escaped form, so the reply is registered under the
        // expected wire path and not under the template with its braces.
        server.Reply(c.expectedPath, CannedReply{.body = "ok"});
        RequestOptions options;
        options.PathParameters = c.pathParameters;
        for (const auto& [name, value] : c.query) {
            options.QueryParameters.Add(name, value);
        }
        options.HeaderParameters.Add("Accept", "application/json");
        switch (c.body) {
            case Body::None:
                break;
            case Body::Json:
                options.Data = JsonBody{CustomJsonCodec().Serialize(Progress{7, "\xC3\xA9"})};
                // A JSON body brings its own type: the case expects application/json;
                // charset=utf-8 to arrive in spite of this text/plain.
                options.HeaderParameters.Add("Content-Type", "text/plain");
                break;
            case Body::Form:
                // Under this type the fields go out as a=1&b=x%20y. The multipart test hands over
                // the same kind of fields under another type and gets separate parts instead.
                options.HeaderParameters.Add("Content-Type", "application/x-www-form-urlencoded");
                options.FormParameters = {{"a", "1"}, {"b", "x y"}};
                break;
            case Body::File:
                // No Content-Type is given here, and the case expects application/octet-stream to
                // be filled in.
                options.Data = FileParameter("raw");
                break;
        }
        // Replaced by whichever branch runs. Its status of 0 could not pass the check for 200
        // below.
        ApiResponse<std::string> response(0, "");
        if (c.verb == "GET") {
            response = Await(client.GetAsync<std::string>(c.path, options, configuration));
        } else if (c.verb == "POST") {
            response = Await(client.PostAsync<std::string>(c.path, options, configuration));
        } else if (c.verb == "PUT") {
            response = Await(client.PutAsync<std::string>(c.path, options, configuration));
        } else if (c.verb == "PATCH") {
            response = Await(client.PatchAsync<std::string>(c.path, options, configuration));
        } else if (c.verb == "DELETE") {
            response = Await(client.DeleteAsync<std::string>(c.path, options, configuration));
        } else {
            response = Await(client.OptionsAsync<std::string>(c.path, options, configuration));
        }
        EXPECT_EQ(response.StatusCode(), 200) << c.verb << " " << c.path;
        // Each call is awaited before the next begins, so the last recorded request belongs to
        // this case.
        const auto received = server.Requests().back();
        EXPECT_EQ(received.method, c.verb);
        EXPECT_EQ(received.path, c.expectedPath);
        EXPECT_EQ(received.query, c.expectedQuery) << c.path;
        EXPECT_EQ(received.body, c.expectedBody) << c.path;
        EXPECT_EQ(received.Header("Content-Type"), c.expectedType) << c.path;
        EXPECT_EQ(received.Header("User-Agent"), "plumwick-test");
        EXPECT_EQ(received.Header("X-Default"), "d");
        EXPECT_EQ(received.Header("Accept"), "application/json");
    }
}

TEST_F(ApiClientTest, MultipartCarriesFieldsThenFilesUnderA45CharacterBoundary) {
    RequestOptions options;
    options.HeaderParameters.Add("Content-Type", "multipart/form-data");
    options.FormParameters = {{"first", "1"}, {"second", "2"}};
    options.FileParameters.Add("log", FileParameter("log.txt", "text/plain", "lines"));
    // NewRequest builds the request without sending it, so the headers and body can be read
    // directly and no reply is needed.
    const Engine::HttpRequest request =
        client.NewRequest(Engine::HttpMethod::Post, "/upload", options, *configuration);
    std::string type;
    for (const auto& [name, value] : request.headers) {
        if (name == "Content-Type") {
            type = value;
        }
    }
    const size_t at = type.find("boundary=\"");
    ASSERT_NE(at, std::string::npos) << type;
    // The text boundary=" is 10 characters long, so the value starts at at + 10. Taking 11 from
    // the remaining length drops those 10 and the closing quote, which must be the last character
    // of the header.
    const std::string boundary = type.substr(at + 10, type.size() - at - 11);
    EXPECT_EQ(boundary.size(), 45u);
    EXPECT_TRUE(boundary.starts_with("---------"));
    ASSERT_TRUE(request.body);
    const std::string& body = *request.body;
    const size_t first =
        body.find("--" + boundary + "\r\nContent-Disposition: form-data; name=\"first\"\r\n\r\n1\r\n");
    const size_t second = body.find("name=\"second\"");
    const size_t file =
        body.find("name=\"log\"; filename=\"log.txt\"\r\nContent-Type: text/plain\r\n\r\nlines\r\n");
    // Offset 0 means that nothing precedes the first boundary line.
    EXPECT_EQ(first, 0u) << body;
    // find gives npos, the largest size_t, for a part that is not there. second < file would still
    // hold if the file part were missing, hence the separate check against npos.
    EXPECT_TRUE(first < second && second < file && file != std::string::npos) << body;
    EXPECT_TRUE(body.ends_with("--" + boundary + "--\r\n"));
}

TEST_F(ApiClientTest, AnyStatusIsAResponseWithReasonHeadersAndRawBody) {
    server.Reply("/missing",
                 CannedReply{.status = 404,
                             .headers = {{"X-Twice", "a"}, {"X-Twice", "b"}, {"Content-Language", "en"}},
                             .body = "nf"});
    // The body nf is not JSON, yet the call returns normally: with a 404 the body is not decoded
    // into Progress, and Data() keeps its default while RawContent() has the text.
    const auto response = Await(client.GetAsync<Progress>("/missing", {}, configuration));
    EXPECT_EQ(response.StatusCode(), 404);
    EXPECT_EQ(response.RawContent(), "nf");
    EXPECT_EQ(response.ErrorText(), "Not Found");
    EXPECT_EQ(response.Data().level, 0);
    // The header sent twice shows up as one entry with its values joined by a comma, and it is
    // found in any letter case.
    EXPECT_EQ(response.Headers()["x-twice"], (std::vector<std::string>{"a,b"}));
    EXPECT_EQ(response.Headers()["Content-Type"], (std::vector<std::string>{"text/plain"}));
    std::vector<std::string> names;
    for (const auto& [name, values] : response.Headers()) {
        names.push_back(name);
    }
    // Gives the index of a header name in iteration order. A name that is absent gets
    // names.size(), which is past every real index.
    const auto position = [&](const std::string& name) {
        return std::find_if(names.begin(), names.end(),
                            [&](const auto& n) { return CaseInsensitiveEqual{}(n, name); }) -
               names.begin();
    };
    EXPECT_LT(position("X-Twice"), position("Content-Type")) << "content headers come last";

    const auto number = Await(client.GetAsync<int>("/missing", {}, configuration));
    EXPECT_EQ(number.Data(), 0);
    // The verb does not throw for a 404. Turning a status into an exception is a separate step
    // through this factory, which gives a non-null result here.
    EXPECT_NE(Configuration::DefaultExceptionFactory("GetNumber", number), nullptr);
}

TEST_F(ApiClientTest, SuccessBodyThatDoesNotDecodeIsApiException500) {
    server.Reply("/bad", CannedReply{.body = "{\"note\":\"no level\"}"});
    try {
        Await(client.GetAsync<Progress>("/bad", {}, configuration));
        ADD_FAILURE();
    } catch (const ApiException& error) {
        // The server answered with a success status. The 500 is the client's own code for a body
        // it could not decode.
        EXPECT_EQ(error.ErrorCode, 500);
    }
    // Member names match in any letter case, and the unknown member extra is ignored. That holds
    // for the default serializer settings; the last test in this file switches to stricter ones.
    server.Reply("/good", CannedReply{.body = "{\"LEVEL\":3,\"extra\":true}"});
    EXPECT_EQ(Await(client.GetAsync<Progress>("/good", {}, configuration)).Data().level, 3);
}

TEST_F(ApiClientTest, TimeOutNamesTheAddressWithoutItsQueryAndDiffersFromACancel) {
    // The reply is held back until Release, so neither call below can finish with its body.
    server.Reply("/slow", CannedReply{.body = "late", .hold = true});
    auto quick = std::make_shared<Configuration>(Services::Level());
    quick->SetTimeout(200ms);
    RequestOptions options;
    options.QueryParameters.Add("token", "secret");
    try {
        Await(client.GetAsync<std::string>("/slow", options, quick));
        ADD_FAILURE();
    } catch (const Engine::TimeoutException& error) {
        // The comparison is exact, so it also proves that token=secret from the query is left out
        // of the message.
        EXPECT_EQ(std::string(error.what()), "[GET] " + server.Url("/slow") + " was timeout.");
    }

    Engine::CancellationTokenSource cancel;
    auto task = client.GetAsync<std::string>("/slow", {}, configuration, cancel.Token());
    // The loop advances before the cancel, which gives the call a chance to get under way first.
    AsyncLoop::Steps(2);
    cancel.Cancel();
    EXPECT_THROW(Await(task), Engine::OperationCanceledException);
    server.Release();
}

TEST_F(ApiClientTest, BlockingCallsRunOffTheMainThreadOnly) {
    server.Reply("/sync", CannedReply{.body = "5"});
    // The refusal depends on the thread alone: the same call with the same arguments succeeds from
    // another thread just below.
    EXPECT_THROW(client.Get<int>("/sync", {}, configuration), std::logic_error);
    const auto response = OffMainThread([&] { return client.Get<int>("/sync", {}, configuration); });
    EXPECT_EQ(response.Data(), 5);
    EXPECT_EQ(server.RequestCount(), 1u) << "the refused call sent nothing";

    // Many blocking calls at once from workers against one server.
    std::vector<std::future<int>> calls;
    // The futures are kept until all calls have started. The destructor of a future from
    // std::async waits for its call, so dropping each one at once would run the calls one after
    // another.
    for (int i = 0; i < 32; ++i) {
        calls.push_back(std::async(std::launch::async,
                                   [&] { return client.Get<int>("/sync", {}, configuration).Data(); }));
    }
    for (auto& call : calls) {
        EXPECT_EQ(call.get(), 5);
    }
}

TEST_F(ApiClientTest, TheConfigurationsCertificateCheckCanOnlyRefuse) {
    Plumwick::Testing::TemporaryFolder folder;
    Plumwick::Testing::TlsServer tls(folder.Path());
    if (!tls.Start()) {
        GTEST_SKIP() << "the openssl tool is not available";
    }
    // The last character of the URL is dropped because each call below brings its own "/".
    const std::string base = tls.Url().substr(0, tls.Url().size() - 1);
    ApiClient overTls(base);
    const auto checking = [](bool answer) {
        auto made = std::make_shared<Configuration>(Services::Level());
        made->SetRemoteCertificateValidationCallback(
            [answer](const Engine::ServerCertificate&) { return answer; });
        return std::shared_ptr<const Configuration>(made);
    };
    // True only for a TransportException of kind Tls. A call that succeeds or fails in another
    // transport way gives false, and an exception of another type passes through and fails the
    // test.
    const auto tlsFailure = [](const auto& call) {
        try {
            call();
        } catch (const TransportException& error) {
            return error.Kind == Engine::HttpError::Tls;
        }
        return false;
    };

    // The server's certificate is not in the bundle: accepting it changes nothing.
    EXPECT_TRUE(tlsFailure([&] { Await(overTls.GetAsync<std::string>("/", {}, checking(true))); }));

    // With the server's certificate in the bundle, the callback's answer now decides: false still
    // ends in a TLS failure, and true lets the call through to a 200.
    Engine::Settings::Override(Engine::HttpClient::CA_BUNDLE_SETTING, tls.Certificate().string());
    EXPECT_TRUE(tlsFailure([&] { Await(overTls.GetAsync<std::string>("/", {}, checking(false))); }));
    EXPECT_TRUE(tlsFailure([&] {
        OffMainThread([&] { return overTls.Get<std::string>("/", {}, checking(false)); });
    })) << "the blocking verbs are checked too";
    EXPECT_EQ(Await(overTls.GetAsync<std::string>("/", {}, checking(true))).StatusCode(), 200);
    // The override was set through a static call and belongs to no object here, so without this it
    // would still be in force for later tests.
    Engine::Settings::ClearOverrides();
}

TEST_F(ApiClientTest, HeaderValuesWithLineBreaksOrNulAreRefusedBeforeSending) {
    server.Reply("/", CannedReply{});
    // The third value needs its length of 5 spelled out, because a string built from the literal
    // alone would end at the NUL after "ga".
    const std::string bad[] = {"game\r\nX-Admin: 1", "game\n", std::string("ga\0me", 5)};
    for (const std::string& value : bad) {
        RequestOptions options;
        options.HeaderParameters.Add("X-GAME-ID", value);
        // The exception leaves GetAsync itself, before there is a task to await. This differs from
        // the errors about a missing handler, which arrive through the task.
        EXPECT_THROW((void)client.GetAsync<std::string>("/", options, configuration), std::invalid_argument);
        auto agent = std::make_shared<Configuration>(Services::Level());
        // The user agent comes from the configuration and not from the request options, but it
        // ends up as a header and so falls under the same check.
        agent->SetUserAgent(value);
        EXPECT_THROW((void)client.GetAsync<std::string>("/", {}, agent), std::invalid_argument);
        RequestOptions bearer;
        bearer.HeaderParameters.Add("Authorization", "Bearer " + value);
        EXPECT_THROW((void)client.GetAsync<std::string>("/", bearer, configuration), std::invalid_argument);
    }
    EXPECT_THROW((void)client.GetAsync<std::string>("/", {}, nullptr), std::invalid_argument);
    EXPECT_THROW(ApiClient(""), std::invalid_argument);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(ApiClientTest, CookiesSetByRepliesAreKeptAndSentBack) {
    server.Reply("/login", CannedReply{.headers = {{"Set-Cookie", "session=abc; Path=/; HttpOnly"}}});
    server.Reply("/next", CannedReply{});
    const auto login = Await(client.GetAsync<std::string>("/login", {}, configuration));
    // An ASSERT, because the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(login.Cookies().size(), 1u);
    EXPECT_EQ(login.Cookies()[0].name, "session");
    RequestOptions options;
    options.Cookies.push_back(Cookie{"extra", "1", "", "/"});
    Await(client.GetAsync<std::string>("/next", options, configuration));
    // The cookie kept from the login comes first, followed by the one passed with this call.
    EXPECT_EQ(server.Requests().back().Header("Cookie"), "session=abc; extra=1");
}

TEST_F(ApiClientTest, TransportFailuresPassOnWithoutAnAddress) {
    server.Reply("/reset", CannedReply{.reset = true});
    try {
        Await(client.GetAsync<std::string>("/reset", {}, configuration));
        ADD_FAILURE();
    } catch (const TransportException& error) {
        EXPECT_EQ(std::string(error.what()).find("127.0.0.1"), std::string::npos);
    }
    // Relies on nothing listening on port 9 of the loopback address, so that the connection fails.
    ApiClient closed("http://127.0.0.1:9");
    EXPECT_THROW(Await(closed.GetAsync<std::string>("/", {}, configuration)), TransportException);
}

// An installed async policy sends as often as it likes; the verb returns what it settles on.
TEST_F(ApiClientTest, AsyncRetryPolicyWrapsEachSend) {
    server.Reply("/flaky", CannedReply{.status = 503});
    int sends = 0;
    // The policy gets a function that performs one send and may call it repeatedly. Since 503 is
    // never a success, the loop runs out after three attempts and the third response is returned,
    // which makes three sends and three requests on the server.
    RetryConfiguration::AsyncRetryPolicy() =
        [&sends](RetryConfiguration::Send send) -> Engine::Task<Engine::HttpResponse> {
        Engine::HttpResponse response;
        for (int attempt = 0; attempt < 3; ++attempt) {
            ++sends;
            response = co_await send();
            if (response.IsSuccessStatusCode()) {
                break;
            }
        }
        co_return response;
    };
    const auto response = Await(client.GetAsync<std::string>("/flaky", {}, configuration));
    // Cleared only after Await, because the coroutine reaches its capture through the closure
    // stored here. It must be cleared before the test returns, since it refers to the local sends
    // and would wrap the calls of later tests.
    RetryConfiguration::AsyncRetryPolicy() = nullptr;
    EXPECT_EQ(response.StatusCode(), 503);
    EXPECT_EQ(sends, 3);
    EXPECT_EQ(server.RequestCount(), 3u);
}

TEST_F(ApiClientTest, ConstructorsCheckTheClientBeforeTheBasePath) {
    const auto object = std::make_shared<HttpClientObject>();
    using Plumwick::Testing::ExpectInvalidArgument;
    // Both the client and the base path are unusable here, so the message shows which of the two
    // is checked first.
    ExpectInvalidArgument([] { ApiClient(nullptr, "", nullptr); }, "client cannot be null");
    ExpectInvalidArgument([&] { ApiClient(object, "", nullptr); }, "basePath cannot be empty");
    ExpectInvalidArgument([] { ApiClient made{std::string()}; }, "basePath cannot be empty");
    ExpectInvalidArgument([] { ApiClient(Services::Level(), nullptr, nullptr); }, "client cannot be null");
    // Without a base path of its own a client takes the service's process-wide one.
    EXPECT_EQ(ApiClient(Services::Level()).BasePath(),
              GlobalConfiguration::Instance(Services::Level())->BasePath());
    // Handing in a client object does not change where the base path comes from, and a null
    // handler is accepted.
    EXPECT_EQ(ApiClient(Services::User(), object, nullptr).BasePath(),
              GlobalConfiguration::Instance(Services::User())->BasePath());
}

TEST_F(ApiClientTest, DisposeReleasesOnlyAnHttpClientObjectTheClientMadeItself) {
    server.Reply("/x", CannedReply{.body = "ok"});
    const auto shared = std::make_shared<HttpClientObject>();
    const auto handler = std::make_shared<HttpClientHandler>();
    {
        // Disposing a client built over a borrowed object must leave that object usable, which the
        // second client over the same object and handler shows by completing a call.
        ApiClient borrowing(shared, server.Url(), handler);
        borrowing.Dispose();
    }
    ApiClient again(shared, server.Url(), handler);
    EXPECT_EQ(Await(again.GetAsync<std::string>("/x", {}, configuration)).Data(), "ok");

    // The fixture's client was built from a URL alone and so made its own object. After Dispose
    // its calls are refused.
    client.Dispose();
    try {
        Await(client.GetAsync<std::string>("/x", {}, configuration));
        ADD_FAILURE();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Cannot access a disposed object.");
    }
    // Run off the main thread because a blocking verb on the main thread throws std::logic_error
    // anyway, which would hide whether the disposal was noticed.
    EXPECT_THROW(OffMainThread([&] { return client.Get<std::string>("/x", {}, configuration); }),
                 std::logic_error);
    // The one request is the call made through again; the two after the disposal sent nothing.
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(ApiClientTest, WithoutAHandlerCallsNeedingOneFailThroughTheTask) {
    server.Reply("/x", CannedReply{.headers = {{"Set-Cookie", "session=abc; Path=/"}}, .body = "ok"});
    // The null third argument is the handler. The proxy, the client certificates and the cookies
    // in the cases below each need one.
    ApiClient bare(std::make_shared<HttpClientObject>(), server.Url(), nullptr);
    auto proxied = std::make_shared<Configuration>(Services::Level());
    proxied->SetProxy("http://127.0.0.1:1");
    auto certified = std::make_shared<Configuration>(Services::Level());
    certified->SetClientCertificates(std::vector<ClientCertificate>{{"c.pem", "k.pem"}});
    RequestOptions withCookie;
    withCookie.Cookies.push_back(Cookie{"a", "1", "", "/"});
    struct Case {
        const char* what;
        RequestOptions options;
        std::shared_ptr<const IReadableConfiguration> configuration;
    };
    const Case cases[] = {
        {"Proxy", {}, proxied},
        {"ClientCertificates", {}, certified},
        {"CookieContainer", withCookie, configuration},
    };
    for (const Case& c : cases) {
        // Started outside the try block on purpose of the check: an exception thrown directly by
        // GetAsync would fail the test, since the error has to come through the task.
        auto task = bare.GetAsync<std::string>("/x", c.options, c.configuration);
        try {
            Await(task);
            ADD_FAILURE() << c.what;
        } catch (const std::logic_error& error) {
            // The message has to name the setting that needed the handler, so that a caller can
            // tell the three cases apart.
            EXPECT_NE(std::string(error.what()).find(c.what), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("message handler"), std::string::npos);
        }
    }
    EXPECT_EQ(server.RequestCount(), 0u);
    // A plain call works and keeps no cookies.
    const auto response = Await(bare.GetAsync<std::string>("/x", {}, configuration));
    EXPECT_EQ(response.Data(), "ok");
    // The reply does carry a Set-Cookie header, but without a handler there is no store to keep it
    // in.
    EXPECT_TRUE(response.Cookies().empty());
}

TEST_F(ApiClientTest, ClientsOverOneHandlerShareItsCookiesAndProxy) {
    server.Reply("/login", CannedReply{.headers = {{"Set-Cookie", "session=abc; Path=/"}}});
    server.Reply("/next", CannedReply{});
    const auto object = std::make_shared<HttpClientObject>();
    const auto handler = std::make_shared<HttpClientHandler>();
    ApiClient first(object, server.Url(), handler);
    ApiClient second(object, server.Url(), handler);
    Await(first.GetAsync<std::string>("/login", {}, configuration));
    const auto response = Await(second.GetAsync<std::string>("/next", {}, configuration));
    // The second client never logged in; it sends the cookie that the first one received.
    EXPECT_EQ(server.Requests().back().Header("Cookie"), "session=abc");
    // The reply to /next sets no cookie, so the one listed here comes from the handler's store.
    ASSERT_EQ(response.Cookies().size(), 1u);

    auto proxied = std::make_shared<Configuration>(Services::Level());
    proxied->SetProxy("http://127.0.0.1:9");
    const Engine::HttpRequest request = first.NewRequest(Engine::HttpMethod::Get, "/next", {}, *proxied);
    EXPECT_TRUE(request.proxy.empty()) << "the proxy is the handler's, set when the call is sent";
    ApiClient viaProxy(object, server.Url(), handler);
    EXPECT_THROW(Await(viaProxy.GetAsync<std::string>("/next", {}, proxied)), TransportException)
        << "sent through the closed proxy port";
    EXPECT_EQ(handler->Proxy(), "http://127.0.0.1:9") << "a call's proxy stays on the shared handler";
    EXPECT_THROW(Await(first.GetAsync<std::string>("/next", {}, configuration)), TransportException)
        << "and later calls over the handler use it too";
}

TEST_F(ApiClientTest, SerializerSettingsDecideHowRepliesDecode) {
    server.Reply("/extra", CannedReply{.body = R"({"level":2,"bonus":1})"});
    EXPECT_EQ(Await(client.GetAsync<Progress>("/extra", {}, configuration)).Data().level, 2);
    // The unknown member bonus was ignored under the default settings. These settings refuse it,
    // so the same reply now ends in the error for a body that does not decode.
    client.SetSerializerSettings(AbstractOpenAPISchema::SerializerSettings);
    try {
        Await(client.GetAsync<Progress>("/extra", {}, configuration));
        ADD_FAILURE();
    } catch (const ApiException& error) {
        EXPECT_EQ(error.ErrorCode, 500);
    }
}

}  // namespace
