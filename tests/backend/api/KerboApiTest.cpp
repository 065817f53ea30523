#include "backend/api/KerboApi.h"

#include <gtest/gtest.h>

#include "backend/api/AdjustHelper.h"
#include "backend/api/ApiUtil.h"
#include "engine/content/DataFolder.h"
#include "engine/content/PlayerPrefs.h"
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
        KerboApi::ResetForTests();
        ApiUtil::ResetForTests();
    }
    void TearDown() override {
        KerboApi::ResetForTests();
        ApiUtil::ResetForTests();
        Engine::DataFolder::SetPath({});
    }

    Plumwick::Testing::TemporaryFolder _folder;
    Plumwick::Testing::CapturingLogSink _log;
};

constexpr const char* GAME_ID = "3f2b8a10-5c1d-4e6f-9a7b-0c1d2e3f4a5b";

TEST_F(KerboApiTest, ABlankGameIdIsLoggedAndThrown) {
    for (const char* blank : {"", "   ", "\t\n"}) {
        SCOPED_TRACE(std::string("[") + blank + "]");
        _log.Clear();
        EXPECT_THROW(KerboApi::Init(blank), std::invalid_argument);
        EXPECT_EQ(_log.Count("GameId is required but was not set."), 1u);
        EXPECT_FALSE(KerboApi::IsInitStarted());
        EXPECT_FALSE(ApiUtil::IsInitialized());
    }
}

TEST_F(KerboApiTest, TheFirstInitSetsUpTheClientAndLaterOnesDoNothing) {
    KerboApi::Init(GAME_ID);
    EXPECT_TRUE(KerboApi::IsInitStarted());
    ASSERT_TRUE(ApiUtil::IsInitialized());
    EXPECT_EQ(ApiUtil::GameId(), GAME_ID);
    EXPECT_EQ(ApiUtil::DataDirectory(), _folder.Path().string());
    EXPECT_TRUE(ApiUtil::OmitsNullMembers());
    EXPECT_TRUE(ApiUtil::CamelCasesImplicitNames());
    EXPECT_TRUE(ApiUtil::GetLogger());

    KerboApi::Init("11111111-2222-3333-4444-555555555555");
    EXPECT_EQ(ApiUtil::GameId(), GAME_ID);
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
    }
}

TEST_F(KerboApiTest, ProgressPostsWaitForAuthenticationAndOnlyWarn) {
    KerboApi::Init(GAME_ID);
    auto& progress = KerboApi::ProgressService();
    EXPECT_EQ(&progress, &KerboApi::ProgressService());
    EXPECT_FALSE(progress.IsAuthenticated());
    EXPECT_TRUE(progress.SendLevelCompleteEventAsync(12).IsCompletedSuccessfully());
    EXPECT_TRUE(progress.SendRewardedWatchedInfoEventAsync(3).IsCompletedSuccessfully());
    EXPECT_EQ(_log.Lines(Engine::LogSeverity::Warning),
              (std::vector<std::string>{"Cannot run SendLevelCompleteEventAsync. Authentication is not completed.",
                                        "Cannot run SendRewardedWatchedInfoEventAsync. Authentication is not completed."}));
    EXPECT_TRUE(progress.CallLog().Records().empty()) << "nothing is posted";
}

TEST_F(KerboApiTest, TheAttributionAdIdComesFromThePreferenceStore) {
    Engine::PlayerPrefs::DeleteKey(AdjustHelper::AD_ID_KEY);
    EXPECT_EQ(AdjustHelper::AdjustAdId(), "");
    Engine::PlayerPrefs::SetString(AdjustHelper::AD_ID_KEY, "ad-id-7");
    EXPECT_EQ(AdjustHelper::AdjustAdId(), "ad-id-7");
    Engine::PlayerPrefs::DeleteKey(AdjustHelper::AD_ID_KEY);
}

}  // namespace
