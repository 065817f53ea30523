#include "game/shell/TestTools/ResetCoinButton.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/common/Events/CoinSpendEvent.h"
#include "tests/game/shell/TestTools/TestToolsFixture.h"

namespace {

using Plumwick::TestTools::ResetCoinButton;

class ResetCoinButtonTest : public Plumwick::Testing::TestTools::TestToolsFixture {};

TEST_F(ResetCoinButtonTest, APressSpendsTheWholeBalance) {
    ResetCoinButton* tool = nullptr;
    {
        Engine::BuildScope scope;
        Engine::Button& button = MakeButton("ResetCoins", {400.0f, 400.0f});
        tool = &button.GetSceneObject().AddComponent<ResetCoinButton>();
        tool->resetCoinButton = &button;
    }
    for (const int32_t balance : {2500, 0}) {
        SCOPED_TRACE(balance);
        SetBalance(balance);
        Press(*tool->resetCoinButton);
        ASSERT_TRUE(tool->LastPress().IsValid());
        Await(tool->LastPress());
        EXPECT_EQ(data->CoinCount(), 0);
        EXPECT_EQ(StoredBalance(), 0);
    }
}

}  // namespace
