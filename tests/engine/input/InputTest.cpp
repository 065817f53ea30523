/*
 * Checks the path from raw events to per-frame input state. Tests queue events through
 * InputSource, run an engine frame to apply them, then read touches, mouse buttons, keys and axes
 * from Input. Events that would hide each other within one frame, such as a press and release of
 * the same finger, are spread over several frames, so polling code sees both. The left mouse
 * button also acts as a finger, and the first finger also acts as the mouse.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/input/InputSource.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Input;
using Engine::InputSource;
using Engine::KeyCode;
using Engine::Touch;
using Engine::TouchPhase;

class InputTest : public ::testing::Test {
protected:
    Plumwick::Testing::HeadlessEngine engine;

    // Collects the phases in the order of the touch list, so comparisons below check the order of
    // the fingers as well.
    static std::vector<TouchPhase> Phases() {
        std::vector<TouchPhase> phases;
        for (const Touch& touch : Input::Touches()) {
            phases.push_back(touch.phase);
        }
        return phases;
    }
};

TEST_F(InputTest, FingerReportsBeganStationaryMovedAndEndedWithDeltas) {
    // The source's id 7 does not show through: the finger is reported with id 0, the lowest one
    // free.
    InputSource::TouchDown(7, {100, 200});
    engine.Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0, 0));

    engine.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    // Two moves within one frame merge. The last position counts and the delta runs from the
    // previous frame's position: (130, 190) - (100, 200) = (30, -10).
    InputSource::TouchMove(7, {110, 195});
    InputSource::TouchMove(7, {130, 190});
    engine.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(130, 190));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(30, -10));

    // The release carries a position of its own, so the final delta is 135 - 130 = 5.
    InputSource::TouchUp(7, {135, 190});
    engine.Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(5, 0));

    // An ended touch stays listed for the one frame that reports it, and is gone in the next.
    engine.Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

// A tap shorter than a frame must not lose its Began: polling code looks for it once a frame.
TEST_F(InputTest, FastTapShowsBeganThenEndedInTheNextFrame) {
    InputSource::TouchDown(1, {50, 60});
    InputSource::TouchUp(1, {50, 60});
    engine.Frame();
    // The release is already queued but held back, so this frame shows the press alone.
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Began});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));

    engine.Frame();
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Ended});
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The held release has now been used up and nothing waits for a later frame.
    EXPECT_EQ(InputSource::PendingCount(), 0u);

    engine.Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, TwoQuickTapsBeforeOneFrameAreSpreadOverFourFrames) {
    for (int i = 0; i < 2; ++i) {
        InputSource::TouchDown(1, {50, 60});
        InputSource::TouchUp(1, {50, 60});
    }
    std::vector<TouchPhase> seen;
    // Four frames are needed for the two taps; the fifth shows that nothing further is reported.
    for (int frame = 0; frame < 5; ++frame) {
        engine.Frame();
        for (const Touch& touch : Input::Touches()) {
            seen.push_back(touch.phase);
        }
    }
    EXPECT_EQ(seen, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began,
                                             TouchPhase::Ended}));
}

TEST_F(InputTest, TwoFingersAtOnceKeepTheirIdsAndPhases) {
    InputSource::TouchDown(1001, {100, 100});
    InputSource::TouchDown(1002, {300, 300});
    engine.Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Began}));

    // A move of one finger leaves the other stationary; phases are tracked per finger.
    InputSource::TouchMove(1002, {320, 300});
    engine.Frame();
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Stationary, TouchPhase::Moved}));

    InputSource::TouchUp(1001, {100, 100});
    engine.Frame();
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Ended, TouchPhase::Stationary}));
    engine.Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    // The remaining finger moves up in the list but keeps its id, so code must follow a finger by
    // id and not by index.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);

    // The freed id goes to the next finger, which is listed after the one still held.
    InputSource::TouchDown(1003, {500, 500});
    engine.Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(500, 500));
}

TEST_F(InputTest, CanceledFingerIsReportedOnceAsCanceled) {
    InputSource::TouchDown(1, {10, 10});
    // Lets Began be reported first, so the cancel arrives for a finger that is already known.
    engine.Frame();
    InputSource::TouchCancel(1);
    engine.Frame();
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Canceled});
    engine.Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, MouseLeftButtonIsOneFingerAndNeverASecondTouch) {
    // Moving the mouse with no button held updates the pointer position without creating a touch.
    InputSource::MouseMove({40, 40});
    engine.Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::MousePosition(), glm::vec2(40, 40));

    InputSource::MouseDown(0, {50, 50});
    engine.Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // Remembered so that the later check shows the same finger being moved, whatever its number
    // is.
    const int fingerId = Input::GetTouch(0).fingerId;
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::AnyPointerDown());

    InputSource::MouseMove({70, 50});
    engine.Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, fingerId);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(20, 0));

    // The right button is no finger.
    InputSource::MouseDown(1, {70, 50});
    engine.Frame();
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));

    InputSource::MouseUp(0, {70, 50});
    engine.Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Lifting the left button ends the touch but leaves the right button held.
    EXPECT_TRUE(Input::GetMouseButton(1));
    engine.Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, MouseFingerTakesAFreeIdNextToRealFingers) {
    InputSource::TouchDown(5, {10, 10});
    InputSource::MouseDown(0, {20, 20});
    engine.Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    // The real finger was queued first and has id 0, so the mouse finger gets the next free id, 1.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(20, 20));
}

TEST_F(InputTest, PrimaryPointerIsTheFirstFingerUntilItIsLifted) {
    InputSource::TouchDown(1, {100, 100});
    engine.Frame();
    InputSource::TouchDown(2, {400, 400});
    InputSource::TouchMove(1, {120, 100});
    engine.Frame();
    // The pointer follows the first finger; the second one going down in the same frame neither
    // moves it nor counts as a new button press.
    EXPECT_EQ(Input::MousePosition(), glm::vec2(120, 100));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // The press position stays where the finger went down, although the finger has moved to (120,
    // 100).
    EXPECT_EQ(Input::PrimaryPointer().pressPosition, glm::vec2(100, 100));

    InputSource::TouchUp(1, {125, 100});
    engine.Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::PrimaryPointer().releasePosition, glm::vec2(125, 100));
    engine.Frame();
    // The second finger is still down but never pressed as the primary pointer.
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::AnyPointerDown());
    // With the primary finger gone the position stays at its release point and does not jump to
    // the second finger at (400, 400).
    EXPECT_EQ(Input::MousePosition(), glm::vec2(125, 100));

    // Finger 3 goes down after the last held finger is lifted, so it becomes the new primary
    // pointer. Both events fit in one frame because they belong to different fingers.
    InputSource::TouchUp(2, {400, 400});
    InputSource::TouchDown(3, {600, 700});
    engine.Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), glm::vec2(600, 700));
}

TEST_F(InputTest, QuickTapsAtOnePlaceCountUpAndOthersStartAgain) {
    // One frame for the press and one for the release, so quick calls follow each other closely.
    // The count is set at the press and must be unchanged when the touch ends.
    auto tap = [&](glm::vec2 at) {
        InputSource::TouchDown(1, at);
        engine.Frame();
        const int count = Input::GetTouch(0).tapCount;
        InputSource::TouchUp(1, at);
        engine.Frame();
        EXPECT_EQ(Input::GetTouch(0).tapCount, count);
        return count;
    };
    // Steps of 10 and 5 units still count as the same place, giving 1, 2, 3. The jump from x = 110
    // to x = 600 starts again at 1, and so does a pause of half a second at an unchanged place.
    EXPECT_EQ(tap({100, 100}), 1);
    EXPECT_EQ(tap({110, 100}), 2);
    EXPECT_EQ(tap({110, 105}), 3);
    EXPECT_EQ(tap({600, 100}), 1);  // too far away
    engine.RunFor(0.5);
    EXPECT_EQ(tap({600, 100}), 1);  // too late
}

TEST_F(InputTest, KeysReportDownHeldAndUpAndAFastPressIsNotLost) {
    InputSource::KeyDown(KeyCode::Space);
    engine.Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    engine.Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    InputSource::KeyUp(KeyCode::Space);
    engine.Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));

    // Escape's release has to wait a frame for its press to be seen. The press of A, queued behind
    // it, must still arrive in the first frame: a held-back event does not block other keys.
    InputSource::KeyDown(KeyCode::Escape);
    InputSource::KeyUp(KeyCode::Escape);
    InputSource::KeyDown(KeyCode::A);
    engine.Frame();
    // Escape serves as the back key here.
    EXPECT_TRUE(Input::BackKeyDown());
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    engine.Frame();
    EXPECT_FALSE(Input::BackKeyDown());
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
}

TEST_F(InputTest, RawAxesFollowLettersAndArrows) {
    struct Case {
        std::vector<KeyCode> keys;
        float horizontal;
        float vertical;
    };
    // Opposite keys cancel out: A and D held together give 0. Letters and arrows feed the same two
    // axes.
    const std::vector<Case> cases = {
        {{}, 0, 0},
        {{KeyCode::D}, 1, 0},
        {{KeyCode::LeftArrow}, -1, 0},
        {{KeyCode::A, KeyCode::D}, 0, 0},
        {{KeyCode::W}, 0, 1},
        {{KeyCode::DownArrow, KeyCode::RightArrow}, 1, -1},
    };
    for (const Case& c : cases) {
        for (KeyCode key : c.keys) {
            InputSource::KeyDown(key);
        }
        engine.Frame();
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal);
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical);
        for (KeyCode key : c.keys) {
            InputSource::KeyUp(key);
        }
        // Applies the releases, so the next case starts with no key held.
        engine.Frame();
    }
}

TEST_F(InputTest, SmoothedAxisRampsAtThreePerSecondAndSnapsWhenReversed) {
    InputSource::KeyDown(KeyCode::D);
    engine.Frame(0.1);
    // The value climbs by 3 per second: 3 * 0.1 = 0.3. The next half second would add 1.5, but the
    // axis stops at 1.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-5f);
    engine.Frame(0.5);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    InputSource::KeyUp(KeyCode::D);
    engine.Frame(0.1);
    // After the release the value falls back at the same rate, 1 - 0.3 = 0.7, and does not drop to
    // zero at once.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.7f, 1e-5f);
    InputSource::KeyDown(KeyCode::A);
    engine.Frame(0.1);
    // Reversing first snaps the value to zero and then moves 0.3 the other way. Without the snap
    // it would be 0.7 - 0.3 = 0.4.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-5f);
}

TEST_F(InputTest, BadArgumentsAreProgrammingErrors) {
    // No finger is down, so even index 0 is out of range.
    EXPECT_THROW(Input::GetTouch(0), std::invalid_argument);
    EXPECT_THROW(Input::GetMouseButton(3), std::invalid_argument);
    EXPECT_THROW(Input::GetKey(KeyCode::None), std::invalid_argument);
    // An unknown axis name throws instead of reading as 0, so a misspelt name does not pass for an
    // idle axis.
    EXPECT_THROW((void)Input::GetAxis("Jump"), std::invalid_argument);
    EXPECT_THROW(InputSource::MouseDown(-1, {0, 0}), std::invalid_argument);
}

TEST(InputBoot, ANewBootStartsWithNoInputLeftOver) {
    {
        // The inner scope destroys this engine before the next one is created, which is why the
        // test does not use the fixture with its single engine.
        Plumwick::Testing::HeadlessEngine engine;
        InputSource::TouchDown(1, {10, 10});
        InputSource::KeyDown(KeyCode::A);
        engine.Frame();
        // No frame follows, so B is still queued when the engine goes, while A was already applied
        // as held. Neither the queue nor the key state may carry over.
        InputSource::KeyDown(KeyCode::B);
    }
    Plumwick::Testing::HeadlessEngine engine;
    engine.Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::B));
    EXPECT_EQ(InputSource::PendingCount(), 0u);
}

}  // namespace
