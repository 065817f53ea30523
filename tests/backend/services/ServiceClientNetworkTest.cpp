/*
 * Checks the service clients at the wire: most tests aim a client at a loopback HTTP server, queue
 * a canned reply for a path, await the call, and compare the request the server recorded and the
 * result or exception the caller got. The long table test covers request shapes (verb, path,
 * query, body, authentication) one row per call, while the tests after it cover errors, missing
 * arguments, blocking calls, time-outs, configuration and construction. Where the server would
 * hide a detail or no socket is wanted, RecordingClient stands in as both senders. A small
 * endpoint class defined here exercises path, query, header and HTTP Basic handling together. A
 * reply has to be queued before its call, and the server's request count carries on within a test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <future>

#include "backend/runtime/ApiClient.h"
#include "backend/runtime/HttpClientHandler.h"
#include "backend/services/activity/ActivityRestControllerApi.h"
#include "backend/services/ad-event/AdEventRestControllerApi.h"
#include "backend/services/auth/CertControllerApi.h"
#include "backend/services/auth/SocialLoginRestControllerApi.h"
#include "backend/services/auth/TokenControllerApi.h"
#include "backend/services/auth/UserRestControllerApi.h"
#include "backend/services/common/EndpointImpl.h"
#include "backend/services/config/ConfigEndpoints.h"
#include "backend/services/cross-promotion/CrossPromotionRestControllerV2Api.h"
#include "backend/services/external-event/ExternalEventRestControllerApi.h"
#include "backend/services/leaderboard/LeaderboardRestControllerApi.h"
#include "backend/services/leaderboard/RankingRestControllerApi.h"
#include "backend/services/leaderboard/ScoreRestControllerApi.h"
#include "backend/services/level/ProgressLogRestControllerV2Api.h"
#include "backend/services/profanity-check/ProfanityCheckApi.h"
#include "backend/services/profile/ProfileRestControllerApi.h"
#include "backend/services/tournament/RegionRestControllerApi.h"
#include "backend/services/tournament/TournamentRestControllerApi.h"
#include "backend/services/user/UserRestControllerApi.h"
#include "backend/services/user/UserTagRestControllerApi.h"
#include "tests/support/AwaitHttp.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/LoopbackServiceTest.h"

// An endpoint class of the test's own, declared as every service client's are: a path, query and
// header parameter each, and the HTTP Basic block.
namespace ServiceClientTestApi {

// One row per operation: name, result type, parenthesised parameter list, and parenthesised
// argument list. The inner parentheses keep the commas of a list inside one macro argument. The
// table is expanded for the interfaces, the declarations and the definitions, so a changed
// signature is edited here once, but its argument list and its descriptor's parameters must be
// kept in the same order by hand.
#define KERBO_ITEMS_API(X)                                                                             \
    X(GetItem, std::string,                                                                            \
      (const std::optional<std::string>& itemId, const std::optional<std::string>& name, int32_t page, \
       const std::optional<std::string>& trace),                                                       \
      (itemId, name, page, trace))                                                                     \
    X(DeleteItem, void, (const Kerbo::Api::Client::Uuid& itemId), (itemId))

// Has to come before the class, which derives from the IItemsApi interface as well as from
// Endpoint.
KERBO_ENDPOINT_INTERFACES(ItemsApi, KERBO_ITEMS_API)

class ItemsApi final : public Kerbo::Api::Services::Endpoint<Kerbo::BLevelApi::Client::GlobalConfiguration>,
                       public IItemsApi {
public:
    using Endpoint::Endpoint;
    // Declares the operations of the table inside the class. Their bodies come from the expansion
    // at the end of this namespace, after the descriptors exist.
    KERBO_ITEMS_API(KERBO_DECLARE_OPERATION)
};

using namespace Kerbo::Api::Services;
// The entries follow the argument order of GetItem: itemId, name, page, trace. The last flag marks
// an argument that must be present: a missing itemId is refused before sending, while an absent
// name is just left out of the query. The name is the one used on the wire, so trace travels as
// the header X-Trace.
constexpr ParameterDescriptor GET_ITEM_PARAMETERS[] = {{"itemId", ParameterIn::Path, true},
                                                       {"name", ParameterIn::Query, false},
                                                       {"page", ParameterIn::Query, true},
                                                       {"X-Trace", ParameterIn::Header, false}};
// The {itemId} placeholder in the path must match the name of a Path parameter above. With
// AUTH_BASIC alone, this operation sends neither the game id nor the bearer token, even when the
// configuration holds both.
constexpr OperationDescriptor GetItemOperation{
    "ItemsApi", "GetItem", Engine::HttpMethod::Get, "/v1/items/{itemId}/info", GET_ITEM_PARAMETERS, {},
    JSON_TYPES, AUTH_BASIC};
// A single required path parameter, so the request has neither a query nor a body.
constexpr ParameterDescriptor DELETE_ITEM_PARAMETERS[] = {{"itemId", ParameterIn::Path, true}};
// Combines two authentication flags and leaves AUTH_BASIC out. A configuration that also holds a
// user name and password therefore still sends "Bearer tok", which the DeleteItem row of the table
// checks.
constexpr OperationDescriptor DeleteItemOperation{
    "ItemsApi", "DeleteItem1", Engine::HttpMethod::Delete, "/v1/items/{itemId}", DELETE_ITEM_PARAMETERS,
    {},         JSON_TYPES,    AUTH_GAME_ID | AUTH_BEARER};

// The table hands over only a row's own values, so this wrapper puts the class name in front of
// them. It is variadic because a row has four arguments, and it is undefined right after its one
// use.
#define KERBO_OF_THIS_CLASS(...) KERBO_DEFINE_OPERATION(ItemsApi, __VA_ARGS__)
// Expands into the operation bodies. It stands below the descriptors so that these are already
// declared when the bodies are compiled.
KERBO_ITEMS_API(KERBO_OF_THIS_CLASS)
#undef KERBO_OF_THIS_CLASS

}  // namespace ServiceClientTestApi

namespace {

using namespace Kerbo::Api::Client;
using namespace std::chrono_literals;
using Kerbo::BLevelApi::Api::ProgressLogRestControllerV2Api;
using Kerbo::BLevelApi::Model::ProgressLogRequest;
using Plumwick::Testing::CannedReply;
using ServiceClientTestApi::ItemsApi;

// Shared fixture: the base class supplies the loopback server, and the method below makes
// configurations that lead to it. The rows of the table receive the fixture as an argument, which
// is how they reach both.
class ServiceClientTest : public Plumwick::Testing::LoopbackServiceTest {
public:
    // As the client factories make it: the game id as the key's prefix, no key.
    std::shared_ptr<Configuration> FactoryConfiguration(
        std::optional<std::string> token = "tok", const ServiceDefaults& service = Services::Level()) const {
        // The token is optional on purpose: "tok" is the default, an empty text stands for a
        // caller whose token is empty, and std::nullopt for none at all. The moved value is the
        // method's own copy, so callers keep theirs.
        return Plumwick::Testing::LoopbackConfiguration(server, service, std::move(token));
    }
};

// Every service client adds its calls to this table.
TEST_F(ServiceClientTest, EachOperationSendsItsRequestShape) {
    using LevelType = ProgressLogRequest::LevelTypeEnum;
    using Platform = ProgressLogRequest::PlatformEnum;
    // One expected exchange: how to make the call, what the server must have received, and what it
    // answers. The fields are filled by position in the table, so inserting a field in the middle
    // shifts the values of the rows.
    struct Row {
        // Label printed with each failed check, since the rows share one loop and the line of the
        // failure alone would not tell them apart.
        const char* call;
        // Takes the fixture when the row runs instead of capturing it, so the configuration and
        // the client are made fresh for that row and nothing is sent while the table is being
        // built.
        std::function<Engine::Task<void>(ServiceClientTest&)> send;
        std::string verb;
        // The path as it stands in the request, still percent-encoded. It is also the key under
        // which the loop queues the reply, so a wrongly escaped path misses its reply as well as
        // failing the comparison.
        std::string path;
        // The raw query without the question mark. Parameter order and escaping count, because it
        // is compared as one text.
        std::string query;
        // Whether a Content-Type header is expected at all; its value is not compared. It is false
        // for the rows whose expected body is empty and true for those that send JSON.
        bool contentType;
        // Compared byte for byte, so the order of members and the spelling of numbers are part of
        // the expectation, not merely the JSON's meaning.
        std::string body;
        // "" value: absent. The server trims the blank that ends "X-GAME-ID" (see
        // GameIdIsThePrefixAndOneBlank).
        std::vector<std::pair<std::string, std::string>> authentication;
        // What the server answers, in the operation's result type.
        std::string reply = "\"ok\"";
    };
    // Builds the call for a SubmitProgress row. Token and request are copied into the returned
    // closure, because the arguments of this helper are gone by the time the row runs.
    const auto level = [](std::optional<std::string> token, ProgressLogRequest request) {
        // The closure is itself a coroutine, and captures of such a closure live in the closure
        // object, not in the coroutine's frame. It works because the Row keeps the closure in its
        // std::function until the task has finished; a temporary closure whose task is awaited
        // later would leave the captures dangling.
        return [token, request](ServiceClientTest& test) -> Engine::Task<void> {
            ProgressLogRestControllerV2Api api(test.FactoryConfiguration(token));
            // The progress rows depend on defaults being dropped from the body: level 0 gives
            // {"levelType":"TYPE_1","platform":"ANDROID"} without a level, level 7 adds "level":7,
            // and a default-made request gives {}.
            co_await api.SubmitProgressWithHttpInfoAsync(request);
        };
    };
    // Runs an operation of the test's own endpoint class, with or without HTTP Basic credentials.
    // The call takes the api by reference, so the same helper fits GetItem and DeleteItem.
    const auto items = [](std::function<Engine::Task<void>(ItemsApi&)> call, bool basic) {
        return [call, basic](ServiceClientTest& test) -> Engine::Task<void> {
            auto configuration = test.FactoryConfiguration();
            // Only some rows set credentials. Without them GetItem must send no Authorization
            // header at all, although the configuration still has the token "tok".
            if (basic) {
                // "ann" and "pw" are joined as "ann:pw" and Base64-encoded, which gives the "Basic
                // YW5uOnB3" that the GetItem row expects.
                configuration->SetUsername("ann");
                configuration->SetPassword("pw");
            }
            // A local of this coroutine, so the api outlives the awaited call that refers to it.
            ItemsApi api(configuration);
            co_await call(api);
        };
    };
    // An auth service call over a factory configuration, which the token and realm operations
    // must ignore.
    const auto auth = [](std::optional<std::string> token, auto call) {
        // The token is a parameter here, unlike in the helpers for other services, because one row
        // passes an empty token to see that no bearer header results.
        return [token, call](ServiceClientTest& test) -> Engine::Task<void> {
            // The call receives the configuration by value, so its own coroutine shares ownership
            // of it for as long as it runs.
            co_await call(test.FactoryConfiguration(token, Services::Auth()));
        };
    };
    // A call over a factory configuration of another service.
    const auto on = [](const ServiceDefaults& service, auto call) {
        // Keeps the address of the service defaults rather than a copy, and reads it only when the
        // row runs. Whatever is passed in must therefore outlive the table; a temporary
        // ServiceDefaults would be gone by then.
        return [service = &service, call](ServiceClientTest& test) -> Engine::Task<void> {
            co_await call(test.FactoryConfiguration("tok", *service));
        };
    };
    // A reply has to decode into the operation's result type, otherwise the await throws and the
    // rows after it never run. That is why rows with a structured result bring such a text instead
    // of the default "ok".
    const std::string userReply =
        R"({"id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","username":"u","deviceId":"d","vendorAdId":"v",)"
        R"("region":"AE"})";
    // Used in both directions: the profile rows let the server answer with it, and the Update row
    // expects exactly this text as the body sent for emptyProfile.
    const std::string profileJson =
        R"({"gender":"MALE","region":"AE","platform":"IOS","displayName":"","avatarIconUrl":"","age":0,)"
        R"("avatarIconIndex":0,"data":{}})";
    using UserApi = Kerbo::BUserApi::Api::UserRestControllerApi;
    using UserTagApi = Kerbo::BUserApi::Api::UserTagRestControllerApi;
    using ProfileApi = Kerbo::BProfileApi::Api::ProfileRestControllerApi;
    // Only the three members below are set. Gender, region, platform, age and icon index keep
    // their defaults, which profileJson shows as MALE, AE, IOS, 0 and 0.
    Kerbo::BProfileApi::Model::Profile emptyProfile;
    emptyProfile.DisplayName = "";
    emptyProfile.AvatarIconUrl = "";
    // An empty map, which must be written as "data":{} and not be left out.
    emptyProfile.Data = Kerbo::BProfileApi::Model::ProfileDataMap{};
    // Parse yields an optional; it is dereferenced without a check because the literal is well
    // formed.
    const Uuid first = *Uuid::Parse("7c9e6679-7425-40de-944b-e07fc1f90ae7");
    // Nearly all zeros, so a formatter that dropped leading zeros of a group would show up in the
    // path, query and body texts that use it.
    const Uuid second = *Uuid::Parse("00000000-0000-0000-0000-0000000000ff");
    using namespace Kerbo::BAuthServer;
    // The constructor's order is not the order on the wire. The platform is the sixth argument
    // here but the first member of registrationJson, so a swap of two neighbouring text arguments
    // would be seen only through their differing values.
    const Model::UserRegistrationRequest registration(
        "b", "m", "os", "dev", "ad", Model::UserRegistrationRequest::PlatformEnum::ANDROID, "fv");
    const char* registrationJson =
        R"({"platform":"ANDROID","brand":"b","model":"m","osVersion":"os","deviceId":"dev","vendorAdId":"ad",)"
        R"("idfv":"fv"})";
    // Sent as {"provider":"APPLE","token":"st"} by the rows that link a user or ask whether one is
    // linked.
    const Model::SocialLoginRequest social(Model::SocialLoginRequest::ProviderEnum::APPLE, "st");
    namespace Config = Kerbo::BConfigApi;
    using ActivityApi = Kerbo::BActivityApi::Api::ActivityRestControllerApi;
    // The blank in "v 1" is deliberate: it has to become %20 in the path segment but stay a blank
    // in the JSON body, and the Update row checks both in one request.
    const Config::Model::BuildInfo build("v 1", 3, Config::Model::BuildInfo::PlatformEnum::BOTH, true,
                                         Config::Model::DataMap{});
    // Both the expected body and the canned reply of the build info rows, so one text tests
    // writing and reading of the same record.
    const std::string buildJson =
        R"({"platform":"BOTH","versionName":"v 1","versionCode":3,"published":true,"data":{}})";
    // The record's ToString text, escaped whole into one segment.
    const std::string buildSegment =
        "class%20BuildInfo%20%7B%0A%20%20VersionName%3A%20v%201%0A%20%20VersionCode%3A%203%0A%20%20"
        "Platform%3A%20BOTH%0A%20%20Published%3A%20True%0A%20%20Data%3A%20Map%0A%7D%0A";
    // The fractions 4096.5 and 16.5 are exact in binary floating point, so their shortest text is
    // also their exact value and the JSON comparison does not hang on rounding.
    const Config::Model::ProfilerLog profilerLog(
        "1.2", 12, Config::Model::ProfilerLog::PlatformEnum::ANDROID, "Pixel", 4096.5,
        DateTime(std::chrono::sys_days(std::chrono::year(2026) / 1 / 2)),
        Config::Model::PerformanceLogEntries{Config::Model::PerformanceLogEntry(1, 60, 16.5f, 100, 20, 120)},
        Config::Model::EventDataLogEntries{Config::Model::EventDataLogEntry(5, "boot")});
    // The date built from 2 January 2026 has no time of day, so it is written as midnight UTC with
    // a Z and without fractional seconds.
    const std::string profilerLogJson =
        R"({"platform":"ANDROID","versionName":"1.2","versionCode":12,"device":"Pixel","ram":4096.5,)"
        R"("profiledAt":"2026-01-02T00:00:00Z","profilerData":[{"time":1,"fps":60,"frameTime":16.5,)"
        R"("systemMemory":100,"gcMemory":20,"totalUsedMemory":120}],"eventData":[{"time":5,"name":"boot"}]})";
    // The helpers for config, activity, leaderboard and tournament differ only in the service they
    // name. The call is copied in, and it makes its own api object from the configuration.
    const auto config = [](auto call) {
        return [call](ServiceClientTest& test) -> Engine::Task<void> {
            co_await call(test.FactoryConfiguration("tok", Services::Config()));
        };
    };
    const auto activity = [](auto call) {
        return [call](ServiceClientTest& test) -> Engine::Task<void> {
            co_await call(test.FactoryConfiguration("tok", Services::Activity()));
        };
    };
    namespace Leaderboards = Kerbo::BLeaderboardApi;
    const auto leaderboard = [](auto call) {
        return [call](ServiceClientTest& test) -> Engine::Task<void> {
            co_await call(test.FactoryConfiguration("tok", Services::Leaderboard()));
        };
    };
    // Only the region is set. Period stays absent and is left out of the JSON, whereas the three
    // numbers stay 0 and are written, which is the difference the NeighborRankings row is about.
    Leaderboards::Model::RankingRequest worldwide;
    worldwide.Region = Leaderboards::Model::RankingRequest::RegionEnum::WORLDWIDE;
    // The numbers 3, 2 and 10 differ so that a mix-up of referenceRank, threshold and size would
    // change monthlyJson.
    const Leaderboards::Model::RankingRequest monthly(Leaderboards::Model::RankingRequest::RegionEnum::US,
                                                      "2026-01", 3, 2, 10);
    const std::string monthlyJson =
        R"({"region":"US","period":"2026-01","referenceRank":3,"threshold":2,"size":10})";
    // One ranking with its nested profile, so the decoding of a list element and of the object
    // inside it is run too.
    const std::string rankingsReply =
        R"([{"rank":1,"value":9,"profile":{"userId":"7c9e6679-7425-40de-944b-e07fc1f90ae7","displayName":"n",)"
        R"("avatarIconUrl":"a","avatarIconIndex":2}}])";
    namespace Tournaments = Kerbo::BTournamentApi;
    const auto tournament = [](auto call) {
        return [call](ServiceClientTest& test) -> Engine::Task<void> {
            co_await call(test.FactoryConfiguration("tok", Services::Tournament()));
        };
    };
    using TournamentApi = Tournaments::Api::TournamentRestControllerApi;
    // The text form of the UUID named first. The tournament rows append it to a path or put it in
    // the query.
    const std::string firstText = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
    // The building block of the larger replies: the range goes into eventJson and matchJson, and
    // matchJson goes into playerJson together with userJson. A change here reaches all the replies
    // that contain it.
    const std::string rangeJson =
        R"({"startDate":"2026-01-02T03:04:05Z","endDate":"2026-01-03T03:04:05Z","remainingTime":5,)"
        R"("currentUtcTime":"2026-01-02T04:04:05Z"})";
    const std::string eventJson = R"({"dayOfWeek":"MONDAY","dateRange":)" + rangeJson + "}";
    const std::string matchJson =
        R"({"status":"STARTED","id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","name":"m","dateRange":)" +
        rangeJson + "}";
    const std::string userJson =
        R"({"region":"WORLD_WIDE","id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","username":"u","deviceId":"d",)"
        R"("vendorAdId":"v","game":"g","profile":{"displayName":"n","avatarIconUrl":"a"},"gameData":{}})";
    // A player holds a whole user and a whole match, so the rows that answer with it decode three
    // levels of nesting, down to the match's date range.
    const std::string playerJson =
        R"({"status":"ACTIVE","id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","score":3,)"
        R"("user":)" +
        userJson + R"(,"match":)" + matchJson + "}";
    // The usual expectation: the game id and the bearer token are both sent. "game" appears
    // without its trailing blank because the server trims it.
    const std::vector<std::pair<std::string, std::string>> keyAndBearer = {{"X-GAME-ID", "game"},
                                                                           {"Authorization", "Bearer tok"}};
    using CrossPromotionApi = Kerbo::BCrossPromotionApi::Api::CrossPromotionRestControllerV2Api;
    using ExternalEventApi = Kerbo::BExternalEventApi::Api::ExternalEventRestControllerApi;
    // Unlike the helpers that hand over a configuration, this one makes the api itself and passes
    // a reference, so the rows hold nothing but the call.
    const auto crossPromotion = [](auto call) {
        return [call](ServiceClientTest& test) -> Engine::Task<void> {
            CrossPromotionApi api(test.FactoryConfiguration("tok", Services::CrossPromotion()));
            co_await call(api);
        };
    };
    // Over a factory configuration, with HTTP Basic credentials when given.
    const auto externalEvent = [](std::optional<std::string> user, std::optional<std::string> password,
                                  auto call) {
        // User and password are captured separately, since a row may set either one, both or
        // neither.
        return [user, password, call](ServiceClientTest& test) -> Engine::Task<void> {
            auto configuration = test.FactoryConfiguration("tok", Services::ExternalEvent());
            // Setting std::nullopt leaves that half unset. The save rows show the effect: "ann"
            // alone becomes "ann:", sent as YW5uOg==; a password alone starts with the colon, so
            // ":p\xC3\xA9" becomes OnDDqQ==; with neither, no Authorization header is sent.
            configuration->SetUsername(user);
            configuration->SetPassword(password);
            // The credentials are set before the api is made, so the constructor already sees them
            // however it treats the configuration it is given.
            ExternalEventApi api(configuration);
            co_await call(api);
        };
    };
    // Appears twice in crossPromotionJson, once as the source and once as the target game.
    const std::string gameJson =
        R"({"id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","name":"g","description":"d"})";
    // The user in this reply carries a shard member, which userJson of the tournament rows lacks,
    // so that text could not simply be shared.
    const std::string crossPromotionJson =
        R"({"status":"LAUNCHED","type":"TYPE_2","id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","source":)" +
        gameJson + R"(,"game":)" + gameJson +
        R"(,"user":{"region":"WORLD_WIDE","id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","username":"u",)"
        R"("deviceId":"d","vendorAdId":"v","game":"g","profile":{"displayName":"n","avatarIconUrl":"a"},)"
        R"("gameData":{},"shard":0}})";
    // The full text form of a default-made Uuid. Such a value must be sent as these digits and not
    // be treated as an absent argument.
    const std::string zeroText = "00000000-0000-0000-0000-000000000000";
    // The ids differ, so exchanging gameId and userId would change the body. The platform inside
    // the event, "ios", is independent of the platform name that goes into the path.
    Kerbo::BExternalEventApi::Model::ExternalEventRequest event(
        first, second, "ios", Kerbo::BExternalEventApi::Model::JsonMap{{"k", 1}});
    // Written in pieces only for line length; the adjacent literals and the sum form one JSON text
    // without blanks.
    const std::string externalEventJson =
        std::string(R"({"gameId":"7c9e6679-7425-40de-944b-e07fc1f90ae7",)") +
        R"("userId":"00000000-0000-0000-0000-0000000000ff","mobilePlatform":"ios",)" + R"("data":{"k":1}})";
    // Reports success false on purpose: the HTTP exchange itself succeeded, so the call must
    // return normally and not throw.
    const std::string statusJson = R"({"success":false,"message":"m"})";
    // A save of the event under a platform name, with the given HTTP Basic credentials.
    const auto save = [externalEvent, event](std::optional<std::string> user,
                                             std::optional<std::string> password, std::string platform) {
        // User and password are this helper's own copies and are moved on. The event and the
        // platform name are copied into the inner closure, which must still hold them when the row
        // runs.
        return externalEvent(std::move(user), std::move(password),
                             [event, platform](ExternalEventApi& api) -> Engine::Task<void> {
                                 // The platform name becomes one path segment: "a/b" is expected
                                 // as /v1/events/a%2Fb, and an empty name leaves the path ending
                                 // in a slash.
                                 co_await api.SaveWithHttpInfoAsync(platform, event);
                             });
    };
    using AdEventApi = Kerbo::BAdEventService::Api::AdEventRestControllerApi;
    // The revenue has 28 decimal places, more than a double can hold, so it survives only if
    // Decimal is written out digit by digit. The loaded revenue is a negative zero, whose sign
    // must be kept as -0.
    const Kerbo::BAdEventService::Model::AdEvent adEvent(
        1, "max", "BANNER", Decimal("0.1234567890123456789012345678"), "EUR", "admob",
        DateTime(std::chrono::sys_days(std::chrono::year(2026) / 1 / 2)),
        DateTime(std::chrono::sys_days(std::chrono::year(2026) / 1 / 3)), 0, "", 0, "DE", "", 0,
        Decimal("-0"), 4, "u");
    // Zero numbers and empty texts are expected here in full, for example "att":0 and "cmp":"",
    // unlike the progress request, which drops a level of 0.
    const std::string adEventJson =
        R"({"session":1,"mediationName":"max","adType":"BANNER","revenue":0.1234567890123456789012345678,)"
        R"("currency":"EUR","networkName":"admob","adLoadTime":"2026-01-02T00:00:00Z",)"
        R"("adWatchTime":"2026-01-03T00:00:00Z","timeSinceLastLoadedAd":0,"adPlacement":"","campaignType":0,)"
        R"("country":"DE","cmp":"","att":0,"adLoadedRevenue":-0,"adUnitIdIndex":4,"adUnitId":"u"})";
    // The service's base address ends in its own path, which the operation's path follows.
    const std::string adEventsBase = server.Url() + "/ad-events";
    using ProfanityApi = Kerbo::BProfanityCheckApi::Api::ProfanityCheckApi;
    namespace Profanity = Kerbo::BProfanityCheckApi::Model;
    // Whatever the configuration holds (a token, the game id), the profanity check sends neither.
    const std::vector<std::pair<std::string, std::string>> noAuthentication = {{"X-GAME-ID", ""},
                                                                               {"Authorization", ""}};
    // Each row is independent of the others: the loop queues its reply and compares its one
    // request. The order matters only for reading, since even rows that share a path set their own
    // reply first.
    const Row rows[] = {
        // Cross-promotion: no operation has a body, so none sends a Content-Type.
        {"cross-promotion Award sends the all-zero game in full",
         crossPromotion([](CrossPromotionApi& api) -> Engine::Task<void> {
             // Await the call inside the statement that makes it. In the rows that build the api
             // as a temporary as well, that temporary lives to the end of the full expression, and
             // so until the awaited call is done.
             co_await api.AwardWithHttpInfoAsync(Uuid());
         }),
         "PUT", "/v2/cross-promotions/award", "game=" + zeroText, false, "", keyAndBearer,
         crossPromotionJson},
        {"cross-promotion AwardTargetGame", crossPromotion([](CrossPromotionApi& api) -> Engine::Task<void> {
             co_await api.AwardTargetGameWithHttpInfoAsync();
         }),
         "PUT", "/v2/cross-promotions/award-target", "", false, "", keyAndBearer, crossPromotionJson},
        {"cross-promotion Create is a POST without a body",
         crossPromotion([first](CrossPromotionApi& api) -> Engine::Task<void> {
             // A POST whose only input is the query, so neither a body nor a Content-Type may
             // appear.
             co_await api.CreateWithHttpInfoAsync(first);
         }),
         "POST", "/v2/cross-promotions", "game=7c9e6679-7425-40de-944b-e07fc1f90ae7", false, "", keyAndBearer,
         crossPromotionJson},
        {"cross-promotion Delete on the same path",
         crossPromotion([](CrossPromotionApi& api) -> Engine::Task<void> {
             // Shares its path with Create and FindAll, so only the verb and the query tell the
             // three requests apart. The reply is empty, which an operation without a result has
             // to accept.
             co_await api.DeleteWithHttpInfoAsync(Uuid());
         }),
         "DELETE", "/v2/cross-promotions", "game=" + zeroText, false, "", keyAndBearer, ""},
        {"cross-promotion FindAll on the same path",
         crossPromotion(
             [](CrossPromotionApi& api) -> Engine::Task<void> { co_await api.FindAllWithHttpInfoAsync(); }),
         "GET", "/v2/cross-promotions", "", false, "", keyAndBearer, "[]"},
        {"cross-promotion Launch", crossPromotion([](CrossPromotionApi& api) -> Engine::Task<void> {
             co_await api.LaunchWithHttpInfoAsync();
         }),
         "PUT", "/v2/cross-promotions/launch", "", false, "", keyAndBearer, ""},
        {"cross-promotion ListCrossPromotionInfos",
         crossPromotion([](CrossPromotionApi& api) -> Engine::Task<void> {
             co_await api.ListCrossPromotionInfosWithHttpInfoAsync();
         }),
         "GET", "/v2/cross-promotions/promotions", "", false, "", keyAndBearer, "[]"},
        {"cross-promotion ListenEvents asks for JSON and escapes a blank",
         crossPromotion([](CrossPromotionApi& api) -> Engine::Task<void> {
             // The blank must come out as %20 and not as a plus sign, which in a path would be a
             // literal plus.
             co_await api.ListenEventsWithHttpInfoAsync("a b");
         }),
         "GET", "/v2/cross-promotions/listen/a%20b", "", false, "", keyAndBearer, "{}"},
        {"cross-promotion ListenEvents keeps a slash inside the segment",
         crossPromotion([](CrossPromotionApi& api) -> Engine::Task<void> {
             // An unescaped slash would turn one device id into two segments and so name a
             // different resource.
             co_await api.ListenEventsWithHttpInfoAsync("a/b");
         }),
         "GET", "/v2/cross-promotions/listen/a%2Fb", "", false, "", keyAndBearer, R"({"timeout":5})"},
        {"cross-promotion ListenEvents with an empty device id",
         crossPromotion([](CrossPromotionApi& api) -> Engine::Task<void> {
             // An empty id is present, not missing: the call goes out, and the path simply ends
             // after the slash.
             co_await api.ListenEventsWithHttpInfoAsync("");
         }),
         "GET", "/v2/cross-promotions/listen/", "", false, "", keyAndBearer, "{}"},
        // External events: the list by game id and token, the save by HTTP Basic alone.
        {"external-event FindExternalEvents",
         externalEvent(std::nullopt, std::nullopt,
                       [](ExternalEventApi& api) -> Engine::Task<void> {
                           co_await api.FindExternalEventsWithHttpInfoAsync("a b");
                       }),
         "GET", "/v1/events/a%20b", "", false, "", keyAndBearer, "[]"},
        {"external-event FindExternalEvents keeps a dot-dot name one segment",
         externalEvent(std::nullopt, std::nullopt,
                       [](ExternalEventApi& api) -> Engine::Task<void> {
                           // Dots need no escaping by the usual URL rules, yet a bare ".." segment
                           // would be resolved away, turning /v1/events/.. into /v1/. Writing it
                           // as %2E%2E keeps it an ordinary name in the sent path.
                           co_await api.FindExternalEventsWithHttpInfoAsync("..");
                       }),
         "GET", "/v1/events/%2E%2E", "", false, "", keyAndBearer, "[]"},
        {"external-event Save sends Basic only, never the game id or the token",
         save("ann", "pw", "a/b"),
         "POST",
         "/v1/events/a%2Fb",
         "",
         true,
         externalEventJson,
         {{"X-GAME-ID", ""}, {"Authorization", "Basic YW5uOnB3"}},
         statusJson},
        {"external-event Save with a user name alone ends in a colon",
         save("ann", std::nullopt, "p"),
         "POST",
         "/v1/events/p",
         "",
         true,
         externalEventJson,
         {{"X-GAME-ID", ""}, {"Authorization", "Basic YW5uOg=="}},
         statusJson},
        {"external-event Save with a UTF-8 password alone starts with a colon",
         save(std::nullopt, "p\xC3\xA9", "p"),
         "POST",
         "/v1/events/p",
         "",
         true,
         externalEventJson,
         {{"X-GAME-ID", ""}, {"Authorization", "Basic OnDDqQ=="}},
         statusJson},
        {"external-event Save without credentials sends no authentication at all",
         save(std::nullopt, std::nullopt, ""), "POST", "/v1/events/", "", true, externalEventJson,
         noAuthentication, statusJson},
        {"buildinfo Get sends the record's text form as the path segment",
         config([build](auto configuration) -> Engine::Task<void> {
             // The record stands in the path, so its multi-line text is escaped whole: a line
             // break becomes %0A, the braces %7B and %7D, and "v 1" becomes v%201.
             co_await Config::Api::BuildInfoRestControllerApi(configuration).GetWithHttpInfoAsync(build);
         }),
         "GET", "/v1/buildinfo/" + buildSegment, "", false, "", keyAndBearer, buildJson},
        {"buildinfo Save2", config([build](auto configuration) -> Engine::Task<void> {
             co_await Config::Api::BuildInfoRestControllerApi(configuration).Save2WithHttpInfoAsync(build);
         }),
         "POST", "/v1/buildinfo", "", true, buildJson, keyAndBearer, buildJson},
        {"buildinfo Update: the text form in the path, the JSON in the body",
         config([build](auto configuration) -> Engine::Task<void> {
             // The first argument goes into the path and the second into the body. The same record
             // is passed twice, so this row checks the two forms but not which argument feeds
             // which.
             co_await Config::Api::BuildInfoRestControllerApi(configuration)
                 .UpdateWithHttpInfoAsync(build, build);
         }),
         "PUT", "/v1/buildinfo/" + buildSegment, "", true, buildJson, keyAndBearer, buildJson},
        {"configs GameConfig sends the game id but never the token",
         config([](auto configuration) -> Engine::Task<void> {
             // The configuration does hold the token "tok"; its absence from the request shows
             // that the operation's own authentication flags decide, not what is available.
             co_await Config::Api::GameConfigRestControllerApi(configuration)
                 .GameConfigWithHttpInfoAsync("main/x");
         }),
         "GET",
         "/configs/main%2Fx",
         "",
         false,
         "",
         {{"X-GAME-ID", "game"}, {"Authorization", ""}},
         R"({"tag":"main","data":{"a":1}})"},
        {"configs GetAllConfigs",
         config(
             [](auto configuration) -> Engine::Task<void> {
                 // A fixed path without parameters. The reply maps a tag to free-form data,
                 // including a list, so decoding has to cope with mixed value types.
                 co_await Config::Api::GameConfigRestControllerApi(configuration)
                     .GetAllConfigsWithHttpInfoAsync();
             }),
         "GET",
         "/configs/all",
         "",
         false,
         "",
         {{"X-GAME-ID", "game"}, {"Authorization", ""}},
         R"({"main":{"a":1,"b":[true]}})"},
        {"configs ListConfigs keeps its trailing slash",
         config(
             [](auto configuration) -> Engine::Task<void> {
                 // The slash at the end is part of the address: /configs and /configs/ are
                 // different paths, and tidying it away would miss the queued reply.
                 co_await Config::Api::GameConfigRestControllerApi(configuration)
                     .ListConfigsWithHttpInfoAsync();
             }),
         "GET",
         "/configs/",
         "",
         false,
         "",
         {{"X-GAME-ID", "game"}, {"Authorization", ""}},
         "[]"},
        {"library-version sends no authentication whatever the configuration holds",
         config([first](auto configuration) -> Engine::Task<void> {
             // Both the game id and the token are configured, and neither may be sent. The empty
             // values in the row's authentication list are what assert their absence.
             co_await Config::Api::LibraryVersionRestControllerApi(configuration)
                 .GetAllLibraryVersionsWithHttpInfoAsync(first);
         }),
         "GET",
         "/v1/library-version/7c9e6679-7425-40de-944b-e07fc1f90ae7",
         "",
         false,
         "",
         {{"X-GAME-ID", ""}, {"Authorization", ""}},
         "[]"},
        {"profiler-log Save", config([profilerLog](auto configuration) -> Engine::Task<void> {
             // Brings no reply of its own, so the server answers with the default "ok", as for the
             // other operations whose result is a text.
             co_await Config::Api::ProfilerLogRestControllerApi(configuration)
                 .SaveWithHttpInfoAsync(profilerLog);
         }),
         "POST", "/v1/profiler-log", "", true, profilerLogJson, keyAndBearer},
        {"activities Create with an empty name", activity([](auto configuration) -> Engine::Task<void> {
             // An empty name is sent as "name=" and not dropped; only an absent optional argument
             // disappears from a query.
             co_await ActivityApi(configuration).CreateWithHttpInfoAsync("", "d");
         }),
         "POST", "/v1.0.8/activities", "name=&data=d", false, "", keyAndBearer},
        {"activities Create1 encodes reserved characters",
         activity([](auto configuration) -> Engine::Task<void> {
             // The data "a&b=c d" must arrive as a%26b%3Dc%20d. Left raw, the ampersand would
             // start a new parameter named b.
             co_await ActivityApi(configuration).Create1WithHttpInfoAsync("n", "a&b=c d");
         }),
         "POST", "/v2/activities", "name=n&data=a%26b%3Dc%20d", false, "", keyAndBearer},
        {"activities Save", activity([](auto configuration) -> Engine::Task<void> {
             // Three texts in a row, each with its own value, so a swapped pair would show in the
             // query.
             co_await ActivityApi(configuration).SaveWithHttpInfoAsync("dev", "n", "d");
         }),
         "POST", "/v1.0.8/activities/save", "deviceId=dev&name=n&data=d", false, "", keyAndBearer},
        {"activities Save1", activity([](auto configuration) -> Engine::Task<void> {
             // Takes the same arguments as Save and yields the same query; only the path differs,
             // /v2 in place of /v1.0.8.
             co_await ActivityApi(configuration).Save1WithHttpInfoAsync("dev", "n", "d");
         }),
         "POST", "/v2/activities/save", "deviceId=dev&name=n&data=d", false, "", keyAndBearer},
        {"leaderboards AllLeaderboards", leaderboard([](auto configuration) -> Engine::Task<void> {
             co_await Leaderboards::Api::LeaderboardRestControllerApi(configuration)
                 .AllLeaderboardsWithHttpInfoAsync();
         }),
         "GET", "/v1/leaderboards", "", false, "", keyAndBearer,
         R"([{"type":"ALL_TIME","region":"WORLD_WIDE","id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","name":"n"}])"},
        {"leaderboards LeaderboardByPeriodAndRegion puts the region first in the path",
         leaderboard([](auto configuration) -> Engine::Task<void> {
             // The period is the first argument but the last part of the path, so "p1", "US" gives
             // region/US/period/p1. Both are texts, which means the compiler would not notice an
             // exchange.
             co_await Leaderboards::Api::LeaderboardRestControllerApi(configuration)
                 .LeaderboardByPeriodAndRegionWithHttpInfoAsync("p1", "US");
         }),
         "GET", "/v1/leaderboards/region/US/period/p1", "", false, "", keyAndBearer, "[]"},
        {"leaderboards LeaderboardByPeriodAndRegion keeps a blank and a slash in their segments",
         leaderboard([](auto configuration) -> Engine::Task<void> {
             // Both segments need escaping, in different ways, so this row also proves that each
             // placeholder gets its own value: a%2Fb is the region and a%20b the period.
             co_await Leaderboards::Api::LeaderboardRestControllerApi(configuration)
                 .LeaderboardByPeriodAndRegionWithHttpInfoAsync("a b", "a/b");
         }),
         "GET", "/v1/leaderboards/region/a%2Fb/period/a%20b", "", false, "", keyAndBearer, "[]"},
        {"leaderboards LeaderboardsByPeriod keeps a period of two dots one segment",
         leaderboard([](auto configuration) -> Engine::Task<void> {
             // Unescaped, the two dots would cancel the segment before them and lead to
             // /v1/leaderboards/.
             co_await Leaderboards::Api::LeaderboardRestControllerApi(configuration)
                 .LeaderboardsByPeriodWithHttpInfoAsync("..");
         }),
         "GET", "/v1/leaderboards/period/%2E%2E", "", false, "", keyAndBearer, "[]"},
        {"leaderboards LeaderboardsByRegion with an empty region",
         leaderboard([](auto configuration) -> Engine::Task<void> {
             // Ends in /region/ with nothing behind it, which differs from the path of the plain
             // list of leaderboards.
             co_await Leaderboards::Api::LeaderboardRestControllerApi(configuration)
                 .LeaderboardsByRegionWithHttpInfoAsync("");
         }),
         "GET", "/v1/leaderboards/region/", "", false, "", keyAndBearer, "[]"},
        {"leaderboards Regions", leaderboard([](auto configuration) -> Engine::Task<void> {
             co_await Leaderboards::Api::LeaderboardRestControllerApi(configuration)
                 .RegionsWithHttpInfoAsync();
         }),
         "GET", "/v1/leaderboards/regions", "", false, "", keyAndBearer, R"(["US","WORLD_WIDE"])"},
        {"rankings NeighborRankings leaves the absent period out and sends the zeros",
         leaderboard([worldwide](auto configuration) -> Engine::Task<void> {
             // The body shows the two kinds of unset member side by side: the absent period has no
             // key, while the zero numbers do have one. It also shows the enumerator WORLDWIDE
             // written as WORLD_WIDE.
             co_await Leaderboards::Api::RankingRestControllerApi(configuration)
                 .NeighborRankingsWithHttpInfoAsync(worldwide);
         }),
         "POST", "/v1/rankings/neighbors", "", true,
         R"({"region":"WORLD_WIDE","referenceRank":0,"threshold":0,"size":0})", keyAndBearer, rankingsReply},
        {"rankings TopRankings", leaderboard([monthly](auto configuration) -> Engine::Task<void> {
             co_await Leaderboards::Api::RankingRestControllerApi(configuration)
                 .TopRankingsWithHttpInfoAsync(monthly);
         }),
         "POST", "/v1/rankings/top", "", true, monthlyJson, keyAndBearer, rankingsReply},
        {"rankings UserNeighborRankings", leaderboard([monthly](auto configuration) -> Engine::Task<void> {
             // Answers with an empty list, so a list result without elements is decoded as well.
             co_await Leaderboards::Api::RankingRestControllerApi(configuration)
                 .UserNeighborRankingsWithHttpInfoAsync(monthly);
         }),
         "POST", "/v1/rankings/user-neighbors", "", true, monthlyJson, keyAndBearer, "[]"},
        {"scores SubmitScore posts the query without a body",
         leaderboard([](auto configuration) -> Engine::Task<void> {
             // A negative number keeps its plain minus sign in the query, which needs no escaping.
             co_await Leaderboards::Api::ScoreRestControllerApi(configuration)
                 .SubmitScoreWithHttpInfoAsync("US", -5);
         }),
         "POST", "/v1/scores", "region=US&value=-5", false, "", keyAndBearer},
        {"scores SubmitScore with an empty region and a value of 0",
         leaderboard([](auto configuration) -> Engine::Task<void> {
             // Both arguments hold the value a careless check would take for "not given", and both
             // must still be sent.
             co_await Leaderboards::Api::ScoreRestControllerApi(configuration)
                 .SubmitScoreWithHttpInfoAsync("", 0);
         }),
         "POST", "/v1/scores", "region=&value=0", false, "", keyAndBearer},
        {"tournaments ActiveEvent sends the all-zero UUID in full",
         tournament([](auto configuration) -> Engine::Task<void> {
             // The default-made id fills its placeholder with all 36 characters.
             co_await TournamentApi(configuration).ActiveEventWithHttpInfoAsync(Uuid{});
         }),
         "GET", "/v1/tournaments/active-event/00000000-0000-0000-0000-000000000000", "", false, "",
         keyAndBearer, eventJson},
        {"tournaments ActivePlayer", tournament([first](auto configuration) -> Engine::Task<void> {
             co_await TournamentApi(configuration).ActivePlayerWithHttpInfoAsync(first);
         }),
         "GET", "/v1/tournaments/active-player/" + firstText, "", false, "", keyAndBearer, playerJson},
        {"tournaments EventInfo", tournament([first](auto configuration) -> Engine::Task<void> {
             // The event sits inside a wrapper with an active flag, so the reply is put together
             // from eventJson.
             co_await TournamentApi(configuration).EventInfoWithHttpInfoAsync(first);
         }),
         "GET", "/v1/tournaments/event-info/" + firstText, "", false, "", keyAndBearer,
         R"({"active":true,"eventData":)" + eventJson + "}"},
        {"tournaments JoinTournament is a GET", tournament([first](auto configuration) -> Engine::Task<void> {
             // Joining is requested with GET even though it is a change, so the verb is worth
             // pinning here.
             co_await TournamentApi(configuration).JoinTournamentWithHttpInfoAsync(first);
         }),
         "GET", "/v1/tournaments/join/" + firstText, "", false, "", keyAndBearer, playerJson},
        {"tournaments LastMatch", tournament([first](auto configuration) -> Engine::Task<void> {
             co_await TournamentApi(configuration).LastMatchWithHttpInfoAsync(first);
         }),
         "GET", "/v1/tournaments/last-match/" + firstText, "", false, "", keyAndBearer, matchJson},
        {"tournaments LeaveTournament is a GET",
         tournament([second](auto configuration) -> Engine::Task<void> {
             // Uses the other id, which makes sure its leading zeros reach the path. The reply is
             // the default text.
             co_await TournamentApi(configuration).LeaveTournamentWithHttpInfoAsync(second);
         }),
         "GET", "/v1/tournaments/leave/00000000-0000-0000-0000-0000000000ff", "", false, "", keyAndBearer},
        {"tournaments Match", tournament([first](auto configuration) -> Engine::Task<void> {
             co_await TournamentApi(configuration).MatchWithHttpInfoAsync(first);
         }),
         "GET", "/v1/tournaments/match/" + firstText, "", false, "", keyAndBearer, matchJson},
        {"tournaments Matches", tournament([first](auto configuration) -> Engine::Task<void> {
             co_await TournamentApi(configuration).MatchesWithHttpInfoAsync(first);
         }),
         "GET", "/v1/tournaments/matches/" + firstText, "", false, "", keyAndBearer, "[" + matchJson + "]"},
        {"tournaments NextEvent", tournament([first](auto configuration) -> Engine::Task<void> {
             co_await TournamentApi(configuration).NextEventWithHttpInfoAsync(first);
         }),
         "GET", "/v1/tournaments/next-event/" + firstText, "", false, "", keyAndBearer, eventJson},
        {"tournaments PreviousEvent", tournament([first](auto configuration) -> Engine::Task<void> {
             co_await TournamentApi(configuration).PreviousEventWithHttpInfoAsync(first);
         }),
         "GET", "/v1/tournaments/previous-event/" + firstText, "", false, "", keyAndBearer, eventJson},
        {"tournaments RanksOfMatch", tournament([first](auto configuration) -> Engine::Task<void> {
             // A negative score and two time stamps appear in the reply, next to the full user
             // that the ranks contain.
             co_await TournamentApi(configuration).RanksOfMatchWithHttpInfoAsync(first);
         }),
         "GET", "/v1/tournaments/ranks/" + firstText, "", false, "", keyAndBearer,
         R"([{"rank":3,"score":-2,"createdAt":"2026-01-02T03:04:05Z","updatedAt":"2026-01-02T03:04:05Z","user":)" +
             userJson + "}]"},
        {"tournaments SubmitScore sends a score of 0 in the query and no body",
         tournament([first](auto configuration) -> Engine::Task<void> {
             // The id and the score both travel in the query, so despite the POST there is neither
             // a body nor a Content-Type.
             co_await TournamentApi(configuration).SubmitScoreWithHttpInfoAsync(first, 0);
         }),
         "POST", "/v1/tournaments/submit-score", "player=" + firstText + "&score=0", false, "", keyAndBearer,
         playerJson},
        {"tournaments SubmitScore with a negative score",
         tournament([first](auto configuration) -> Engine::Task<void> {
             co_await TournamentApi(configuration).SubmitScoreWithHttpInfoAsync(first, -7);
         }),
         "POST", "/v1/tournaments/submit-score", "player=" + firstText + "&score=-7", false, "", keyAndBearer,
         playerJson},
        {"tournaments Tournaments", tournament([](auto configuration) -> Engine::Task<void> {
             co_await TournamentApi(configuration).TournamentsWithHttpInfoAsync();
         }),
         "GET", "/v1/tournaments", "", false, "", keyAndBearer, "[]"},
        {"tournaments TournamentsOfMine", tournament([](auto configuration) -> Engine::Task<void> {
             co_await TournamentApi(configuration).TournamentsOfMineWithHttpInfoAsync();
         }),
         "GET", "/v1/tournaments/mine", "", false, "", keyAndBearer, "[]"},
        {"regions Regions sends no authentication whatever the configuration holds",
         tournament([](auto configuration) -> Engine::Task<void> {
             // RegionRestControllerApi runs on the tournament configuration, but its path is
             // /regions, outside the /v1/tournaments paths.
             co_await Tournaments::Api::RegionRestControllerApi(configuration).RegionsWithHttpInfoAsync();
         }),
         "GET",
         "/regions",
         "",
         false,
         "",
         {{"X-GAME-ID", ""}, {"Authorization", ""}},
         R"(["EU","US"])"},
        {"ad-events Save",
         [adEvent, adEventsBase](ServiceClientTest& test)
             -> Engine::
                 Task<void> {
                     auto configuration = test.FactoryConfiguration("tok", Services::AdEvent());
                     // Replaces the base address with one that has a path of its own. The expected
                     // path /ad-events/v1 then shows that the operation's /v1 is appended to it
                     // and does not replace it.
                     configuration->SetBasePath(adEventsBase);
                     co_await AdEventApi(configuration).SaveWithHttpInfoAsync(adEvent);
                 },
         "POST", "/ad-events/v1", "", true, adEventJson, keyAndBearer},
        {"profanity CheckProfanityCheckPost sends an empty text unchanged",
         on(Services::ProfanityCheck(),
            [](auto configuration) -> Engine::Task<void> {
                // An empty text is still a value, so the body must be {"text":""} and not {}.
                co_await ProfanityApi(configuration)
                    .CheckProfanityCheckPostWithHttpInfoAsync(Profanity::ProfanityCheckRequest(""));
            }),
         "POST", "/check", "", true, R"({"text":""})", noAuthentication,
         R"({"text":"","is_offensive":false,"prediction":0})"},
        {"profanity CheckProfanityProbabilityCheckProbabilityPost",
         on(Services::ProfanityCheck(),
            [](auto configuration) -> Engine::Task<void> {
                // The blank stays as it is here, since JSON text, unlike a path or a query, needs
                // no escape for it.
                co_await ProfanityApi(configuration)
                    .CheckProfanityProbabilityCheckProbabilityPostWithHttpInfoAsync(
                        Profanity::ProfanityCheckRequest("a b"));
            }),
         "POST", "/check/probability", "", true, R"({"text":"a b"})", noAuthentication,
         R"({"text":"a b","probability":0.87})"},
        {"Certificates",
         auth("tok",
              [](auto configuration) -> Engine::Task<void> {
                  // Runs with a token and a game id configured, and still expects no
                  // authentication, as do the realm and token rows that follow.
                  co_await Api::CertControllerApi(configuration).CertificatesWithHttpInfoAsync();
              }),
         "GET",
         "/certs",
         "",
         false,
         "",
         {{"X-GAME-ID", ""}, {"Authorization", ""}}},
        {"Certificates1",
         auth("tok",
              [](auto configuration) -> Engine::Task<void> {
                  // Asks for the same kind of data as the row above through the realm's longer
                  // path.
                  co_await Api::CertControllerApi(configuration).Certificates1WithHttpInfoAsync();
              }),
         "GET",
         "/realms/kerbo/protocol/openid-connect/certs",
         "",
         false,
         "",
         {{"X-GAME-ID", ""}, {"Authorization", ""}}},
        {"Issuer",
         auth("tok",
              [](auto configuration) -> Engine::Task<void> {
                  co_await Api::CertControllerApi(configuration).IssuerWithHttpInfoAsync();
              }),
         "GET",
         "/realms/kerbo",
         "",
         false,
         "",
         {{"X-GAME-ID", ""}, {"Authorization", ""}}},
        {"GrantToken",
         auth("tok",
              [](auto configuration) -> Engine::Task<void> {
                  // "c i" and "d&e" must become c%20i and d%26e; an ampersand left raw would cut
                  // the device id short.
                  co_await Api::TokenControllerApi(configuration).GrantTokenWithHttpInfoAsync("c i", "d&e");
              }),
         "POST",
         "/token",
         "clientId=c%20i&deviceId=d%26e",
         false,
         "",
         {{"X-GAME-ID", ""}, {"Authorization", ""}},
         R"({"access_token":"a","refresh_token":"r"})"},
        {"GrantToken1 leaves the absent optional queries out",
         auth("tok",
              [](auto configuration) -> Engine::Task<void> {
                  // The three absent arguments leave no trace, not even an empty "username=". The
                  // query consists of the two required ones.
                  co_await Api::TokenControllerApi(configuration)
                      .GrantToken1WithHttpInfoAsync("password", "kerbo", std::nullopt, std::nullopt,
                                                    std::nullopt);
              }),
         "POST",
         "/realms/kerbo/protocol/openid-connect/token",
         "grant_type=password&client_id=kerbo",
         false,
         "",
         {{"X-GAME-ID", ""}, {"Authorization", ""}},
         R"({"access_token":"a","refresh_token":"r"})"},
        {"GrantToken1 with every query",
         auth("tok",
              [](auto configuration) -> Engine::Task<void> {
                  // The wire names differ in style from those of GrantToken: client_id here,
                  // clientId there. The equals sign in the password is escaped to %3D.
                  co_await Api::TokenControllerApi(configuration)
                      .GrantToken1WithHttpInfoAsync("refresh_token", "kerbo", "ann", "p=w", "r1");
              }),
         "POST",
         "/realms/kerbo/protocol/openid-connect/token",
         "grant_type=refresh_token&client_id=kerbo&username=ann&password=p%3Dw&refresh_token=r1",
         false,
         "",
         {{"X-GAME-ID", ""}, {"Authorization", ""}},
         R"({"access_token":"a","refresh_token":"r"})"},
        {"GrantTokenByRefreshToken with its first argument only",
         auth("tok",
              [](auto configuration) -> Engine::Task<void> {
                  // The plus must become %2B, because many servers read a raw plus in a query as a
                  // blank and would then see another token. The dot needs no escape and stays.
                  co_await Api::TokenControllerApi(configuration)
                      .GrantTokenByRefreshTokenWithHttpInfoAsync("a.b+c/d=", std::nullopt);
              }),
         "POST",
         "/token/refresh",
         "refreshToken=a.b%2Bc%2Fd%3D",
         false,
         "",
         {{"X-GAME-ID", ""}, {"Authorization", ""}},
         R"({"access_token":"a","refresh_token":"r"})"},
        {"GrantTokenByRefreshToken with both",
         auth("tok",
              [](auto configuration) -> Engine::Task<void> {
                  // The two arguments go to different keys, refreshToken and refresh_token, so
                  // neither replaces the other and both are sent.
                  co_await Api::TokenControllerApi(configuration)
                      .GrantTokenByRefreshTokenWithHttpInfoAsync("r1", "r2");
              }),
         "POST",
         "/token/refresh",
         "refreshToken=r1&refresh_token=r2",
         false,
         "",
         {{"X-GAME-ID", ""}, {"Authorization", ""}},
         R"({"access_token":"a","refresh_token":"r"})"},
        {"GrantTokenByRefreshToken with neither",
         auth("tok",
              [](auto configuration) -> Engine::Task<void> {
                  // Both arguments are optional, so the call is not refused: it is sent with an
                  // empty query.
                  co_await Api::TokenControllerApi(configuration)
                      .GrantTokenByRefreshTokenWithHttpInfoAsync(std::nullopt, std::nullopt);
              }),
         "POST",
         "/token/refresh",
         "",
         false,
         "",
         {{"X-GAME-ID", ""}, {"Authorization", ""}},
         R"({"access_token":"a","refresh_token":"r"})"},
        {"Create sends the game id and never a bearer token",
         auth("tok",
              [registration](auto configuration) -> Engine::Task<void> {
                  // The user gets a token through this call, so the request carries the game id
                  // alone, even though the configuration already holds "tok".
                  co_await Api::UserRestControllerApi(configuration).CreateWithHttpInfoAsync(registration);
              }),
         "POST",
         "/v1/users/anonymous",
         "",
         true,
         registrationJson,
         {{"X-GAME-ID", "game"}, {"Authorization", ""}},
         R"({"user":{"id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","username":null,"deviceId":"d","vendorAdId":"v"},"token":{"access_token":"a","refresh_token":"r"}})"},
        {"CreateByDeviceId sends the game id and never a bearer token",
         auth("tok",
              [registration](auto configuration) -> Engine::Task<void> {
                  // Same body and same headers as Create; the path /v1/users is what sets the two
                  // apart.
                  co_await Api::UserRestControllerApi(configuration)
                      .CreateByDeviceIdWithHttpInfoAsync(registration);
              }),
         "POST",
         "/v1/users",
         "",
         true,
         registrationJson,
         {{"X-GAME-ID", "game"}, {"Authorization", ""}},
         R"({"user":{"id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","username":null,"deviceId":"d","vendorAdId":"v"},"token":{"access_token":"a","refresh_token":"r"}})"},
        {"CreateByDeviceId without a game id key sends neither",
         [registration](ServiceClientTest& test) -> Engine::Task<void> {
             // Written out without the auth helper, because the configuration has to be changed
             // before the api is made from it.
             auto configuration = test.FactoryConfiguration("tok", Services::Auth());
             // The factory keeps the game id as a key prefix, so emptying the prefixes takes it
             // away. The request is then sent without X-GAME-ID and does not fail.
             configuration->SetApiKeyPrefix({});
             co_await Api::UserRestControllerApi(configuration)
                 .CreateByDeviceIdWithHttpInfoAsync(registration);
         },
         "POST",
         "/v1/users",
         "",
         true,
         registrationJson,
         {{"X-GAME-ID", ""}, {"Authorization", ""}},
         R"({"user":{"id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","username":null,"deviceId":"d","vendorAdId":"v"},"token":{"access_token":"a","refresh_token":"r"}})"},
        {"LinkUser sends the game id and the bearer token",
         auth("tok",
              [social](auto configuration) -> Engine::Task<void> {
                  // The body's "token" is the provider's and has nothing to do with the bearer
                  // token, which goes into the Authorization header. "st" and "tok" differ to keep
                  // them apart.
                  co_await Api::SocialLoginRestControllerApi(configuration).LinkUserWithHttpInfoAsync(social);
              }),
         "POST",
         "/v1/social/link-user",
         "",
         true,
         R"({"provider":"APPLE","token":"st"})",
         {{"X-GAME-ID", "game"}, {"Authorization", "Bearer tok"}},
         R"({"user":{"id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","username":null,"deviceId":"d","vendorAdId":"v"},"token":{"access_token":"a","refresh_token":"r"}})"},
        {"LinkUser with an empty access token sends the game id only",
         auth("",
              [social](auto configuration) -> Engine::Task<void> {
                  // An empty token must drop the header altogether; "Bearer " with nothing behind
                  // it would be sent otherwise.
                  co_await Api::SocialLoginRestControllerApi(configuration).LinkUserWithHttpInfoAsync(social);
              }),
         "POST",
         "/v1/social/link-user",
         "",
         true,
         R"({"provider":"APPLE","token":"st"})",
         {{"X-GAME-ID", "game"}, {"Authorization", ""}},
         R"({"user":{"id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","username":null,"deviceId":"d","vendorAdId":"v"},"token":{"access_token":"a","refresh_token":"r"}})"},
        {"SocialUserLinked sends the game id and the bearer token",
         auth("tok",
              [social](auto configuration) -> Engine::Task<void> {
                  // The reply is the bare JSON word true, decoded into a bool.
                  co_await Api::SocialLoginRestControllerApi(configuration)
                      .SocialUserLinkedWithHttpInfoAsync(social);
              }),
         "POST",
         "/v1/social/is-linked",
         "",
         true,
         R"({"provider":"APPLE","token":"st"})",
         {{"X-GAME-ID", "game"}, {"Authorization", "Bearer tok"}},
         "true"},
        {"SubmitProgress level 0",
         level("tok", ProgressLogRequest(0, LevelType::TYPE1, Platform::ANDROID)),
         "POST",
         "/v2/progress",
         "",
         true,
         R"({"levelType":"TYPE_1","platform":"ANDROID"})",
         {{"X-GAME-ID", "game"}, {"Authorization", "Bearer tok"}}},
        {"SubmitProgress level 7",
         level("tok", ProgressLogRequest(7, LevelType::TYPE5, Platform::ANDROID)),
         "POST",
         "/v2/progress",
         "",
         true,
         R"({"levelType":"TYPE_5","platform":"ANDROID","level":7})",
         {{"X-GAME-ID", "game"}, {"Authorization", "Bearer tok"}}},
        {"SubmitProgress without a token",
         level("", ProgressLogRequest()),
         "POST",
         "/v2/progress",
         "",
         true,
         "{}",
         {{"X-GAME-ID", "game"}, {"Authorization", ""}}},
        {"users Create sends both ids in the query, an empty one empty",
         on(Services::User(),
            [](auto configuration) -> Engine::Task<void> {
                // An empty vendorAdId is kept as "vendorAdId=" because it was given, in contrast
                // to the tag rows below, where std::nullopt removes the key.
                co_await UserApi(configuration).CreateWithHttpInfoAsync("d 1", "");
            }),
         "POST",
         "/v3/users",
         "deviceId=d%201&vendorAdId=",
         false,
         "",
         {{"X-GAME-ID", "game"}, {"Authorization", "Bearer tok"}},
         userReply},
        {"users Get",
         on(Services::User(),
            [](auto configuration) -> Engine::Task<void> {
                // Same path as Create, told apart by the verb and the empty query.
                co_await UserApi(configuration).GetWithHttpInfoAsync();
            }),
         "GET",
         "/v3/users",
         "",
         false,
         "",
         {{"X-GAME-ID", "game"}, {"Authorization", "Bearer tok"}},
         userReply},
        {"users UpdateDeviceId",
         on(Services::User(),
            [](auto configuration) -> Engine::Task<void> {
                // The value is sent under the key deviceId, and its plus is escaped to %2B.
                co_await UserApi(configuration).UpdateDeviceIdWithHttpInfoAsync("ad+1");
            }),
         "PUT",
         "/v3/users",
         "deviceId=ad%2B1",
         false,
         "",
         {{"X-GAME-ID", "game"}, {"Authorization", "Bearer tok"}}},
        {"user-tags Get1",
         on(Services::User(),
            [](auto configuration) -> Engine::Task<void> {
                co_await UserTagApi(configuration).Get1WithHttpInfoAsync();
            }),
         "GET",
         "/v1/user-tags",
         "",
         false,
         "",
         {{"X-GAME-ID", "game"}, {"Authorization", "Bearer tok"}},
         R"({"tag":"t","company":"c"})"},
        {"user-tags Save with both absent sends no query",
         on(Services::User(),
            [](auto configuration) -> Engine::Task<void> {
                // With both optional texts absent the query is empty; the call itself still goes
                // out as a POST.
                co_await UserTagApi(configuration).SaveWithHttpInfoAsync(std::nullopt, std::nullopt);
            }),
         "POST",
         "/v1/user-tags",
         "",
         false,
         "",
         {{"X-GAME-ID", "game"}, {"Authorization", "Bearer tok"}}},
        {"user-tags Save with a tag alone",
         on(Services::User(),
            [](auto configuration) -> Engine::Task<void> {
                // Shows that the absent company leaves no dangling ampersand behind "tag=vip".
                co_await UserTagApi(configuration).SaveWithHttpInfoAsync("vip", std::nullopt);
            }),
         "POST",
         "/v1/user-tags",
         "tag=vip",
         false,
         "",
         {{"X-GAME-ID", "game"}, {"Authorization", "Bearer tok"}}},
        {"user-tags Save with an empty company sends it empty",
         on(Services::User(),
            [](auto configuration) -> Engine::Task<void> {
                // Differs from the row above only in passing "" for std::nullopt, and that alone
                // adds "&company=".
                co_await UserTagApi(configuration).SaveWithHttpInfoAsync("vip", "");
            }),
         "POST",
         "/v1/user-tags",
         "tag=vip&company=",
         false,
         "",
         {{"X-GAME-ID", "game"}, {"Authorization", "Bearer tok"}}},
        {"profiles Get",
         on(Services::Profile(),
            [](auto configuration) -> Engine::Task<void> {
                co_await ProfileApi(configuration).GetWithHttpInfoAsync();
            }),
         "GET",
         "/v1/profiles",
         "",
         false,
         "",
         {{"X-GAME-ID", "game"}, {"Authorization", "Bearer tok"}},
         profileJson},
        {"profiles PublicProfilesOf joins the ids with an encoded comma",
         on(Services::Profile(),
            [first, second](auto configuration) -> Engine::Task<void> {
                // The ids are first joined with a comma and then escaped as one value, so the
                // comma appears as %2C and the list stays a single path segment in the order
                // given.
                co_await ProfileApi(configuration)
                    .PublicProfilesOfWithHttpInfoAsync(std::vector{first, second});
            }),
         "GET",
         "/v1/profiles/public/7c9e6679-7425-40de-944b-e07fc1f90ae7%2C00000000-0000-0000-0000-0000000000ff",
         "",
         false,
         "",
         {{"X-GAME-ID", "game"}, {"Authorization", "Bearer tok"}},
         "[]"},
        {"profiles PublicProfilesOf with no ids",
         on(Services::Profile(),
            [](auto configuration) -> Engine::Task<void> {
                // An empty list is a present argument that joins to an empty text, so the request
                // is sent to the path ending in a slash.
                co_await ProfileApi(configuration).PublicProfilesOfWithHttpInfoAsync(std::vector<Uuid>{});
            }),
         "GET",
         "/v1/profiles/public/",
         "",
         false,
         "",
         {{"X-GAME-ID", "game"}, {"Authorization", "Bearer tok"}},
         "[]"},
        {"profiles Update writes every member, zero and empty ones too",
         on(Services::Profile(),
            [emptyProfile](auto configuration) -> Engine::Task<void> {
                // The value was copied into the closure, so each run writes the same members
                // whatever happens to the outer variable.
                co_await ProfileApi(configuration).UpdateWithHttpInfoAsync(emptyProfile);
            }),
         "PUT",
         "/v1/profiles",
         "",
         true,
         profileJson,
         {{"X-GAME-ID", "game"}, {"Authorization", "Bearer tok"}},
         profileJson},
        {"GetItem escapes the path and leaves an absent query out",
         items(
             [](ItemsApi& api) -> Engine::Task<void> {
                 // The dots in "a b/../c" stay plain, since they are only part of a segment: the
                 // slashes around them become %2F and nothing can be resolved away. The page of 0
                 // is required and so is sent as page=0, while the absent name vanishes.
                 co_await api.GetItemAsync("a b/../c", std::nullopt, 0, std::nullopt);
             },
             false),
         "GET",
         "/v1/items/a%20b%2F..%2Fc/info",
         "page=0",
         false,
         "",
         {{"X-GAME-ID", ""}, {"Authorization", ""}}},
        {"GetItem with HTTP Basic and an empty query text",
         items(
             [](ItemsApi& api) -> Engine::Task<void> { co_await api.GetItemAsync("\xC3\xA9", "", 2, "t1"); },
             true),
         "GET",
         "/v1/items/%C3%A9/info",
         "name=&page=2",
         false,
         "",
         {{"Authorization", "Basic YW5uOnB3"}, {"X-Trace", "t1"}}},
        {"DeleteItem runs the key and bearer blocks",
         items(
             [](ItemsApi& api) -> Engine::Task<void> {
                 // Parsed from upper-case digits but expected in lower case in the path, so the id
                 // is written from its value and not from the text it came from. The user name and
                 // password set for this row must not be used.
                 co_await api.DeleteItemAsync(*Uuid::Parse("7C9E6679-7425-40DE-944B-E07FC1F90AE7"));
             },
             true),
         "DELETE",
         "/v1/items/7c9e6679-7425-40de-944b-e07fc1f90ae7",
         "",
         false,
         "",
         {{"X-GAME-ID", "game"}, {"Authorization", "Bearer tok"}}},
    };
    for (const Row& row : rows) {
        // Queued before the call, under the exact path expected. A later reply for the same path
        // takes the place of the earlier one, so rows sharing a path do not disturb each other.
        server.Reply(row.path, CannedReply{.body = row.reply});
        // The count runs on over the whole table, so a row is judged by the difference.
        const size_t before = server.RequestCount();
        // Runs the row's coroutine to its end. An exception here, such as a reply that does not
        // decode, leaves the test and skips the remaining rows.
        Await(row.send(*this));
        // Exactly one more request must have arrived. It is an ASSERT because last() of an empty
        // or stale list would make the checks below look at nothing or at the row before.
        ASSERT_EQ(server.RequestCount(), before + 1) << row.call;
        const auto received = server.Requests().back();
        EXPECT_EQ(received.method, row.verb) << row.call;
        EXPECT_EQ(received.path, row.path) << row.call;
        EXPECT_EQ(received.query, row.query) << row.call;
        // Compares presence only, so a Content-Type on a request without a body fails the row just
        // as a missing one on a JSON request does.
        EXPECT_EQ(received.HasHeader("Content-Type"), row.contentType) << row.call;
        EXPECT_EQ(received.body, row.body) << row.call;
        // Expected for every row, including those whose operation has no result or whose reply is
        // empty.
        EXPECT_EQ(received.Header("Accept"), "application/json") << row.call;
        // Only the listed headers are looked at, so a header the row does not mention goes
        // unchecked.
        for (const auto& [name, value] : row.authentication) {
            // An empty expected value means the header must be absent. This check is needed beside
            // the next one, because the text of an absent header and that of an empty one compare
            // equal.
            EXPECT_EQ(received.HasHeader(name), !value.empty()) << row.call << ": " << name;
            EXPECT_EQ(received.Header(name), value) << row.call << ": " << name;
        }
    }
}

TEST_F(ServiceClientTest, StringResultIsTheRawBodyAndErrorsComeFromTheDefaultFactory) {
    ProgressLogRestControllerV2Api api(FactoryConfiguration());
    // The quotes belong to the body. A text result is not decoded as JSON, so they are still there
    // in the value returned.
    server.Reply("/v2/progress", CannedReply{.body = "\"saved\""});
    EXPECT_EQ(Await(api.SubmitProgressAsync(ProgressLogRequest(1))), "\"saved\"");

    // The same path now answers 404, which shows that the error comes from the status and not from
    // the request.
    server.Reply("/v2/progress", CannedReply{.status = 404, .body = "nf"});
    try {
        Await(api.SubmitProgressAsync(ProgressLogRequest(1)));
        // Reached only if nothing was thrown; without it, a call that wrongly succeeds would pass
        // unnoticed.
        ADD_FAILURE();
    } catch (const ApiException& error) {
        EXPECT_EQ(error.ErrorCode, 404);
        // The message names the operation without its class, followed by the raw body of the
        // reply.
        EXPECT_STREQ(error.what(), "Error calling SubmitProgress: nf");
        EXPECT_EQ(error.ErrorContent, "nf");
    }
    // An empty factory switches the translation of errors off, so a failed status is handed back
    // as an ordinary response that the caller has to check.
    api.SetExceptionFactory(ExceptionFactory());
    const auto response = Await(api.SubmitProgressWithHttpInfoAsync(ProgressLogRequest(1)));
    EXPECT_EQ(response.StatusCode(), 404);
    EXPECT_EQ(response.RawContent(), "nf");
    // The body is kept only as raw content: after a 404 the typed result stays empty and does not
    // repeat "nf".
    EXPECT_EQ(response.Data(), "");

    const size_t sent = server.RequestCount();
    // Setting a list of two factories is accepted; the complaint comes only when the factory is
    // needed.
    api.SetExceptionFactory(std::vector<ExceptionFactory>{&Configuration::DefaultExceptionFactory,
                                                          &Configuration::DefaultExceptionFactory});
    try {
        Await(api.SubmitProgressAsync(ProgressLogRequest(1)));
        ADD_FAILURE();
    } catch (const std::logic_error& error) {
        // A logic_error and not an ApiException, since the fault lies in the program and not in
        // the reply.
        EXPECT_STREQ(error.what(), "Multicast delegate for ExceptionFactory is unsupported.");
    }
    // The factory is looked up after the reply has arrived, so the server has already acted on the
    // request when the exception is thrown.
    EXPECT_EQ(server.RequestCount(), sent + 1) << "the request still went out";
    // Reading the factory back fails in the same way as using it.
    EXPECT_THROW((void)api.ExceptionFactory(), std::logic_error);
}

TEST_F(ServiceClientTest, MissingRequiredArgumentFailsBeforeAnythingIsSent) {
    ProgressLogRestControllerV2Api api(FactoryConfiguration());
    const char* message =
        "Missing required parameter 'progressLogRequest' when calling "
        "ProgressLogRestControllerV2Api->SubmitProgress";
    // Made outside the try block on purpose: the call itself must not throw. The error is stored
    // in the task and appears when that is awaited.
    auto task = api.SubmitProgressWithHttpInfoAsync(std::nullopt);
    try {
        Await(task);
        ADD_FAILURE();
    } catch (const ApiException& error) {
        // The code is made up by the client, as no server was asked. Callers see a missing
        // argument as they would see a bad request.
        EXPECT_EQ(error.ErrorCode, 400);
        EXPECT_STREQ(error.what(), message);
    }
    // The blocking shape fails at once, even where it could not send.
    try {
        (void)api.SubmitProgress(std::nullopt);
        // On this thread a blocking call with a valid argument ends in a logic_error. Getting the
        // ApiException here shows that arguments are checked before the thread is.
        ADD_FAILURE();
    } catch (const ApiException& error) {
        EXPECT_STREQ(error.what(), message);
    }
    ItemsApi items(FactoryConfiguration());
    try {
        // The other arguments are valid, including the absent optional trace, so the message must
        // pick out itemId alone.
        Await(items.GetItemAsync(std::nullopt, "n", 1, std::nullopt));
        ADD_FAILURE();
    } catch (const ApiException& error) {
        EXPECT_STREQ(error.what(), "Missing required parameter 'itemId' when calling ItemsApi->GetItem");
    }
    // Covers the whole test: none of the refused calls reached the server.
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(ServiceClientTest, AuthServiceMissingArgumentsAreNamedInParameterOrder) {
    using namespace Kerbo::BAuthServer;
    // Despite the test's name, the cases below also take in the config and activity services, each
    // with a configuration for its own service.
    const auto configuration = FactoryConfiguration("tok", Services::Auth());
    Api::TokenControllerApi tokens(configuration);
    Api::UserRestControllerApi users(configuration);
    Api::SocialLoginRestControllerApi social(configuration);
    namespace Config = Kerbo::BConfigApi;
    const auto onConfig = FactoryConfiguration("tok", Services::Config());
    Config::Api::BuildInfoRestControllerApi builds(onConfig);
    Config::Api::GameConfigRestControllerApi configs(onConfig);
    Config::Api::LocalizationDataRestControllerApi localization(onConfig);
    Config::Api::ProfilerLogRestControllerApi profiler(onConfig);
    Kerbo::BActivityApi::Api::ActivityRestControllerApi activity(
        FactoryConfiguration("tok", Services::Activity()));
    // A valid record, needed to get past the first argument of Update so that the second can be
    // the missing one.
    const Config::Model::BuildInfo build("v", 1, Config::Model::BuildInfo::PlatformEnum::IOS, false,
                                         Config::Model::DataMap{});
    // A named absent text keeps the calls short and gives the argument its type without any
    // overload or conversion to think about.
    const std::optional<std::string> none;
    struct Case {
        // Wraps each operation in a Task<void>, because the operations return different types and
        // the table needs one.
        std::function<Engine::Task<void>()> call;
        const char* message;
    };
    // The closures refer to the locals above, which outlive the loop. Where several arguments are
    // missing, the first in parameter order is named: Update without either reports 'info', and
    // only with a record given does it report 'buildInfo'.
    const Case cases[] = {
        {[&]() -> Engine::Task<void> { co_await builds.GetAsync(std::nullopt); },
         "Missing required parameter 'info' when calling BuildInfoRestControllerApi->Get"},
        {[&]() -> Engine::Task<void> { co_await builds.Save2Async(std::nullopt); },
         "Missing required parameter 'buildInfo' when calling BuildInfoRestControllerApi->Save2"},
        {[&]() -> Engine::Task<void> { co_await builds.UpdateAsync(std::nullopt, std::nullopt); },
         "Missing required parameter 'info' when calling BuildInfoRestControllerApi->Update"},
        {[&]() -> Engine::Task<void> { co_await builds.UpdateAsync(build, std::nullopt); },
         "Missing required parameter 'buildInfo' when calling BuildInfoRestControllerApi->Update"},
        {[&]() -> Engine::Task<void> { co_await configs.GameConfigAsync(none); },
         "Missing required parameter 'tag' when calling GameConfigRestControllerApi->GameConfig"},
        {[&]() -> Engine::Task<void> { co_await localization.Save1Async(none, none, 0, std::nullopt); },
         "Missing required parameter 'name' when calling LocalizationDataRestControllerApi->Save1"},
        {[&]() -> Engine::Task<void> { co_await localization.Save1Async("n", none, 0, FileParameter("x")); },
         "Missing required parameter 'category' when calling LocalizationDataRestControllerApi->Save1"},
        {[&]() -> Engine::Task<void> { co_await localization.Save1Async("n", "c", 0, std::nullopt); },
         "Missing required parameter 'file' when calling LocalizationDataRestControllerApi->Save1"},
        {[&]() -> Engine::Task<void> { co_await profiler.SaveAsync(std::nullopt); },
         "Missing required parameter 'profilerLog' when calling ProfilerLogRestControllerApi->Save"},
        {[&]() -> Engine::Task<void> { co_await activity.SaveAsync(none, none, none); },
         "Missing required parameter 'deviceId' when calling ActivityRestControllerApi->Save"},
        {[&]() -> Engine::Task<void> { co_await activity.Save1Async("d", "n", none); },
         "Missing required parameter 'data' when calling ActivityRestControllerApi->Save1"},
        {[&]() -> Engine::Task<void> { co_await activity.Create1Async("n", none); },
         "Missing required parameter 'data' when calling ActivityRestControllerApi->Create1"},
        {[&]() -> Engine::Task<void> { co_await activity.CreateAsync(none, "d"); },
         "Missing required parameter 'name' when calling ActivityRestControllerApi->Create"},
        {[&]() -> Engine::Task<void> { co_await social.LinkUserAsync(std::nullopt); },
         "Missing required parameter 'socialLoginRequest' when calling "
         "SocialLoginRestControllerApi->LinkUser"},
        {[&]() -> Engine::Task<void> { co_await social.SocialUserLinkedAsync(std::nullopt); },
         "Missing required parameter 'socialLoginRequest' when calling "
         "SocialLoginRestControllerApi->SocialUserLinked"},
        {[&]() -> Engine::Task<void> { co_await tokens.GrantTokenAsync(none, none); },
         "Missing required parameter 'clientId' when calling TokenControllerApi->GrantToken"},
        {[&]() -> Engine::Task<void> { co_await tokens.GrantTokenAsync("c", none); },
         "Missing required parameter 'deviceId' when calling TokenControllerApi->GrantToken"},
        {[&]() -> Engine::Task<void> { co_await tokens.GrantToken1Async(none, none, "u", "p", "r"); },
         "Missing required parameter 'grantType' when calling TokenControllerApi->GrantToken1"},
        {[&]() -> Engine::Task<void> { co_await tokens.GrantToken1Async("g", none, "u", "p", "r"); },
         "Missing required parameter 'clientId' when calling TokenControllerApi->GrantToken1"},
        {[&]() -> Engine::Task<void> { co_await users.CreateAsync(std::nullopt); },
         "Missing required parameter 'userRegistrationRequest' when calling UserRestControllerApi->Create"},
        {[&]() -> Engine::Task<void> { co_await users.CreateByDeviceIdAsync(std::nullopt); },
         "Missing required parameter 'userRegistrationRequest' when calling "
         "UserRestControllerApi->CreateByDeviceId"},
    };
    for (const Case& c : cases) {
        try {
            // Both the call and the await stand inside the try block, so the case holds wherever
            // the exception is raised.
            Await(c.call());
            // Names the case, as the loop would otherwise not tell which one failed to throw.
            ADD_FAILURE() << c.message;
        } catch (const ApiException& error) {
            EXPECT_EQ(error.ErrorCode, 400) << c.message;
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(ServiceClientTest, AuthServiceResultsAreDecodedAndErrorsNameTheOperation) {
    using namespace Kerbo::BAuthServer;
    auto configuration = FactoryConfiguration("tok", Services::Auth());
    Api::SocialLoginRestControllerApi social(configuration);
    Api::TokenControllerApi tokens(configuration);
    const Model::SocialLoginRequest request(Model::SocialLoginRequest::ProviderEnum::GOOGLE, "st");
    // Answers false first and true second on one path, so a decoder that gave a fixed value could
    // not pass both checks.
    server.Reply("/v1/social/is-linked", CannedReply{.body = "false"});
    EXPECT_FALSE(Await(social.SocialUserLinkedAsync(request)));
    server.Reply("/v1/social/is-linked", CannedReply{.body = "true"});
    EXPECT_TRUE(Await(social.SocialUserLinkedAsync(request)));
    // The key is present with null, which is accepted and becomes an absent value. Leaving the key
    // out is an error, as the first failure case below shows.
    server.Reply("/token/refresh", CannedReply{.body = R"({"access_token":"a","refresh_token":null})"});
    const auto pair = Await(tokens.GrantTokenByRefreshTokenAsync("r", std::nullopt));
    EXPECT_EQ(pair.AccessToken, "a");
    EXPECT_EQ(pair.RefreshToken, std::nullopt);
    struct Case {
        CannedReply reply;
        int code;
        // A null pointer means the text is not compared, only the code.
        const char* message;
    };
    // The first reply lacks refresh_token, so the client cannot build the result and reports 500
    // itself. The second is a real 401, passed on with the operation's name and the body.
    const Case failures[] = {
        {CannedReply{.body = R"({"access_token":"a"})"}, 500, nullptr},
        {CannedReply{.status = 401, .body = "no"}, 401, "Error calling GrantTokenByRefreshToken: no"},
    };
    for (const Case& c : failures) {
        // Replaces the good reply queued earlier for this path.
        server.Reply("/token/refresh", c.reply);
        try {
            // An easily found value, which travels in the query of the request and is searched for
            // in the error text below.
            Await(tokens.GrantTokenByRefreshTokenAsync("secret-refresh", std::nullopt));
            ADD_FAILURE() << c.code;
        } catch (const ApiException& error) {
            EXPECT_EQ(error.ErrorCode, c.code);
            // Guards the comparison, because EXPECT_STREQ with a null expectation would demand a
            // null message.
            if (c.message != nullptr) {
                EXPECT_STREQ(error.what(), c.message);
            }
            // An error message may end up in a log, so the token from the query must not be part
            // of it.
            EXPECT_EQ(std::string(error.what()).find("secret-refresh"), std::string::npos);
        }
    }
}

TEST_F(ServiceClientTest, BlockingShapesRunOffTheMainThreadOnly) {
    server.Reply("/v2/progress", CannedReply{.body = "ok"});
    ProgressLogRestControllerV2Api api(FactoryConfiguration());
    // Refused before sending: the count at the end of the test includes only the call made on the
    // other thread.
    EXPECT_THROW((void)api.SubmitProgress(ProgressLogRequest(1)), std::logic_error);
    // The launch policy matters. A deferred call would run inside get(), on this very thread, and
    // be refused as well.
    auto result = std::async(std::launch::async, [&] { return api.SubmitProgress(ProgressLogRequest(1)); });
    EXPECT_EQ(result.get(), "ok");
    // One request in all, from the second call.
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(ServiceClientTest, ReplacedConfigurationChangesHeadersButNotTheAddress) {
    server.Reply("/v2/progress", CannedReply{.body = "ok"});
    // The address is fixed when the object is made, so this configuration decides where requests
    // go for the object's whole life.
    ProgressLogRestControllerV2Api api(FactoryConfiguration("first"));
    auto replacement = FactoryConfiguration("second");
    replacement->SetBasePath("http://127.0.0.1:9");
    // From here on the token is read from the replacement, while the sender made by the
    // constructor stays in use.
    api.SetConfiguration(replacement);
    // The getter reports the new configuration's address, so it no longer tells where requests are
    // really sent.
    EXPECT_EQ(api.GetBasePath(), "http://127.0.0.1:9");
    // Succeeds only because it still reaches the loopback server and its queued reply.
    Await(api.SubmitProgressAsync(ProgressLogRequest(1)));
    ASSERT_EQ(server.RequestCount(), 1u) << "still sent to the address the object was made with";
    EXPECT_EQ(server.Requests().back().Header("Authorization"), "Bearer second");
}

TEST_F(ServiceClientTest, TimeOutNamesTheMethodAndAddress) {
    // With hold set, the server keeps the answer back, so the client's own time limit is what ends
    // the call.
    server.Reply("/v2/progress", CannedReply{.body = "late", .hold = true});
    auto quick = FactoryConfiguration();
    // Short, to keep the test quick. It must be set before the api is made from this
    // configuration.
    quick->SetTimeout(200ms);
    ProgressLogRestControllerV2Api api(quick);
    try {
        Await(api.SubmitProgressAsync(ProgressLogRequest(1)));
        ADD_FAILURE();
    } catch (const Engine::TimeoutException& error) {
        // The whole text is compared, so verb, full address and wording are all fixed.
        EXPECT_EQ(std::string(error.what()), "[POST] " + server.Url("/v2/progress") + " was timeout.");
    }
    // Lets the held answer go once the client has given up, so the server is not left waiting on
    // it.
    server.Release();
}

// A sender that records what it is asked and answers at once.
class RecordingClient final : public ISynchronousClient, public IAsynchronousClient {
public:
    // The one place that records. Both interfaces end here, so a test can compare blocking and
    // awaited calls in a single list.
    RawReply Send(Engine::HttpMethod method, const std::string& path, const RequestOptions& options,
                  const ConfigurationPtr&) override {
        methods.push_back(method);
        paths.push_back(path);
        // Overwritten by each request, whereas methods and paths grow. A test on headers has to
        // look before the next call.
        headers = options.HeaderParameters;
        // The body includes its quotes: a text result returns it unchanged as "\"done\"", while an
        // untyped result decodes it to the string done.
        return RawReply{200, "OK", {}, "\"done\"", {}};
    }
    // Forwards to Send within a coroutine and ignores the cancellation token. Path, options and
    // configuration are held by reference, so the caller's objects must live until the task has
    // run.
    Engine::Task<RawReply> SendAsync(Engine::HttpMethod method, const std::string& path,
                                     const RequestOptions& options, const ConfigurationPtr& configuration,
                                     Engine::CancellationToken) override {
        co_return Send(method, path, options, configuration);
    }
    JsonSerializerSettings SerializerSettings() const override { return {}; }
    // Not guarded by a lock, so a recorder is for use from one thread at a time.
    std::vector<Engine::HttpMethod> methods;
    std::vector<std::string> paths;
    StringMultimap headers;
};

TEST_F(ServiceClientTest, SendersDecodeEachVerbsReplyThroughTheirInterfaces) {
    // Used through the two interface references below, which is how the endpoint classes see a
    // sender.
    RecordingClient recorder;
    ISynchronousClient& blocking = recorder;
    IAsynchronousClient& async = recorder;
    const auto configuration = FactoryConfiguration();
    // The typed calls such as Post and Delete need no code in the recorder; they end in its Send
    // with the matching verb.
    EXPECT_EQ(blocking.Post<std::string>("/a", {}, configuration).Data(), "\"done\"");
    EXPECT_EQ(blocking.Delete<std::string>("/b", {}, configuration).StatusCode(), 200);
    // The same for the awaited side, which ends in SendAsync and through it in the same lists.
    EXPECT_EQ(Await(async.PatchAsync<std::string>("/c", {}, configuration)).Data(), "\"done\"");
    EXPECT_EQ(Await(async.HeadAsync<std::string>("/d", {}, configuration)).StatusCode(), 200);
    // The order of the four calls is checked along with the verbs, blocking and awaited mixed.
    EXPECT_EQ(recorder.methods,
              (std::vector<Engine::HttpMethod>{Engine::HttpMethod::Post, Engine::HttpMethod::Delete,
                                               Engine::HttpMethod::Patch, Engine::HttpMethod::Head}));
    EXPECT_EQ(recorder.paths, (std::vector<std::string>{"/a", "/b", "/c", "/d"}));
}

TEST_F(ServiceClientTest, AnEndpointServesThroughItsSyncAndAsyncInterfaces) {
    using Kerbo::BLevelApi::Api::IProgressLogRestControllerV2ApiAsync;
    using Kerbo::BLevelApi::Api::IProgressLogRestControllerV2ApiSync;
    // Shared, because the endpoint gets the same object twice, as its blocking and as its
    // asynchronous sender.
    auto recorder = std::make_shared<RecordingClient>();
    auto api = std::make_shared<ProgressLogRestControllerV2Api>(recorder, recorder, FactoryConfiguration());
    // Two views of one object. What is set through one must be visible through the other, which
    // the checks below rely on.
    const std::shared_ptr<IProgressLogRestControllerV2ApiSync> blocking = api;
    const std::shared_ptr<IProgressLogRestControllerV2ApiAsync> async = api;

    // Works on the test's own thread, unlike a blocking call over the real client. The ban on that
    // thread thus belongs to the sender and not to the endpoint class.
    const ApiResponse<std::string> reply = blocking->SubmitProgressWithHttpInfo(ProgressLogRequest(1));
    EXPECT_EQ(reply.StatusCode(), 200);
    EXPECT_EQ(blocking->SubmitProgress(ProgressLogRequest(2)), "\"done\"");
    EXPECT_EQ(Await(async->SubmitProgressAsync(ProgressLogRequest(3))), "\"done\"");
    // Three calls, one of them awaited, all with the same path; the request values 1 to 3 do not
    // affect it.
    EXPECT_EQ(recorder->paths, (std::vector<std::string>(3, "/v2/progress")));
    // One accessor behind both sides.
    EXPECT_EQ(blocking->Configuration(), async->Configuration());
    // Set on the asynchronous side and read on the blocking side. Null clears the factory, so the
    // getter returns an empty function and does not throw.
    async->SetExceptionFactory(nullptr);
    EXPECT_FALSE(blocking->ExceptionFactory());

    // Through the Async side a missing argument fails the task, not the call.
    auto missing = async->SubmitProgressWithHttpInfoAsync(std::nullopt);
    EXPECT_THROW(Await(missing), ApiException);
    // Still the three calls from above, so the refused one never reached the recorder.
    EXPECT_EQ(recorder->paths.size(), 3u) << "nothing sent";
}

TEST_F(ServiceClientTest, GameIdIsThePrefixAndOneBlank) {
    // The recorder sees the header as the client builds it. The loopback server could not be used,
    // since it trims the blank this test is about.
    const auto recording = std::make_shared<RecordingClient>();
    ProgressLogRestControllerV2Api api(recording, recording, FactoryConfiguration());
    Await(api.SubmitProgressWithHttpInfoAsync(ProgressLogRequest()));
    // The prefix "game", one blank, and then the key, which is empty here. Trimming the result in
    // the client would change what is sent.
    EXPECT_EQ(recording->headers["X-GAME-ID"], (std::vector<std::string>{"game "}));
    // Also fixes the order in which headers are added, with the game id before the token.
    EXPECT_EQ(recording->headers.Keys(),
              (std::vector<std::string>{"Content-Type", "Accept", "X-GAME-ID", "Authorization"}));
}

TEST_F(ServiceClientTest, ConstructorsMergeOrKeepTheirConfigurationAndCheckArguments) {
    // The process-wide configuration of the service. Clients made without an address of their own
    // fall back on it.
    const auto global = GlobalConfiguration::Instance(Services::Level());
    // Made without a base path: the service's process-wide one.
    EXPECT_EQ(ProgressLogRestControllerV2Api().GetBasePath(), global->BasePath());
    auto noBase = std::make_shared<Configuration>(Services::Level());
    // A configuration that exists but has no address, so the merge has to fill that one gap from
    // the process-wide one.
    noBase->SetBasePath(std::nullopt);
    EXPECT_EQ(ProgressLogRestControllerV2Api(noBase).GetBasePath(), global->BasePath());
    // The address is wrapped in an explicit optional to select the constructor that takes a base
    // path and not one that takes a configuration.
    EXPECT_EQ(
        ProgressLogRestControllerV2Api(std::optional<std::string>(server.Url())).ApiClient()->BasePath(),
        server.Url());

    const auto object = std::make_shared<HttpClientObject>();
    const auto handler = std::make_shared<HttpClientHandler>();
    const auto recording = std::make_shared<RecordingClient>();
    using Plumwick::Testing::ExpectInvalidArgument;
    // A typed null, so that overload resolution picks the configuration constructors; a bare
    // nullptr would not say which is meant.
    const std::shared_ptr<const Configuration> none;
    ExpectInvalidArgument([&] { ProgressLogRestControllerV2Api api(none); }, "configuration");
    ExpectInvalidArgument(
        [&] { ProgressLogRestControllerV2Api api(nullptr, std::optional<std::string>(), handler); },
        "client");
    // With both the HTTP client and the configuration missing, the configuration is reported first
    // by this constructor.
    ExpectInvalidArgument([&] { ProgressLogRestControllerV2Api api(nullptr, none, handler); },
                          "configuration");
    // With the configuration present, the same constructor goes on to complain about the client.
    ExpectInvalidArgument(
        [&] { ProgressLogRestControllerV2Api api(nullptr, FactoryConfiguration(), handler); }, "client");
    // The constructor for given senders checks from left to right: client, then asyncClient, then
    // configuration. The two cases after this one fill in one more argument each time.
    ExpectInvalidArgument([&] { ProgressLogRestControllerV2Api api(nullptr, nullptr, none); }, "client");
    ExpectInvalidArgument([&] { ProgressLogRestControllerV2Api api(recording, nullptr, none); },
                          "asyncClient");
    ExpectInvalidArgument([&] { ProgressLogRestControllerV2Api api(recording, recording, nullptr); },
                          "configuration");
    // An empty address is refused, unlike an absent one, which falls back to the process-wide
    // address.
    ExpectInvalidArgument([&] { ProgressLogRestControllerV2Api api(std::optional<std::string>("")); },
                          "basePath cannot be empty");

    // Over a caller's HTTP client object: Dispose leaves it usable.
    server.Reply("/v2/progress", CannedReply{.body = "ok"});
    {
        // Only borrows the HTTP client object. Its scope ends right after Dispose, so the
        // destructor too has run before the object is used again.
        ProgressLogRestControllerV2Api borrowing(object, FactoryConfiguration(), handler);
        borrowing.Dispose();
    }
    // Made from the same object and handler, now with a plain address in place of a configuration.
    ProgressLogRestControllerV2Api again(object, std::optional<std::string>(server.Url()), handler);
    EXPECT_EQ(Await(again.SubmitProgressAsync(ProgressLogRequest(1))), "ok");

    // Given clients: nothing merged, no ApiClient, Dispose does nothing.
    auto own = FactoryConfiguration();
    // The address is never contacted; it only has to be recognisable in the getter's answer below.
    own->SetBasePath("http://127.0.0.1:7/unmerged");
    ProgressLogRestControllerV2Api given(recording, recording, own);
    // There is no ApiClient because the senders came from outside, so callers of this getter must
    // be ready for null.
    EXPECT_EQ(given.ApiClient(), nullptr);
    // Compares pointers: the endpoint keeps the very object it was given, so later changes to it
    // are seen by both.
    EXPECT_EQ(given.Configuration(), own);
    // Read through the common interface, to show that the address is reachable without knowing the
    // endpoint's class.
    const Kerbo::Api::Services::IApiAccessor& accessor = given;
    EXPECT_EQ(accessor.GetBasePath(), "http://127.0.0.1:7/unmerged");
    given.Dispose();
    // Sending still works after Dispose, since the endpoint does not own the recorder.
    EXPECT_EQ(Await(given.SubmitProgressAsync(ProgressLogRequest(1))), "\"done\"");
    // A single entry: the constructor calls that failed above were given this recorder too and
    // sent nothing through it.
    EXPECT_EQ(recording->paths, (std::vector<std::string>{"/v2/progress"}));
    // An operation without a result decodes its reply untyped.
    ItemsApi items(recording, recording, own);
    // Here the quoted body is parsed as JSON, so the quotes are gone, in contrast to the text
    // result above.
    EXPECT_EQ(Await(items.DeleteItemWithHttpInfoAsync(Uuid())).Data(), Json("done"));
}

}  // namespace

namespace {

TEST_F(ServiceClientTest, LocalizationUploadSendsTheQueryAndOneFilePart) {
    namespace Config = Kerbo::BConfigApi;
    Config::Api::LocalizationDataRestControllerApi api(FactoryConfiguration("tok", Services::Config()));
    // The server must answer with a full record, because Save1 decodes one; the missing-argument
    // test never gets that far.
    server.Reply("/v1/localization-data", CannedReply{.body = R"({"name":"fr","category":"ui","level":0})"});
    // The file's name, type and content are given separately, and each is looked for in the part
    // received. The level of 0 must still appear in the query.
    const auto stored =
        Await(api.Save1Async("fr", "ui", 0, FileParameter("fr.json", "text/x-strings", "{\"k\":\"v\"}")));
    EXPECT_EQ(stored.Name, "fr");
    ASSERT_EQ(server.RequestCount(), 1u);
    const auto received = server.Requests().back();
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.query, "name=fr&category=ui&level=0");
    EXPECT_EQ(received.Header("X-GAME-ID"), "game");
    EXPECT_EQ(received.Header("Authorization"), "Bearer tok");
    const std::string contentType = received.Header("Content-Type");
    // Ends with the opening quote and nine dashes, so a match also proves that the boundary is
    // quoted.
    const std::string prefix = "multipart/form-data; boundary=\"---------";
    // A prefix test: rfind with position 0 can match only at the start. It is an ASSERT because
    // the arithmetic below needs the prefix to be there.
    ASSERT_EQ(contentType.rfind(prefix, 0), 0u) << contentType;
    // Cuts out the text between the quotes. The prefix has 40 characters, so the cut starts at 31,
    // on the first dash. For a header of 77 characters the length is 77 - 40 + 8 = 45, which takes
    // in the nine dashes and stops before the closing quote.
    const std::string boundary =
        contentType.substr(prefix.size() - 9, contentType.size() - prefix.size() + 8);
    // Nine dashes and a UUID in its usual 36-character form.
    ASSERT_EQ(boundary.size(), 9u + 36u) << boundary;
    // Searching for lower-case hex letters is enough, as digits and dashes have no case.
    EXPECT_EQ(boundary.find_first_of("abcdef"), std::string::npos) << "the UUID is upper case";
    // The three texts go into the query, so the multipart body holds the file and nothing else.
    EXPECT_EQ(received.body, "") << "no text fields";
    // Stops the test before parts[0] is read if no part arrived.
    ASSERT_EQ(received.parts.size(), 1u);
    EXPECT_EQ(received.parts[0].name, "file");
    EXPECT_EQ(received.parts[0].filename, "fr.json");
    EXPECT_EQ(received.parts[0].contentType, "text/x-strings");
    EXPECT_EQ(received.parts[0].content, "{\"k\":\"v\"}");
}

TEST_F(ServiceClientTest, ConfigResultsAreDecodedAndErrorsNameTheOperation) {
    namespace Config = Kerbo::BConfigApi;
    const auto configuration = FactoryConfiguration("tok", Services::Config());
    Config::Api::GameConfigRestControllerApi configs(configuration);
    // One tag with mixed values and one with none, so an empty object must give an entry that is
    // present but empty.
    server.Reply("/configs/all", CannedReply{.body = R"({"main":{"a":1,"b":[true]},"empty":{}})"});
    const auto all = Await(configs.GetAllConfigsAsync());
    ASSERT_EQ(all.size(), 2u);
    // The inner values stay untyped JSON, so a list of bools is compared with a parsed list.
    EXPECT_EQ(all.at("main").at("b"), Json::parse("[true]"));
    EXPECT_TRUE(all.at("empty").empty());

    Config::Api::LibraryVersionRestControllerApi libraries(configuration);
    const Uuid game = *Uuid::Parse("7c9e6679-7425-40de-944b-e07fc1f90ae7");
    server.Reply(
        "/v1/library-version/7c9e6679-7425-40de-944b-e07fc1f90ae7",
        CannedReply{.body = R"([{"platform":"BOTH","sdkGroup":"APPLOVIN_MAX","name":"max",)"
                            R"("minVersion":"1","maxVersion":"2","active":true,"excludedVersions":[],)"
                            R"("recommended":["1.5"],"exact":[]}])"});
    const auto versions = Await(libraries.GetAllLibraryVersionsAsync(game));
    ASSERT_EQ(versions.size(), 1u);
    // The wire text has an underscore that the enumerator's name lacks, so names and texts are
    // matched through a mapping and not by spelling.
    EXPECT_EQ(versions[0].SdkGroup, Config::Model::LibraryVersion::SdkGroupEnum::APPLOVINMAX);
    // The reply has no id, and that is no error here: the member keeps its default. A token reply
    // without refresh_token, by contrast, is refused.
    EXPECT_EQ(versions[0].Id, Uuid());

    Config::Api::ProfilerLogRestControllerApi profiler(configuration);
    server.Reply("/v1/profiler-log", CannedReply{.status = 500, .body = "down"});
    // Empty lists and a default date are enough, since the content of the request does not matter
    // for the error.
    const Config::Model::ProfilerLog log("1", 1, Config::Model::ProfilerLog::PlatformEnum::IOS, "d", 1.0,
                                         DateTime(), Config::Model::PerformanceLogEntries{},
                                         Config::Model::EventDataLogEntries{});
    try {
        Await(profiler.SaveAsync(log));
        ADD_FAILURE();
    } catch (const ApiException& error) {
        EXPECT_EQ(error.ErrorCode, 500);
        // Several classes have an operation called Save, and the message does not tell them apart;
        // it carries only the operation's name and the body.
        EXPECT_STREQ(error.what(), "Error calling Save: down");
    }
}

}  // namespace
