/*
 * Runs components in a headless engine and checks when their callbacks come: on creation, within a
 * frame, on activation changes and on destruction. Recorder components append their id and the
 * callback's name to s_calls, which SetUp empties before each test; a test then changes the scene,
 * advances frames and compares the list or the counters. Further tests cover delayed destruction,
 * searches, errors thrown by callbacks, application notices and the upkeep of the per-frame list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Component;
using Engine::SceneObject;

// Shared by the recorders, since the order between components is what counts, and kept outside
// them so that OnDestroy entries can be read once the component is gone.
std::vector<std::string> s_calls;

// FixedUpdate is counted but not logged, because the number of fixed steps in a frame would
// otherwise change the exact sequences the tests compare.
class Recorder : public Component {
public:
    std::string id = "R";
    int fixedUpdates = 0;
    int updates = 0;

protected:
    void Awake() override { s_calls.push_back(id + ".Awake"); }
    void OnEnable() override { s_calls.push_back(id + ".OnEnable"); }
    void Start() override { s_calls.push_back(id + ".Start"); }
    void Update() override {
        ++updates;
        s_calls.push_back(id + ".Update");
    }
    void FixedUpdate() override { ++fixedUpdates; }
    void LateUpdate() override { s_calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { s_calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { s_calls.push_back(id + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    // The engine member is already built when SetUp runs, so nothing logged until then reaches the
    // test.
    void SetUp() override { s_calls.clear(); }
    Plumwick::Testing::HeadlessEngine engine;
};

Recorder& AddRecorder(SceneObject& object, std::string id) {
    // Holds Awake back until the id is set; without it the first entries would carry the default
    // id, as in R.Awake. Awake and OnEnable run as the scope closes, so on an active object they
    // are logged before the caller gets the reference.
    Engine::BuildScope scope;
    auto& r = object.AddComponent<Recorder>();
    r.id = std::move(id);
    return r;
}

TEST_F(LifecycleTest, RunsCallbacksInEngineOrder) {
    auto& object = SceneObject::Create("A");
    AddRecorder(object, "A");
    // These two need no frame; Start waits for the next one.
    EXPECT_EQ(s_calls, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
    s_calls.clear();
    engine.Frame();
    EXPECT_EQ(s_calls, (std::vector<std::string>{"A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, BuildScopeDefersAwakeUntilDesignerFieldsAreSet) {
    std::string seenInAwake;
    // Awake writes through seen without a check, so the pointer has to be set before the scope
    // closes.
    struct Reader : Component {
        std::string value = "default";
        std::string* seen = nullptr;
        void Awake() override { *seen = value; }
    };
    auto& object = SceneObject::Create("A");
    {
        Engine::BuildScope scope;
        auto& reader = object.AddComponent<Reader>();
        reader.seen = &seenInAwake;
        reader.value = "designer";
        // Still empty, which proves that Awake has not run yet inside the scope.
        EXPECT_EQ(seenInAwake, "");
    }
    EXPECT_EQ(seenInAwake, "designer");
}

TEST_F(LifecycleTest, LateUpdateRunsAfterEveryUpdateOfTheFrame) {
    AddRecorder(SceneObject::Create("A"), "A");
    AddRecorder(SceneObject::Create("B"), "B");
    engine.Frame();
    // The first frame also holds the Start calls. Dropping it leaves a frame with updates alone,
    // where A.LateUpdate must come after B.Update.
    s_calls.clear();
    engine.Frame();
    EXPECT_EQ(s_calls, (std::vector<std::string>{"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsBeforeItsFirstUpdateNextFrame) {
    struct Spawner : Component {
        // Limits the spawner to one recorder, so the second frame shows that recorder's entries
        // and no further Awake.
        bool spawned = false;
        void Update() override {
            if (!spawned) {
                spawned = true;
                AddRecorder(SceneObject::Create("Late"), "L");
            }
        }
    };
    SceneObject::Create("S").AddComponent<Spawner>();
    engine.Frame();
    // LateUpdate is missing too, although its pass comes after the Update that did the spawning: a
    // component made during a frame waits for the next one with its frame calls.
    EXPECT_EQ(s_calls, (std::vector<std::string>{"L.Awake", "L.OnEnable"}));
    s_calls.clear();
    engine.Frame();
    EXPECT_EQ(s_calls, (std::vector<std::string>{"L.Start", "L.Update", "L.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivationOnly) {
    auto& object = SceneObject::Create("A");
    // Comes before the component is added, so closing the scope in AddRecorder does not wake it.
    object.SetActive(false);
    AddRecorder(object, "A");
    engine.Frame();
    EXPECT_TRUE(s_calls.empty());
    object.SetActive(true);
    // Switching off and on again separates the two callbacks: Awake is logged once, OnEnable
    // twice.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(s_calls, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnEnable"}));
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenAndTheirUpdates) {
    auto& parent = SceneObject::Create("P");
    auto& child = SceneObject::Create("C", parent.GetTransform());
    auto& recorder = AddRecorder(child, "C");
    engine.Frame();
    parent.SetActive(false);
    // The parent's state counts against the child in the hierarchy but leaves the child's own flag
    // alone, so the two answers differ.
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    const int updates = recorder.updates;
    engine.Frames(3);
    EXPECT_EQ(recorder.updates, updates);
    // The last entry also rules out a LateUpdate in the three frames, which the update counter
    // would not notice.
    EXPECT_EQ(s_calls.back(), "C.OnDisable");
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFrameCalls) {
    auto& recorder = AddRecorder(SceneObject::Create("A"), "A");
    engine.Frame();
    recorder.SetEnabled(false);
    const int updates = recorder.updates;
    engine.Frames(2);
    EXPECT_EQ(recorder.updates, updates);
    recorder.SetEnabled(true);
    engine.Frame();
    // Exactly one more: the two frames missed while disabled are not made up for.
    EXPECT_EQ(recorder.updates, updates + 1);
}

TEST_F(LifecycleTest, FixedUpdateRunsOncePerFixedStepOfScaledTime) {
    auto& recorder = AddRecorder(SceneObject::Create("A"), "A");
    engine.Frame(0.02);  // Start happens in this frame's update, after the fixed steps
    recorder.fixedUpdates = 0;
    engine.Frame(0.1);
    // Five steps from 0.1 seconds means a fixed step of 0.02.
    EXPECT_EQ(recorder.fixedUpdates, 5);
    Engine::Time::SetTimeScale(0);
    // At scale 0 the frame's 0.1 seconds add no scaled time, so no further step is due and the
    // count stays at 5.
    engine.Frame(0.1);
    EXPECT_EQ(recorder.fixedUpdates, 5);
}

TEST_F(LifecycleTest, DestroyEmptiesHandlesAtOnceAndRunsCallbacksAtFrameEnd) {
    auto& object = SceneObject::Create("Doomed");
    auto& recorder = AddRecorder(object, "D");
    Engine::Ref<SceneObject> objectRef(object);
    Engine::Ref<Recorder> recorderRef(recorder);
    s_calls.clear();

    // Only the object is named, yet the handle to its component empties as well. The callbacks
    // wait for the frame's end.
    Engine::Destroy(object);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(recorderRef);
    // Still there until the frame ends: finds answer it, no callbacks yet.
    EXPECT_EQ(SceneObject::Find("Doomed"), &object);
    EXPECT_TRUE(s_calls.empty());

    engine.Frame();
    EXPECT_EQ(s_calls, (std::vector<std::string>{"D.OnDisable", "D.OnDestroy"}));
    EXPECT_EQ(SceneObject::Find("Doomed"), nullptr);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
    auto& object = SceneObject::Create("A");
    auto& recorder = AddRecorder(object, "A");
    Engine::Destroy(recorder);
    // The lookup leaves the component out at once, before the frame that takes it off the object.
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    engine.Frame();
    EXPECT_EQ(SceneObject::Find("A"), &object);
    EXPECT_EQ(object.Components().size(), 1u);  // the transform
}

TEST_F(LifecycleTest, DestroyImmediateTakesChildrenLastFirst) {
    auto& parent = SceneObject::Create("P");
    AddRecorder(parent, "P");
    AddRecorder(SceneObject::Create("C1", parent.GetTransform()), "C1");
    AddRecorder(SceneObject::Create("C2", parent.GetTransform()), "C2");
    s_calls.clear();
    // Runs the callbacks inside the call, with no frame needed. Each object gets OnDisable and
    // OnDestroy before the next one has its turn, and the parent comes last, so a child's
    // callbacks run before its parent's.
    Engine::DestroyImmediate(parent);
    EXPECT_EQ(s_calls, (std::vector<std::string>{"C2.OnDisable", "C2.OnDestroy", "C1.OnDisable",
                                                 "C1.OnDestroy", "P.OnDisable", "P.OnDestroy"}));
    EXPECT_EQ(SceneObject::Find("P"), nullptr);
}

TEST_F(LifecycleTest, DestroyAfterDelayWaitsForScaledTime) {
    auto& object = SceneObject::Create("A");
    Engine::Ref<SceneObject> ref(object);
    Engine::Destroy(object, 0.5f);
    // 0.4 is short of the 0.5 delay and 0.4 + 0.2 = 0.6 is past it, so neither check depends on a
    // frame landing exactly on the limit.
    engine.RunFor(0.4);
    EXPECT_TRUE(ref);
    engine.RunFor(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, CallbackErrorIsLoggedAndOthersStillRun) {
    // Has to exist before the frame, so that the error logged there is caught.
    Plumwick::Testing::CapturingLogSink log;
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Created before the recorder, so its Update comes first. If the exception ended the pass, the
    // recorder's count would stay at 0.
    SceneObject::Create("T").AddComponent<Thrower>();
    auto& recorder = AddRecorder(SceneObject::Create("A"), "A");
    engine.Frame();
    EXPECT_EQ(recorder.updates, 1);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(LifecycleTest, FindsByTypeTagAndNameRespectActiveState) {
    auto& visible = SceneObject::Create("Visible");
    visible.SetTag("Player");
    auto& hidden = SceneObject::Create("Hidden");
    hidden.SetTag("Player");
    AddRecorder(hidden, "H");
    // Takes the object out of the searches by name, by tag and by type. Passing true to the search
    // by type brings inactive objects back in.
    hidden.SetActive(false);

    EXPECT_EQ(SceneObject::Find("Hidden"), nullptr);
    EXPECT_EQ(SceneObject::FindWithTag("Player"), &visible);
    EXPECT_EQ(SceneObject::FindGameObjectsWithTag("Player").size(), 1u);
    EXPECT_EQ(Engine::FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(Engine::FindObjectOfType<Recorder>(true), nullptr);
}

TEST_F(LifecycleTest, ComponentSearchInChildrenAndParents) {
    auto& root = SceneObject::Create("Root");
    auto& a = SceneObject::Create("A", root.GetTransform());
    auto& b = SceneObject::Create("B", a.GetTransform());
    // Root and B carry a recorder and A between them has none, so a search from A has to go on,
    // down to B or up to Root.
    auto& rb = AddRecorder(b, "B");
    auto& rroot = AddRecorder(root, "Root");
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &rroot);  // self first
    EXPECT_EQ(a.GetComponentInChildren<Recorder>(), &rb);
    EXPECT_EQ(b.GetComponentInParent<Recorder>(), &rb);
    EXPECT_EQ(a.GetComponentInParent<Recorder>(), &rroot);
    b.SetActive(false);
    EXPECT_EQ(a.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(a.GetComponentInChildren<Recorder>(true), &rb);
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true).size(), 2u);
}

TEST_F(LifecycleTest, ApplicationNoticesReachEnabledComponents) {
    struct Listener : Component {
        std::vector<std::string> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
        // Logged outside the component because the check comes after Shutdown, when the component
        // need not exist any more.
        void OnApplicationQuit() override { s_calls.push_back("quit"); }
    };
    auto& listener = SceneObject::Create("L").AddComponent<Listener>();
    // Notices are sent directly and arrive without a frame. The false flags stand for resume and
    // blur.
    Engine::detail::Lifecycle::DispatchPause(true);
    Engine::detail::Lifecycle::DispatchFocus(false);
    Engine::detail::Lifecycle::DispatchPause(false);
    EXPECT_EQ(listener.seen, (std::vector<std::string>{"pause", "blur", "resume"}));
    engine.Shutdown();
    EXPECT_EQ(s_calls, (std::vector<std::string>{"quit"}));
}

}  // namespace

namespace {

// After the per-frame list closes the holes of destroyed components, disabling one that moved
// must take out that one, not a neighbour.
TEST_F(LifecycleTest, DisablingAComponentThatMovedInTheFrameListTakesOutOnlyIt) {
    auto& first = AddRecorder(SceneObject::Create("A"), "A");
    auto& second = AddRecorder(SceneObject::Create("B"), "B");
    auto& third = AddRecorder(SceneObject::Create("C"), "C");
    engine.Frame();
    Engine::Destroy(first.GetSceneObject());
    engine.Frame();  // the list is compacted: B and C move down
    // Take A, B and C at places 0, 1 and 2: after the compaction B is at 0 and C at 1. Disabling B
    // by its old place 1 would take out C, and the counters below would show it.
    second.SetEnabled(false);
    const int thirdUpdates = third.updates;
    const int secondUpdates = second.updates;
    engine.Frames(2);
    EXPECT_EQ(third.updates, thirdUpdates + 2);
    EXPECT_EQ(second.updates, secondUpdates);
    Engine::Destroy(third.GetSceneObject());
    engine.Frames(2);  // a stale entry would call the destroyed component here
    // A and C are destroyed and B is disabled, so nothing is left to be called; a disabled
    // component does not count as active.
    EXPECT_EQ(Engine::detail::Lifecycle::ActiveComponentCount(), 0u);
}

}  // namespace
