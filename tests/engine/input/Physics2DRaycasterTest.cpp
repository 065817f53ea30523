/*
 * Checks which 2D colliders a screen point hits and in what order, front first. The fixture sets a
 * main camera at z = -10, and the tests place 2 x 2 boxes, some with a fake sorting key. Each
 * lookup projects a world point to the screen, casts it and compares the names of the hit objects.
 */
#include "engine/input/Physics2DRaycaster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingKey.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::SceneObject;
using Engine::SortingKey;

// Stands in for a renderer or a sorting group.
class FakeSorting : public Engine::Component, public Engine::ISortingKeySource {
public:
    SortingKey key;
    bool group = false;
    SortingKey GetSortingKey() const override { return key; }
    bool SortsSubtree() const override { return group; }
};

class Physics2DRaycasterTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject& object = SceneObject::Create("Main Camera");
        object.SetTag(Engine::Camera::MAIN_CAMERA_TAG);
        object.GetTransform().SetPosition({0, 0, -10});
        camera = &object.AddComponent<Engine::Camera>();
    }

    // The box reaches one unit either side of its position, so boxes that differ only in z overlap
    // under one point.
    SceneObject& Box(const std::string& name, glm::vec3 position, SceneObject* parent = nullptr) {
        SceneObject& object =
            parent ? SceneObject::Create(name, parent->GetTransform()) : SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<Engine::BoxCollider2D>().SetSize({2, 2});
        return object;
    }

    static void Sort(SceneObject& object, int layerValue, int order, bool group = false) {
        auto& sorting = object.AddComponent<FakeSorting>();
        sorting.key = SortingKey{layerValue, order};
        sorting.group = group;
    }

    // Projects a point of the z = 0 plane, so tests can work in world units. The names keep the
    // order of the hits.
    std::vector<std::string> NamesAt(glm::vec2 world) {
        const glm::vec3 screen = camera->WorldToScreenPoint(glm::vec3(world, 0.0f));
        std::vector<Engine::PointerHit> hits;
        raycaster.Raycast(glm::vec2(screen), hits);
        std::vector<std::string> names;
        for (const auto& hit : hits) {
            names.push_back(hit.object->Name());
        }
        return names;
    }

    Plumwick::Testing::HeadlessEngine engine;
    Engine::Camera* camera = nullptr;
    Engine::Physics2DRaycaster raycaster;
};

using Names = std::vector<std::string>;

TEST_F(Physics2DRaycasterTest, SortingKeyWinsOverDepthAndDepthOverAge) {
    SceneObject& far = Box("FarOnTop", {0, 0, 5});
    Sort(far, 0, 3);
    Box("Near", {0, 0, -1});
    Box("OlderMiddle", {0, 0, 0});
    Box("NewerMiddle", {0, 0, 0});
    SceneObject& back = Box("BackLayer", {0, 0, -2});
    Sort(back, -1, 100);
    // Order 3 lifts FarOnTop over nearer boxes, while layer -1 sinks BackLayer despite its order
    // of 100 and its nearer z. The two middles tie on depth, so the newer one comes first.
    EXPECT_EQ(NamesAt({0.5f, 0.5f}), (Names{"FarOnTop", "Near", "NewerMiddle", "OlderMiddle", "BackLayer"}));
    EXPECT_EQ(NamesAt({3, 3}), Names{});
}

TEST_F(Physics2DRaycasterTest, OutermostSortingGroupDecidesForItsWholeSubtree) {
    SceneObject& groupRoot = SceneObject::Create("Group");
    Sort(groupRoot, 0, 10, true);
    SceneObject& inner = SceneObject::Create("Inner", groupRoot.GetTransform());
    Sort(inner, 0, -50, true);
    SceneObject& child = Box("Child", {0, 0, 0}, &inner);
    Sort(child, 0, -100);  // its own renderer does not count inside a group
    SceneObject& loose = Box("Loose", {0, 0, -5});
    Sort(loose, 0, 5);
    // Child sorts with Group's 10, not Inner's -50 or its own -100, and so beats the nearer Loose
    // at 5.
    EXPECT_EQ(NamesAt({0, 0}), (Names{"Child", "Loose"}));

    // Without Group's sorting, Inner is the outermost group, and its -50 loses to 5.
    groupRoot.GetComponent<FakeSorting>()->SetEnabled(false);
    EXPECT_EQ(NamesAt({0, 0}), (Names{"Loose", "Child"}));
}

TEST_F(Physics2DRaycasterTest, SkipsIgnoreRaycastAndWhatTheCameraCannotSee) {
    Box("Visible", {0, 0, 0});
    Box("Ignored", {0, 0, 0}).SetLayer(Engine::LAYER_IGNORE_RAYCAST);
    Box("BehindCamera", {0, 0, -20});
    // Only 0.1 units in front of the camera; the next box is 1010 units away.
    Box("AtTheLens", {0, 0, -9.9f});
    Box("PastFarPlane", {0, 0, 1000});
    EXPECT_EQ(NamesAt({0, 0}), Names{"Visible"});
}

TEST_F(Physics2DRaycasterTest, NoMainCameraHitsNothing) {
    Box("Box", {0, 0, 0});
    camera->GetSceneObject().SetTag("Untagged");
    std::vector<Engine::PointerHit> hits;
    // The middle of the default 1080 x 1920 screen, right over the box.
    raycaster.Raycast({540, 960}, hits);
    EXPECT_TRUE(hits.empty());
}

}  // namespace
