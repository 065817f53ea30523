/*
 * Runs the cross-promotion and external-event clients against a loopback server, and checks their
 * records, their factories and the rule on sending credentials. Most network tests register a
 * canned reply and await the call; the two streaming tests install their own handler, which either
 * holds the connection open or sends events without end, so that the client has to end the call by
 * its time-out or its size limit. A gate shared between the fixture and the handler releases a
 * held connection when the test is torn down. Settings overrides made by a test are process-wide
 * and are cleared at the same point.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <memory>
#include <mutex>

#include "backend/api/ApiUtil.h"
#include "backend/runtime/ApiClient.h"
#include "backend/runtime/BackendSettings.h"
#include "backend/runtime/CredentialTransport.h"
#include "backend/services/cross-promotion/CrossPromotionRestControllerV2Api.h"
#include "backend/services/external-event/ExternalEventRestControllerApi.h"
#include "engine/settings/Settings.h"
#include "tests/support/AwaitHttp.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/LoopbackServiceTest.h"

namespace {

using namespace Kerbo::Api::Client;
using namespace std::chrono_literals;
using Kerbo::BCrossPromotionApi::Api::CrossPromotionRestControllerV2Api;
using Kerbo::BExternalEventApi::Api::ExternalEventRestControllerApi;
using Plumwick::Testing::CannedReply;
namespace CrossPromotionModel = Kerbo::BCrossPromotionApi::Model;
namespace ExternalEventModel = Kerbo::BExternalEventApi::Model;

// The last segment is the device id, so it has to match the "dev" that the tests pass to
// ListenEventsAsync.
constexpr const char* kListenPath = "/v2/cross-promotions/listen/dev";

// Lets a streaming handler hold its connection open until the test is over.
struct StreamGate {
    // The flag changes under the mutex, so a waiter cannot test it and then miss the signal before
    // it sleeps. The gate is not closed again; later waits return at once.
    void Open() {
        const std::lock_guard lock(mutex);
        open = true;
        signal.notify_all();
    }
    // The predicate covers waking without a signal and a gate that was opened before the wait
    // began.
    void WaitOpen() {
        std::unique_lock lock(mutex);
        signal.wait(lock, [this] { return open; });
    }
    std::mutex mutex;
    std::condition_variable signal;
    bool open = false;
};

class PromotionAndEventClientTest : public Plumwick::Testing::LoopbackServiceTest {
protected:
    // ApiUtil is reset after this, by the base.
    ~PromotionAndEventClientTest() override {
        // This body runs before the base class and its members are destroyed. A handler still
        // blocked in WaitOpen would otherwise keep its server thread busy with nobody left to wake
        // it.
        gate->Open();
        Engine::Settings::ClearOverrides();
    }

    // Returned as non-const so that a test can set a time-out or credentials on it before handing
    // it to a client.
    std::shared_ptr<Configuration> Config(const ServiceDefaults& service) const {
        return Plumwick::Testing::LoopbackConfiguration(server, service);
    }

    // An event stream on the listening path: one event, then the connection stays open (without
    // an end) or events follow without end (endless).
    void StreamEvents(bool endless) {
        // Registered on the underlying server directly, because a canned reply has a complete body
        // and would end. The lambdas hold the gate by shared pointer: the fixture's own pointer
        // goes before the base class does, and a handler may still be using the gate then.
        server.Server().Get(kListenPath,
                            [gate = gate, endless](const httplib::Request&, httplib::Response& response) {
                                response.set_chunked_content_provider(
                                    "text/event-stream", [gate, endless](size_t, httplib::DataSink& sink) {
                                        const std::string event = "data: {\"timeout\":5}\n\n";
                                        // A failed write means the client has gone. Returning
                                        // false ends the stream; without this the endless variant
                                        // would go on after the client gave up.
                                        if (!sink.write(event.data(), event.size())) {
                                            return false;
                                        }
                                        // The provider is called again for as long as it returns
                                        // true. The held variant therefore writes one event,
                                        // blocks in its first call, and returns false once the
                                        // gate opens.
                                        if (!endless) {
                                            gate->WaitOpen();
                                            return false;
                                        }
                                        return true;
                                    });
                            });
    }

    std::shared_ptr<StreamGate> gate = std::make_shared<StreamGate>();
};

TEST_F(PromotionAndEventClientTest, ListeningHeldOpenEndsAtTheTimeOut) {
    StreamEvents(false);
    auto quick = Config(Services::CrossPromotion());
    // The gate opens only in the fixture's destructor, so the call cannot finish earlier by
    // itself. The short time-out keeps the test quick.
    quick->SetTimeout(300ms);
    CrossPromotionRestControllerV2Api api(quick);
    try {
        Await(api.ListenEventsAsync("dev"));
        ADD_FAILURE() << "a stream that stays open cannot complete the call";
    } catch (const Engine::TimeoutException& error) {
        // The message carries the method and the full address, so a log shows which call ran out
        // of time.
        EXPECT_EQ(std::string(error.what()), "[GET] " + server.Url(kListenPath) + " was timeout.");
    }
    // One request also means that the time-out is not followed by a retry. The check is fatal
    // because back() on an empty list is undefined.
    ASSERT_EQ(server.RequestCount(), 1u);
    // The client asks for plain JSON on this path even though the server answers with an event
    // stream.
    EXPECT_EQ(server.Requests().back().Header("Accept"), "application/json");
}

TEST_F(PromotionAndEventClientTest, EndlessListeningEndsAtTheReplySizeLimit) {
    StreamEvents(true);
    // The setting is registered before it is overridden. The value is a limit in bytes: one event
    // is 21 bytes, so 195 events make 4095 and still fit, and the 196th brings the body to 4116,
    // past 4096.
    Engine::HttpClient::RegisterSettings();
    Engine::Settings::Override(Engine::HttpClient::MAX_RESPONSE_BYTES_SETTING, "4096");
    CrossPromotionRestControllerV2Api api(Config(Services::CrossPromotion()));
    // Hitting the limit surfaces as a transport failure, not as the ApiException used for error
    // statuses and replies that cannot be decoded.
    EXPECT_THROW(Await(api.ListenEventsAsync("dev")), TransportException);
}

TEST_F(PromotionAndEventClientTest, ListeningRepliesOtherThanOneJsonObjectFail) {
    CrossPromotionRestControllerV2Api api(Config(Services::CrossPromotion()));
    // The first body is event-stream framing around JSON, which is not itself a JSON document. The
    // second parses, but it is an array where an object is expected. Both are reported with code
    // 500 by the client.
    const struct {
        const char* body;
        int code;
    } cases[] = {{"data: {\"timeout\":5}\n\n", 500}, {"[]", 500}};
    for (const auto& row : cases) {
        server.Reply(kListenPath, CannedReply{.body = row.body, .contentType = "text/event-stream"});
        try {
            Await(api.ListenEventsAsync("dev"));
            ADD_FAILURE() << row.body;
        } catch (const ApiException& error) {
            EXPECT_EQ(error.ErrorCode, row.code) << row.body;
        }
    }
    server.Reply(kListenPath, CannedReply{.body = "{}"});
    // A missing timeout is not an error and reads as 0. The negative value in the next reply is
    // kept as sent, so callers get no range check from decoding.
    EXPECT_EQ(Await(api.ListenEventsAsync("dev")).Timeout, 0) << "a reply without timeout";
    server.Reply(kListenPath, CannedReply{.body = R"({"timeout":-7})"});
    EXPECT_EQ(Await(api.ListenEventsAsync("dev")).Timeout, -7);
}

TEST_F(PromotionAndEventClientTest, MissingRequiredArgumentsFailBeforeAnythingIsSent) {
    CrossPromotionRestControllerV2Api promotions(Config(Services::CrossPromotion()));
    ExternalEventRestControllerApi events(Config(Services::ExternalEvent()));
    const ExternalEventModel::ExternalEventRequest request(Uuid(), Uuid(), "ios",
                                                           ExternalEventModel::JsonMap{});
    // Each call is wrapped in a coroutine returning Task<void> so that operations with different
    // results fit one table. Save appears twice to fix the order of its checks: with both
    // arguments absent the platform name is reported, and with "p" given the request is.
    const struct {
        std::function<Engine::Task<void>()> call;
        const char* message;
    } cases[] = {
        {[&]() -> Engine::Task<void> { co_await promotions.ListenEventsAsync(std::nullopt); },
         "Missing required parameter 'deviceId' when calling "
         "CrossPromotionRestControllerV2Api->ListenEvents"},
        {[&]() -> Engine::Task<void> { co_await events.FindExternalEventsAsync(std::nullopt); },
         "Missing required parameter 'externalPlatformName' when calling "
         "ExternalEventRestControllerApi->FindExternalEvents"},
        {[&]() -> Engine::Task<void> { co_await events.SaveAsync(std::nullopt, std::nullopt); },
         "Missing required parameter 'externalPlatformName' when calling "
         "ExternalEventRestControllerApi->Save"},
        {[&]() -> Engine::Task<void> { co_await events.SaveAsync("p", std::nullopt); },
         "Missing required parameter 'externalEventRequest' when calling "
         "ExternalEventRestControllerApi->Save"},
    };
    for (const auto& row : cases) {
        try {
            Await(row.call());
            ADD_FAILURE() << row.message;
        } catch (const ApiException& error) {
            // No server answered here; the 400 is set by the client itself when it finds the
            // argument missing.
            EXPECT_EQ(error.ErrorCode, 400);
            EXPECT_STREQ(error.what(), row.message);
        }
    }
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(PromotionAndEventClientTest, ExternalEventRepliesDecodeWholeOrFail) {
    ExternalEventRestControllerApi api(Config(Services::ExternalEvent()));
    // A single complete object, without the brackets, so that the same text can be wrapped as a
    // list and also cut down below. The members removed later are matched character for character,
    // so the spacing matters.
    const std::string event =
        R"({"id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","createdAt":"2026-01-02T03:04:05Z",)"
        R"("gameId":"7c9e6679-7425-40de-944b-e07fc1f90ae7","userId":"7c9e6679-7425-40de-944b-e07fc1f90ae7",)"
        R"("platform":"ios","externalPlatformName":"x","data":{"k":[1,"a"]}})";
    server.Reply("/v1/events/x", CannedReply{.body = "[" + event + "]"});
    const auto events = Await(api.FindExternalEventsAsync("x"));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Platform, "ios");
    // The data member stays untyped JSON: an array mixing a number and a string comes through
    // unchanged.
    EXPECT_EQ(events[0].Data->at("k"), Json::array({1, "a"}));

    server.Reply("/v1/events/x", CannedReply{.body = "[]"});
    EXPECT_TRUE(Await(api.FindExternalEventsAsync("x")).empty());
    for (const char* member :
         {"\"createdAt\":\"2026-01-02T03:04:05Z\",", "\"externalPlatformName\":\"x\","}) {
        std::string partial = event;
        // The removed text includes its trailing comma, so what remains is valid JSON and the
        // failure comes from the absent member, not from syntax. Should the text not be found,
        // erase throws std::out_of_range and the test fails instead of passing on an unaltered
        // body.
        partial.erase(partial.find(member), std::string(member).size());
        server.Reply("/v1/events/x", CannedReply{.body = "[" + partial + "]"});
        try {
            // One incomplete element fails the whole call; the caller does not get a shortened
            // list.
            Await(api.FindExternalEventsAsync("x"));
            ADD_FAILURE() << member;
        } catch (const ApiException& error) {
            EXPECT_EQ(error.ErrorCode, 500) << member;
        }
    }

    // An unsuccessful save is an answer; only the status decides failure.
    server.Reply("/v1/events/x", CannedReply{.body = R"({"success":false,"message":"no"})"});
    // Saving uses the same path as finding, so the reply registered just above is the one it
    // receives. Success false comes back as a normal result, and callers have to look at it.
    const auto status = Await(api.SaveAsync(
        "x", ExternalEventModel::ExternalEventRequest(Uuid(), Uuid(), "ios", ExternalEventModel::JsonMap{})));
    EXPECT_FALSE(status.Success);
    server.Reply("/v1/events/x", CannedReply{.status = 401, .body = "who"});
    try {
        Await(api.SaveAsync("x", ExternalEventModel::ExternalEventRequest(Uuid(), Uuid(), "ios",
                                                                          ExternalEventModel::JsonMap{})));
        ADD_FAILURE();
    } catch (const ApiException& error) {
        EXPECT_EQ(error.ErrorCode, 401);
        EXPECT_STREQ(error.what(), "Error calling Save: who");
    }
}

// Credentials never cross the network in clear: plain http carries them to loopback only.
TEST_F(PromotionAndEventClientTest, AuthorizationOverPlainHttpGoesToLoopbackOnly) {
    const struct {
        const char* url;
        const char* authorization;
        bool refused;
    } cases[] = {
        {"http://example.com/v1/events/p", "Basic YW5uOnB3", true},
        {"HTTP://10.0.0.5:8080/v1/events/p", "Bearer tok", true},
        {"http://127.0.0.1.example.com/x", "Basic YW5uOnB3", true},
        {"https://example.com/v1/events/p", "Basic YW5uOnB3", false},
        {"http://127.0.0.1:8080/v1/events/p", "Basic YW5uOnB3", false},
        {"http://localhost:8080/x", "Bearer tok", false},
        {"http://[::1]:8080/x", "Bearer tok", false},
        {"http://example.com/x", nullptr, false},
    };
    for (const auto& row : cases) {
        // The request is only built and checked, so the hosts in the table are not contacted.
        Engine::HttpRequest request(Engine::HttpMethod::Post, row.url);
        if (row.authorization != nullptr) {
            // The name is in lower case here and capitalised further down; the check has to find
            // it either way.
            request.headers.emplace_back("authorization", row.authorization);
        }
        if (row.refused) {
            EXPECT_THROW(RefuseCredentialsInClear(request), std::invalid_argument) << row.url;
        } else {
            EXPECT_NO_THROW(RefuseCredentialsInClear(request)) << row.url;
        }
    }

    // A save with Basic is refused while its request is built: nothing is sent.
    auto configuration = Config(Services::ExternalEvent());
    configuration->SetUsername("ann");
    configuration->SetPassword("pw");
    // Deliberately a plain http address outside loopback, unlike the other clients in these tests,
    // which use the server's own address.
    ApiClient client("http://example.com");
    RequestOptions options;
    options.HeaderParameters.Add("Authorization", "Basic YW5uOnB3");
    EXPECT_THROW(client.NewRequest(Engine::HttpMethod::Post, "/v1/events/p", options, *configuration),
                 std::invalid_argument);
    RequestOptions anonymous;
    // Same client and configuration, but without the header. The refusal depends on what the
    // request carries, not on a username and password being set in the configuration.
    EXPECT_NO_THROW(client.NewRequest(Engine::HttpMethod::Post, "/v1/events/p", anonymous, *configuration));
}

// The factories' objects: the service's address, the game id and token of this moment, and the
// Basic credentials of the settings only when they are set.
TEST_F(PromotionAndEventClientTest, FactoriesCarryTheGameIdAndTheSettingsCredentials) {
    using Kerbo::Api::ApiUtil;
    const auto promotions = ApiUtil::CrossPromotionApi();
    EXPECT_EQ(promotions->GetBasePath(), Services::CrossPromotion().BaseAddress());
    EXPECT_EQ(promotions->Configuration()->ApiKeyPrefix().at("X-GAME-ID"), "game");
    const auto events = ApiUtil::ExternalEventApi();
    EXPECT_EQ(events->GetBasePath(), Services::ExternalEvent().BaseAddress());
    EXPECT_EQ(events->Configuration()->ApiKeyPrefix().at("X-GAME-ID"), "game");
    // With no settings the credentials are absent, not empty strings, which lets a caller tell
    // "not configured" from "configured as empty".
    EXPECT_FALSE(events->Configuration()->Username().has_value());
    EXPECT_FALSE(events->Configuration()->Password().has_value());
    // The first object is still held by promotions, so a new one cannot share its address.
    EXPECT_NE(ApiUtil::CrossPromotionApi(), promotions) << "a new object each call";

    // The overrides come after events was made. That order lets the test show both that the next
    // object picks them up and that the earlier one does not change.
    Engine::Settings::Override(BackendSettings::EXTERNAL_EVENT_USERNAME, "ann");
    Engine::Settings::Override(BackendSettings::EXTERNAL_EVENT_PASSWORD, "pw");
    const auto withCredentials = ApiUtil::ExternalEventApi();
    EXPECT_EQ(withCredentials->Configuration()->Username(), "ann");
    EXPECT_EQ(withCredentials->Configuration()->Password(), "pw");
    EXPECT_FALSE(events->Configuration()->Username().has_value()) << "an existing object keeps its own";

    // The development server is listed but never the default address.
    const auto servers = Services::ExternalEvent().Servers();
    // Fatal, because the two lines after it index into the list. The first entry must equal the
    // base address, so the order of the servers matters.
    ASSERT_EQ(servers.size(), 2u);
    EXPECT_EQ(servers[0].url, Services::ExternalEvent().BaseAddress());
    EXPECT_EQ(servers[1].url, "http://localhost:8080");
    EXPECT_EQ(Services::CrossPromotion().Servers().size(), 1u);

    ApiUtil::ForgetConfiguration();
    // Once the configuration is forgotten the factories throw; they do not return null or an
    // object without a game id.
    EXPECT_THROW(ApiUtil::CrossPromotionApi(), std::logic_error);
    EXPECT_THROW(ApiUtil::ExternalEventApi(), std::logic_error);
}

TEST_F(PromotionAndEventClientTest, RecordsShowMemberNamesAndCarryWireStrings) {
    using Info = CrossPromotionModel::CrossPromotionInfo;
    const CrossPromotionModel::Game game(Uuid(), "g", "d");
    Info info(Uuid(), game, game, Info::LanguageEnum::ZHHANTTW, Info::PlatformEnum::ANDROID, "n", "i", "t",
              Info::StatusEnum::DEFAULT, CrossPromotionModel::IconMap{{"big", "b.png"}});
    const Json json = CustomJsonCodec::ToJson(info);
    // One enum value has two spellings: JSON uses the wire string ZH_HANT_TW, while ToString shows
    // the member name ZHHANTTW. Text from ToString is therefore no substitute for the wire form.
    EXPECT_EQ(json.at("language"), "ZH_HANT_TW");
    EXPECT_EQ(json.at("icons"), Json({{"big", "b.png"}}));
    EXPECT_NE(info.ToString().find("Language: ZHHANTTW"), std::string::npos);
    Info back;
    // Fills an existing object instead of returning one. Comparing the whole record afterwards
    // catches a member that is written but not read back.
    CustomJsonCodec::FromJson(json, back);
    EXPECT_EQ(back, info);

    // All 22 languages travel as their wire strings and back.
    const std::pair<Info::LanguageEnum, const char*> languages[] = {
        {Info::LanguageEnum::EN, "EN"}, {Info::LanguageEnum::ZHHANS, "ZH_HANS"},
        {Info::LanguageEnum::ZH, "ZH"}, {Info::LanguageEnum::HE, "HE"},
        {Info::LanguageEnum::TH, "TH"}, {Info::LanguageEnum::ZHHANTHK, "ZH_HANT_HK"}};
    // The list above holds six values, chosen among similar spellings such as ZH, ZH_HANS and
    // ZH_HANT_HK. The count guards the rest of the table: adding or dropping a language fails
    // here.
    EXPECT_EQ(EnumWireStrings<Info::LanguageEnum>::values.size(), 22u);
    for (const auto& [member, wire] : languages) {
        // Checked in both directions, so a wire string shared by two members would show up when it
        // is read back.
        EXPECT_EQ(CustomJsonCodec::ToJson(member), wire);
        EXPECT_EQ(EnumFromWireString<Info::LanguageEnum>(wire), member) << wire;
    }

    using User = CrossPromotionModel::User;
    // No shard is passed, so it keeps its zero. The assertions below depend on that: an optional
    // member without a value disappears from the JSON, whereas a required one is written even when
    // it is zero.
    User user(Uuid(), "u", "dev", "ad", User::RegionEnum::WORLDWIDE, std::nullopt, "g",
              CrossPromotionModel::Profile("n", "a"), CrossPromotionModel::JsonMap{});
    const Json userJson = CustomJsonCodec::ToJson(user);
    EXPECT_FALSE(userJson.contains("platform")) << "an absent platform is left out";
    EXPECT_EQ(userJson.at("region"), "WORLD_WIDE");
    EXPECT_EQ(userJson.at("shard"), 0) << "a required zero is written";
    // An emitter made without a timeout writes an empty object, the counterpart of reading "{}" as
    // 0 in the listening test. A set value, 9, is written.
    EXPECT_EQ(CustomJsonCodec::ToJson(CrossPromotionModel::SseEmitter()).dump(), "{}");
    EXPECT_EQ(CustomJsonCodec::ToJson(CrossPromotionModel::SseEmitter(int64_t{9})).dump(),
              R"({"timeout":9})");
}

TEST_F(PromotionAndEventClientTest, RecordConstructorsNameTheFirstMissingArgument) {
    using Info = CrossPromotionModel::CrossPromotionInfo;
    const CrossPromotionModel::Game game(Uuid(), "g", "d");
    // Empty optionals with a type, standing for an argument the caller left out.
    const std::optional<CrossPromotionModel::Game> noGame;
    const std::optional<std::string> none;
    const struct {
        std::function<void()> make;
        const char* text;
    } cases[] = {
        {[&] {
             // The source, the name and the icons are all absent here, yet the message names
             // source: the checks stop at the first failure, in a fixed order.
             Info(Uuid(), noGame, game, Info::LanguageEnum::EN, Info::PlatformEnum::IOS, none, "i", "t",
                  Info::StatusEnum::PENDING, std::optional<CrossPromotionModel::IconMap>());
         },
         "source is a required property for CrossPromotionInfo and cannot be null"},
        {[&] {
             // Everything but the last argument is present, so this reaches the final check, the
             // one on icons.
             Info(Uuid(), game, game, Info::LanguageEnum::EN, Info::PlatformEnum::IOS, "n", "i", "t",
                  Info::StatusEnum::PENDING, std::optional<CrossPromotionModel::IconMap>());
         },
         "icons is a required property for CrossPromotionInfo and cannot be null"},
        {[&] {
             // The platform string and the data map are both missing, and the string is reported
             // first.
             ExternalEventModel::ExternalEventRequest(Uuid(), Uuid(), none,
                                                      std::optional<ExternalEventModel::JsonMap>());
         },
         "mobilePlatform is a required property for ExternalEventRequest and cannot be null"},
        {[&] { ExternalEventModel::StatusResponse(true, none); },
         "message is a required property for StatusResponse and cannot be null"},
    };
    for (const auto& row : cases) {
        // These are std::invalid_argument cases, unlike the ApiException thrown when an operation
        // is called without a parameter. A missing record member therefore shows up when the
        // record is built, before a call is made with it.
        Plumwick::Testing::ExpectInvalidArgument(row.make, row.text);
    }
    // An absent platform and the first region are accepted.
    EXPECT_NO_THROW(CrossPromotionModel::User(
        Uuid(), "u", "d", "v", CrossPromotionModel::User::RegionEnum::AE, std::nullopt, "g",
        CrossPromotionModel::Profile("n", "a"), CrossPromotionModel::JsonMap{}));
}

}  // namespace
