#include "backend/api/KerboApi.h"

#include <gtest/gtest.h>

#include "backend/api/AdjustHelper.h"
#include "backend/api/ApiError.h"
#include "backend/api/ApiUtil.h"
#include "backend/api/ArgumentError.h"
#include "backend/api/IDefaults.h"
#include "backend/auth/Authentication.h"
#include "backend/runtime/BackendSettings.h"
#include "engine/content/DataFolder.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/settings/Settings.h"
#include "tests/backend/api/FakeAttributionSdk.h"
#include "tests/support/AsyncLoop.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Kerbo::Api::AdjustHelper;
using Kerbo::Api::ApiUtil;
using Kerbo::Api::KerboApi;

class KerboApiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::DataFolder::SetPath(_folder.Path());
        Engine::detail::PlayerPrefsControl::Reset();
        KerboApi::ResetForTests();
        ApiUtil::ForgetConfiguration();
    }
    void TearDown() override {
        KerboApi::ResetForTests();
        ApiUtil::ForgetConfiguration();
        Kerbo::Utils::AttributionSdk::Set(nullptr);
        Engine::detail::PlayerPrefsControl::Reset();
        Engine::DataFolder::SetPath({});
    }

    Plumwick::Testing::AsyncLoop _loop;
    Plumwick::Testing::TemporaryFolder _folder;
    Plumwick::Testing::CapturingLogSink _log;
    std::shared_ptr<Plumwick::Testing::FakeAttributionSdk> _sdk =
        Plumwick::Testing::FakeAttributionSdk::Install();
};

constexpr const char* GAME_ID = "3f2b8a10-5c1d-4e6f-9a7b-0c1d2e3f4a5b";

TEST_F(KerboApiTest, ABlankGameIdIsLoggedAndThrownAndALaterValidOneStillStarts) {
    for (const char* blank : {"", "   ", "\t\n"}) {
        SCOPED_TRACE(std::string("[") + blank + "]");
        _log.Clear();
        try {
            KerboApi::Init(blank);
            ADD_FAILURE() << "accepted";
        } catch (const Kerbo::Api::ArgumentError& error) {
            EXPECT_STREQ(error.what(), "GameId is required");
            EXPECT_EQ(error.ParamName(), "GameId");
        }
        EXPECT_EQ(_log.Lines(Engine::LogSeverity::Error),
                  (std::vector<std::string>{"GameId is required but was not set."}));
        EXPECT_FALSE(KerboApi::IsInitStarted());
        EXPECT_FALSE(ApiUtil::IsInitialized());
    }
    KerboApi::Init(GAME_ID);
    EXPECT_TRUE(KerboApi::IsInitStarted());
    EXPECT_EQ(ApiUtil::GameId(), GAME_ID);
}

TEST_F(KerboApiTest, TheFirstInitSetsUpTheClientAndLaterOnesDoNothing) {
    KerboApi::Init(GAME_ID);
    EXPECT_TRUE(KerboApi::IsInitStarted());
    ASSERT_TRUE(ApiUtil::IsInitialized());
    EXPECT_EQ(ApiUtil::GameId(), GAME_ID);
    EXPECT_EQ(ApiUtil::DataDirectory(), _folder.Path().string());
    EXPECT_TRUE(ApiUtil::OmitsNullMembers());
    EXPECT_TRUE(ApiUtil::CamelCasesImplicitNames());
    ASSERT_NE(ApiUtil::Authentication(), nullptr);
    EXPECT_EQ(Kerbo::KerboApiClient::Authentication::GetApiKeyPrefix().at("X-GAME-ID"), GAME_ID);
    const auto firstFacade = ApiUtil::Authentication();

    KerboApi::Init("11111111-2222-3333-4444-555555555555");
    EXPECT_EQ(ApiUtil::GameId(), GAME_ID);
    EXPECT_EQ(ApiUtil::Authentication(), firstFacade) << "the client is not set up again";
    for (const auto& line : _log.Texts()) {
        EXPECT_EQ(line.find(GAME_ID), std::string::npos) << "the id is never logged: " << line;
    }
}

TEST_F(KerboApiTest, ApiUtilRefusesEmptyArgumentsWithTheirMessages) {
    const struct {
        const char* gameId;
        const char* dataDirectory;
        const char* message;
    } cases[] = {
        {"", "/data", "gameId cannot be null or empty"},
        {GAME_ID, "", "dataDirectory cannot be null or empty"},
        {"", "", "gameId cannot be null or empty"},
    };
    for (const auto& entry : cases) {
        try {
            ApiUtil::Init(entry.gameId, entry.dataDirectory);
            ADD_FAILURE() << "accepted " << entry.message;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), entry.message);
        }
        EXPECT_FALSE(ApiUtil::IsInitialized());
        EXPECT_FALSE(ApiUtil::OmitsNullMembers()) << "defaults change only once set up";
        EXPECT_EQ(ApiUtil::Authentication(), nullptr);
    }
}

TEST_F(KerboApiTest, ASpacesGameIdPassesApiUtilsCheckAndFailsInTheFacadeWithTheDefaultsIn) {
    try {
        ApiUtil::Init("   ", _folder.Path().string());
        ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Game ID cannot be null or empty.");
    }
    EXPECT_TRUE(ApiUtil::OmitsNullMembers());
    EXPECT_EQ(ApiUtil::Authentication(), nullptr);
}

TEST_F(KerboApiTest, FactoriesNeedTheClientSetUpFirst) {
    EXPECT_THROW(ApiUtil::UserApi(), std::logic_error);
    EXPECT_THROW(ApiUtil::ProfileApi(), std::logic_error);
    EXPECT_THROW(ApiUtil::ProgressLogApi(), std::logic_error);
    EXPECT_THROW(ApiUtil::UserTagApi(), std::logic_error);
}

TEST_F(KerboApiTest, ReportsBeforeTheFacadeStartsOnlyWarn) {
    auto& progress = KerboApi::ProgressService();
    EXPECT_EQ(&progress, &KerboApi::ProgressService());
    EXPECT_FALSE(KerboApi::AuthenticationService().IsAuthenticated());
    EXPECT_FALSE(KerboApi::IsServicesCreated());
    EXPECT_TRUE(progress.SendLevelCompleteEventAsync(12).IsCompletedSuccessfully());
    EXPECT_TRUE(progress.SendExtraLevelCompleteEventAsync(2).IsCompletedSuccessfully());
    EXPECT_TRUE(progress.SendRewardedWatchedInfoEventAsync(3).IsCompletedSuccessfully());
    EXPECT_EQ(_log.Lines(Engine::LogSeverity::Warning),
              (std::vector<std::string>{
                  "Cannot run SendLevelCompleteEventAsync. Authentication is not completed.",
                  "Cannot run SendExtraLevelCompleteEventAsync. Authentication is not completed.",
                  "Cannot run SendRewardedWatchedInfoEventAsync. Authentication is not completed."}));
    EXPECT_EQ(progress.ReportsStarted(), 0u) << "nothing is posted";
}

TEST_F(KerboApiTest, TheAttributionAdIdComesFromThePreferenceStore) {
    EXPECT_EQ(AdjustHelper::AdjustAdId(), "");
    Engine::PlayerPrefs::SetString(AdjustHelper::AD_ID_KEY, "ad-id-7");
    EXPECT_EQ(AdjustHelper::AdjustAdId(), "ad-id-7");
}

}  // namespace

namespace {

TEST(IDefaultsTest, NotificationAddressIsTheHostSettingAndTheVersion) {
    Kerbo::Api::Client::BackendSettings::Register();
    Engine::Settings::Override(Kerbo::Api::Client::BackendSettings::TOURNAMENT_NOTIFICATION_HOST,
                               "127.0.0.1:9");
    EXPECT_EQ(Kerbo::Api::IDefaults::TournamentNotificationApiUrl(), "127.0.0.1:9/v1.0.11");
    Engine::Settings::ClearOverrides();
    const Kerbo::Api::JsonSerializerOptions options = Kerbo::Api::IDefaults::JsonSerializerOptions();
    EXPECT_TRUE(options.camelCaseNames && options.writeIndented && options.caseInsensitiveNames);
}

TEST(ApiError, CarriesTheReplysBodyAndStatusApartFromItsMessage) {
    try {
        throw Kerbo::Api::ApiError("The tag could not be saved.", R"({"error":"conflict"})", 409);
    } catch (const std::runtime_error& caught) {
        const auto& error = dynamic_cast<const Kerbo::Api::ApiError&>(caught);
        EXPECT_STREQ(error.what(), "The tag could not be saved.");
        EXPECT_EQ(error.ResponseContent, R"({"error":"conflict"})");
        EXPECT_EQ(error.StatusCode, 409);
    }
}

}  // namespace
