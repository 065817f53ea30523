#include "tests/support/LevelHarness.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelOrderTables.h"
#include "game/levels/framework/LevelScenes.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/framework/Toucher.h"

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

void Touchable(const char* name, glm::vec2 at) {
    Engine::SceneObject& object = Engine::SceneObject::Create(name);
    object.GetTransform().SetPosition(glm::vec3(at, 0.0f));
    auto& box = object.AddComponent<Engine::BoxCollider2D>();
    box.SetSize({2.0f, 2.0f});
    box.SetIsTrigger(true);
    object.AddComponent<Plumwick::Tools::Toucher>();
}

// Number 1 of both orders is the test's level.
void RegisterTestLevel() {
    Plumwick::Levels::LevelOrderTables::Table table;
    table.levelOrderDict[1] = std::to_string(TEST_LEVEL_ID);
    table.useDictCountAsTotal = true;
    Plumwick::Levels::LevelOrderTables::Register(Plumwick::Levels::LevelOrderTables::LanguageGroup::English, table);
    Plumwick::Levels::LevelOrderTables::Register(Plumwick::Levels::LevelOrderTables::LanguageGroup::Global, table);
    if (!Plumwick::Levels::LevelScenes::IsRegistered(TEST_LEVEL_ID)) {
        Plumwick::Levels::LevelScenes::Register(TEST_LEVEL_ID, [](Engine::Scene&) {
            Engine::SceneObject& camera = Engine::SceneObject::Create("Main Camera");
            camera.SetTag(Engine::Camera::MAIN_CAMERA_TAG);
            camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
            camera.AddComponent<Engine::Camera>();
            Touchable("Right", {2.0f, 0.0f});
            Touchable("Wrong", {-2.0f, 0.0f});
            Engine::SceneObject::Create("Level").AddComponent<TapTheRightOneLevel>();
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
