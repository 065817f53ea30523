#include "game/shell/TestTools/SkipLevelTestButton.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "tests/game/shell/TestTools/TestToolsFixture.h"

namespace {

using Plumwick::TestTools::SkipLevelTestButton;

class SkipLevelTestButtonTest : public Plumwick::Testing::TestTools::TestToolsFixture {};

TEST_F(SkipLevelTestButtonTest, APressFinishesTheLevelAsSkipped) {
    SkipLevelTestButton* tool = nullptr;
    {
        Engine::BuildScope scope;
        Engine::Button& button = MakeButton("Skip", {400.0f, 400.0f});
        tool = &button.GetSceneObject().AddComponent<SkipLevelTestButton>();
        tool->skipLevelButton = &button;
    }
    Press(*tool->skipLevelButton);
    EXPECT_EQ(levels->calls, std::vector<std::string>{"finish 2"});

    services->_levelManager = nullptr;
    Plumwick::Testing::CapturingLogSink log;
    Press(*tool->skipLevelButton);
    EXPECT_EQ(log.Count("TestTools --> no LevelManager to finish the level"), 1u);
}

}  // namespace
