/*
 * Drives one touchable object with simulated finger and mouse input and compares the order of the
 * events it raises with an expected list of names. The fixture connects five toucher events to one
 * shared log, so a test can check their order across events as well as their number. Scene helpers
 * feed the input and run frames, and the scale of the object's transform shows the click bounce.
 * The last test stands outside the fixture because it needs objects that start without a toucher.
 */
#include "game/levels/framework/Toucher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "tests/game/levels/framework/KitTouchScene.h"

namespace {

using Plumwick::Testing::EventLog;
using Plumwick::Testing::KitTouchScene;
using Plumwick::Tools::Toucher;
using Names = std::vector<std::string>;

constexpr glm::vec2 AT{0.0f, 0.0f};
// Three units above the object, far enough to be off it.
constexpr glm::vec2 AWAY{0.0f, 3.0f};

class ToucherTest : public ::testing::Test {
protected:
    // The scene is declared before the toucher reference and the log, so it already exists when
    // the object is created here, and it is destroyed after both. Keep that member order.
    ToucherTest() : toucher(scene.Touchable("Button", AT).AddComponent<Toucher>()) {
        log.Listen(toucher.onPress, "Press");
        log.Listen(toucher.onRelease, "Release");
        log.Listen(toucher.onClick, "Click");
        log.Listen(toucher.onEnter, "Enter");
        log.Listen(toucher.onExit, "Exit");
    }

    float Scale() const { return toucher.GetTransform().LocalScale().x; }

    KitTouchScene scene;
    Toucher& toucher;
    EventLog log;
};

TEST_F(ToucherTest, TapRaisesPressThenReleaseThenClickOnceEach) {
    struct Case {
        const char* pointer;
        bool finger;
        Names expected;
    };
    // A lifted finger leaves the object; the mouse stays over it.
    const Case cases[] = {
        {"finger", true, {"Enter", "Press", "Release", "Click", "Exit"}},
        {"mouse", false, {"Enter", "Press", "Release", "Click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        // Both cases use the same toucher and log, so names from the previous case must go first.
        log.names.clear();
        if (c.finger) {
            scene.Down(AT);
            EXPECT_TRUE(toucher.IsPressing());
            scene.Up(AT);
        } else {
            Engine::InputSource::MouseDown(0, scene.Screen(AT));
            scene.Frame();
            EXPECT_TRUE(toucher.IsPressing());
            Engine::InputSource::MouseUp(0, scene.Screen(AT));
            scene.Frame();
            // The mouse still hovers after its button goes up. Moving it away raises one more
            // event, which is dropped from the log below so that the list ends with the click.
            Engine::InputSource::MouseMove(scene.Screen(AWAY));
            scene.Frame();
            log.names.pop_back();  // the mouse moving away afterwards
        }
        EXPECT_EQ(log.names, c.expected);
        EXPECT_FALSE(toucher.IsPressing());
    }
}

TEST_F(ToucherTest, PressThatSlidesOffAndEndsElsewhereIsReleasedWithoutClick) {
    scene.Down(AT);
    scene.Move(AWAY);
    EXPECT_TRUE(toucher.IsPressing()) << "leaving the object does not end the press";
    scene.Up(AWAY);
    // Exit comes before Release because the finger leaves the object while still down.
    EXPECT_EQ(log.names, (Names{"Enter", "Press", "Exit", "Release"}));
    EXPECT_FALSE(toucher.IsPressing());
}

// The press ends even when the finger lifts over a UI panel; enter and exit over UI stay silent.
TEST_F(ToucherTest, ReleaseOverUIEndsThePress) {
    scene.UiPanel("Panel", AWAY);
    scene.Down(AT);
    scene.Move(AWAY);
    scene.Up(AWAY);
    EXPECT_EQ(log.names, (Names{"Enter", "Press", "Release"}));
    EXPECT_FALSE(toucher.IsPressing());

    // Nothing is left over: the next tap is an ordinary one.
    log.names.clear();
    scene.Tap(AT);
    EXPECT_EQ(log.names, (Names{"Enter", "Press", "Release", "Click", "Exit"}));
}

TEST_F(ToucherTest, InactiveToucherRaisesNothingAtAll) {
    toucher.isActive = false;
    // Hover, tap and slide-off are all tried, so that each of the five events would have had a
    // chance to appear.
    Engine::InputSource::MouseMove(scene.Screen(AT));
    scene.Frame();
    scene.Tap(AT);
    scene.Down(AT);
    scene.Move(AWAY);
    scene.Up(AWAY);
    Engine::InputSource::MouseMove(scene.Screen(AWAY));
    scene.Frame();
    EXPECT_TRUE(log.names.empty());
    EXPECT_FALSE(toucher.IsPressing());
}

// Switching isActive does not reset the state: a press that ends while inactive stays pressed
// until the next release the toucher accepts.
TEST_F(ToucherTest, PressEndedWhileInactiveStaysUntilTheNextAcceptedRelease) {
    scene.Down(AT);
    toucher.isActive = false;
    scene.Up(AT);
    EXPECT_TRUE(toucher.IsPressing());
    EXPECT_EQ(log.names, (Names{"Enter", "Press"}));

    toucher.isActive = true;
    scene.Tap(AT);
    EXPECT_FALSE(toucher.IsPressing());
    // The log was not cleared, so the first two names belong to the unfinished press. The second
    // press is raised although IsPressing was still true, and the exit of the first finger is lost
    // because it happened while inactive.
    EXPECT_EQ(log.names, (Names{"Enter", "Press", "Enter", "Press", "Release", "Click", "Exit"}));
}

TEST_F(ToucherTest, BounceAddsTheAmountAndComesBackOnScaledTime) {
    toucher.bounceOnClick = true;
    scene.Tap(AT);
    // Amount and duration keep their defaults: the scale starts at 1.0 and stands near 1.2 after
    // 0.1 s. The tolerance of 0.02 allows for the peak falling between two frames.
    scene.RunFor(0.1);
    EXPECT_NEAR(Scale(), 1.2f, 0.02f) << "the top of the bounce, one bounceDuration in";
    EXPECT_NEAR(toucher.GetTransform().LocalScale().z, 1.0f, 1e-5f) << "z gets no bounce";

    Engine::Time::SetTimeScale(0.0f);
    const float paused = Scale();
    // Half a second would be enough to finish the bounce if it ran on real time, so an unchanged
    // scale shows that it stands still.
    scene.RunFor(0.5);
    EXPECT_FLOAT_EQ(Scale(), paused) << "the bounce runs on game time";
    // The time scale is static state, so it must go back to 1 for the rest of this test and for
    // later ones.
    Engine::Time::SetTimeScale(1.0f);
    scene.RunFor(0.3);
    EXPECT_NEAR(Scale(), 1.0f, 1e-5f);
}

TEST_F(ToucherTest, QuickClicksNeverAccumulateScale) {
    toucher.bounceOnClick = true;
    // Each tap comes one frame after the last, while the earlier bounce is still running. A bounce
    // that started from the current scale instead of the resting one could climb past 1.2 towards
    // 1.4.
    for (int i = 0; i < 4; ++i) {
        scene.Tap(AT);
        scene.Frame();
    }
    float highest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        scene.Frame();
        // The peak is tracked frame by frame because the final scale alone would not reveal an
        // overshoot in between.
        highest = std::max(highest, Scale());
    }
    EXPECT_LE(highest, 1.2f + 1e-4f);
    EXPECT_NEAR(Scale(), 1.0f, 1e-5f);
    EXPECT_EQ(std::count(log.names.begin(), log.names.end(), "Click"), 4);
}

TEST_F(ToucherTest, NoBounceWhileBounceOnClickIsOff) {
    scene.Tap(AT);
    scene.RunFor(0.1);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(ToucherTest, CopyTakesTheSettingsButNotThePress) {
    toucher.bounceOnClick = true;
    toucher.bounceDuration = 0.3f;
    scene.Down(AT);
    // Without a running press on the source, the check that the copy is not pressing would prove
    // nothing, so the test stops here.
    ASSERT_TRUE(toucher.IsPressing());
    Toucher& copy = Engine::Instantiate(toucher);
    EXPECT_FALSE(copy.IsPressing());
    EXPECT_TRUE(copy.bounceOnClick);
    EXPECT_FLOAT_EQ(copy.bounceDuration, 0.3f);
    scene.Up(AT);
}

TEST(ToucherSetUp, MakesSureOfATriggerColliderAndAKinematicBody) {
    KitTouchScene scene;

    // This object has no collider, so SetUpCollider has to add the box itself.
    Engine::SceneObject& bare = Engine::SceneObject::Create("Bare");
    bare.AddComponent<Toucher>().SetUpCollider();
    const auto* box = bare.GetComponent<Engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsTrigger());

    Engine::SceneObject& round = Engine::SceneObject::Create("Round");
    // The references are taken before the set-up, so the checks below show that these same
    // components were changed and not replaced.
    auto& circle = round.AddComponent<Engine::CircleCollider2D>();
    auto& body = round.AddComponent<Engine::Rigidbody2D>();
    round.AddComponent<Toucher>().SetUpCollider();
    EXPECT_EQ(round.GetComponent<Engine::BoxCollider2D>(), nullptr) << "the collider it has is kept";
    EXPECT_TRUE(circle.IsTrigger());
    EXPECT_EQ(body.BodyType(), Engine::RigidbodyType2D::Kinematic);
}

}  // namespace
