#include "game/shell/TestTools/TestModeManager.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "tests/support/HeadlessEngine.h"

namespace {

TEST(TestModeManager, HidesTheTestCanvasWhenItStarts) {
    Plumwick::Testing::HeadlessEngine engine;
    Engine::SceneObject& canvas = Engine::SceneObject::Create("TestModeCanvas");
    Plumwick::TestModeManager* manager = nullptr;
    {
        Engine::BuildScope scope;
        manager = &Engine::SceneObject::Create("TestMode").AddComponent<Plumwick::TestModeManager>();
        manager->testModeCanvas = &canvas;
    }
    EXPECT_TRUE(canvas.ActiveSelf());
    engine.Frame();
    EXPECT_FALSE(canvas.ActiveSelf());
    // Shown again by a tester, it stays shown.
    canvas.SetActive(true);
    engine.Frames(3);
    EXPECT_TRUE(canvas.ActiveSelf());
}

}  // namespace
