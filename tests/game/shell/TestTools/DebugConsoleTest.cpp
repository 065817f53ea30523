#include "game/shell/TestTools/DebugConsole.h"

#include <gtest/gtest.h>

#include "core/UI/ScalableButton.h"
#include "engine/input/InputSource.h"
#include "engine/render/Screen.h"
#include "game/shell/TestTools/DebugConsoleButtonIndicator.h"
#include "tests/game/shell/TestTools/TestToolsFixture.h"

namespace {

using Plumwick::DebugConsole;

class DebugConsoleTest : public Plumwick::Testing::TestTools::TestToolsFixture {
protected:
    void PressKey(Engine::KeyCode key) {
        Engine::InputSource::KeyDown(key);
        _engine->Frame();
        Engine::InputSource::KeyUp(key);
        _engine->Frame();
    }
};

TEST_F(DebugConsoleTest, TheToggleKeyOpensAndClosesItAndOnlyOneIsBuilt) {
    DebugConsole& console = DebugConsole::Install();
    EXPECT_EQ(&DebugConsole::Install(), &console);
    _engine->Frame();
    EXPECT_FALSE(console.IsOpen());
    PressKey(Engine::KeyCode::F2);
    EXPECT_TRUE(console.IsOpen());
    PressKey(Engine::KeyCode::F3);
    EXPECT_TRUE(console.IsOpen());
    PressKey(Engine::KeyCode::F2);
    EXPECT_FALSE(console.IsOpen());
}

TEST_F(DebugConsoleTest, ListsTheCoinCheatsUnderEconomyAndRunsThemWhenPressed) {
    DebugConsole& console = DebugConsole::Install();
    EXPECT_EQ(console.Categories(), std::vector<std::string>{"Economy"});
    ASSERT_NE(console.ActionButton("Get1000Coins"), nullptr);
    ASSERT_NE(console.ActionButton("Set0Coin"), nullptr);
    EXPECT_EQ(console.ActionButton("Nothing"), nullptr);

    SetBalance(40);
    // Closed, it takes no presses.
    Press(*console.ActionButton("Get1000Coins"));
    EXPECT_EQ(data->CoinCount(), 40);

    console.SetOpen(true);
    _engine->Frame();
    Press(*console.ActionButton("Get1000Coins"));
    ASSERT_TRUE(StepUntil([&] { return data->CoinCount() == 1040; }));
    EXPECT_EQ(StoredBalance(), 1040);
    Press(*console.ActionButton("Set0Coin"));
    ASSERT_TRUE(StepUntil([&] { return data->CoinCount() == 0; }));
    EXPECT_EQ(StoredBalance(), 0);
}

TEST_F(DebugConsoleTest, ItsMarkedButtonClosesIt) {
    DebugConsole& console = DebugConsole::Install();
    console.SetOpen(true);
    _engine->Frame();
    const auto marked =
        console.GetSceneObject().GetComponentsInChildren<Plumwick::DebugConsoleButtonIndicator>(true);
    ASSERT_EQ(marked.size(), 1u);
    Press(*marked[0]);
    EXPECT_FALSE(console.IsOpen());
}

}  // namespace
