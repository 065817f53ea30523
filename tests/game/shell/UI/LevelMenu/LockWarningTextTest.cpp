/*
 * Plays the lock warning on a canvas and checks its place, scale and active state as time passes.
 * Each test calls Show with a start point given relative to rest, the place the fixture read
 * before any show, then advances the engine and compares. The expected course is 0.2 s of growth,
 * 0.5 s of flight and a 1.5 s hold, after which the object is inactive and back at rest.
 */
#include "game/shell/UI/LevelMenu/LockWarningText.h"

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "tests/engine/ui/WidgetTestScene.h"

namespace {

using Plumwick::LockWarningText;

constexpr float FRAME = 0.02f;

// The warning with its two texts on a canvas; frames of 20 ms.
class LockWarningTextTest : public ::testing::Test {
protected:
    LockWarningTextTest() {
        Engine::RectTransform& root = scene.Box("Warning", {600.0f, 300.0f}, {0.0f, 200.0f});
        warning = &root.GetSceneObject().AddComponent<LockWarningText>();
        warning->titleText = &scene.Box("Title", {600.0f, 100.0f}, {}, &root.GetTransform(), false)
                                  .GetSceneObject()
                                  .AddComponent<Engine::UIText>();
        warning->descriptionText =
            &scene.Box("Description", {600.0f, 100.0f}, {}, &root.GetTransform(), false)
                 .GetSceneObject()
                 .AddComponent<Engine::UIText>();
        // The warning begins inactive, so the later checks of ActiveSelf prove that Show turned it
        // on. Its place is read below, before a show can move it.
        root.GetSceneObject().SetActive(false);
        scene.engine.Frame(FRAME);
        rest = root.GetTransform().Position();
    }

    void RunFor(float seconds) {
        // Steps whole frames, so the time run can pass the asked time slightly; 0.3 s is about 15
        // frames. Checks belong clear of the exact phase ends.
        for (float t = 0.0f; t < seconds; t += FRAME) {
            scene.engine.Frame(FRAME);
        }
    }

    Engine::Transform& Transform() const { return warning->GetTransform(); }

    Plumwick::Testing::WidgetTestScene scene;
    LockWarningText* warning = nullptr;
    glm::vec3 rest{0.0f};
};

TEST_F(LockWarningTextTest, FliesInFromThePointHoldsAndHidesAtItsPlace) {
    const glm::vec2 from = glm::vec2(rest) + glm::vec2(-300.0f, -400.0f);
    warning->Show("Locked", Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}, "Finish level 4 first", from);

    EXPECT_TRUE(warning->GetSceneObject().ActiveSelf());
    EXPECT_EQ(warning->titleText->Text(), "Locked");
    EXPECT_EQ(warning->titleText->GetColor(), (Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(warning->descriptionText->Text(), "Finish level 4 first");
    EXPECT_NEAR(Transform().Position().x, from.x, 1.0f) << "starts at the point";
    EXPECT_NEAR(Transform().LocalScale().x, 0.0f, 1e-4f) << "starts from nothing";

    // 0.3 s lies after the growth and before the end of the flight, so the scale is full while x
    // is still between the two points.
    RunFor(0.3f);
    EXPECT_NEAR(Transform().LocalScale().x, 1.0f, 1e-4f) << "grown in 0.2 s";
    EXPECT_GT(Transform().Position().x, from.x);
    EXPECT_LT(Transform().Position().x, rest.x);

    RunFor(0.3f);
    EXPECT_NEAR(Transform().Position().x, rest.x, 0.01f) << "arrived after 0.5 s";
    EXPECT_TRUE(warning->GetSceneObject().ActiveSelf()) << "held for 1.5 s";

    RunFor(1.5f);
    EXPECT_FALSE(warning->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(warning->IsShowing());
    EXPECT_NEAR(Transform().Position().x, rest.x, 0.01f);
    EXPECT_NEAR(Transform().Position().y, rest.y, 0.01f);
}

TEST_F(LockWarningTextTest, ASecondShowCompletesTheFirstAndStartsAgainFromItsPlace) {
    warning->Show("First", Engine::Color{}, "", glm::vec2(rest) + glm::vec2(500.0f, 0.0f));
    RunFor(0.2f);

    // The first show is cut off at 0.2 of its 0.5 s, with x still to the right of rest. Were that
    // position taken as the new resting place, the second flight would end there and the x check
    // below would fail.
    warning->Show("Second", Engine::Color{}, "", glm::vec2(rest) + glm::vec2(0.0f, -500.0f));
    RunFor(0.6f);

    EXPECT_EQ(warning->titleText->Text(), "Second");
    EXPECT_TRUE(warning->GetSceneObject().ActiveSelf());
    EXPECT_NEAR(Transform().Position().x, rest.x, 0.01f) << "the first show's half-way point was not kept";
    EXPECT_NEAR(Transform().Position().y, rest.y, 0.01f);
    RunFor(1.5f);
    EXPECT_FALSE(warning->GetSceneObject().ActiveSelf());
}

TEST_F(LockWarningTextTest, DisablingCompletesTheShow) {
    warning->Show("Locked", Engine::Color{}, "", glm::vec2(rest) + glm::vec2(-300.0f, 0.0f));
    RunFor(0.1f);

    // At 0.1 s growth and flight are both unfinished, and no further frame is run, so the full
    // scale and the resting place must come from the disabling itself.
    warning->SetEnabled(false);

    EXPECT_FALSE(warning->IsShowing());
    EXPECT_FALSE(warning->GetSceneObject().ActiveSelf());
    EXPECT_NEAR(Transform().Position().x, rest.x, 0.01f);
    EXPECT_NEAR(Transform().LocalScale().x, 1.0f, 1e-4f);
}

}  // namespace
