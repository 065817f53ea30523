/*
 * Checks a level harness against two small levels built here, one won by a tap and one by
 * submitting typed text. Each test starts from options whose beforeBoot hook registers an order
 * table and both scene builders, so the ids resolve when the harness opens a level. The tests then
 * act on scene objects by name, and the levels' own subscriptions turn those taps and key presses
 * into a win. RunUntilFinished gives back the finish status, or nullopt when the level has not
 * finished in the given time.
 */
#include "tests/support/LevelHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/OverlayCanvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/common/Services/GameServices.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/LevelOrderTables.h"
#include "game/levels/framework/LevelScenes.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/SceneBuilder.h"

namespace {

using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

// Only 250 and 252 go into the order, which leaves 251 free to serve as an id that it does not
// list.
constexpr int32_t TEST_LEVEL_ID = 250;
constexpr int32_t TYPED_LEVEL_ID = 252;
constexpr const char* TYPED_ANSWER = "42";

// A level of its own: tapping "Right" wins, tapping "Wrong" only counts.
class TapTheRightOneLevel final : public Plumwick::Levels::MainLevelBase {
public:
    int wrongTaps = 0;

protected:
    // The names looked up here must match those in the scene builder, as the results are
    // dereferenced without a check.
    void Start() override {
        Engine::SceneObject::Find("Right")->GetComponent<Plumwick::Tools::Toucher>()->onClick.Subscribe(
            [this] { Win(0.0f, 0.5f); });
        Engine::SceneObject::Find("Wrong")->GetComponent<Plumwick::Tools::Toucher>()->onClick.Subscribe(
            [this] { ++wrongTaps; });
    }
};

// A level answered by typing: the submitted answer "42" wins.
class TypeTheAnswerLevel final : public Plumwick::Levels::MainLevelBase {
public:
    std::vector<std::string> submitted;

protected:
    void Start() override {
        Engine::SceneObject::Find("Answer")->GetComponent<Engine::InputField>()->onSubmit.Subscribe(
            [this](const std::string& text) {
                // Recorded before the comparison, so a wrong answer would show up in the list too
                // and a test can check exactly what was submitted.
                submitted.push_back(text);
                if (text == TYPED_ANSWER) {
                    Win(0.0f, 0.5f);
                }
            });
    }
};

// Builds a canvas holding the input field "Answer" with its text label as a child. The level
// object is made last, when the field that its Start looks up by name already exists.
void BuildTypedLevelScene(Engine::Scene&) {
    using Plumwick::Levels::Kit::SceneBuilder;
    SceneBuilder::Camera({0.96f, 0.95f, 0.92f, 1.0f});
    Engine::SceneObject& canvas = Engine::SceneObject::Create("AnswerCanvas");
    Engine::OverlayCanvas::AddTo(canvas);
    canvas.AddComponent<Engine::RectTransform>();
    Engine::RectTransform& field = Engine::RectTransform::Create("Answer", &canvas.GetTransform());
    field.SetSizeDelta({600.0f, 120.0f});
    field.GetSceneObject().AddComponent<Engine::Image>();
    auto& input = field.GetSceneObject().AddComponent<Engine::InputField>();
    Engine::RectTransform& label = Engine::RectTransform::Create("AnswerText", &field.GetTransform());
    // Anchors at opposite corners with a zero size delta stretch the label over the whole field,
    // so it follows the 600 x 120 size set above.
    label.SetAnchorMin({0.0f, 0.0f});
    label.SetAnchorMax({1.0f, 1.0f});
    label.SetSizeDelta({0.0f, 0.0f});
    input.SetTextComponent(&label.GetSceneObject().AddComponent<Engine::UIText>());
    SceneBuilder::Object("Level").With<TypeTheAnswerLevel>();
}

// Number 1 of both orders is the given level, and 2 the typed level.
void RegisterOrderOf(int32_t firstId) {
    // With firstId 250 the table reads 1 -> "250", 2 -> "252": the keys are numbers in the order,
    // the values are level ids as text.
    Plumwick::Levels::LevelOrderTables::Table table;
    table.levelOrderDict[1] = std::to_string(firstId);
    table.levelOrderDict[2] = std::to_string(TYPED_LEVEL_ID);
    table.useDictCountAsTotal = true;
    // The same table goes to both language groups, so the tests find the same levels under "en"
    // and under "de".
    Plumwick::Levels::LevelOrderTables::Register(Plumwick::Levels::LevelOrderTables::LanguageGroup::English,
                                                 table);
    Plumwick::Levels::LevelOrderTables::Register(Plumwick::Levels::LevelOrderTables::LanguageGroup::Global,
                                                 table);
    // In place of the game's own level of that id, built or not.
    Plumwick::Levels::LevelScenes::RegisterOrReplaceForTests(TYPED_LEVEL_ID, &BuildTypedLevelScene);
}

// The two targets sit at x 2 and x -2, far enough apart that a tap on one does not reach the
// other. Each carries the Toucher that the level subscribes to.
void RegisterTestLevel() {
    RegisterOrderOf(TEST_LEVEL_ID);
    Plumwick::Levels::LevelScenes::RegisterOrReplaceForTests(TEST_LEVEL_ID, [](Engine::Scene&) {
        using Plumwick::Levels::Kit::SceneBuilder;
        SceneBuilder::Camera({0.96f, 0.95f, 0.92f, 1.0f});
        SceneBuilder::Object("Right")
            .At(2.0f, 0.0f)
            .Scale(2.0f, 2.0f)
            .Shape(Engine::SpriteShape::Star, {1.0f, 0.76f, 0.03f, 1.0f})
            .BoxCollider({1.0f, 1.0f}, true)
            .With<Plumwick::Tools::Toucher>();
        SceneBuilder::Object("Wrong")
            .At(-2.0f, 0.0f)
            .Scale(2.0f, 2.0f)
            .Shape(Engine::SpriteShape::Circle, {0.26f, 0.52f, 0.96f, 1.0f})
            .BoxCollider({1.0f, 1.0f}, true)
            .With<Plumwick::Tools::Toucher>();
        SceneBuilder::Object("Level").With<TapTheRightOneLevel>();
    });
}

// Opens level 250 unless the caller changes levelId afterwards. The typed level can be chosen that
// way because the same hook registers it as well.
LevelHarness::Options TestLevel(const char* locale) {
    LevelHarness::Options options;
    options.levelId = TEST_LEVEL_ID;
    options.locale = locale;
    options.beforeBoot = RegisterTestLevel;
    return options;
}

class LevelHarnessTest : public ::testing::TestWithParam<const char*> {};

// The wrong tap comes first, while the level is still open: its counter proves that the tap
// arrived, and two seconds without a result prove that it won nothing. The level pointer is not
// read after the win, since the level has closed by then.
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

// Id 251 is in neither position of the table, so the constructor itself throws and no frame has to
// be run to see the failure.
TEST(LevelHarness, AnIdTheOrderDoesNotListIsReportedAtOnce) {
    LevelHarness::Options options = TestLevel("en");
    options.levelId = TEST_LEVEL_ID + 1;
    EXPECT_THROW(LevelHarness{options}, std::runtime_error);
}

TEST(LevelHarness, OpensALevelByIdAtItsNumberOfTheOrder) {
    LevelHarness::Options options = TestLevel("en");
    options.levelId = TYPED_LEVEL_ID;
    LevelHarness harness(options);
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_NE(Engine::FindObjectOfType<TypeTheAnswerLevel>(), nullptr);
    // The manager reports the number in the order, 2, and not the level id 252 that the options
    // asked for.
    EXPECT_EQ(Plumwick::GameServices::Instance()->LevelManager()->CurrentLevelId(), 2);
}

TEST(LevelHarness, TypedTextGoesIntoTheFocusedInputField) {
    LevelHarness::Options options = TestLevel("en");
    options.levelId = TYPED_LEVEL_ID;
    LevelHarness harness(options);
    ASSERT_TRUE(harness.LevelOpen());
    auto* level = Engine::FindObjectOfType<TypeTheAnswerLevel>();
    ASSERT_NE(level, nullptr);
    auto* field = harness.Get("Answer").GetComponent<Engine::InputField>();
    ASSERT_NE(field, nullptr);

    // Typed before any tap, this character must be dropped; if it were kept, the later text would
    // read "742".
    harness.Type("7");
    EXPECT_EQ(field->Text(), "") << "nothing is focused before the tap";

    harness.Tap("Answer");
    ASSERT_TRUE(field->IsFocused());
    // "41" loses its last character to Backspace and becomes "4", then "2" makes it "42". This
    // covers editing as well as appending.
    harness.Type("41");
    harness.PressKey(static_cast<int>(Engine::KeyCode::Backspace));
    harness.Type("2");
    EXPECT_EQ(field->Text(), TYPED_ANSWER);
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt) << "typing alone submits nothing";

    harness.PressKey(static_cast<int>(Engine::KeyCode::Return));
    // Exactly one entry shows that Return submitted once and that neither the typing nor the
    // Backspace did.
    EXPECT_EQ(level->submitted, std::vector<std::string>{TYPED_ANSWER});
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
}

}  // namespace
