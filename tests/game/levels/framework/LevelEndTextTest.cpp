/*
 * Checks which text the success screen shows for a level, depending on its id, the locale and
 * whether it was skipped. The shared text fixture supplies the level manager, the locale and the
 * log, while this fixture builds the label with its trigger. Show initialises the text and runs a
 * few frames before the expectations read the label.
 */
#include "game/levels/framework/LevelEndText.h"

#include <gtest/gtest.h>

#include "core/Animations/AnimationTrigger.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "tests/game/levels/framework/LevelTextFixture.h"

namespace {

using Plumwick::Testing::LevelTextFixture;

// The success screen's end text with its designer-set trigger.
class LevelEndTextTest : public ::testing::Test, public LevelTextFixture {
protected:
    // Label, end text and trigger sit on one object, and the references are set by hand because no
    // scene file does it here.
    LevelEndTextTest() {
        Engine::SceneObject& object = Engine::RectTransform::Create("EndText").GetSceneObject();
        label = &object.AddComponent<Engine::UIText>();
        endText = &object.AddComponent<LevelEndText>();
        endText->text = label;
        endText->animationTrigger = &object.AddComponent<AnimationTrigger>();
    }
    // The two frames let the text lookup finish, so the label can be read straight afterwards.
    void Show(bool skipped) {
        endText->Initialize(skipped);
        Frames(2);
    }

    Engine::UIText* label = nullptr;
    LevelEndText* endText = nullptr;
};

TEST_F(LevelEndTextTest, ShowsTheLevelsEndTextOrTheSkipTextWhateverTheLevel) {
    struct Case {
        const char* levelId;
        bool skipped;
        const char* locale;
        const char* shown;
    };
    // Level 77 has no end text of its own, as the next test shows, yet its skipped case still gets
    // the common skip text.
    const Case cases[] = {
        {"12", false, "en", "Heavy thoughts!"},
        {"12", true, "en", "Skipped. On to the next one!"},
        {"77", true, "en", "Skipped. On to the next one!"},
        {"12", false, "de", "Schwer!"},
        {"12", true, "de", "Übersprungen. Weiter geht's!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.levelId) + (c.skipped ? " skipped " : " ") + c.locale);
        Select(c.locale);
        levels->Set(c.levelId, 3);
        Show(c.skipped);
        EXPECT_EQ(endText->levelBasedKeyPrefix, std::string("end_") + c.levelId);
        EXPECT_TRUE(label->Enabled());
        EXPECT_EQ(label->Text(), c.shown);
        EXPECT_EQ(endText->existingKeys.size(), 1u) << "each initialisation starts a new list";
    }
}

TEST_F(LevelEndTextTest, AMissingOrEmptyEndTextIsLoggedAndTheTextStaysHidden) {
    for (const char* levelId : {"77", "13"}) {
        SCOPED_TRACE(levelId);
        // Switched on by hand, so a disabled label at the end is the work of this initialisation
        // and not left over from the previous level.
        label->SetEnabled(true);
        levels->Set(levelId, 3);
        Show(false);
        EXPECT_FALSE(label->Enabled());
        EXPECT_TRUE(endText->existingKeys.empty());
    }
    EXPECT_EQ(log.Count("There is no end level text "), 2u);
}

TEST_F(LevelEndTextTest, ShowingAgainPlaysTheOutAnimationFirst) {
    Show(false);
    endText->useAnimationOut = true;
    endText->animationOutParams = {ScaleTo(0.0f, 0.5f)};
    endText->useAnimationIn = true;
    endText->animationInParams = {ScaleTo(1.25f, 0.25f)};
    endText->ShowText();
    // Half of the 0.5 s out-animation, so the scale is on its way from 1 to 0. After 0.75 s more,
    // both that and the 0.25 s in-animation are over and the scale rests at 1.25.
    RunFor(0.25);
    EXPECT_LT(label->GetTransform().LocalScale().x, 1.0f);
    RunFor(0.75);
    EXPECT_EQ(label->Text(), "Heavy thoughts!");
    EXPECT_NEAR(label->GetTransform().LocalScale().x, 1.25f, 1e-3f) << "then the in-animation";
}

TEST_F(LevelEndTextTest, WithoutALevelFlowTheErrorReachesTheLogAsUnhandled) {
    // Removes the manager that the text asks for the current level, so the initialisation fails on
    // its way to the text.
    services->_levelManager = nullptr;
    Show(false);
    EXPECT_EQ(log.Lines(Engine::LogSeverity::Exception).size(), 1u);
    EXPECT_FALSE(label->Enabled());
}

}  // namespace
