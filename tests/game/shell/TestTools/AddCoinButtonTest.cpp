#include "game/shell/TestTools/AddCoinButton.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "tests/game/shell/TestTools/TestToolsFixture.h"

namespace {

using Plumwick::TestTools::AddCoinButton;

class AddCoinButtonTest : public Plumwick::Testing::TestTools::TestToolsFixture {
protected:
    AddCoinButton& Build() {
        Engine::BuildScope scope;
        Engine::Button& button = MakeButton("AddCoins", {400.0f, 400.0f});
        AddCoinButton& tool = button.GetSceneObject().AddComponent<AddCoinButton>();
        tool.addCoinButton = &button;
        return tool;
    }
};

TEST_F(AddCoinButtonTest, APressAddsItsAmountThroughTheEconomy) {
    SetBalance(250);
    int32_t announced = -1;
    const Engine::EventToken token = Plumwick::Economy::EconomyManager::OnCoinCountChanged().Subscribe(
        [&](int32_t balance) { announced = balance; });
    AddCoinButton& tool = Build();
    EXPECT_EQ(tool.coinAmount, 1000);
    struct PressCase {
        int32_t coinAmount;
        int32_t balanceAfter;
    };
    for (const PressCase& c : {PressCase{1000, 1250}, PressCase{35, 1285}}) {
        SCOPED_TRACE(c.coinAmount);
        tool.coinAmount = c.coinAmount;
        Press(*tool.addCoinButton);
        ASSERT_TRUE(tool.LastPress().IsValid());
        Await(tool.LastPress());
        EXPECT_EQ(data->CoinCount(), c.balanceAfter);
        EXPECT_EQ(StoredBalance(), c.balanceAfter);
        EXPECT_EQ(announced, c.balanceAfter);
    }
    Plumwick::Economy::EconomyManager::OnCoinCountChanged().Unsubscribe(token);
}

TEST_F(AddCoinButtonTest, ADisabledToolNoLongerAnswersItsButtonAndAnEnabledOneAnswersOnce) {
    SetBalance(10);
    AddCoinButton& tool = Build();
    tool.coinAmount = 5;
    tool.SetEnabled(false);
    Press(*tool.addCoinButton);
    EXPECT_FALSE(tool.LastPress().IsValid());
    EXPECT_EQ(data->CoinCount(), 10);

    tool.SetEnabled(true);
    tool.SetEnabled(false);
    tool.SetEnabled(true);
    Press(*tool.addCoinButton);
    Await(tool.LastPress());
    EXPECT_EQ(data->CoinCount(), 15);
}

}  // namespace
