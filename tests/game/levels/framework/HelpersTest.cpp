/*
 * Checks three static helpers against a touch scene with a real camera and pointer: the kept main
 * camera, the pointer as a world point, and whether the pointer is over UI. The camera is
 * remembered between calls, so the order of destroying, running a frame and asking again matters.
 */
#include "game/levels/framework/Helpers.h"

#include <gtest/gtest.h>

#include "engine/input/InputSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "tests/game/levels/framework/KitTouchScene.h"

namespace {

using Plumwick::Helpers;
using Plumwick::Testing::KitTouchScene;

// Carries the main camera tag as well, so a fresh look-up could find it, and stands at x = 50,
// away from the first.
Engine::Camera& AnotherMainCamera() {
    Engine::SceneObject& object = Engine::SceneObject::Create("Second Camera");
    object.SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    object.GetTransform().SetPosition({50.0f, 0.0f, -10.0f});
    return object.AddComponent<Engine::Camera>();
}

TEST(Helpers, KeepsTheFirstMainCameraUntilItIsGone) {
    KitTouchScene scene;
    ASSERT_EQ(Helpers::MainCamera(), scene.camera);

    // A newer main camera does not replace the kept one...
    Engine::Camera& second = AnotherMainCamera();
    // An inactive camera still counts as alive, so it must be returned even though another tagged
    // one is active.
    scene.camera->GetSceneObject().SetActive(false);
    EXPECT_EQ(Helpers::MainCamera(), scene.camera) << "no second look-up while the kept camera lives";

    // ...until the kept one is destroyed: then the lookup runs again instead of handing out a dead one.
    Engine::Destroy(scene.camera->GetSceneObject());
    // A frame runs between the destroy and the next call; the test does not say what is returned
    // before that.
    scene.Frame();
    EXPECT_EQ(Helpers::MainCamera(), &second);
}

TEST(Helpers, GetMousePosIsThePointerAsAWorldPointOfTheMainCamera) {
    KitTouchScene scene;
    // The scene takes a world point and the helper must lead back to it, within a thousandth for
    // rounding.
    scene.Down({2.5f, -3.0f});
    const glm::vec2 world = Helpers::GetMousePos();
    EXPECT_NEAR(world.x, 2.5f, 1e-3f);
    EXPECT_NEAR(world.y, -3.0f, 1e-3f);
    scene.Up({1.0f, 1.0f});
    EXPECT_NEAR(Helpers::GetMousePos().x, 1.0f, 1e-3f) << "the pointer stays where it was lifted";
}

TEST(Helpers, CountsOnlyUiOnTheLayerNamedUi) {
    struct Case {
        const char* name;
        bool panel;
        int layer;
        bool expected;
    };
    const Case cases[] = {
        {"nothing under the pointer", false, Engine::LAYER_UI, false},
        {"a panel on the UI layer", true, Engine::LAYER_UI, true},
        {"a panel on the default layer", true, Engine::LAYER_DEFAULT, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, so no panel is left over from the one before.
        KitTouchScene scene;
        if (c.panel) {
            scene.UiPanel("Panel", {0.0f, 0.0f}).GetSceneObject().SetLayer(c.layer);
        }
        scene.Down({0.0f, 0.0f});
        EXPECT_EQ(Helpers::IsMouseOverUI(), c.expected);
        // The panel is centred on the origin, so (4, 4) lies outside it.
        scene.Up({4.0f, 4.0f});
        EXPECT_FALSE(Helpers::IsMouseOverUI()) << "the pointer has left the panel";
    }
}

}  // namespace
