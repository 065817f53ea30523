#include "tests/support/LevelHarness.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelOrderTables.h"
#include "game/levels/framework/LevelScenes.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/SceneBuilder.h"

namespace {

using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int32_t TEST_LEVEL_ID = 250;

// A level of its own: tapping "Right" wins, tapping "Wrong" only counts.
class TapTheRightOneLevel final : public Plumwick::Levels::MainLevelBase {
public:
    int wrongTaps = 0;

protected:
    void Start() override {
        Engine::SceneObject::Find("Right")->GetComponent<Plumwick::Tools::Toucher>()->onClick.Subscribe(
            [this] { Win(0.0f, 0.5f); });
        Engine::SceneObject::Find("Wrong")->GetComponent<Plumwick::Tools::Toucher>()->onClick.Subscribe(
            [this] { ++wrongTaps; });
    }
};

// Number 1 of both orders is the test's level.
void RegisterTestLevel() {
    Plumwick::Levels::LevelOrderTables::Table table;
    table.levelOrderDict[1] = std::to_string(TEST_LEVEL_ID);
    table.useDictCountAsTotal = true;
    Plumwick::Levels::LevelOrderTables::Register(Plumwick::Levels::LevelOrderTables::LanguageGroup::English, table);
    Plumwick::Levels::LevelOrderTables::Register(Plumwick::Levels::LevelOrderTables::LanguageGroup::Global, table);
    if (!Plumwick::Levels::LevelScenes::IsRegistered(TEST_LEVEL_ID)) {
        Plumwick::Levels::LevelScenes::Register(TEST_LEVEL_ID, [](Engine::Scene&) {
            using Plumwick::Levels::Kit::SceneBuilder;
            SceneBuilder::Camera({0.96f, 0.95f, 0.92f, 1.0f});
            SceneBuilder::Object("Right").At(2.0f, 0.0f).Scale(2.0f, 2.0f)
                .Shape(Engine::SpriteShape::Star, {1.0f, 0.76f, 0.03f, 1.0f})
                .BoxCollider({1.0f, 1.0f}, true).With<Plumwick::Tools::Toucher>();
            SceneBuilder::Object("Wrong").At(-2.0f, 0.0f).Scale(2.0f, 2.0f)
                .Shape(Engine::SpriteShape::Circle, {0.26f, 0.52f, 0.96f, 1.0f})
                .BoxCollider({1.0f, 1.0f}, true).With<Plumwick::Tools::Toucher>();
            SceneBuilder::Object("Level").With<TapTheRightOneLevel>();
        });
    }
}

LevelHarness::Options TestLevel(const char* locale) {
    LevelHarness::Options options;
    options.levelNo = 1;
    options.locale = locale;
    options.beforeBoot = RegisterTestLevel;
    return options;
}

class LevelHarnessTest : public ::testing::TestWithParam<const char*> {};

TEST_P(LevelHarnessTest, OpensTheLevelThroughTheFlowAndReportsTheWinOfARealTap) {
    LevelHarness harness(TestLevel(GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    auto* level = Engine::FindObjectOfType<TapTheRightOneLevel>();
    ASSERT_NE(level, nullptr);

    harness.Tap("Wrong");
    EXPECT_EQ(level->wrongTaps, 1);
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt) << "a wrong tap does not win";

    harness.Tap("Right");
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
    EXPECT_FALSE(harness.LevelOpen()) << "the success flow closed the level";
}

INSTANTIATE_TEST_SUITE_P(EnglishAndAGlobalLocale, LevelHarnessTest, ::testing::Values("en", "de"));

TEST(LevelHarness, ANumberThatOpensNoLevelIsReportedAtOnce) {
    LevelHarness::Options options = TestLevel("en");
    options.levelNo = 2;
    EXPECT_THROW(LevelHarness{options}, std::runtime_error);
}

}  // namespace
