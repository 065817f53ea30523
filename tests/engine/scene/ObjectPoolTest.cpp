/*
 * Checks that ObjectPool makes copies of a template, hands released ones out again before making
 * more, and keeps its counts right when copies are destroyed behind its back. The fixture builds
 * an inactive template with a Marker and a separate parent; tests then follow copies through Get,
 * Release and Clear by their address, their Marker and the pool's counts.
 */
#include "engine/scene/ObjectPool.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// Counts its own awakenings, so a test can tell a new copy from a reused one.
struct Marker final : Engine::Component {
    // Set to 7 on the template, so a copy that reads 7 took over the template's fields and not the
    // default 0.
    int value = 0;
    int awakenings = 0;

protected:
    void Awake() override { ++awakenings; }
};

class ObjectPoolTest : public ::testing::Test {
protected:
    ObjectPoolTest()
        : original(Engine::SceneObject::Create("Coin")), parent(Engine::SceneObject::Create("Parent")) {
        original.AddComponent<Marker>().value = 7;
        original.GetTransform().SetLocalPosition({1.0f, 2.0f, 0.0f});
        original.SetActive(false);
    }

    // Declared first because members are built in declaration order: the engine has to exist
    // before the two Create calls in the constructor.
    Plumwick::Testing::HeadlessEngine engine;
    Engine::SceneObject& original;
    Engine::SceneObject& parent;
};

TEST_F(ObjectPoolTest, GetCopiesTheTemplateActiveUnderTheParent) {
    Engine::ObjectPool pool(original);
    Engine::SceneObject& copy = pool.Get(&parent.GetTransform());
    EXPECT_NE(&copy, &original);
    EXPECT_TRUE(copy.ActiveSelf()) << "an inactive template still gives an active copy";
    EXPECT_EQ(copy.GetTransform().Parent(), &parent.GetTransform());
    ASSERT_NE(copy.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(copy.GetComponent<Marker>()->value, 7);
    EXPECT_EQ(pool.CountActive(), 1);
    EXPECT_EQ(pool.CountInactive(), 0);
}

TEST_F(ObjectPoolTest, AReturnedCopyIsDeactivatedAndHandedOutAgainAtTheTemplatesPose) {
    Engine::ObjectPool pool(original);
    Engine::SceneObject& first = pool.Get(&parent.GetTransform());
    // Read here and not assumed to be 1, because the template's own Marker was woken when it was
    // added and a copy may carry that count along.
    const int awoken = first.GetComponent<Marker>()->awakenings;
    first.GetTransform().SetLocalPosition({50.0f, 60.0f, 0.0f});
    first.GetComponent<Marker>()->value = 99;
    pool.Release(first);
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_EQ(pool.CountInactive(), 1);

    // Get has to undo the earlier use: the object goes from the old parent to none, and from (50,
    // 60, 0) back to the template's (1, 2, 0).
    Engine::SceneObject& again = pool.Get(nullptr);
    EXPECT_EQ(&again, &first) << "no new object once the pool holds one";
    EXPECT_TRUE(again.ActiveSelf());
    EXPECT_EQ(again.GetTransform().Parent(), nullptr);
    EXPECT_EQ(again.GetTransform().LocalPosition(), glm::vec3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(again.GetComponent<Marker>()->awakenings, awoken) << "the same object, not woken again";
    EXPECT_EQ(pool.CountAll(), 1);
}

TEST_F(ObjectPoolTest, ManyFlightsOfFiveCopiesMakeFiveObjectsInAll) {
    Engine::ObjectPool pool(original);
    for (int flight = 0; flight < 20; ++flight) {
        std::vector<Engine::SceneObject*> coins;
        for (int i = 0; i < 5; ++i) {
            coins.push_back(&pool.Get(&parent.GetTransform()));
        }
        for (Engine::SceneObject* coin : coins) {
            // Returning the five before the next flight is what keeps the total down: 20 flights
            // ask for 100 copies, and the first 5 serve them.
            pool.Release(*coin);
        }
    }
    EXPECT_EQ(pool.CountAll(), 5);
    // The copies have just been released, so this also shows that they stay under the parent while
    // they wait.
    EXPECT_EQ(parent.GetTransform().ChildCount(), 5);
}

TEST_F(ObjectPoolTest, ReleasingAStrangerOrTwiceIsAProgrammingError) {
    Engine::ObjectPool pool(original);
    Engine::SceneObject& copy = pool.Get();
    // The template is a stranger too, since the pool never handed it out.
    EXPECT_THROW(pool.Release(original), std::logic_error);
    pool.Release(copy);
    // If this were accepted, the pool could hold one object twice and give it to two users.
    EXPECT_THROW(pool.Release(copy), std::logic_error);
}

TEST_F(ObjectPoolTest, CopiesDestroyedElsewhereAreForgottenAndClearDestroysTheKeptOnes) {
    Engine::ObjectPool pool(original);
    Engine::SceneObject& used = pool.Get();
    Engine::SceneObject& kept = pool.Get();
    pool.Release(kept);
    // The pool is not told, so it has to notice by itself that this copy is gone.
    Engine::Destroy(used);
    engine.Frame();
    EXPECT_EQ(pool.CountActive(), 0);
    EXPECT_EQ(pool.CountInactive(), 1);

    // A handle, because the plain reference may not be used once Clear and the frame have
    // destroyed the object.
    const Engine::Ref<Engine::SceneObject> keptRef(&kept);
    pool.Clear();
    engine.Frame();
    EXPECT_EQ(keptRef.Get(), nullptr);
    EXPECT_EQ(pool.CountAll(), 0);
}

}  // namespace
