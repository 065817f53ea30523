/*
 * Checks how KerboGdprUtilities decides whether the player is in a custom GDPR region, from the
 * request through parsing to the value kept in PlayerPrefs. Table-driven cases serve canned
 * replies from a loopback server, while the last test lets LocalIpGeolocation answer instead. The
 * answer lives in two places, the memory of the run and the store, and the tests clear them
 * separately to tell a cached answer from a stored one. Within a run the asynchronous ask has to
 * come first, because the synchronous getter only repeats what that ask found.
 */
#include "game/ads/KerboGdprUtilities.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/content/PlayerPrefs.h"
#include "engine/settings/Settings.h"
#include "game/ads/LocalIpGeolocation.h"
#include "tests/support/AwaitHttp.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LoopbackServer.h"

namespace {

using Plumwick::Ads::KerboGdprUtilities;
using Plumwick::Ads::LocalIpGeolocation;
using Plumwick::Testing::AwaitHttp;
using Plumwick::Testing::CannedReply;

constexpr const char* KEY = KerboGdprUtilities::IS_CUSTOM_GDPR_REGION_KEY;

class KerboGdprUtilitiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        KerboGdprUtilities::RegisterSettings();
        LocalIpGeolocation::RegisterSettings();
        KerboGdprUtilities::ResetForTests();
    }
    void TearDown() override {
        KerboGdprUtilities::ResetForTests();
        // Overrides outlive a test, so without this the next one would still look up the address
        // of a server that has gone.
        Engine::Settings::ClearOverrides();
    }

    // A later run of the game: the answer of this one is forgotten, the store is not.
    static void NextRun() { KerboGdprUtilities::ResetForTests(); }

    // Declared before the engine, so the sink is constructed first and destroyed last.
    Plumwick::Testing::CapturingLogSink _log;
    Plumwick::Testing::HeadlessEngine _engine;
};

// One answer of the geolocation service decides for good; anything but a usable reply is logged,
// counts as no custom region for this run, stores nothing and is asked again next run.
TEST_F(KerboGdprUtilitiesTest, TheCustomRegionIsStoredOnlyFromAUsableReply) {
    // When stored is empty, the key must be absent and logged must name the expected message,
    // since it is read only on that path. A stored 0 is a real answer, "not custom", and differs
    // from empty.
    struct Case {
        const char* name;
        std::optional<CannedReply> reply;  // none: nothing listens at the address
        bool custom;
        std::optional<int> stored;
        const char* logged;
    };
    const auto json = [](const char* body) { return CannedReply{200, {}, body, "application/json"}; };
    // Country and region must both match, with exact case: US with California or Virginia gives 1,
    // while CA with Virginia gives 0. The 503 case carries a body that would otherwise count as
    // California, so the status alone must rule it out.
    const Case cases[] = {
        {"California", json(R"({"country":"US","region":"California","city":"Fresno"})"), true, 1, nullptr},
        {"Virginia", json(R"({"country":"US","region":"Virginia"})"), true, 1, nullptr},
        {"another state", json(R"({"country":"US","region":"Texas"})"), false, 0, nullptr},
        {"lower-case region", json(R"({"country":"US","region":"california"})"), false, 0, nullptr},
        {"lower-case country", json(R"({"country":"us","region":"California"})"), false, 0, nullptr},
        {"another country", json(R"({"country":"CA","region":"Virginia"})"), false, 0, nullptr},
        {"HTTP error", CannedReply{503, {}, R"({"country":"US","region":"California"})"}, false, std::nullopt,
         "Request Error: HTTP/1.1 503"},
        {"connection error", std::nullopt, false, std::nullopt, "Request Error: "},
        {"malformed body", json(R"({"country":"US","region":)"), false, std::nullopt, "Exception : "},
        {"not an object", json("null"), false, std::nullopt, "Exception : "},
        {"country missing", json(R"({"region":"California"})"), false, std::nullopt, "Exception : "},
        {"region not a string", json(R"({"country":"US","region":7})"), false, std::nullopt, "Exception : "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server for each case makes RequestCount start from zero.
        Plumwick::Testing::LoopbackServer server;
        if (c.reply) {
            server.Reply("/json", *c.reply);
        }
        // Port 9 on loopback: nothing accepts the connection.
        Engine::Settings::Override(KerboGdprUtilities::LOOKUP_URL_SETTING,
                                   c.reply ? server.Url("/json") : "http://127.0.0.1:9/json");
        // Both the store and the memory of the run must be emptied, or the 1 left by California
        // would answer for Virginia without a request.
        Engine::PlayerPrefs::DeleteAll();
        NextRun();
        _log.Clear();
        std::vector<std::string> countries;
        const auto token = KerboGdprUtilities::OnGetCountryInfo().Subscribe(
            [&](std::string country) { countries.push_back(country); });

        EXPECT_EQ(AwaitHttp(KerboGdprUtilities::IsCustomGdprRegionAsync()), c.custom);
        EXPECT_EQ(KerboGdprUtilities::IsCustomGdprRegion(), c.custom) << "known for the rest of the run";
        if (c.stored) {
            // The default of -1 keeps a missing key apart from a stored 0.
            EXPECT_EQ(Engine::PlayerPrefs::GetInt(KEY, -1), *c.stored);
            // The country event is raised for a usable reply even when the region is not a custom
            // one.
            EXPECT_EQ(countries.size(), 1u);
            EXPECT_EQ(_log.Lines(Engine::LogSeverity::Error).size(), 0u);
        } else {
            EXPECT_FALSE(Engine::PlayerPrefs::HasKey(KEY));
            EXPECT_TRUE(countries.empty());
            EXPECT_EQ(_log.Count(c.logged), 1u);
        }
        if (c.reply) {
            // Stops here on a mismatch, because front() on an empty list would be undefined.
            ASSERT_EQ(server.RequestCount(), 1u);
            const auto request = server.Requests().front();
            EXPECT_EQ(request.method, "GET");
            EXPECT_EQ(request.Header("Accept"), "application/json");
        }

        // Same server and same store, only the memory is cleared: California is now answered from
        // the stored 1 and the count stays 1, while the 503 case asks again and reaches 2.
        NextRun();
        EXPECT_EQ(AwaitHttp(KerboGdprUtilities::IsCustomGdprRegionAsync()), c.custom);
        if (c.reply) {
            EXPECT_EQ(server.RequestCount(), c.stored ? 1u : 2u) << "asked again only while replies fail";
        }
        // The handler refers to the countries vector of this iteration, so it must be removed
        // before that vector is destroyed.
        KerboGdprUtilities::OnGetCountryInfo().Unsubscribe(token);
    }
}

TEST_F(KerboGdprUtilitiesTest, TheAnswerIsUnknownBeforeAnyLookupInTheRun) {
    EXPECT_FALSE(KerboGdprUtilities::IsCustomGdprRegion());
    EXPECT_EQ(_log.Count("If You see this log then you should control the codes"), 1u);
    // Writing the store directly shows who reads it: the getter still says false, the asynchronous
    // ask picks up the 1, and from then on the getter says true as well.
    Engine::PlayerPrefs::SetInt(KEY, 1);
    EXPECT_FALSE(KerboGdprUtilities::IsCustomGdprRegion()) << "only an asynchronous ask reads the store";
    EXPECT_TRUE(AwaitHttp(KerboGdprUtilities::IsCustomGdprRegionAsync()));
    EXPECT_TRUE(KerboGdprUtilities::IsCustomGdprRegion());
}

// The answer decides for good, so it is taken only from a checked connection.
TEST_F(KerboGdprUtilitiesTest, TheAddressMustBeHttpsOrLoopback) {
    struct Case {
        const char* url;
        bool usable;
    };
    const Case cases[] = {
        {"https://geo.example.org/json", true},
        {"http://127.0.0.1:8080/json", true},
        {"http://localhost/json", true},
        {"http://geo.example.org/json", false},
        {"http://127.0.0.1@geo.example.org/json", false},
        {"ftp://geo.example.org/json", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(KerboGdprUtilities::LookupUrlProblem(c.url).has_value(), !c.usable);
    }
}

// The failures come before the success because a success is stored and would end the asking. The
// log is not cleared in between; the two failures are told apart by their different prefixes.
TEST_F(KerboGdprUtilitiesTest, TheStandInAnswersFromItsSettingsAndCanBeToldToFail) {
    Engine::Settings::Override(KerboGdprUtilities::LOOKUP_URL_SETTING,
                               KerboGdprUtilities::DEFAULT_LOOKUP_URL);
    Engine::Settings::Override(LocalIpGeolocation::REGION_SETTING, "California");
    LocalIpGeolocation& standIn = LocalIpGeolocation::Instance();

    standIn.StandIn().SetFailure(Plumwick::Analytics::StandInFailure::Fails);
    EXPECT_FALSE(AwaitHttp(KerboGdprUtilities::IsCustomGdprRegionAsync()));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(KEY));
    EXPECT_EQ(_log.Count("Request Error: "), 1u);

    // A failed lookup also settles the answer for its run, so a new run is needed before the
    // service is asked again.
    NextRun();
    standIn.StandIn().SetFailure(Plumwick::Analytics::StandInFailure::Throws);
    EXPECT_FALSE(AwaitHttp(KerboGdprUtilities::IsCustomGdprRegionAsync()));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(KEY));
    EXPECT_EQ(_log.Count("Exception : "), 1u);

    NextRun();
    standIn.StandIn().SetFailure(Plumwick::Analytics::StandInFailure::None);
    EXPECT_TRUE(AwaitHttp(KerboGdprUtilities::IsCustomGdprRegionAsync()));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(KEY, -1), 1);
    const auto records = standIn.StandIn().CallLog().Records();
    // The failing and the throwing call are recorded too, which makes three with the successful
    // one.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records.back().at("accept"), "application/json");
}

}  // namespace
