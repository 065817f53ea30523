// The carousel's shared rules are tested in Level192Test.cpp; here what only level 199 does.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/101-200/Level199/Level199.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level199;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

TEST(Level199Test, TheArrowsOnlyChangeColourAtTheEndsAndStayTouchable) {
    LevelHarness harness(LevelHarness::Level(199));
    ASSERT_TRUE(harness.LevelOpen());
    auto* left = harness.Get("LeftArrow").GetComponent<Plumwick::Tools::Toucher>();
    auto* right = harness.Get("RightArrow").GetComponent<Plumwick::Tools::Toucher>();
    const auto color = [&](const char* name) {
        return harness.Get(name).GetComponent<Engine::SpriteRenderer>()->GetColor();
    };
    // The carousel opens on its first page, where the left arrow has nowhere to go: it takes the
    // disabled colour yet keeps its touch.
    EXPECT_TRUE(left->Enabled());
    EXPECT_EQ(color("LeftArrow"), Level199::DisabledColor);
    EXPECT_NE(color("RightArrow"), Level199::DisabledColor);
    // Three presses lead from index 0 to 3, the last of the four numbers; the pause gives each
    // slide time to end before the next press.
    for (int page = 0; page < 3; ++page) {
        harness.Tap("RightArrow");
        harness.RunFor(0.4);
    }
    EXPECT_EQ(TheComponent<Level199>().Index(), 3);
    EXPECT_TRUE(right->Enabled());
    EXPECT_EQ(color("RightArrow"), Level199::DisabledColor);
    EXPECT_NE(color("LeftArrow"), Level199::DisabledColor);
    // The right arrow is still enabled here, so this checks that the index holds at 3 even though
    // the press is not blocked at the arrow.
    harness.Tap("RightArrow");
    harness.RunFor(0.4);
    EXPECT_EQ(TheComponent<Level199>().Index(), 3) << "a press past the end does nothing";
    EXPECT_FALSE(TheComponent<Level199>().IsAnimating());
}

}  // namespace
