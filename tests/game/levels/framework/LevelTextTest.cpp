/*
 * Checks a question text in the UI: it collects the level's numbered strings, shows one, and on a
 * change can run an out-animation, swap the string and run an in-animation. Tests build the
 * component with Make(), start it through Initialize() or its own start, and step frames because
 * loading and changes finish in later frames. Scale readings at chosen times tell which phase a
 * change is in. The last tests cover a wait cut short by another animation and errors that end in
 * the log.
 */
#include "game/levels/framework/LevelText.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "tests/game/levels/framework/LevelTextFixture.h"

namespace {

using Plumwick::Testing::LevelTextFixture;

// A question text on its own object, as a level scene places it.
class LevelTextTest : public ::testing::Test, public LevelTextFixture {
protected:
    LevelText& Make(bool initializeOnStart = false) {
        Engine::SceneObject& object = Engine::RectTransform::Create("Question").GetSceneObject();
        label = &object.AddComponent<Engine::UIText>();
        LevelText& created = object.AddComponent<LevelText>();
        created.text = label;
        created.initializeOnStart = initializeOnStart;
        return created;
    }
    // Drops the task and steps two frames, enough for loading and the first show when no
    // out-animation delays them. An index of -1 leaves the initial index alone.
    void Initialize(LevelText& text, int32_t index = -1) {
        text.InitializeAsync(index).Forget();
        Frames(2);
    }
    // Out: shrink to nothing in 0.5 s; in: grow to 1.5 in 0.5 s.
    static void Animate(LevelText& text) {
        text.useAnimationOut = true;
        text.animationOutParams = {ScaleTo(0.0f, 0.5f)};
        text.useAnimationIn = true;
        text.animationInParams = {ScaleTo(1.5f, 0.5f)};
    }
    float Scale() const { return label->GetTransform().LocalScale().x; }

    Engine::UIText* label = nullptr;
};

TEST_F(LevelTextTest, CreationAddsOneAnimationTriggerBesideIt) {
    LevelText& text = Make();
    // Make() adds no trigger, so this one comes from adding the LevelText itself.
    ASSERT_NE(text.TweenAnimationTrigger(), nullptr);
    EXPECT_EQ(text.GetSceneObject().GetComponents<AnimationTrigger>().size(), 1u);
}

TEST_F(LevelTextTest, LoadsTheNumberedTextsUpToTheFirstGapAndShowsTheInitialOne) {
    LevelText& text = Make();
    Initialize(text);
    EXPECT_EQ(text.LevelBasedKeyPrefix(), "text_12_");
    // The list holds the strings, not their keys. Reading takes 12_1 and 12_2 and stops at the
    // missing 12_3.
    EXPECT_EQ(text.existingKeys, (std::vector<std::string>{"Which one is heavier?", "Look again."}))
        << "text_12_4 lies after the gap at 3";
    EXPECT_TRUE(label->Enabled());
    EXPECT_EQ(label->Text(), "Which one is heavier?");

    // Two texts allow the indices 0 and 1. Here -1 is an error, although Initialize() takes it as
    // "keep the initial index".
    text.ShowText(2);
    Frames(1);
    EXPECT_EQ(log.Count("Invalid text index: 2"), 1u);
    EXPECT_EQ(label->Text(), "Which one is heavier?") << "an invalid index leaves the text as it is";
    text.ShowText(-1);
    Frames(1);
    EXPECT_EQ(log.Count("Invalid text index: -1"), 1u);
}

TEST_F(LevelTextTest, AnIndexOtherThanMinusOneBecomesTheInitialIndex) {
    LevelText& text = Make();
    Initialize(text, 1);
    EXPECT_EQ(text.initialIndex, 1);
    EXPECT_EQ(label->Text(), "Look again.");
    EXPECT_EQ(text.ShowingTextIndex(), 1);
    Initialize(text, -1);
    EXPECT_EQ(label->Text(), "Look again.") << "-1 keeps the index given before";
}

TEST_F(LevelTextTest, WithoutShowOnStartTheTextStaysHiddenUntilShown) {
    LevelText& text = Make();
    text.showOnStart = false;
    // Enabled beforehand, so the check below shows that initializing hides the label rather than
    // finding it hidden.
    label->SetEnabled(true);
    Initialize(text);
    EXPECT_FALSE(label->Enabled());
    EXPECT_EQ(text.existingKeys.size(), 2u);
    text.ShowText(1);
    Frames(1);
    EXPECT_TRUE(label->Enabled());
    EXPECT_EQ(label->Text(), "Look again.");
}

TEST_F(LevelTextTest, InitializesItselfOnStartWhenAsked) {
    Make(/*initializeOnStart=*/true);
    Frames(3);
    EXPECT_EQ(label->Text(), "Which one is heavier?");
}

TEST_F(LevelTextTest, TheLevelNumberStandsInForAMissingOrEmptyLevelId) {
    struct Case {
        std::optional<std::string> id;
        int32_t number;
        const char* prefix;
        size_t texts;
    };
    // Number 5 finds three texts, 1 finds one and 9 none: the prefix is built even where no key
    // matches it.
    const Case cases[] = {{std::nullopt, 5, "text_5_", 3}, {"", 1, "text_1_", 1}, {"", 9, "text_9_", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        levels->Set(c.id, c.number);
        LevelText& text = Make();
        Initialize(text);
        EXPECT_EQ(text.LevelBasedKeyPrefix(), c.prefix);
        EXPECT_EQ(text.existingKeys.size(), c.texts);
    }
}

TEST_F(LevelTextTest, ALevelWithoutTextsLogsAndStaysHidden) {
    levels->Set("77", 77);
    LevelText& text = Make();
    Initialize(text);
    EXPECT_TRUE(text.existingKeys.empty());
    EXPECT_FALSE(label->Enabled());
    // With an empty list even the default initial index 0 is out of range.
    EXPECT_EQ(log.Count("Invalid text index: 0"), 1u);
    text.ShowNextText();
    EXPECT_EQ(log.Count("No texts available to show."), 1u);
    Frames(1);
    EXPECT_FALSE(label->Enabled());
}

TEST_F(LevelTextTest, TextsAreReadInTheLocaleSelectedThenWithTheProjectLocaleFillingGaps) {
    Select("de");
    LevelText& text = Make();
    Initialize(text);
    // Strings are looked up one by one: text_12_1 exists in German and text_12_2 only in English,
    // so the list mixes both and the German gap does not end it.
    EXPECT_EQ(text.existingKeys, (std::vector<std::string>{"Welches ist schwerer?", "Look again."}));
    EXPECT_TRUE(log.Contains("'MainLevelsStringTable/text_12_2' has no text in de; using en"));

    Select("en");
    Frames(2);
    EXPECT_EQ(label->Text(), "Welches ist schwerer?") << "a language change does not reload the texts";
}

TEST_F(LevelTextTest, AChangeWaitsForTheOutAnimationThenPlaysTheInAnimation) {
    LevelText& text = Make();
    Animate(text);
    Initialize(text);
    ASSERT_EQ(label->Text(), "Which one is heavier?");
    RunFor(0.5);  // the first in-animation
    ASSERT_NEAR(Scale(), 1.5f, 1e-3f);

    text.ShowText(1);
    // The out-animation takes 0.5 s, so at 0.25 s the old text still stands. At 0.75 s the swap is
    // done, and at 1.25 s the in-animation, which needs another 0.5 s, has ended with some frames
    // to spare.
    RunFor(0.25);
    EXPECT_EQ(label->Text(), "Which one is heavier?") << "the old text shrinks first";
    EXPECT_LT(Scale(), 1.5f);
    RunFor(0.5);
    EXPECT_EQ(label->Text(), "Look again.");
    EXPECT_EQ(text.ShowingTextIndex(), 1);
    RunFor(0.5);
    EXPECT_NEAR(Scale(), 1.5f, 1e-3f) << "the in-animation ran";
}

TEST_F(LevelTextTest, ShowNextTextAtTheLastTextReplaysTheAnimationsOnTheSameText) {
    LevelText& text = Make();
    Initialize(text);
    text.ShowNextText();
    Frames(1);
    ASSERT_EQ(label->Text(), "Look again.");

    // Switched on only now, so the changes above finish within frames and the scale has not yet
    // been animated.
    Animate(text);
    text.ShowNextText();
    RunFor(0.25);
    EXPECT_LT(Scale(), 1.0f) << "the out-animation plays again";
    RunFor(0.5);
    EXPECT_EQ(label->Text(), "Look again.");
    EXPECT_EQ(text.ShowingTextIndex(), 1);
    RunFor(0.5);
    EXPECT_NEAR(Scale(), 1.5f, 1e-3f);
}

TEST_F(LevelTextTest, DisableTextHidesTheTextAndItsObjectAfterTheOutAnimation) {
    LevelText& text = Make();
    Initialize(text);
    Animate(text);
    text.DisableText();
    RunFor(0.25);
    EXPECT_TRUE(text.GetSceneObject().ActiveSelf());
    RunFor(0.5);
    EXPECT_FALSE(label->Enabled());
    EXPECT_FALSE(text.GetSceneObject().ActiveSelf());
}

TEST_F(LevelTextTest, AnOutAnimationKilledByARetriggerEndsTheWaitAndTheChangeGoesOn) {
    LevelText& text = Make();
    Initialize(text);
    text.useAnimationOut = true;
    text.animationOutParams = {ScaleTo(0.0f, 1.0f)};
    text.ShowText(1);
    RunFor(0.25);
    // The retrigger kills the out-animation a quarter of the way through its 1 s. Two frames
    // later, 0.5 s after ShowText(), the text has changed, so the kill ended the wait and not the
    // full duration.
    text.TweenAnimationTrigger()->TriggerAnimation({ScaleTo(2.0f, 0.25f)}, nullptr);
    Frames(2);
    EXPECT_EQ(label->Text(), "Look again.");
}

TEST_F(LevelTextTest, ErrorsAreLoggedAndTheTaskStillCompletes) {
    struct Case {
        const char* name;
        bool withLevelFlow;
        bool withText;
    };
    const Case cases[] = {{"no level flow", false, true}, {"no text component", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services->_levelManager = c.withLevelFlow ? levels : nullptr;
        LevelText& text = Make();
        if (!c.withText) {
            text.text = nullptr;
        }
        // Kept instead of forgotten, so the test can ask how it ended: the error goes to the log
        // and not into the task.
        Engine::Task<> task = text.InitializeAsync(-1);
        Frames(2);
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_FALSE(log.Lines(Engine::LogSeverity::Error).empty());
        // Otherwise the second case could pass on the error of the first.
        log.Clear();
    }
}

}  // namespace
