/*
 * Plays a typed-answer level through the harness twice, once with the right answer and once with a
 * wrong one first, for each FieldAnswerCase the suite is given. Both tests open the level, switch
 * haptics on and clear the silent audio record before touching the field, so the later counts
 * cover the play alone. Time moves on by fixed amounts taken from the level's own durations, and
 * each check depends on the moment it is made at.
 */
#include "tests/support/FieldAnswerLevelTest.h"

#include <stdexcept>
#include <string>

#include <glm/vec3.hpp>

#include "core/UI/MobileCaret.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/answer/TypedAnswerLevel.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"

namespace Plumwick::Testing {
namespace {

using Levels::TypedAnswerLevel;

constexpr const char* FIELD = "AnswerField";
constexpr const char* CORRECT_SFX = "20_Positive_Bell";
constexpr float TOLERANCE = 1e-3f;

// Throws instead of returning null, so a scene without the component ends the test with a message.
// The reference belongs to the scene, so the level must be open before the call and stay open
// while it is used.
TypedAnswerLevel& TheLevel() {
    auto* level = Engine::FindObjectOfType<TypedAnswerLevel>();
    if (level == nullptr) {
        throw std::logic_error("no field-answer level");
    }
    return *level;
}

bool CaretShown(const TypedAnswerLevel& level) {
    return level.mobileCaret->caretImage->Enabled();
}

// Compares alpha too, and checks each channel by itself, so one failure still reports the others.
void ExpectColor(const Engine::Color& actual, const Engine::Color& expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, TOLERANCE) << what;
    EXPECT_NEAR(actual.g, expected.g, TOLERANCE) << what;
    EXPECT_NEAR(actual.b, expected.b, TOLERANCE) << what;
    EXPECT_NEAR(actual.a, expected.a, TOLERANCE) << what;
}

// The answer typed in one go ends the edit by itself, and the level's own deselection of the field
// that follows is not judged a second time.
TEST_P(FieldAnswerLevelTest, TheAnswerWinsOnceAfterTheBackgroundHasFadedIn) {
    const FieldAnswerCase& level = GetParam();
    LevelHarness harness(LevelHarness::Level(level.levelId));
    ASSERT_TRUE(harness.LevelOpen());
    // Has to outlive the play, since the preset counts are read from it at the end.
    const HapticsOn hapticsOn;
    Engine::Audio::Silent().ClearRecord();
    TypedAnswerLevel& component = TheLevel();
    Engine::InputField& field = *component.inputField;
    EXPECT_FALSE(CaretShown(component)) << "hidden until the field is selected";

    harness.Tap(FIELD);
    EXPECT_TRUE(CaretShown(component));
    // No Return key is pressed: the last character of the answer is enough to end the edit and
    // start the processing checked next.
    harness.Type(level.answer);
    EXPECT_TRUE(component.IsProcessing());
    EXPECT_FALSE(field.IsFocused());
    EXPECT_FALSE(field.IsInteractable()) << "no more typing";
    EXPECT_FALSE(CaretShown(component));

    // The extra 0.05 s puts the check just past the end of the fade, when the alpha must have
    // reached 1.
    harness.RunFor(TypedAnswerLevel::COLOR_DURATION + 0.05);
    EXPECT_NEAR(component._inputBackgroundParent->GetColor().a, 1.0f, TOLERANCE);
    // Tries to answer again on the solved field. The counts below must still show a single success
    // haptic and at most one bell.
    harness.Tap(FIELD);
    harness.PressKey(static_cast<int>(Engine::KeyCode::Return));
    EXPECT_FALSE(field.IsFocused()) << "a solved field takes no focus";
    // Counted before the level closes: the success screen has a haptic of its own.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(CORRECT_SFX).size(), level.ringsBell ? 1u : 0u);
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(level.wrongSound).empty());
    EXPECT_EQ(hapticsOn.PresetCount(Engine::HapticPreset::Success), 1u);
    EXPECT_EQ(hapticsOn.PresetCount(level.wrongHaptic), 0u);

    EXPECT_EQ(harness.RunUntilFinished(6.0), Levels::LevelFinishStatus::Success);
}

// A wrong answer is judged once: the emptied field's value change and the level's own deselection
// raise nothing more. The field stays shut while it is red, and takes input again, with its
// selection pulse, once the colours are back.
TEST_P(FieldAnswerLevelTest, AWrongAnswerShutsTheFieldUntilItsColoursAreBack) {
    const FieldAnswerCase& level = GetParam();
    LevelHarness harness(LevelHarness::Level(level.levelId));
    ASSERT_TRUE(harness.LevelOpen());
    const HapticsOn hapticsOn;
    Engine::Audio::Silent().ClearRecord();
    TypedAnswerLevel& component = TheLevel();
    Engine::InputField& field = *component.inputField;
    // Colours and scale are read before the first tap, because selecting the field and answering
    // wrongly change them. The later checks compare with these values, not with constants.
    const Engine::Color background = component._inputBackgroundParent->GetColor();
    const Engine::Color border = component._inputBorderImage->GetColor();
    const glm::vec3 startScale = field.GetTransform().LocalScale();

    harness.Tap(FIELD);
    harness.Type(level.wrongAnswer);
    EXPECT_EQ(field.Text(), "");
    // 2 s of red, then 0.5 s of colours going back.
    const double reopensAfter = TypedAnswerLevel::WRONG_HOLD_SECONDS + TypedAnswerLevel::COLOR_DURATION;
    // With a 0.5 s colour change this is 0.55 s, so the red is fully in when it is compared.
    const double redAfter = TypedAnswerLevel::COLOR_DURATION + 0.05;
    harness.RunFor(redAfter);
    ExpectColor(component._inputBackgroundParent->GetColor(), component.wrongInputColor, "background");
    ExpectColor(component._inputBorderImage->GetColor(), component.wrongBorderInputColor, "border");
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(level.wrongSound).size(), 1u);
    EXPECT_EQ(hapticsOn.PresetCount(level.wrongHaptic), 1u);

    // Runs 2.5 - 0.55 - 0.25 = 1.7 s, which ends 2.25 s after the wrong answer. The colours are
    // then halfway back and the field is still shut, so the right answer typed here must be
    // dropped.
    harness.RunFor(reopensAfter - redAfter - 0.25);
    harness.Tap(FIELD);
    harness.Type(level.answer);
    EXPECT_TRUE(component.IsProcessing());
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(field.Text(), "");

    // Brings the total to 2.55 s, just past the reopening at 2.5 s.
    harness.RunFor(0.3);
    EXPECT_FALSE(component.IsProcessing());
    ExpectColor(component._inputBackgroundParent->GetColor(), background, "background back");
    ExpectColor(component._inputBorderImage->GetColor(), border, "border back");
    harness.Tap(FIELD);
    EXPECT_TRUE(field.IsFocused()) << "the field takes the focus again";
    EXPECT_TRUE(CaretShown(component));
    // The pulse is sampled at 2.5 scale durations after the tap, where a start scale of 1 must
    // read 1.02. Another wait would meet the pulse at another size.
    harness.RunFor(2.5 * TypedAnswerLevel::SCALE_DURATION);
    EXPECT_NEAR(field.GetTransform().LocalScale().x, 1.02f * startScale.x, TOLERANCE)
        << "swollen while selected";
    harness.Type(level.answer);
    EXPECT_TRUE(component.IsProcessing());
    // Still one of each: neither the dropped answer nor the accepted one counted as wrong.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(level.wrongSound).size(), 1u);
    EXPECT_EQ(hapticsOn.PresetCount(level.wrongHaptic), 1u);
    EXPECT_EQ(harness.RunUntilFinished(6.0), Levels::LevelFinishStatus::Success);
}

}  // namespace
}  // namespace Plumwick::Testing
