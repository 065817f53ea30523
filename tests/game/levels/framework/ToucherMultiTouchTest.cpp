/*
 * Sends simulated fingers at a pad with a ToucherMultiTouch and checks which of them press and
 * release it. A touch counts if it begins on the pad's own collider; from then on that finger's
 * lift releases it, wherever it happens. EventLog records the press and release events in order,
 * while IsPressing and ActiveFingerID show the state kept between them.
 */
#include "game/levels/framework/ToucherMultiTouch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "tests/game/levels/framework/KitTouchScene.h"

namespace {

using Plumwick::Testing::EventLog;
using Plumwick::Testing::KitTouchScene;
using Plumwick::Tools::ToucherMultiTouch;
using Names = std::vector<std::string>;

constexpr glm::vec2 AT{0.0f, 0.0f};
// Three units above the pad, beyond its collider.
constexpr glm::vec2 AWAY{0.0f, 3.0f};
// Ids given to the simulated touches. They differ from the finger ids the toucher reports, which
// count from 0 in these tests.
constexpr int64_t FIRST = 11;
constexpr int64_t SECOND = 12;

class ToucherMultiTouchTest : public ::testing::Test {
protected:
    // The scene is declared before the toucher reference because the pad is created from it here.
    ToucherMultiTouchTest() : toucher(scene.Touchable("Pad", AT).AddComponent<ToucherMultiTouch>()) {
        log.Listen(toucher.onPress, "Press");
        log.Listen(toucher.onRelease, "Release");
    }

    KitTouchScene scene;
    ToucherMultiTouch& toucher;
    EventLog log;
};

TEST_F(ToucherMultiTouchTest, FingerThatBeginsOnTheObjectPressesAndLiftingReleases) {
    EXPECT_EQ(toucher.ActiveFingerID(), -1);
    // Starts as true, so reading false afterwards also proves that the handler ran.
    bool pressingSeenInPress = true;
    toucher.onPress.Subscribe([&] { pressingSeenInPress = toucher.IsPressing(); });

    // Off the pad's centre, so the stored press position cannot be mistaken for the position of
    // the object.
    const glm::vec2 point{0.5f, -0.25f};
    scene.Down(point, FIRST);
    EXPECT_EQ(log.names, (Names{"Press"}));
    EXPECT_TRUE(toucher.IsPressing());
    EXPECT_FALSE(pressingSeenInPress) << "IsPressing is set after onPress";
    EXPECT_EQ(toucher.ActiveFingerID(), 0) << "the first finger down gets id 0";
    EXPECT_NEAR(toucher.LastPressWorldPosition().x, 0.5f, 1e-3f);
    EXPECT_NEAR(toucher.LastPressWorldPosition().y, -0.25f, 1e-3f);

    // Moving, even off the object, changes nothing; the lift anywhere releases.
    scene.Move(AWAY, FIRST);
    EXPECT_EQ(log.names, (Names{"Press"}));
    scene.Up(AWAY, FIRST);
    EXPECT_EQ(log.names, (Names{"Press", "Release"}));
    EXPECT_FALSE(toucher.IsPressing());
    EXPECT_EQ(toucher.ActiveFingerID(), 0) << "the finger id is kept after the release";
}

TEST_F(ToucherMultiTouchTest, CancelledTouchReleasesLikeALift) {
    scene.Down(AT, FIRST);
    Engine::InputSource::TouchCancel(FIRST);
    // The cancel goes straight to the input source, so a frame is run for the toucher to react to
    // it.
    scene.Frame();
    EXPECT_EQ(log.names, (Names{"Press", "Release"}));
    EXPECT_FALSE(toucher.IsPressing());
}

TEST_F(ToucherMultiTouchTest, SecondFingerTakesOverAndTheFirstLiftsSilently) {
    scene.Down(AT, FIRST);
    scene.Down({0.5f, 0.5f}, SECOND);
    EXPECT_EQ(log.names, (Names{"Press", "Press"}));
    // The newest finger to begin on the pad becomes the tracked one. The first finger's lift then
    // matches no tracked id, so it raises nothing and the pad stays pressed.
    EXPECT_EQ(toucher.ActiveFingerID(), 1);
    scene.Up(AT, FIRST);
    EXPECT_EQ(log.names, (Names{"Press", "Press"}));
    EXPECT_TRUE(toucher.IsPressing());
    scene.Up({0.5f, 0.5f}, SECOND);
    EXPECT_EQ(log.names, (Names{"Press", "Press", "Release"}));
}

TEST_F(ToucherMultiTouchTest, OnlyTouchesThatBeginOnItsOwnColliderCount) {
    // Begins elsewhere and slides on: not a press.
    scene.Down(AWAY, FIRST);
    scene.Move(AT, FIRST);
    scene.Up(AT, FIRST);
    EXPECT_TRUE(log.names.empty());

    // A collider nearer the camera is the one the point query returns, so it hides this one.
    scene.Touchable("Cover", AT, -1.0f);
    scene.Tap(AT, FIRST);
    EXPECT_TRUE(log.names.empty());
    // Still -1, so none of the touches above was tracked, not even for a moment.
    EXPECT_EQ(toucher.ActiveFingerID(), -1);
}

TEST_F(ToucherMultiTouchTest, IgnoresTouchesWhilePrimaryPointerIsOverUI) {
    scene.UiPanel("Panel", AWAY);
    // The first finger is the primary pointer; while it rests on the panel, no touch counts.
    scene.Down(AWAY, FIRST);
    // This finger is over the pad and not over the panel, yet it is ignored because the check
    // looks at the primary pointer. The same tap counts once the first finger has lifted.
    scene.Tap(AT, SECOND);
    EXPECT_TRUE(log.names.empty());
    scene.Up(AWAY, FIRST);
    scene.Tap(AT, SECOND);
    EXPECT_EQ(log.names, (Names{"Press", "Release"}));
}

TEST_F(ToucherMultiTouchTest, SilentWhileInactiveOrDisabled) {
    struct Case {
        const char* name;
        bool isActive;
        bool enabled;
    };
    // Each case switches off one of the two flags and leaves the other on, so either alone has to
    // silence the toucher.
    const Case cases[] = {{"inactive", false, true}, {"disabled", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toucher.isActive = c.isActive;
        toucher.SetEnabled(c.enabled);
        scene.Tap(AT, FIRST);
        EXPECT_TRUE(log.names.empty());
        EXPECT_FALSE(toucher.IsPressing());
    }

    // A press made while active is released only while active.
    toucher.isActive = true;
    toucher.SetEnabled(true);
    scene.Down(AT, FIRST);
    toucher.isActive = false;
    scene.Up(AT, FIRST);
    // The lift went by unseen while the toucher was inactive, so it still holds the press and
    // raised no release.
    EXPECT_TRUE(toucher.IsPressing());
    EXPECT_EQ(log.names, (Names{"Press"}));
}

TEST_F(ToucherMultiTouchTest, CopyHasTrackedNoFinger) {
    scene.Down(AT, FIRST);
    // Copied while the original is pressed, since only then could a pressed state or a finger id
    // be carried over.
    ToucherMultiTouch& copy = Engine::Instantiate(toucher);
    EXPECT_FALSE(copy.IsPressing());
    EXPECT_EQ(copy.ActiveFingerID(), -1);
    scene.Up(AT, FIRST);
}

// Does without the fixture, because these objects need to start with no collider, or with one of
// their own, before the toucher is added.
TEST(ToucherMultiTouchSetUp, AddsATriggerBoxOnlyWhenThereIsNoBox) {
    KitTouchScene scene;
    Engine::SceneObject& bare = Engine::SceneObject::Create("Bare");
    bare.AddComponent<ToucherMultiTouch>().SetUpCollider();
    ASSERT_EQ(bare.GetComponents<Engine::BoxCollider2D>().size(), 1u);
    EXPECT_TRUE(bare.GetComponent<Engine::BoxCollider2D>()->IsTrigger());

    Engine::SceneObject& boxed = Engine::SceneObject::Create("Boxed");
    // The box is added before the toucher, so SetUpCollider finds it and has to leave both the
    // count and its solid setting alone.
    auto& solid = boxed.AddComponent<Engine::BoxCollider2D>();
    boxed.AddComponent<ToucherMultiTouch>().SetUpCollider();
    EXPECT_EQ(boxed.GetComponents<Engine::BoxCollider2D>().size(), 1u);
    EXPECT_FALSE(solid.IsTrigger()) << "an existing box is left as the designer made it";
}

}  // namespace
