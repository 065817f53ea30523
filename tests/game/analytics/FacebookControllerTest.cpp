#include "game/analytics/FacebookController.h"

#include <gtest/gtest.h>

#include "engine/content/DataFolder.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Plumwick::Analytics::FacebookController;

TEST(FacebookControllerTest, FirstCallInitialisesLaterCallsReportActivation) {
    Plumwick::Testing::TemporaryFolder folder;
    Engine::DataFolder::SetPath(folder.Path());
    auto& controller = FacebookController::Instance();
    controller.ResetForTests();
    int raised = 0;
    controller.OnInitialized.Subscribe([&] { ++raised; });

    controller.InitializeFacebookSdk();
    EXPECT_TRUE(controller.IsInitialized());
    controller.InitializeFacebookSdk();
    EXPECT_EQ(raised, 2);
    const auto records = controller.CallLog().Records();
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records[records.size() - 2].at("call"), "init");
    EXPECT_EQ(records.back().at("call"), "activateApp");

    controller.ResetForTests();
    Engine::DataFolder::SetPath({});
}

}  // namespace
