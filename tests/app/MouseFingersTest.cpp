/*
 * Feeds window mouse events to MouseFingers and compares the touches that the engine's input
 * reports on the following frame. Events sent between two calls of the fixture's Frame() are seen
 * together in the next snapshot, so where a test calls Frame() decides which phase it sees.
 * Positions go in as window pixels and come out as screen points with y counted from the bottom.
 * The lists are compared in order, so the sequence of the fingers matters as well as their values.
 */
#include "app/MouseFingers.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Input;
using Engine::TouchPhase;
using Plumwick::App::GameArea;
using Plumwick::App::MouseFingers;

// The part of a touch these tests compare. Equality is exact, so the inputs end in .5 to land on
// whole screen points: window (329.5, 479.5) gives x 329.5 - 230 + 0.5 = 100 and y 960 - 479.5 -
// 0.5 = 480.
struct Finger {
    glm::vec2 position;
    TouchPhase phase;
    bool operator==(const Finger&) const = default;
};

// Lets a failed comparison print readable fingers, with the phase as its number.
std::ostream& operator<<(std::ostream& out, const Finger& f) {
    return out << "(" << f.position.x << "," << f.position.y << " phase " << static_cast<int>(f.phase) << ")";
}

class MouseFingersTest : public ::testing::Test {
protected:
    MouseFingersTest() {
        // A wide window: the area is {230, 0, 540, 960}, so window x 230 is screen x 0.5.
        fingers.SetArea(GameArea::Fit(1000, 960));
    }
    // Advances the engine once, then copies the touches of that frame. Tests also call it and drop
    // the result, to get past a Began or Ended frame.
    std::vector<Finger> Frame() {
        engine.Frame();
        std::vector<Finger> seen;
        for (const Engine::Touch& touch : Input::Touches()) {
            seen.push_back({touch.position, touch.phase});
        }
        return seen;
    }

    // Declared before the fingers, so the engine is constructed first and destroyed last.
    Plumwick::Testing::HeadlessEngine engine;
    MouseFingers fingers;
};

TEST_F(MouseFingersTest, LeftButtonIsOneFingerOnTheGameArea) {
    fingers.Press({329.5f, 479.5f});
    EXPECT_EQ(Frame(), (std::vector<Finger>{{{100, 480}, TouchPhase::Began}}));
    fingers.Move({339.5f, 469.5f});
    EXPECT_EQ(Frame(), (std::vector<Finger>{{{110, 490}, TouchPhase::Moved}}));
    // The lifted finger is still reported for one frame, as Ended at its last place, and is gone
    // on the next.
    fingers.Release({339.5f, 469.5f});
    EXPECT_EQ(Frame(), (std::vector<Finger>{{{110, 490}, TouchPhase::Ended}}));
    EXPECT_TRUE(Frame().empty());
}

// The mirror of (x, y) is (540 - x, 960 - y), so (200, 580) pairs with (340, 380). One release
// ends both fingers although the modifier is still held.
TEST_F(MouseFingersTest, ModifierAddsASecondFingerMirroredThroughTheCentre) {
    fingers.SetModifier(true);
    fingers.Press({329.5f, 479.5f});  // screen (100, 480); the mirror is (440, 480)
    EXPECT_EQ(Frame(),
              (std::vector<Finger>{{{100, 480}, TouchPhase::Began}, {{440, 480}, TouchPhase::Began}}));
    // Moving toward the centre brings both together: a pinch.
    fingers.Move({429.5f, 379.5f});  // screen (200, 580)
    EXPECT_EQ(Frame(),
              (std::vector<Finger>{{{200, 580}, TouchPhase::Moved}, {{340, 380}, TouchPhase::Moved}}));
    fingers.Release({429.5f, 379.5f});
    EXPECT_EQ(Frame(),
              (std::vector<Finger>{{{200, 580}, TouchPhase::Ended}, {{340, 380}, TouchPhase::Ended}}));
    EXPECT_FALSE(fingers.FirstDown());
    EXPECT_FALSE(fingers.SecondDown());
}

// The first finger must stay Stationary throughout: switching the modifier may neither restart nor
// lift it.
TEST_F(MouseFingersTest, ModifierDuringADragLandsAndLiftsTheSecondFingerAlone) {
    fingers.Press({329.5f, 479.5f});
    Frame();
    fingers.SetModifier(true);
    EXPECT_EQ(Frame(),
              (std::vector<Finger>{{{100, 480}, TouchPhase::Stationary}, {{440, 480}, TouchPhase::Began}}));
    fingers.SetModifier(false);
    EXPECT_EQ(Frame(),
              (std::vector<Finger>{{{100, 480}, TouchPhase::Stationary}, {{440, 480}, TouchPhase::Ended}}));
    fingers.Move({339.5f, 479.5f});
    EXPECT_EQ(Frame(), (std::vector<Finger>{{{110, 480}, TouchPhase::Moved}}));
}

TEST_F(MouseFingersTest, ThePressBelongsToTheGlassNotTheBars) {
    fingers.SetModifier(true);
    fingers.Press({100, 500});  // the left bar
    EXPECT_TRUE(Frame().empty());
    // This release is over the area, but its press was not, so there is no finger to lift and no
    // button-up may be reported.
    fingers.Release({300, 500});
    EXPECT_TRUE(Frame().empty());
    EXPECT_FALSE(Input::GetMouseButtonUp(0));

    // A finger dragged into a bar stays on the area's edge.
    fingers.SetModifier(false);
    fingers.Press({329.5f, 479.5f});
    Frame();
    // Unclamped this would be (-279.5, -1040.5) on the screen; both coordinates are held at 0.
    fingers.Move({-50, 2000});
    EXPECT_EQ(Frame(), (std::vector<Finger>{{{0, 0}, TouchPhase::Moved}}));
}

// LiftAll ends the button's finger but cancels the mirrored one. It also forgets the modifier,
// which is why the press after it gives one finger and not two.
TEST_F(MouseFingersTest, LosingTheWindowLiftsEveryFinger) {
    fingers.SetModifier(true);
    fingers.Press({329.5f, 479.5f});
    Frame();
    fingers.LiftAll();
    EXPECT_EQ(Frame(),
              (std::vector<Finger>{{{100, 480}, TouchPhase::Ended}, {{440, 480}, TouchPhase::Canceled}}));
    // The modifier's release happened elsewhere: the next press is one finger.
    fingers.Press({329.5f, 479.5f});
    EXPECT_EQ(Frame().size(), 1u);
}

TEST_F(MouseFingersTest, RightClicksPinFingersThatHoldWhileTheLeftOneMoves) {
    fingers.TogglePin({329.5f, 479.5f});  // screen (100, 480)
    fingers.TogglePin({529.5f, 279.5f});  // screen (300, 680)
    EXPECT_EQ(Frame(),
              (std::vector<Finger>{{{100, 480}, TouchPhase::Began}, {{300, 680}, TouchPhase::Began}}));
    // The left finger landed after the pins and is listed after them. The dropped frame holds its
    // Began, so the next one can show Moved.
    fingers.Press({429.5f, 879.5f});  // screen (200, 80)
    Frame();
    fingers.Move({439.5f, 869.5f});
    EXPECT_EQ(Frame(), (std::vector<Finger>{{{100, 480}, TouchPhase::Stationary},
                                            {{300, 680}, TouchPhase::Stationary},
                                            {{210, 90}, TouchPhase::Moved}}));
    fingers.Release({439.5f, 869.5f});
    Frame();
    EXPECT_EQ(Frame(), (std::vector<Finger>{{{100, 480}, TouchPhase::Stationary},
                                            {{300, 680}, TouchPhase::Stationary}}));

    // A right click near a pin lifts that one only; one in the bars pins nothing.
    fingers.TogglePin({329.5f + 15.0f, 479.5f + 10.0f});
    fingers.TogglePin({100.0f, 500.0f});
    EXPECT_EQ(Frame(),
              (std::vector<Finger>{{{100, 480}, TouchPhase::Ended}, {{300, 680}, TouchPhase::Stationary}}));
    ASSERT_EQ(fingers.Pins().size(), 1u);
    EXPECT_EQ(fingers.Pins()[0].position, glm::vec2(300, 680));

    // Out of the grab radius the click pins another finger beside it.
    fingers.TogglePin({529.5f + MouseFingers::PIN_GRAB_RADIUS + 1.0f, 279.5f});
    EXPECT_EQ(Frame().size(), 2u);
    EXPECT_EQ(fingers.Pins().size(), 2u);
}

// Pins are cancelled by LiftAll, unlike the left button's finger, which ends.
TEST_F(MouseFingersTest, PinnedFingersLiftWithTheWindowAndTheirIdsAreNotReused) {
    fingers.TogglePin({329.5f, 479.5f});
    fingers.TogglePin({529.5f, 279.5f});
    Frame();
    fingers.LiftAll();
    EXPECT_EQ(Frame(),
              (std::vector<Finger>{{{100, 480}, TouchPhase::Canceled}, {{300, 680}, TouchPhase::Canceled}}));
    EXPECT_TRUE(fingers.Pins().empty());
    // Pin, lift and pin again in one frame: two contacts, not one contact pressed twice.
    fingers.TogglePin({329.5f, 479.5f});
    fingers.TogglePin({329.5f, 479.5f});
    fingers.TogglePin({329.5f, 479.5f});
    EXPECT_EQ(Frame().size(), 2u);
    EXPECT_EQ(Frame(),
              (std::vector<Finger>{{{100, 480}, TouchPhase::Ended}, {{100, 480}, TouchPhase::Stationary}}));
}

TEST_F(MouseFingersTest, WheelScrollsOnlyOverTheGameArea) {
    fingers.Move({329.5f, 479.5f});
    fingers.Wheel({0.0f, 1.5f});
    Frame();
    EXPECT_EQ(Input::MouseScrollDelta(), glm::vec2(0.0f, 1.5f * MouseFingers::WHEEL_NOTCH));
    // The pointer is now over a bar, so the notch is discarded; the zero also shows that the
    // earlier scroll does not carry over into a later frame.
    fingers.Move({100.0f, 479.5f});  // the left bar
    fingers.Wheel({0.0f, -1.0f});
    Frame();
    EXPECT_EQ(Input::MouseScrollDelta(), glm::vec2(0.0f));
    // A held finger keeps the pointer on the glass, even dragged into a bar.
    fingers.Move({329.5f, 479.5f});
    fingers.Press({329.5f, 479.5f});
    fingers.Move({100.0f, 479.5f});
    fingers.Wheel({-1.0f, 0.0f});
    Frame();
    EXPECT_EQ(Input::MouseScrollDelta(), glm::vec2(-MouseFingers::WHEEL_NOTCH, 0.0f));
}

}  // namespace
