/*
 * Checks loading and unloading of scenes, objects that outlive a load, handles, and the copying of
 * object trees. SetUp registers two scenes whose builders create one object with a labelled
 * Marker; the Marker logs Awake and OnDestroy with that label to s_events, so the log shows both
 * the order of events and whether the fields were set in time. The copying tests build their own
 * trees and clear the log before Instantiate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Component;
using Engine::Ref;
using Engine::SceneManager;
using Engine::SceneObject;

std::vector<std::string> s_events;

// Holds a handle to an object and one to a component, so that copying can be checked for both
// kinds of reference.
struct Marker : Component {
    std::string label;
    Ref<SceneObject> buddy;
    Ref<Marker> other;
    void Awake() override { s_events.push_back("Awake " + label); }
    void OnDestroy() override { s_events.push_back("OnDestroy " + label); }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        s_events.clear();
        SceneManager::RegisterScene(1, "Home", [](Engine::Scene&) {
            auto& m = SceneObject::Create("HomeObject").AddComponent<Marker>();
            // Set after AddComponent and without a BuildScope here, so the load itself has to hold
            // Awake back until the builder is done. Otherwise the log would read "Awake " with no
            // label.
            m.label = "home";
        });
        SceneManager::RegisterScene(2, "Level", [](Engine::Scene&) {
            auto& m = SceneObject::Create("LevelObject").AddComponent<Marker>();
            m.label = "level";
        });
    }
    Plumwick::Testing::HeadlessEngine engine;
};

TEST_F(SceneTest, BuilderValuesAreSetBeforeAwake) {
    SceneManager::LoadScene("Home");
    EXPECT_EQ(s_events, (std::vector<std::string>{"Awake home"}));
}

TEST_F(SceneTest, SingleLoadUnloadsOthersAndAdditiveKeepsThem) {
    Engine::Scene& home = SceneManager::LoadScene("Home");
    // The additive load keeps Home and leaves it the active scene. This one goes by number where
    // the load above goes by name.
    Engine::Scene& level = SceneManager::LoadScene(2, Engine::LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_EQ(SceneManager::ActiveScene(), &home);
    EXPECT_EQ(&SceneObject::Find("LevelObject")->GetScene(), &level);

    SceneManager::UnloadScene(level);
    EXPECT_EQ(SceneObject::Find("LevelObject"), nullptr);
    // Logged inside UnloadScene, with no frame in between.
    EXPECT_EQ(s_events.back(), "OnDestroy level");

    // Without a mode the load is a single one: Home is unloaded and one scene remains.
    SceneManager::LoadScene("Level");
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(SceneObject::Find("HomeObject"), nullptr);
}

TEST_F(SceneTest, PersistentObjectsSurviveSingleLoads) {
    SceneManager::LoadScene("Home");
    auto& keeper = SceneObject::Create("Keeper");
    Engine::DontDestroyOnLoad(keeper);
    // Created after the keeper was moved, so it has to land in its parent's scene and not in the
    // active one. Otherwise the load below would take it away.
    auto& child = SceneObject::Create("KeeperChild", keeper.GetTransform());
    SceneManager::LoadScene("Level");
    EXPECT_EQ(SceneObject::Find("Keeper"), &keeper);
    EXPECT_EQ(&child.GetScene(), &SceneManager::PersistentScene());
}

TEST_F(SceneTest, DontDestroyOnLoadOfAChildOnlyWarns) {
    Plumwick::Testing::CapturingLogSink log;
    auto& parent = SceneObject::Create("P");
    auto& child = SceneObject::Create("C", parent.GetTransform());
    // The call is refused with one warning: the child stays in its own scene, under its parent.
    Engine::DontDestroyOnLoad(child);
    EXPECT_NE(&child.GetScene(), &SceneManager::PersistentScene());
    EXPECT_EQ(log.Lines(Engine::LogSeverity::Warning).size(), 1u);
}

TEST_F(SceneTest, UnknownSceneIsAnError) {
    EXPECT_THROW(SceneManager::LoadScene("Nowhere"), std::invalid_argument);
    // Number 1 is already taken by Home from SetUp, and a different name does not free it.
    EXPECT_THROW(SceneManager::RegisterScene(1, "Again", [](Engine::Scene&) {}), std::logic_error);
}

TEST_F(SceneTest, HandlesReadEmptyAfterTheirSceneUnloads) {
    Engine::Scene& level = SceneManager::LoadScene("Level");
    Ref<Marker> marker(SceneObject::Find("LevelObject")->GetComponent<Marker>());
    ASSERT_TRUE(marker);
    SceneManager::UnloadScene(level);
    EXPECT_FALSE(marker);
    // Reading through an emptied handle throws, so a destroyed component is not reached by
    // mistake.
    EXPECT_THROW((void)marker->label, std::logic_error);
}

TEST_F(SceneTest, InstantiateCopiesHierarchyAndPointsInnerReferencesIntoTheCopy) {
    auto& root = SceneObject::Create("Template");
    auto& child = SceneObject::Create("Child", root.GetTransform());
    child.GetTransform().SetLocalPosition({1, 2, 0});
    auto& outside = SceneObject::Create("Outside");
    {
        // Labels and references have to be in place before Awake logs them, and the two components
        // refer to each other, so both must exist first.
        Engine::BuildScope scope;
        auto& rootMarker = root.AddComponent<Marker>();
        rootMarker.label = "root";
        rootMarker.buddy = Ref<SceneObject>(child);
        auto& childMarker = child.AddComponent<Marker>();
        childMarker.label = "child";
        childMarker.other = Ref<Marker>(rootMarker);
        // The one reference that leads out of the tree being copied.
        childMarker.buddy = Ref<SceneObject>(outside);
    }
    s_events.clear();

    // Copying a component copies its whole object with the children and returns the matching
    // component of the copy.
    Marker& copy = Engine::Instantiate(*root.GetComponent<Marker>());
    SceneObject& copyRoot = copy.GetSceneObject();
    ASSERT_NE(&copyRoot, &root);
    ASSERT_EQ(copyRoot.GetTransform().ChildCount(), 1);
    SceneObject& copyChild = copyRoot.GetTransform().GetChild(0).GetSceneObject();
    // References into the tree now lead to the copies: root to child, and child back to the root's
    // Marker. The one to the outside object stays as it was.
    EXPECT_EQ(copy.buddy.Get(), &copyChild);
    EXPECT_EQ(copyChild.GetComponent<Marker>()->other.Get(), &copy);
    EXPECT_EQ(copyChild.GetComponent<Marker>()->buddy.Get(), &outside);
    EXPECT_EQ(copyChild.GetTransform().LocalPosition(), glm::vec3(1, 2, 0));
    EXPECT_NE(copy.GetInstanceID(), root.GetComponent<Marker>()->GetInstanceID());
    // The root wakes before its child, and both already have their copied labels.
    EXPECT_EQ(s_events, (std::vector<std::string>{"Awake root", "Awake child"}));
}

TEST_F(SceneTest, InstantiateUnderAParentOfAnInactiveTemplate) {
    auto& templ = SceneObject::Create("Item");
    templ.AddComponent<Marker>().label = "item";
    templ.SetActive(false);
    auto& parent = SceneObject::Create("List");
    parent.GetTransform().SetPosition({10, 0, 0});
    // The template was active when its Marker was added, so that Awake is in the log and has to
    // go.
    s_events.clear();

    SceneObject& copy = Engine::Instantiate(templ, &parent.GetTransform());
    EXPECT_EQ(copy.GetTransform().Parent(), &parent.GetTransform());
    // The copy takes over the inactive state, and Awake waits for the first activation.
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_TRUE(s_events.empty());
    copy.SetActive(true);
    EXPECT_EQ(s_events, (std::vector<std::string>{"Awake item"}));
    // The template's position was never changed, so the copy adds nothing to the parent's 10 on
    // the x axis.
    EXPECT_EQ(copy.GetTransform().Position(), glm::vec3(10, 0, 0));
}

TEST_F(SceneTest, CopyingAComponentThatCannotBeCopiedIsAnError) {
    struct Owner : Component {
        // A unique_ptr member takes away the copy constructor. The type still compiles as a
        // component, and the error comes at run time, when Instantiate meets it.
        std::unique_ptr<int> resource = std::make_unique<int>(1);
    };
    auto& object = SceneObject::Create("O");
    object.AddComponent<Owner>();
    EXPECT_THROW(Engine::Instantiate(object), std::logic_error);
}

TEST_F(SceneTest, InstanceIdsAreUniqueAndStable) {
    auto& a = SceneObject::Create("A");
    auto& b = SceneObject::Create("B");
    EXPECT_NE(a.GetInstanceID(), b.GetInstanceID());
    const int32_t id = a.GetInstanceID();
    // The id does not depend on the name, so code that stored it still finds the same value after
    // a rename.
    a.SetName("Renamed");
    EXPECT_EQ(a.GetInstanceID(), id);
}

}  // namespace
