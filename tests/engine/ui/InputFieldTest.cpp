/*
 * Drives an InputField in a headless engine by queuing mouse, key and text input, or by calling
 * the field or the on-screen keyboard directly, then running frames and comparing the result. The
 * fixture appends five of the field's events to one list, so a single comparison checks their
 * order, their count and the text they carry. Screen size and keyboard are static state shared by
 * the whole process, so the fixture sets them up before the scene is built and resets them
 * afterwards. The last test does without the fixture and boots two engines in turn.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputFieldCaret.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "engine/ui/UIText.h"
#include "tests/support/HeadlessEngine.h"

namespace Engine {
namespace {

constexpr glm::vec2 FIELD_POINT{200.0f, 400.0f};  // the screen centre, on the field
constexpr glm::vec2 EMPTY_POINT{200.0f, 50.0f};   // on nothing

// A 400 x 800 overlay canvas with an event system and a 300 x 80 field at its centre, each of
// the field's events written to `events` as "name:text".
class InputFieldTest : public ::testing::Test {
public:
    InputFieldTest() {
        // The engine member has already booted when this body runs. The size is set before the
        // canvas exists, and 400 x 800 is what puts the screen centre at FIELD_POINT.
        detail::ScreenControl::SetSize(400, 800);
        TouchScreenKeyboard::Reset();
        SceneObject::Create("EventSystem").AddComponent<EventSystem>();
        RectTransform& canvas = RectTransform::Create("Canvas");
        canvas.GetSceneObject().AddComponent<Canvas>();
        canvas.GetSceneObject().AddComponent<GraphicRaycaster>();

        RectTransform& rect = RectTransform::Create("Field", &canvas.GetTransform());
        // Centred on (200, 400), the field covers x from 50 to 350 and y from 360 to 440, so
        // EMPTY_POINT at y = 50 lies well outside it.
        rect.SetSizeDelta({300.0f, 80.0f});
        rect.GetSceneObject().AddComponent<Image>();
        field = &rect.GetSceneObject().AddComponent<InputField>();
        label = &AddText(rect, "Text");
        placeholder = &AddText(rect, "Placeholder");
        placeholder->SetText("Type here");
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);

        for (auto [event, name] :
             {std::pair{&field->onValueChanged, "value"}, std::pair{&field->onEndEdit, "end"},
              std::pair{&field->onSelect, "select"}, std::pair{&field->onDeselect, "deselect"},
              std::pair{&field->onSubmit, "submit"}}) {
            // The handler captures this string by value, so each subscription keeps its own prefix
            // after the loop has moved on.
            const std::string prefix = name;
            event->Subscribe(
                [this, prefix](const std::string& text) { events.push_back(prefix + ":" + text); });
        }
        // One frame passes before the test body starts, so a test's first click meets a scene that
        // has already been updated.
        engine.Frame();
    }
    ~InputFieldTest() override {
        // This body runs before the members are destroyed, so the keyboard and screen are reset
        // while the engine still exists.
        TouchScreenKeyboard::Reset();
        detail::ScreenControl::Reset();
    }

    static UIText& AddText(RectTransform& parent, const char* name) {
        RectTransform& rect = RectTransform::Create(name, &parent.GetTransform());
        // Anchors on opposite corners with a zero size delta make the text rect exactly as large
        // as its parent.
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        UIText& text = rect.GetSceneObject().AddComponent<UIText>();
        text.SetFontSize(30.0f);
        return text;
    }

    void Click(const glm::vec2& point) {
        // Press and release go into separate frames, so the UI sees the button held for one frame
        // before it comes up.
        InputSource::MouseDown(0, point);
        engine.Frame();
        InputSource::MouseUp(0, point);
        engine.Frame();
    }
    void Type(const std::string& text) {
        // The whole string arrives in one frame, yet the field handles it character by character:
        // "ab" raises two value events.
        InputSource::TypeText(text);
        engine.Frame();
    }
    void Press(KeyCode key) {
        InputSource::KeyDown(key);
        engine.Frame();
        InputSource::KeyUp(key);
        engine.Frame();
    }

    // Declared first: a field still focused when the engine shuts down ends its edit then.
    std::vector<std::string> events;
    // Members are destroyed in reverse order, so the engine goes before `events`. Swapping the two
    // would let a late end or deselect handler write to a vector that no longer exists.
    Plumwick::Testing::HeadlessEngine engine;
    InputField* field = nullptr;
    UIText* label = nullptr;
    UIText* placeholder = nullptr;
};

TEST_F(InputFieldTest, ClickTypeAndReturnRaiseEachEventOnceInOrder) {
    EXPECT_FALSE(field->IsFocused());
    EXPECT_TRUE(placeholder->Enabled());
    Click(FIELD_POINT);
    ASSERT_TRUE(field->IsFocused());
    EXPECT_EQ(EventSystem::Current()->CurrentSelectedGameObject(), &field->GetSceneObject());
    EXPECT_TRUE(TouchScreenKeyboard::IsVisible());

    Type("ab");
    EXPECT_EQ(field->Text(), "ab");
    EXPECT_EQ(label->Text(), "ab");
    EXPECT_FALSE(placeholder->Enabled());
    EXPECT_EQ(field->CaretPosition(), 2);
    Press(KeyCode::Backspace);
    EXPECT_EQ(field->Text(), "a");
    Press(KeyCode::Return);

    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(EventSystem::Current()->CurrentSelectedGameObject(), nullptr);
    EXPECT_FALSE(TouchScreenKeyboard::IsVisible());
    EXPECT_EQ(TouchScreenKeyboard::HeightPixels(), 0.0f);
    // Select carries the text at the moment of the click, here empty. Return then gives submit,
    // end and deselect in that order, each with the final text "a".
    const std::vector<std::string> expected = {"select:",  "value:a", "value:ab",  "value:a",
                                               "submit:a", "end:a",   "deselect:a"};
    EXPECT_EQ(events, expected);

    // Typing without focus goes nowhere.
    Type("zz");
    EXPECT_EQ(field->Text(), "a");
}

TEST_F(InputFieldTest, TypingInsertsAtTheCaret) {
    field->SetText("ac");
    Click(FIELD_POINT);
    // Caret positions lie between characters: 1 is between "a" and "c", so "b" lands there and the
    // caret moves on to 2.
    field->SetCaretPosition(1);
    Type("b");
    EXPECT_EQ(field->Text(), "abc");
    EXPECT_EQ(field->CaretPosition(), 2);
    // A position past the end is clamped to the text length, here 3.
    field->SetCaretPosition(99);
    EXPECT_EQ(field->CaretPosition(), 3);
    // In UTF-8 this letter takes two bytes, so the Backspace below shows that a whole character is
    // removed and not just its last byte.
    Type("é");
    EXPECT_EQ(field->Text(), "abcé");
    Press(KeyCode::Backspace);
    EXPECT_EQ(field->Text(), "abc");
}

TEST_F(InputFieldTest, DeselectEndsTheEditOnceWhicheverWayItHappens) {
    struct Case {
        const char* name;
        // A plain function pointer takes only lambdas without captures, so the fixture is passed
        // in. The fixture's members have to be public for this, as a derived test class may not
        // reach protected ones through a base reference.
        void (*leave)(InputFieldTest&);
    };
    const Case cases[] = {
        {"press on nothing", [](InputFieldTest& t) { t.Click(EMPTY_POINT); }},
        {"release selection", [](InputFieldTest& t) { t.field->ReleaseSelection(); }},
        {"deactivate, then release",
         [](InputFieldTest& t) {
             t.field->DeactivateInputField();
             t.field->ReleaseSelection();
         }},
        {"escape", [](InputFieldTest& t) { t.Press(KeyCode::Escape); }},
        {"keyboard cancel",
         [](InputFieldTest& t) {
             TouchScreenKeyboard::Cancel();
             t.engine.Frame();
         }},
    };
    for (const Case& c : cases) {
        events.clear();
        Click(FIELD_POINT);
        ASSERT_TRUE(field->IsFocused()) << c.name;
        // The text is not cleared between cases and grows to "7", "77", "777". As all characters
        // are alike, the caret position after the click makes no difference.
        Type("7");
        c.leave(*this);
        field->ReleaseSelection();  // a second release changes nothing
        field->DeactivateInputField();
        // One more frame gives any delayed second end or deselect event the chance to show up in
        // the list.
        engine.Frame();
        EXPECT_FALSE(field->IsFocused()) << c.name;
        const std::string text = field->Text();
        // Select was raised before the last "7" was typed, so it carries one character less: in
        // the third case "select:77", then "value:777". No submit is expected, and the typed text
        // stays even after Escape or a keyboard cancel.
        const std::vector<std::string> expected = {"select:" + text.substr(0, text.size() - 1),
                                                   "value:" + text, "end:" + text, "deselect:" + text};
        EXPECT_EQ(events, expected) << c.name;
    }
}

TEST_F(InputFieldTest, DisablingAFocusedFieldEndsTheEdit) {
    Click(FIELD_POINT);
    Type("4");
    field->SetEnabled(false);
    // Checked without running a frame: disabling has to end the edit and hide the keyboard inside
    // the call itself.
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(TouchScreenKeyboard::IsVisible());
    Type("5");
    EXPECT_EQ(field->Text(), "4");
    EXPECT_EQ(std::count(events.begin(), events.end(), "end:4"), 1);

    // Not interactable: a click neither selects nor focuses.
    field->SetEnabled(true);
    // Clears a selection that may be left from the first half, so the click below starts with
    // nothing selected.
    field->ReleaseSelection();
    field->SetInteractable(false);
    events.clear();
    Click(FIELD_POINT);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_TRUE(events.empty());
}

TEST_F(InputFieldTest, CharacterLimitStopsTypingAndCutsSetText) {
    field->SetCharacterLimit(2);
    Click(FIELD_POINT);
    Type("2");
    // Only the "0" still fits. The refused "5" raises no value event, so the list ends at
    // "value:20".
    Type("05");
    EXPECT_EQ(field->Text(), "20");
    const std::vector<std::string> expected = {"select:", "value:2", "value:20"};
    EXPECT_EQ(events, expected);

    field->SetText("12345");
    EXPECT_EQ(field->Text(), "12");
    // Lowering the limit cuts the text already held, here from "12" to "1".
    field->SetCharacterLimit(1);
    EXPECT_EQ(field->Text(), "1");
    // Zero means no limit, so all six characters set next are kept.
    field->SetCharacterLimit(0);
    field->SetTextWithoutNotify("123456");
    EXPECT_EQ(field->Text(), "123456");
    // The last event is still the one from SetText("12345"), which reports the text after the cut.
    // Neither lowering the limit nor SetTextWithoutNotify added another.
    EXPECT_EQ(events.back(), "value:12");
}

TEST_F(InputFieldTest, ReleasingTheSelectionAtTheLimitEndsTheEditOnce) {
    // A level judges at the limit and clears the selection from inside the value handler.
    field->SetCharacterLimit(2);
    // The fixture's own value handler was subscribed earlier, and "value:20" is recorded before
    // this one ends the edit.
    field->onValueChanged.Subscribe([this](const std::string& text) {
        if (text.size() == 2) {
            field->ReleaseSelection();
        }
    });
    Click(FIELD_POINT);
    // All input is queued for a single frame. The edit ends at "20", and what is left in the queue
    // must be dropped: a Backspace still handled would leave "2", and a Return would add a submit
    // event.
    InputSource::TypeText("205");
    InputSource::KeyDown(KeyCode::Backspace);
    InputSource::KeyDown(KeyCode::Return);
    engine.Frame();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(field->Text(), "20");
    const std::vector<std::string> expected = {"select:", "value:2", "value:20", "end:20", "deselect:20"};
    EXPECT_EQ(events, expected);
}

TEST_F(InputFieldTest, EitherEnterKeySubmits) {
    for (const KeyCode key : {KeyCode::Return, KeyCode::KeypadEnter}) {
        events.clear();
        Click(FIELD_POINT);
        Type("x");
        Press(key);
        EXPECT_FALSE(field->IsFocused());
        // Select, value, submit, end and deselect make five. The assertion stops the test before
        // events[2] could be read out of range.
        ASSERT_EQ(events.size(), 5u);
        // Only the start of the event is compared, because the text grows from "x" to "xx" between
        // the two keys.
        EXPECT_EQ(events[2].rfind("submit:", 0), 0u) << events[2];
    }
}

TEST_F(InputFieldTest, ContentTypesKeepOnlyTheirCharacters) {
    struct Case {
        InputField::ContentType type;
        const char* typed;
        const char* kept;
        const char* shown;
    };
    using Content = InputField::ContentType;
    // A minus sign counts only at the front, and a second decimal point or a second @ is dropped.
    // Name raises the first letter of each word and reduces two spaces to one, but leaves the
    // letter after an apostrophe alone. Password and Pin keep the real text in the field and show
    // one star for each character, the space included.
    const Case cases[] = {
        {Content::Standard, "Hi there!", "Hi there!", "Hi there!"},
        {Content::IntegerNumber, "1a2-b3", "123", "123"},
        {Content::IntegerNumber, "-12-", "-12", "-12"},
        {Content::DecimalNumber, "-1.2.3x", "-1.23", "-1.23"},
        {Content::Alphanumeric, "a b_1", "ab1", "ab1"},
        {Content::Name, "john  o'neil", "John O'neil", "John O'neil"},
        {Content::EmailAddress, "a@b@c..d", "a@bc.d", "a@bc.d"},
        {Content::Password, "pw 1", "pw 1", "****"},
        {Content::Pin, "1x2", "12", "**"},
    };
    for (const Case& c : cases) {
        field->SetContentType(c.type);
        // Starts each case empty, so nothing typed under the previous content type is mixed in.
        field->SetTextWithoutNotify("");
        Click(FIELD_POINT);
        ASSERT_TRUE(field->IsFocused()) << c.typed;
        Type(c.typed);
        EXPECT_EQ(field->Text(), c.kept) << c.typed;
        EXPECT_EQ(label->Text(), c.shown) << c.typed;
        // Focus is given up here so that SetText is checked outside an edit and the next case's
        // click begins a new one.
        field->ReleaseSelection();
        // Set text goes through the same rules.
        field->SetText(c.typed);
        EXPECT_EQ(field->Text(), c.kept) << c.typed;
    }
    field->SetContentType(Content::IntegerNumber);
    EXPECT_EQ(field->KeyboardType(), TouchScreenKeyboardType::NumberPad);
}

TEST_F(InputFieldTest, TheKeyboardFollowsFocusAndItsDoneKeySubmits) {
    TouchScreenKeyboard::SetHeightFraction(0.5f);
    field->SetContentType(InputField::ContentType::IntegerNumber);
    // No click and no frame: the call itself must focus the field, select its object and open the
    // keyboard.
    field->ActivateInputField();
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(EventSystem::Current()->CurrentSelectedGameObject(), &field->GetSceneObject());
    EXPECT_TRUE(TouchScreenKeyboard::IsVisible());
    EXPECT_EQ(TouchScreenKeyboard::GetStatus(), TouchScreenKeyboard::Status::Visible);
    EXPECT_EQ(TouchScreenKeyboard::Type(), TouchScreenKeyboardType::NumberPad);
    // Half of the 800 pixel screen height.
    EXPECT_FLOAT_EQ(TouchScreenKeyboard::HeightPixels(), 400.0f);
    Type("85");
    EXPECT_EQ(TouchScreenKeyboard::Text(), "85");

    TouchScreenKeyboard::Done();
    // The keyboard gives up its height at once, while the field learns of Done in the next frame
    // and only then submits and ends the edit.
    EXPECT_EQ(TouchScreenKeyboard::HeightPixels(), 0.0f);
    engine.Frame();
    EXPECT_FALSE(field->IsFocused());
    // Ending the edit must not overwrite the status, so a caller can still tell Done from other
    // ways of closing.
    EXPECT_EQ(TouchScreenKeyboard::GetStatus(), TouchScreenKeyboard::Status::Done);
    const std::vector<std::string> expected = {"select:",   "value:8", "value:85",
                                               "submit:85", "end:85",  "deselect:85"};
    EXPECT_EQ(events, expected);
}

TEST_F(InputFieldTest, TheCaretBlinksAfterTheTextInItsColour) {
    Click(FIELD_POINT);
    Type("ab");
    InputFieldCaret* caret = nullptr;
    for (Transform* child : label->GetTransform().Children()) {
        // Keeps the first caret found among the label's children and passes over the rest.
        caret = caret != nullptr ? caret : child->GetSceneObject().GetComponent<InputFieldCaret>();
    }
    ASSERT_NE(caret, nullptr);
    EXPECT_FALSE(caret->RaycastTarget());
    field->SetCustomCaretColor(true);
    field->SetCaretColor({0.0f, 1.0f, 0.0f, 1.0f});
    field->SetCaretWidth(3.0f);
    field->SetCaretPosition(2);  // restarts the blink: lit now

    UiMesh mesh;
    caret->PopulateMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    // Index 1 is the "b". A caret at position 2 begins at that letter's right edge and reaches 3
    // units further, as set by the width.
    const CharacterInfo& b = label->GetTextInfo().characters[1];
    EXPECT_NEAR(mesh.vertices[0].position.x, b.topRight.x, 0.01f);
    EXPECT_NEAR(mesh.vertices[2].position.x, b.topRight.x + 3.0f, 0.01f);
    EXPECT_EQ(mesh.vertices[0].color, (Color{0.0f, 1.0f, 0.0f, 1.0f}));

    // Dark for the second half of each blink, then lit again.
    engine.Frame(0.7);
    // The mesh is reused, so it is emptied first and the count below reflects this call alone.
    mesh.Clear();
    caret->PopulateMesh(mesh);
    EXPECT_TRUE(mesh.vertices.empty());
    // Now 1.2 after the blink was restarted, which falls into the lit part of a later blink.
    engine.Frame(0.5);
    mesh.Clear();
    caret->PopulateMesh(mesh);
    EXPECT_EQ(mesh.vertices.size(), 4u);

    // Without focus there is no caret.
    field->DeactivateInputField();
    // The caret was lit just before, so an empty mesh now comes from the lost focus and not from
    // the blink.
    mesh.Clear();
    caret->PopulateMesh(mesh);
    EXPECT_TRUE(mesh.vertices.empty());
}

// The keyboard is process-wide: one left open (and resized) by a run must not show in the next boot.
TEST(TouchScreenKeyboard, EachBootStartsWithTheKeyboardHiddenAtItsDefaultHeight) {
    {
        Plumwick::Testing::HeadlessEngine first;
        TouchScreenKeyboard::SetHeightFraction(0.7f);
        // Opened with no field behind it, so no edit can end and close it before this engine is
        // destroyed at the end of the block.
        TouchScreenKeyboard::Open("left open", TouchScreenKeyboardType::EmailAddress);
        ASSERT_TRUE(TouchScreenKeyboard::IsVisible());
    }
    Plumwick::Testing::HeadlessEngine second;
    EXPECT_FALSE(TouchScreenKeyboard::IsVisible());
    // LostFocus is the status after a boot in which no keyboard has been opened.
    EXPECT_EQ(TouchScreenKeyboard::GetStatus(), TouchScreenKeyboard::Status::LostFocus);
    EXPECT_EQ(TouchScreenKeyboard::HeightPixels(), 0.0f);
    EXPECT_FLOAT_EQ(TouchScreenKeyboard::HeightFraction(), TouchScreenKeyboard::DEFAULT_HEIGHT_FRACTION);
}

}  // namespace
}  // namespace Engine
