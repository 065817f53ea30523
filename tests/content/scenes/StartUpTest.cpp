/*
 * Runs the whole content start-up through the shared fixture, then checks its log lines and the
 * identifiers the initializer ended up with.
 */
#include "content/scenes/StartUp.h"

#include <gtest/gtest.h>

#include "backend/api/KerboApi.h"
#include "content/settings/ServiceSettings.h"
#include "game/analytics/AdjustManager.h"
#include "tests/content/scenes/ContentStartUpFixture.h"

namespace {

class StartUpTest : public Plumwick::Testing::StartUp::ContentStartUpFixture {};

TEST_F(StartUpTest, OneCallInTheFirstSceneRunsTheWholeStartUpWithTheBuildsIdentifiers) {
    Start();
    ASSERT_TRUE(RunStartUp());
    EXPECT_EQ(log.Count("[EconomyMigration] Initial coin flow completed. Final coin count: 1800"), 1u);
    EXPECT_EQ(log.Count("GameInitializer --> Init()"), 0u);
    // Fetched after the run and checked for null first, because the comparisons below dereference
    // it.
    const Plumwick::GameInitializer* initializer = Initializer();
    ASSERT_NE(initializer, nullptr);
    // Compared with the current settings, not with literals, so the test still holds where the
    // environment supplies other identifiers.
    EXPECT_EQ(initializer->attributionAppToken,
              Engine::Settings::Get(Plumwick::Analytics::AdjustManager::APP_TOKEN_SETTING));
    EXPECT_EQ(initializer->backendGameId, Engine::Settings::Get(Kerbo::Api::KerboApi::GAME_ID_SETTING));
    EXPECT_EQ(initializer->splashSceneName, SPLASH_NAME);
}

}  // namespace
