/*
 * Switches a hand-built row between left-to-right and right-to-left languages and compares its
 * anchors, pivots, offsets and text alignment. No frame is stepped between choosing a language and
 * checking the row, so the mirror must react within the selection itself.
 */
#include "game/shell/UI/RightToLeftMirror.h"

#include <gtest/gtest.h>

#include "engine/content/Locale.h"
#include "engine/content/Localization.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/common/UI/ShellUi.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::HorizontalAlignment;

// A settings-like row: a caption on the left, a switch on the right.
TEST(RightToLeftMirror, ARowChangesSidesWithTheLanguageAndBackAgain) {
    Plumwick::Testing::HeadlessEngine engine;
    // A locale becomes selected only after some frames, so the loop waits for one, for 30 frames
    // at most. English is then set explicitly to give the row a known starting side.
    for (int i = 0; i < 30 && Engine::Localization::SelectedLocale() == nullptr; ++i) {
        engine.Frame();
    }
    Engine::Localization::SetSelectedLocale(*Engine::Locale::Find("en"));
    Engine::RectTransform& row = Engine::RectTransform::Create("Row", nullptr);
    row.SetSizeDelta({900.0f, 140.0f});
    Engine::RectTransform& caption = Plumwick::ShellUi::Anchored("Caption", row.GetTransform(), {0.0f, 0.5f},
                                                                 {40.0f, 0.0f}, {500.0f, 140.0f});
    Engine::UIText& label = Plumwick::ShellUi::AddLabel(caption, "Sound", 44.0f);
    label.SetHorizontalAlignment(HorizontalAlignment::Left);
    Engine::RectTransform& toggle = Plumwick::ShellUi::Anchored("Toggle", row.GetTransform(), {1.0f, 0.5f},
                                                                {-40.0f, 0.0f}, {200.0f, 100.0f});
    // Added once the row is complete and a left-to-right language is selected, so that this layout
    // is the one it starts from.
    Plumwick::RightToLeftMirror& mirror = row.GetSceneObject().AddComponent<Plumwick::RightToLeftMirror>();
    EXPECT_FALSE(mirror.IsMirrored());

    Engine::Localization::SetSelectedLocale(*Engine::Locale::Find("ar"));
    EXPECT_TRUE(mirror.IsMirrored());
    // Mirroring turns a horizontal anchor or pivot x into 1 - x and negates the x offset, leaving
    // y alone: the caption goes from 0 and 40 to 1 and -40, the switch from 1 and -40 to 0 and 40.
    EXPECT_EQ(caption.AnchorMin(), glm::vec2(1.0f, 0.5f));
    EXPECT_EQ(caption.Pivot(), glm::vec2(1.0f, 0.5f));
    EXPECT_EQ(caption.AnchoredPosition(), glm::vec2(-40.0f, 0.0f));
    EXPECT_EQ(label.GetHorizontalAlignment(), HorizontalAlignment::Right);
    EXPECT_EQ(toggle.AnchorMax(), glm::vec2(0.0f, 0.5f));
    EXPECT_EQ(toggle.AnchoredPosition(), glm::vec2(40.0f, 0.0f));

    // Another right-to-left choice changes nothing; a left-to-right one restores the row exactly.
    Engine::Localization::SetSelectedLocale(*Engine::Locale::Find("ar"));
    // A mirror applied a second time would have turned -40 back into 40.
    EXPECT_EQ(caption.AnchoredPosition(), glm::vec2(-40.0f, 0.0f));
    // German instead of the English it began with shows that the direction counts, not the
    // particular language.
    Engine::Localization::SetSelectedLocale(*Engine::Locale::Find("de"));
    EXPECT_FALSE(mirror.IsMirrored());
    EXPECT_EQ(caption.AnchorMin(), glm::vec2(0.0f, 0.5f));
    EXPECT_EQ(caption.AnchoredPosition(), glm::vec2(40.0f, 0.0f));
    EXPECT_EQ(label.GetHorizontalAlignment(), HorizontalAlignment::Left);
    EXPECT_EQ(toggle.AnchorMin(), glm::vec2(1.0f, 0.5f));
}

}  // namespace
