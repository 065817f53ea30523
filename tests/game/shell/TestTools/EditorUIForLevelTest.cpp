#include "game/shell/TestTools/EditorUIForLevel.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "tests/game/shell/TestTools/TestToolsFixture.h"

namespace {

using Plumwick::EditorUIForLevel;

class EditorUIForLevelTest : public Plumwick::Testing::TestTools::TestToolsFixture {
protected:
    EditorUIForLevelTest() {
        Engine::BuildScope scope;
        Engine::Button& success = MakeButton("Success", {200.0f, 300.0f});
        Engine::Button& skip = MakeButton("Skip", {600.0f, 300.0f});
        tool = &success.GetSceneObject().AddComponent<EditorUIForLevel>();
        tool->successButton = &success;
        tool->skipButton = &skip;
    }

    EditorUIForLevel* tool = nullptr;
};

TEST_F(EditorUIForLevelTest, EachButtonFinishesTheLevelItsWay) {
    Press(*tool->successButton);
    Press(*tool->skipButton);
    Press(*tool->successButton);
    EXPECT_EQ(levels->calls, (std::vector<std::string>{"finish 0", "finish 2", "finish 0"}));
}

TEST_F(EditorUIForLevelTest, DisabledItTakesNoPresses) {
    tool->SetEnabled(false);
    Press(*tool->successButton);
    Press(*tool->skipButton);
    EXPECT_TRUE(levels->calls.empty());
    tool->SetEnabled(true);
    Press(*tool->skipButton);
    EXPECT_EQ(levels->calls, std::vector<std::string>{"finish 2"});
}

}  // namespace
