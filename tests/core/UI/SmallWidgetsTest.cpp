/*
 * Checks two small UI components in a headless engine: one adjusts an orthographic camera's size
 * to the screen's aspect ratio, the other spreads items evenly along x. Both act when their object
 * is activated, so the tests set things up on an inactive object and then switch it on. The layout
 * also arranges at once when it is handed a list of items.
 */
#include <gtest/gtest.h>

#include "core/UI/CameraSizeFixer.h"
#include "core/UI/IngameHorizontalLayout.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::Testing::HeadlessEngine;

TEST(CameraSizeFixer, WidensTheViewOnlyOnScreensTallerThanOnePointEight) {
    struct Case {
        int width;
        int height;
        float size;
    };
    // Above a height-to-width ratio of 1.8 the expected size is 2.8125 times the ratio: 2400/1080
    // gives 6.25 and 2160/1080 gives 5.625. 1920/1080 is about 1.78 and 1800/1000 is exactly 1.8,
    // so both keep the 4.0 set below.
    const Case cases[] = {{1080, 2400, 6.25f}, {1080, 1920, 4.0f}, {1000, 1800, 4.0f}, {1080, 2160, 5.625f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        HeadlessEngine engine;
        Engine::detail::ScreenControl::SetSize(c.width, c.height);
        Engine::SceneObject& object = Engine::SceneObject::Create("Camera");
        object.SetActive(false);
        object.AddComponent<Engine::Camera>().SetOrthographicSize(4.0f);
        object.AddComponent<CameraSizeFixer>();
        object.SetActive(true);
        EXPECT_NEAR(object.GetComponent<Engine::Camera>()->OrthographicSize(), c.size, 1e-4f);
        // The screen size is set through static calls, so it is put back before the next case or
        // test.
        Engine::detail::ScreenControl::Reset();
    }
}

class IngameHorizontalLayoutTest : public ::testing::Test {
protected:
    Engine::Transform& Item(const char* name, Engine::Transform& parent) {
        Engine::Transform& item = Engine::SceneObject::Create(name, parent).GetTransform();
        // x starts away from any expected result, while y and z differ from zero so that a layout
        // clearing them would be noticed.
        item.SetLocalPosition({9.0f, 3.0f, 1.0f});
        return item;
    }

    HeadlessEngine engine;
    Engine::SceneObject& row = Engine::SceneObject::Create("Row");
};

TEST_F(IngameHorizontalLayoutTest, CentresTheRowKeepingYAndZAndCountingMissingItems) {
    auto& layout = row.AddComponent<IngameHorizontalLayout>();
    layout.spacing = 2.0f;
    Engine::Transform& a = Item("A", row.GetTransform());
    Engine::Transform& b = Item("B", row.GetTransform());
    Engine::Transform& c = Item("C", row.GetTransform());
    // Item i of n lands at (i - (n - 1) / 2) * spacing, so three items 2 apart sit at -2, 0 and 2.
    layout.SetItems({a, b, c});
    EXPECT_FLOAT_EQ(a.LocalPosition().x, -2.0f);
    EXPECT_FLOAT_EQ(b.LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(c.LocalPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(c.LocalPosition().y, 3.0f);
    EXPECT_FLOAT_EQ(c.LocalPosition().z, 1.0f);

    layout.SetItems({a, c});
    EXPECT_FLOAT_EQ(a.LocalPosition().x, -1.0f);
    EXPECT_FLOAT_EQ(c.LocalPosition().x, 1.0f);

    // A null entry still takes a slot: a and c return to -2 and 2 with a gap at 0, not to the -1
    // and 1 of a two-item row.
    layout.SetItems({a, nullptr, c});
    EXPECT_FLOAT_EQ(a.LocalPosition().x, -2.0f);
    EXPECT_FLOAT_EQ(c.LocalPosition().x, 2.0f);
}

TEST_F(IngameHorizontalLayoutTest, ItemsFromChildrenAreTheActiveDescendantsDepthFirstAndArrangeOnEnable) {
    Engine::Transform& a = Item("A", row.GetTransform());
    Item("A1", a);
    Engine::Transform& hidden = Item("Hidden", row.GetTransform());
    Item("UnderHidden", hidden);
    hidden.GetSceneObject().SetActive(false);
    Item("B", row.GetTransform());
    // The row is off while it is filled, yet its children are still collected, so an inactive row
    // does not count against them. Hidden is off itself, which also excludes the child below it.
    row.SetActive(false);
    auto& layout = row.AddComponent<IngameHorizontalLayout>();
    layout.SetItemsFromChildren();
    std::vector<std::string> names;
    for (const auto& item : layout.items) {
        names.push_back(item->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"A", "A1", "B"}));
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 9.0f) << "refilling does not arrange";
    row.SetActive(true);
    EXPECT_FLOAT_EQ(a.LocalPosition().x, -1.0f);
}

}  // namespace
