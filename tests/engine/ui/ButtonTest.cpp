/*
 * Checks a button's listener list by itself, then the whole button driven by simulated touches and
 * keys. The listener tests change the list from inside a running Invoke, where order and timing
 * decide who is called. The fixture puts one 200 x 100 button in the middle of the screen and
 * counts its clicks, so a test acts through the scene and then compares the counter, the selection
 * or the image's tint. Colour tests keep two values apart: the colour set on the image and the
 * tint the button lays over it.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/WidgetTestScene.h"

namespace {

using Engine::Button;
using Engine::ButtonClickedEvent;
using Plumwick::Testing::WidgetTestScene;

// The fixture's button is centred here, so offsets from it can be read against its half size of
// 100 x 50.
constexpr glm::vec2 CENTRE = WidgetTestScene::SCREEN_CENTRE;

// A listener object, as the settings toggles add and remove themselves on enable and disable.
struct Counter {
    int calls = 0;
    void OnClick() { ++calls; }
};

// ---- the listener list ----

TEST(ButtonClickedEvent, AddOnceListenerIsRemovedBeforeItRunsSoAnInvokeFromInsideCannotRepeatIt) {
    ButtonClickedEvent onClick;
    int onceCalls = 0;
    int nestedInvokes = 0;
    onClick.AddListenerOnce([&] {
        ++onceCalls;
        // The guard allows one nested Invoke only. A listener still registered at that point would
        // give a count of 2 instead of endless recursion.
        if (nestedInvokes++ == 0) {
            onClick.Invoke();
        }
    });
    onClick.Invoke();
    onClick.Invoke();
    EXPECT_EQ(onceCalls, 1);
}

TEST(ButtonClickedEvent, ListenerAddedDuringAnInvokeRunsFromTheNextInvoke) {
    ButtonClickedEvent onClick;
    std::vector<std::string> calls;
    bool added = false;
    onClick.AddListener([&] {
        calls.push_back("first");
        // Without the flag the second Invoke would add another "late" listener.
        if (!added) {
            added = true;
            onClick.AddListener([&] { calls.push_back("late"); });
        }
    });
    onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "late"}));
}

TEST(ButtonClickedEvent, RemoveThenAddOfTheSameMethodNeverDuplicates) {
    ButtonClickedEvent onClick;
    Counter counter;
    onClick.AddListener(counter, &Counter::OnClick);
    // Whether this second add is ignored or the single remove takes out both entries, exactly one
    // registration may remain after the last add.
    onClick.AddListener(counter, &Counter::OnClick);
    onClick.RemoveListener(counter, &Counter::OnClick);
    onClick.AddListener(counter, &Counter::OnClick);
    onClick.Invoke();
    EXPECT_EQ(counter.calls, 1);

    // The same round trip from inside a click (a listener that disables and re-enables a panel).
    onClick.RemoveAllListeners();
    counter.calls = 0;
    bool cycled = false;
    // Registered before the counter so that it runs first: the counter's entry is then removed
    // before its turn comes, and the new entry has to wait for the next Invoke.
    onClick.AddListener([&] {
        if (!cycled) {
            cycled = true;
            onClick.RemoveListener(counter, &Counter::OnClick);
            onClick.AddListener(counter, &Counter::OnClick);
        }
    });
    onClick.AddListener(counter, &Counter::OnClick);
    onClick.Invoke();
    EXPECT_EQ(counter.calls, 0) << "removed during the invoke, re-added for the next";
    onClick.Invoke();
    EXPECT_EQ(counter.calls, 1);
}

TEST(ButtonClickedEvent, RemovalDuringAnInvokeSkipsTheRemovedListeners) {
    ButtonClickedEvent onClick;
    int later = 0;
    // Declared ahead of both listeners because the first one captures it by reference. It is
    // filled in by the second AddListener and read only when Invoke runs.
    Engine::EventToken lateToken;
    onClick.AddListener([&] { onClick.RemoveListener(lateToken); });
    lateToken = onClick.AddListener([&] { ++later; });
    onClick.Invoke();
    EXPECT_EQ(later, 0);

    onClick.RemoveAllListeners();
    // Clears the list while it is being walked, itself included. The listener behind it must be
    // skipped, and the second Invoke finds nothing to call.
    onClick.AddListener([&] { onClick.RemoveAllListeners(); });
    onClick.AddListener([&] { ++later; });
    onClick.Invoke();
    onClick.Invoke();
    EXPECT_EQ(later, 0);
}

// ---- clicks through real input ----

class ButtonTest : public ::testing::Test {
protected:
    ButtonTest() : button(scene.Box("Button", {200.0f, 100.0f}).GetSceneObject().AddComponent<Button>()) {
        button.onClick.AddListener([this] { ++clicks; });
        // Runs a frame before any touch, so that the button has been laid out where the tests will
        // tap.
        scene.engine.Frame();
    }

    // Must stay declared before button: members are initialised in declaration order, and the
    // button is created from the scene.
    WidgetTestScene scene;
    Button& button;
    int clicks = 0;
};

TEST_F(ButtonTest, TapOnTheButtonClicksOnceAndATapBesideItDoesNot) {
    // 90, 40 is inside the half size of 100 x 50; the 110 used below is 10 past the right edge.
    scene.Tap(CENTRE + glm::vec2(90.0f, 40.0f));
    EXPECT_EQ(clicks, 1);
    scene.Tap(CENTRE + glm::vec2(110.0f, 0.0f));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ReleaseAfterSlidingOffTheButtonDoesNotClick) {
    scene.Press(CENTRE);
    // 300 to the right is well past the half width of 100, so the press starts on the button and
    // the release lands outside it.
    scene.MoveTo(CENTRE + glm::vec2(300.0f, 0.0f));
    scene.Release(CENTRE + glm::vec2(300.0f, 0.0f));
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, NotInteractableButtonsDoNotClick) {
    struct Case {
        const char* name;
        bool ownFlag;
        bool groupInteractable;
        bool groupEnabled;
        int expectedClicks;
    };
    const Case cases[] = {
        {"own flag off", false, true, true, 0},
        {"canvas group above forbids", true, false, true, 0},
        {"disabled canvas group does not count", true, false, false, 1},
        {"all allow", true, true, true, 1},
    };
    // One group above the button serves all cases. Each case sets all three flags and resets the
    // counter, so nothing carries over from the case before.
    auto& group = scene.canvasRect->GetSceneObject().AddComponent<Engine::CanvasGroup>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        button.SetInteractable(c.ownFlag);
        group.SetInteractable(c.groupInteractable);
        group.SetEnabled(c.groupEnabled);
        // The expected count is 0 or 1, so it also serves as the expected answer of
        // IsInteractable.
        EXPECT_EQ(button.IsInteractable(), c.expectedClicks == 1);
        scene.Tap(CENTRE);
        EXPECT_EQ(clicks, c.expectedClicks);
    }
}

TEST_F(ButtonTest, ReturnKeyClicksTheSelectedButtonWhileItIsInteractable) {
    button.Select();
    Engine::InputSource::KeyDown(Engine::KeyCode::Return);
    scene.engine.Frame();
    // The key has to come up again, with a frame to see it, so that the later KeyDown is a new
    // press.
    Engine::InputSource::KeyUp(Engine::KeyCode::Return);
    scene.engine.Frame();
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    EXPECT_EQ(Engine::EventSystem::Current()->CurrentSelectedGameObject(), nullptr)
        << "a button that stops being interactable gives up the selection";
    // The selection was just dropped, so it is asked for again. Whether or not the button takes
    // it, Return must add no click.
    button.Select();
    Engine::InputSource::KeyDown(Engine::KeyCode::Return);
    scene.engine.Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PressAndSelectionTintTheImageAndLeavingThemRestoresItsOwnColour) {
    auto& image = *button.GetComponent<Engine::Image>();
    image.SetColor({0.5f, 1.0f, 1.0f, 1.0f});
    // With no fade the tint reaches its target at once and can be compared without waiting.
    button.colors.fadeDuration = 0.0f;
    scene.Press(CENTRE);
    EXPECT_EQ(image.Tint(), button.colors.pressedColor);
    // The tint is applied at draw time: the colour stays what game code set.
    EXPECT_EQ(image.GetColor(), (Engine::Color{0.5f, 1.0f, 1.0f, 1.0f}));
    // A change made while pressed (an alpha fade) survives the release.
    image.SetAlpha(0.5f);
    scene.Release(CENTRE);
    // The press selected the button; it keeps the selected tint until the selection moves on.
    EXPECT_EQ(image.Tint(), button.colors.selectedColor);
    // Clearing the selection is the last step back to normal: the tint goes from selected to
    // normal, while the colour keeps the alpha of 0.5 set during the press.
    Engine::EventSystem::Current()->SetSelectedGameObject(nullptr);
    EXPECT_EQ(image.Tint(), button.colors.normalColor);
    EXPECT_EQ(image.GetColor(), (Engine::Color{0.5f, 1.0f, 1.0f, 0.5f}));
}

TEST_F(ButtonTest, AColourSetWhileTintedIsReadBackAsSetAndATargetChangeUntintsTheOldGraphic) {
    auto& image = *button.GetComponent<Engine::Image>();
    button.colors.fadeDuration = 0.0f;
    scene.Press(CENTRE);
    // Set while the pressed tint is on: reading it back must give these numbers, not a mix with
    // the tint.
    image.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    EXPECT_EQ(image.GetColor(), (Engine::Color{0.2f, 0.4f, 0.6f, 1.0f}));
    EXPECT_EQ(image.Tint(), button.colors.pressedColor);

    auto& other =
        scene.Box("Other", {10.0f, 10.0f}, {300.0f, 0.0f}).GetSceneObject().AddComponent<Engine::Image>();
    // The state change that follows has to do two things: return the old image to white, meaning
    // no tint, and put the disabled tint on the new target.
    button.targetGraphic = other;
    button.SetInteractable(false);
    EXPECT_EQ(image.Tint(), (Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(other.Tint(), button.colors.disabledColor);
    EXPECT_EQ(image.GetColor(), (Engine::Color{0.2f, 0.4f, 0.6f, 1.0f}));
}

TEST_F(ButtonTest, PressThatBecomesADragOfTheScrollRectAroundItIsNoClick) {
    // Move the button into a scroll view that covers the screen.
    auto& view = scene.Box("View", {1080.0f, 1920.0f});
    auto& content = scene.Box("Content", {1080.0f, 4000.0f}, {0.0f, 0.0f}, &view.GetTransform(), false);
    auto& scroll = view.GetSceneObject().AddComponent<Engine::ScrollRect>();
    scroll.content = content;
    scroll.horizontal = false;
    // Without inertia the content stays where the drag left it, so the button's position read
    // below is still right when the tap arrives.
    scroll.inertia = false;
    button.GetTransform().SetParent(&content.GetTransform(), false);
    scene.engine.Frame();

    // The 40 pixels are less than the button's half height of 50, and the button moves along with
    // the content. The pointer therefore never leaves it, and only the drag can be what cancels
    // the click.
    scene.DragAndHold(CENTRE, CENTRE + glm::vec2(0.0f, 40.0f), 2);
    scene.Release(CENTRE + glm::vec2(0.0f, 40.0f));
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(content.AnchoredPosition().y, 0.0f);
    // The button has scrolled away from the centre, so the tap goes to its current position. It
    // shows that the cancelled click does not block the next one.
    scene.Tap(button.GetTransform().Position());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
