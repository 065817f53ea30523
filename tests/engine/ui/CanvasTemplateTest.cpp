#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiCoreTestScene.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Canvas;
using Engine::RectTransform;
using Plumwick::Testing::UiCoreTestScene;

// Screens are kept as inactive canvas templates and copied under the master canvas when first
// asked for; the copy must fill the master canvas as built, not sit where a root canvas would.
TEST(CanvasTemplateTest, AnInactiveTemplateCanvasKeepsItsRectAndItsCopyFillsTheMasterCanvas) {
    Plumwick::Testing::HeadlessEngine engine;
    Canvas& master = UiCoreTestScene::OverlayCanvas("Master");

    Engine::SceneObject& shelf = Engine::SceneObject::Create("Templates");
    shelf.SetActive(false);
    RectTransform& screen = RectTransform::Create("Screen", &shelf.GetTransform());
    screen.GetSceneObject().AddComponent<Canvas>();
    screen.SetAnchorMin({0.0f, 0.0f});
    screen.SetAnchorMax({1.0f, 1.0f});
    screen.SetSizeDelta({0.0f, 0.0f});
    screen.SetAnchoredPosition({0.0f, 0.0f});
    engine.Frame();
    engine.Frame();

    EXPECT_EQ(screen.AnchorMax(), glm::vec2(1.0f, 1.0f));
    EXPECT_EQ(screen.SizeDelta(), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(screen.AnchoredPosition(), glm::vec2(0.0f, 0.0f));

    Engine::SceneObject& copy = Engine::Instantiate(screen.GetSceneObject(), &master.GetTransform(), false);
    engine.Frame();
    const RectTransform& placed = *copy.GetComponent<RectTransform>();
    const RectTransform& masterRect = *master.GetComponent<RectTransform>();
    EXPECT_EQ(placed.AnchoredPosition(), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(placed.GetRect().Size(), masterRect.GetRect().Size());
    EXPECT_EQ(copy.GetTransform().Position(), master.GetTransform().Position());
}

}  // namespace
