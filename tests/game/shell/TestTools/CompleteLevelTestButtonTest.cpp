#include "game/shell/TestTools/CompleteLevelTestButton.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/levels/framework/LevelBase.h"
#include "tests/game/shell/TestTools/TestToolsFixture.h"

namespace {

using Plumwick::TestTools::CompleteLevelTestButton;

class CountingLevel final : public Plumwick::Levels::LevelBase {
public:
    int testWins = 0;
    void TestWin() override { ++testWins; }
};

class CompleteLevelTestButtonTest : public Plumwick::Testing::TestTools::TestToolsFixture {
protected:
    CompleteLevelTestButtonTest() {
        Engine::BuildScope scope;
        Engine::Button& button = MakeButton("Complete", {400.0f, 400.0f});
        tool = &button.GetSceneObject().AddComponent<CompleteLevelTestButton>();
        tool->completeLevelButton = &button;
    }

    CompleteLevelTestButton* tool = nullptr;
};

TEST_F(CompleteLevelTestButtonTest, APressWinsTheLoadedLevel) {
    Press(*tool->completeLevelButton);  // no level loaded: nothing to win
    CountingLevel& level = Engine::SceneObject::Create("Level7").AddComponent<CountingLevel>();
    Press(*tool->completeLevelButton);
    EXPECT_EQ(level.testWins, 1);
    EXPECT_TRUE(levels->calls.empty()) << "the level's own win finishes it";
}

}  // namespace
