/*
 * Checks that an icon keeps its place beside a label whose width changes with the language. The
 * fixture builds a row with both and a follower that starts disabled; the tests enable it, change
 * text and language, and compare the icon's x with the same formula worked out from the label's
 * current width.
 */
#include "game/shell/Localization/ImageFollowLocalizedText.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/content/CultureInfo.h"
#include "engine/content/Locale.h"
#include "engine/content/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/common/Managers/LocalizationHelper.h"
#include "tests/engine/content/LocalizationTestSupport.h"
#include "tests/game/common/Managers/FakeSettingsRecord.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::RectTransform;
using Engine::UIText;
using Plumwick::LocalizationHelper;

class ImageFollowLocalizedTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalizationHelper::SetSettingsRecord(std::make_shared<Plumwick::Testing::FakeSettingsRecord>());
        // The locale is looked up and selected only after localization has come up, which takes
        // some frames.
        ASSERT_TRUE(Plumwick::Testing::FramesUntilLocalized(_engine));
        Engine::Localization::SetSelectedLocale(*Engine::Locale::Find("en"));

        RectTransform& root = RectTransform::Create("Row");
        RectTransform& labelRect = RectTransform::Create("Label", &root.GetTransform());
        _label = &labelRect.GetSceneObject().AddComponent<UIText>();
        _label->SetFontSize(30.0f);
        _label->SetText("Hi");
        _image = &RectTransform::Create("Icon", &root.GetTransform());
        // Only x should be moved by the follower; the 33 is there so that a touched y shows.
        _image->SetAnchoredPosition({5.0f, 33.0f});

        _follower = &root.GetSceneObject().AddComponent<ImageFollowLocalizedText>();
        // Kept disabled while its fields are filled, because enabling it places the icon at once.
        _follower->SetEnabled(false);
        _follower->label = _label;
        _follower->imageTransform = _image;
        _follower->spacing = 1.2f;
        _follower->baseLocalX = -40.0f;
    }
    // Language, locale and culture are process-wide and would otherwise carry over into the next
    // test.
    void TearDown() override {
        LocalizationHelper::ResetForTests();
        Engine::Localization::ResetForTests();
        Engine::CultureInfo::ClearCurrentCulture();
    }

    // Measures the label anew on each call. A text 50 wide gives -40 + 50 * 0.5 * 1.2 = -10.
    float Expected() const { return -40.0f + _label->PreferredWidth() * 0.5f * 1.2f; }

    void ChangeLanguage(const char* code) {
        const Engine::Task<> change = LocalizationHelper::ChangeLanguageAsync(code);
        ASSERT_TRUE(change.IsCompletedSuccessfully());
    }

    Plumwick::Testing::CapturingLogSink _log;
    Plumwick::Testing::HeadlessEngine _engine;
    UIText* _label = nullptr;
    RectTransform* _image = nullptr;
    ImageFollowLocalizedText* _follower = nullptr;
};

TEST_F(ImageFollowLocalizedTextTest, SitsAtTheBasePlusSpacingTimesHalfTheTextWidthOnEnableAndOnEachChange) {
    _follower->SetEnabled(true);
    const float shortWidth = _label->PreferredWidth();
    ASSERT_GT(shortWidth, 0.0f);
    EXPECT_FLOAT_EQ(_image->AnchoredPosition().x, Expected());
    EXPECT_FLOAT_EQ(_image->AnchoredPosition().y, 33.0f);

    // The longer text goes in before the language change, so the placement made on that change
    // already measures it.
    _label->SetText("Hallo und willkommen");
    ChangeLanguage("de");
    EXPECT_GT(_label->PreferredWidth(), shortWidth);
    EXPECT_FLOAT_EQ(_image->AnchoredPosition().x, Expected());
    EXPECT_FLOAT_EQ(_image->AnchoredPosition().y, 33.0f);
}

TEST_F(ImageFollowLocalizedTextTest, ADisabledOrIncompleteFollowerLeavesTheImage) {
    _follower->SetEnabled(true);
    _follower->SetEnabled(false);
    // The place reached while enabled is the reference; the longer caption would shift it if the
    // disabled follower still listened.
    const float placed = _image->AnchoredPosition().x;
    _label->SetText("A much longer caption");
    ChangeLanguage("fr");
    EXPECT_FLOAT_EQ(_image->AnchoredPosition().x, placed);

    // Enabled again but without a label, it must neither move the icon nor fail on the missing
    // pointer.
    _follower->label = nullptr;
    _follower->SetEnabled(true);
    ChangeLanguage("de");
    EXPECT_FLOAT_EQ(_image->AnchoredPosition().x, placed);
}

}  // namespace
