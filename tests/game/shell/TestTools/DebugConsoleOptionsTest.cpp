#include "game/shell/TestTools/DebugConsoleOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/shell/TestTools/TestToolsFixture.h"

namespace {

using Plumwick::DebugConsoleOptions;

class DebugConsoleOptionsTest : public Plumwick::Testing::TestTools::TestToolsFixture {};

TEST_F(DebugConsoleOptionsTest, OffersTheTwoCoinCheatsUnderEconomy) {
    std::vector<std::string> names;
    for (const DebugConsoleOptions::Action& action : DebugConsoleOptions::Current().Actions()) {
        EXPECT_EQ(action.category, "Economy");
        names.push_back(action.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Get1000Coins", "Set0Coin"}));
}

TEST_F(DebugConsoleOptionsTest, CoinCheatsChangeTheSavedWallet) {
    struct CheatCase {
        const char* name;
        int32_t balance;
        bool add;
        int32_t balanceAfter;
    };
    const CheatCase cases[] = {
        {"add to some", 120, true, 1120},
        {"add to none", 0, true, 1000},
        {"clear some", 4321, false, 0},
        {"clear none", 0, false, 0},
    };
    for (const CheatCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetBalance(c.balance);
        DebugConsoleOptions& options = DebugConsoleOptions::Current();
        Await(c.add ? options.Get1000Coins() : options.Set0Coin());
        EXPECT_EQ(data->CoinCount(), c.balanceAfter);
        EXPECT_EQ(StoredBalance(), c.balanceAfter);
    }
}

TEST_F(DebugConsoleOptionsTest, WithoutAnEconomyTheCheatFailsItsTask) {
    services->_economyManager = nullptr;
    const Engine::Task<> add = DebugConsoleOptions::Current().Get1000Coins();
    ASSERT_TRUE(add.IsCompleted());
    EXPECT_THROW(add.Result(), std::logic_error);
}

}  // namespace
