/*
 * Checks the delayed-call helpers and the scene-object helpers against a live headless scene. A
 * delayed call belongs to an owner component: the tests start it, advance the engine by frames or
 * seconds, and count how often the action ran. Its fate follows the owner's scene object, so
 * unloading the scene or deactivating the object prevents the action, while disabling the
 * component does not. The last tests work on transforms and active flags directly and need no
 * frames.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "core/Utilities/ExtensionMethods.h"
#include "core/Utilities/Extensions.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::SceneObject;

struct Owner : Engine::Component {};

class WaitAndDoTest : public ::testing::Test {
protected:
    // Adds a new object at every call, so a test that needs the same owner twice has to keep the
    // reference.
    Owner& MakeOwner() { return SceneObject::Create("Owner").AddComponent<Owner>(); }
    Plumwick::Testing::HeadlessEngine engine;
    int runs = 0;
};

TEST_F(WaitAndDoTest, ZeroWaitRunsOnTheNextFrameNeverInline) {
    ExtensionMethods::WaitAndDo(MakeOwner(), 0, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    engine.Frame();
    EXPECT_EQ(runs, 1);
    engine.Frames(3);
    EXPECT_EQ(runs, 1);
}

TEST_F(WaitAndDoTest, NeverRunsWhenTheOwnersSceneUnloadsFirst) {
    Engine::SceneManager::RegisterScene(
        1, "Level", [](Engine::Scene&) { SceneObject::Create("Piece").AddComponent<Owner>(); });
    Engine::Scene& level = Engine::SceneManager::LoadScene("Level", Engine::LoadSceneMode::Additive);
    ExtensionMethods::WaitAndDo(*SceneObject::Find("Piece")->GetComponent<Owner>(), 1.0f, [&] { ++runs; });
    engine.RunFor(0.5);
    Engine::SceneManager::UnloadScene(level);
    // Brings the total to 1.5 s, past the 1 s wait, so a count of zero means the wait ended with
    // its owner and wasn't merely unfinished.
    engine.RunFor(1.0);
    EXPECT_EQ(runs, 0);
}

TEST_F(WaitAndDoTest, ScaledWaitFreezesAtTimeScaleZeroAndRealtimeDoesNot) {
    auto& owner = MakeOwner();
    int realtimeRuns = 0;
    ExtensionMethods::WaitAndDo(owner, 0.2f, [&] { ++runs; });
    ExtensionMethods::WaitAndDoRealtime(owner, 0.2f, [&] { ++realtimeRuns; });
    // At scale zero the scaled wait makes no progress during a full second, while the realtime one
    // finishes its 0.2 s. After the scale returns to 1, a further 0.25 s is enough for the scaled
    // wait.
    Engine::Time::SetTimeScale(0);
    engine.RunFor(1.0);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(realtimeRuns, 1);
    Engine::Time::SetTimeScale(1);
    engine.RunFor(0.25);
    EXPECT_EQ(runs, 1);
}

TEST_F(WaitAndDoTest, DisablingTheOwnerComponentDoesNotStopTheWait) {
    auto& owner = MakeOwner();
    ExtensionMethods::WaitAndDo(owner, 0.1f, [&] { ++runs; });
    owner.SetEnabled(false);
    engine.RunFor(0.2);
    EXPECT_EQ(runs, 1);
}

TEST_F(WaitAndDoTest, InactiveOwnerStartsNothing) {
    Plumwick::Testing::CapturingLogSink log;
    auto& owner = MakeOwner();
    owner.GetSceneObject().SetActive(false);
    // The refusal shows in three ways: an empty handle, one logged error and an action that never
    // runs.
    EXPECT_FALSE(ExtensionMethods::WaitAndDo(owner, 0, [&] { ++runs; }));
    engine.Frames(2);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(log.Lines(Engine::LogSeverity::Error).size(), 1u);
}

TEST_F(WaitAndDoTest, EndOfFrameRunsInTheSameFrame) {
    auto& owner = MakeOwner();
    ExtensionMethods::WaitAndDoEndOfFrame(owner, [&] { ++runs; });
    engine.Frame();
    EXPECT_EQ(runs, 1);
}

TEST_F(WaitAndDoTest, ReplaceWithSwapsActiveObjectsAndCanCopyThePose) {
    auto& a = SceneObject::Create("A");
    auto& b = SceneObject::Create("B");
    b.SetActive(false);
    a.GetTransform().SetPosition({3, 4, 0});
    a.GetTransform().SetLocalScale({2, 2, 2});
    ExtensionMethods::ReplaceWith(a, b, true);
    EXPECT_FALSE(a.ActiveSelf());
    EXPECT_TRUE(b.ActiveSelf());
    EXPECT_EQ(b.GetTransform().Position(), glm::vec3(3, 4, 0));
    EXPECT_EQ(b.GetTransform().LocalScale(), glm::vec3(2, 2, 2));
}

TEST_F(WaitAndDoTest, LookAt2DTurnsTheRightAxisToTheTarget) {
    auto& t = SceneObject::Create("T").GetTransform();
    t.SetPosition({1, 1, 0});
    // From (1,1) to (1,5) the direction is straight up, so the right axis becomes (0,1,0). The
    // optional offset is in degrees and turns counter-clockwise: 90 more gives (-1,0,0).
    Extensions::LookAt2D(t, {1, 5, 0});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(t.Right(), glm::vec3(0, 1, 0), 1e-5f)));
    Extensions::LookAt2D(t, {1, 5, 0}, 90);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(t.Right(), glm::vec3(-1, 0, 0), 1e-5f)));
}

TEST_F(WaitAndDoTest, ActiveChildCountsAndSiblingIndex) {
    auto& parent = SceneObject::Create("P").GetTransform();
    auto& a = SceneObject::Create("A", parent);
    auto& b = SceneObject::Create("B", parent);
    auto& c = SceneObject::Create("C", parent);
    b.SetActive(false);
    EXPECT_EQ(Extensions::GetActiveSelfChildCount(parent), 2);
    // Inactive siblings are skipped in the count: B is off, so C gets index 1 although it is the
    // third child.
    EXPECT_EQ(Extensions::GetActiveSiblingIndex(c.GetTransform()), 1);
    EXPECT_EQ(Extensions::GetActiveSiblingIndex(a.GetTransform()), 0);
    parent.GetSceneObject().SetActive(false);
    // Switching the parent off leaves the children's own flags alone but makes them inactive in
    // the hierarchy, hence 0 here where the self count was 2.
    EXPECT_EQ(Extensions::GetActiveInHierarchyChildCount(parent), 0);
    EXPECT_TRUE(Extensions::IsNull(nullptr));
    Engine::Destroy(a);
    // The pointer itself isn't null; a destroyed object counts as null at once, with no frame in
    // between.
    EXPECT_TRUE(Extensions::IsNull(&a));
}

}  // namespace
