/*
 * Drives toggles by taps and by code, and compares their state, their check mark and the sequence
 * of notifications with what is expected. MakeToggle hooks each toggle to one common list, so a
 * test can read the order of changes across several toggles from it. The tests with a check mark
 * or a group run a frame after the setup, before they tap or look at a result.
 */
#include "engine/ui/Toggle.h"  // alone: it brings the group type its Ref needs

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "tests/engine/ui/WidgetTestScene.h"

namespace {

using Engine::Toggle;
using Engine::ToggleGroup;
using Plumwick::Testing::WidgetTestScene;

constexpr glm::vec2 CENTRE = WidgetTestScene::SCREEN_CENTRE;

class ToggleTest : public ::testing::Test {
protected:
    // A toggle 100 wide at `x` from the screen centre; its changes are written as "name=value".
    Toggle& MakeToggle(const std::string& name, float x, bool isOn = false) {
        Engine::RectTransform& rect = scene.Box(name, {100.0f, 100.0f}, {x, 0.0f});
        Toggle& toggle = rect.GetSceneObject().AddComponent<Toggle>();
        // Set silently and before the listener is added, so `changes` begins empty even for a
        // toggle that starts on.
        toggle.SetIsOnWithoutNotify(isOn);
        toggle.onValueChanged.AddListener(
            [this, name](bool value) { changes.push_back(name + "=" + (value ? "on" : "off")); });
        return toggle;
    }

    WidgetTestScene scene;
    std::vector<std::string> changes;
};

using Changes = std::vector<std::string>;

TEST_F(ToggleTest, ValueChangedFiresOnlyOnAChangeAlsoForAProgrammaticSet) {
    Toggle& toggle = MakeToggle("T", 0.0f);
    toggle.SetIsOn(true);
    toggle.SetIsOn(true);
    EXPECT_EQ(changes, (Changes{"T=on"}));
    // The silent setter changes the state without an entry. SetIsOn(false) then finds the toggle
    // already off, so it adds none either.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(changes, (Changes{"T=on"}));
    toggle.SetIsOn(false);
    EXPECT_EQ(changes, (Changes{"T=on"}));
}

TEST_F(ToggleTest, TapFlipsItAndTheCheckMarkFollows) {
    Toggle& toggle = MakeToggle("T", 0.0f);
    Engine::RectTransform& check = scene.Box("Check", {50.0f, 50.0f}, {0.0f, 0.0f}, &toggle.GetTransform());
    toggle.graphic = check.GetSceneObject().GetComponent<Engine::Image>();
    // The mark lies over the middle of the toggle, where the taps land. Out of the raycasts, it
    // cannot take a tap meant for the toggle below it.
    check.GetSceneObject().GetComponent<Engine::Image>()->SetRaycastTarget(false);
    scene.engine.Frame();
    EXPECT_FALSE(toggle.graphic->Enabled());

    scene.Tap(CENTRE);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(toggle.graphic->Enabled());
    scene.Tap(CENTRE);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(toggle.graphic->Enabled());
    EXPECT_EQ(changes, (Changes{"T=on", "T=off"}));

    toggle.SetInteractable(false);
    scene.Tap(CENTRE);
    EXPECT_FALSE(toggle.IsOn());
}

TEST_F(ToggleTest, GroupKeepsExactlyOneOnAndTurnsTheOthersOffFirst) {
    ToggleGroup& group = scene.canvasRect->GetSceneObject().AddComponent<ToggleGroup>();
    // The boxes are 100 wide and 200 apart, spanning -250 to -150, -50 to 50 and 150 to 250, so a
    // tap at the centre can only reach B.
    Toggle& a = MakeToggle("A", -200.0f, true);
    Toggle& b = MakeToggle("B", 0.0f);
    Toggle& c = MakeToggle("C", 200.0f);
    for (Toggle* toggle : {&a, &b, &c}) {
        toggle->SetGroup(&group);
    }
    scene.engine.Frame();

    scene.Tap(CENTRE);
    EXPECT_EQ(changes, (Changes{"A=off", "B=on"}));
    c.SetIsOn(true);
    EXPECT_EQ(changes, (Changes{"A=off", "B=on", "B=off", "C=on"}));
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{&c}));

    // The one that is on cannot be switched off, by a tap or in code, unless the group allows it.
    changes.clear();
    scene.Tap(CENTRE + glm::vec2(200.0f, 0.0f));
    c.SetIsOn(false);
    EXPECT_TRUE(c.IsOn());
    EXPECT_TRUE(changes.empty());
    // The same tap that was refused above now goes through and leaves the group with none on.
    group.SetAllowSwitchOff(true);
    scene.Tap(CENTRE + glm::vec2(200.0f, 0.0f));
    EXPECT_FALSE(group.AnyTogglesOn());
    EXPECT_EQ(changes, (Changes{"C=off"}));
}

TEST_F(ToggleTest, GroupWithoutAnyOnTurnsItsFirstMemberOnAtStartAndKeepsOneOfSeveral) {
    struct Case {
        const char* name;
        bool aOn;
        bool bOn;
        bool allowSwitchOff;
        bool expectA;
        bool expectB;
    };
    const Case cases[] = {
        {"none on", false, false, false, true, false},
        // Each member that comes on turns the earlier ones off: the last one stays.
        {"two on", true, true, false, false, true},
        {"none on, switch-off allowed", false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::RectTransform& holder =
            scene.Box(std::string("Group ") + c.name, {10.0f, 10.0f}, {0.0f, 500.0f});
        // The group is put together while inactive, so it comes alive with both members and their
        // states in place.
        holder.GetSceneObject().SetActive(false);
        ToggleGroup& group = holder.GetSceneObject().AddComponent<ToggleGroup>();
        group.allowSwitchOff = c.allowSwitchOff;
        Toggle& a = MakeToggle("A", -200.0f, c.aOn);
        Toggle& b = MakeToggle("B", 200.0f, c.bOn);
        a.GetTransform().SetParent(&holder.GetTransform(), false);
        b.GetTransform().SetParent(&holder.GetTransform(), false);
        a.SetGroup(&group);
        b.SetGroup(&group);
        holder.GetSceneObject().SetActive(true);
        scene.engine.Frame();
        EXPECT_EQ(a.IsOn(), c.expectA);
        EXPECT_EQ(b.IsOn(), c.expectB);
        // The cases share one scene: this keeps the finished group out of the next case.
        holder.GetSceneObject().SetActive(false);
    }
}

}  // namespace
