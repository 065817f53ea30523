/*
 * Checks how `ApiUtil` builds the ad-event and profanity-check clients and what they send to a
 * loopback server. The service configurations take their address from the settings when they are
 * built, so a test overrides a setting first, then installs a new configuration, then asks
 * `ApiUtil` for the client. The ad-event client is made anew on each call, while the profanity
 * client is kept once its creation has succeeded.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "backend/api/ApiUtil.h"
#include "backend/runtime/BackendSettings.h"
#include "backend/services/ad-event/AdEventRestControllerApi.h"
#include "backend/services/config/ConfigEndpoints.h"
#include "backend/services/profanity-check/ProfanityCheckApi.h"
#include "backend/services/user/UserRestControllerApi.h"
#include "engine/settings/Settings.h"
#include "tests/support/AsyncLoop.h"
#include "tests/support/AwaitHttp.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using namespace Kerbo::Api::Client;
using Kerbo::Api::ApiUtil;
using Plumwick::Testing::CannedReply;
using AdEventGlobal = Kerbo::BAdEventService::Client::GlobalConfiguration;
using ProfanityGlobal = Kerbo::BProfanityCheckApi::Client::GlobalConfiguration;
namespace ProfanityModel = Kerbo::BProfanityCheckApi::Model;

// `ApiUtil`, the settings and the two global configurations are shared by the whole process, so
// the fixture clears `ApiUtil` before each test and puts all of them back afterwards.
class AdEventAndProfanityFactoriesTest : public ::testing::Test {
protected:
    AdEventAndProfanityFactoriesTest() {
        BackendSettings::Register();
        ApiUtil::ForgetConfiguration();
    }
    ~AdEventAndProfanityFactoriesTest() override {
        ApiUtil::ForgetConfiguration();
        // The overrides must go before the new configurations are built, or those would take over
        // the address of a server that is about to stop.
        Engine::Settings::ClearOverrides();
        AdEventGlobal::SetInstance(AdEventGlobal::NewConfiguration());
        ProfanityGlobal::SetInstance(ProfanityGlobal::NewConfiguration());
        std::filesystem::remove_all(folder);
    }

    Plumwick::Testing::AsyncLoop loop;
    Plumwick::Testing::LoopbackServer server;
    const std::filesystem::path folder = Plumwick::Testing::MakeTempFolder();
};

TEST_F(AdEventAndProfanityFactoriesTest, AdEventApiPostsUnderTheSharedAddressWithTheGameId) {
    Engine::Settings::Override("SHARED_URL", server.Url());
    // The address is read when the configuration is built, so the override above has no effect on
    // one that already exists.
    AdEventGlobal::SetInstance(AdEventGlobal::NewConfiguration());
    EXPECT_THROW(ApiUtil::AdEventApi(), std::logic_error) << "before Init";

    ApiUtil::Init("game", folder.string());
    const auto api = ApiUtil::AdEventApi();
    // The base path is the shared address plus "/ad-events", and the call adds "/v1" to it, which
    // makes "/ad-events/v1" on the server.
    EXPECT_EQ(api->GetBasePath(), server.Url() + "/ad-events");
    EXPECT_NE(api, ApiUtil::AdEventApi()) << "a new object each call";
    server.Reply("/ad-events/v1", CannedReply{.body = "saved"});
    const Kerbo::BAdEventService::Model::AdEvent event(0, "", "", Decimal(), "", "", DateTime(), DateTime(),
                                                       0, "", 0, "", "", 0, Decimal(), 0, "");
    EXPECT_EQ(Plumwick::Testing::AwaitHttp(api->SaveAsync(event)), "saved");
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].path, "/ad-events/v1") << "never /v1 at the host's root";
    EXPECT_EQ(server.Requests()[0].Header("X-GAME-ID"), "game");

    // The 400 comes from the client's own check of its argument. The request count after this
    // block is still 1, so the server was not asked.
    try {
        (void)api->Save(std::nullopt);
        // Reached when `Save` returns instead of throwing; without this line the test would pass
        // in silence.
        ADD_FAILURE() << "no event";
    } catch (const ApiException& error) {
        EXPECT_EQ(error.ErrorCode, 400);
        EXPECT_STREQ(error.what(),
                     "Missing required parameter 'adEvent' when calling AdEventRestControllerApi->Save");
    }
    EXPECT_EQ(server.Requests().size(), 1u) << "nothing sent without an event";
}

TEST_F(AdEventAndProfanityFactoriesTest, OnlyProfanityApiFailsOnAnEmptyBaseAndOnlyWhenFirstUsed) {
    // The setting never lets an empty address through; a configuration set in code could.
    EXPECT_THROW(Engine::Settings::Override("PROFANITY_CHECK_URL", ""), std::invalid_argument);
    // Setting the path on the object goes round the check that the setting makes, which is how an
    // empty address can get in at all.
    auto empty = ProfanityGlobal::NewConfiguration();
    empty->SetBasePath("");
    ProfanityGlobal::SetInstance(empty);

    // `Init` passes even with the empty base path, because the profanity client is not built until
    // `ProfanityApi` is called.
    EXPECT_NO_THROW(ApiUtil::Init("game", folder.string()));
    EXPECT_NE(ApiUtil::UserApi(), nullptr);
    EXPECT_NE(ApiUtil::AdEventApi(), nullptr);
    EXPECT_NE(ApiUtil::LibraryVersionApi(), nullptr);
    Plumwick::Testing::ExpectInvalidArgument([] { (void)ApiUtil::ProfanityApi(); },
                                             "basePath cannot be empty");
    EXPECT_NE(ApiUtil::GameConfigApi(), nullptr) << "the failure touched nothing else";

    // The next call tries again, and from then on the one object is kept.
    Engine::Settings::Override("PROFANITY_CHECK_URL", server.Url());
    // Replaces the configuration with the empty path; the failed attempt above was not remembered,
    // so the next call builds the client from this one.
    ProfanityGlobal::SetInstance(ProfanityGlobal::NewConfiguration());
    const auto api = ApiUtil::ProfanityApi();
    ASSERT_NE(api, nullptr);
    // The same object comes back, unlike the ad-event client above.
    EXPECT_EQ(api, ApiUtil::ProfanityApi());
    EXPECT_EQ(api->GetBasePath(), server.Url());
    server.Reply("/check/probability",
                 CannedReply{.body = R"({"text":"t","probability":0.0000000000000000000000000001})"});
    const auto read = Plumwick::Testing::AwaitHttp(
        api->CheckProfanityProbabilityCheckProbabilityPostAsync(ProfanityModel::ProfanityCheckRequest("t")));
    // Comparing the text shows that the number is kept as a decimal with all its places, with no
    // rounding or exponent form.
    EXPECT_EQ(read.Probability.ToString(), "0.0000000000000000000000000001");
    // This service gets neither the game id nor a token, although `Init` was given an id.
    EXPECT_FALSE(server.Requests().at(0).HasHeader("X-GAME-ID"));
    EXPECT_FALSE(server.Requests().at(0).HasHeader("Authorization"));
}

}  // namespace
