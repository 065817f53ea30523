// Levels played with the desktop's mouse as the window hands it on: fingers that must land together
// are pins armed with Shift, and a level's page is pushed with the wheel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/MouseFingers.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level263/Level263.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::App::GameArea;
using Plumwick::App::MouseFingers;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

// The mouse over a window that is exactly the game's screen.
class MouseFingersLevelTest : public ::testing::Test {
protected:
    void Open(int levelId) {
        harness = std::make_unique<LevelHarness>(LevelHarness::Level(levelId));
        ASSERT_TRUE(harness->LevelOpen());
        fingers.SetArea(GameArea::Fit(Engine::Screen::Width(), Engine::Screen::Height()));
        Frames(2);
    }
    glm::vec2 WindowPointOf(const std::string& name) const {
        return fingers.Area().ToWindow(harness->ScreenPointOf(harness->Get(name)));
    }
    // The window's frame: its fingers step, then the engine's.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            fingers.Step();
            harness->Frames(1);
        }
    }
    // Shift held, a right click on each, Shift let go: they land in one frame. Shift pressed and let
    // go again a frame later lifts them all.
    void HoldTogether(const std::vector<std::string>& names) {
        fingers.SetArming(true);
        for (const std::string& name : names) {
            fingers.TogglePin(WindowPointOf(name));
        }
        Frames(1);
        EXPECT_EQ(Engine::Input::TouchCount(), 0) << "armed pins are not down yet";
        fingers.SetArming(false);
        Frames(1);
        EXPECT_EQ(Engine::Input::TouchCount(), static_cast<int>(names.size()));
        fingers.SetArming(true);
        fingers.SetArming(false);
        Frames(1);
        EXPECT_TRUE(fingers.Pins().empty());
    }

    std::unique_ptr<LevelHarness> harness;
    MouseFingers fingers;
};

std::string Disc(int chapter, const std::string& number) {
    return "Chapter" + std::to_string(chapter) + "Number" + number;
}

TEST_F(MouseFingersLevelTest, TheChaptersOfTwoAndThreeFingersFallToArmedPins) {
    Open(263);
    const std::vector<std::vector<std::string>> answers{{"7"}, {"2", "11"}, {"3", "5", "13"}};
    for (int chapter = 1; chapter <= 3; ++chapter) {
        SCOPED_TRACE(chapter);
        std::vector<std::string> discs;
        for (const std::string& number : answers[static_cast<size_t>(chapter - 1)]) {
            discs.push_back(Disc(chapter, number));
        }
        HoldTogether(discs);
        if (chapter < 3) {
            harness->RunFor(2.2);  // the chapter falls and the next slides in
            EXPECT_EQ(Plumwick::Testing::TheComponent<Plumwick::Levels::Level263>().CurrentChapterIndex(),
                      chapter);
        }
    }
    EXPECT_EQ(harness->RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST_F(MouseFingersLevelTest, TheWheelPushesTheDraggedPageAndLiftsItsFinger) {
    Open(76);
    Engine::Transform& page = harness->Get("Content").GetTransform();
    const float startY = page.LocalPosition().y;
    fingers.Move(WindowPointOf("Content"));
    // Toward the player: the page goes up, as a finger pushing it up would move it.
    fingers.Wheel({0.0f, -1.0f});
    Frames(2);
    EXPECT_TRUE(fingers.WheelDragging());
    Frames(30);
    EXPECT_FALSE(fingers.WheelDragging());
    EXPECT_FALSE(Engine::Input::GetMouseButton(0)) << "the wheel's finger lifted";
    const float pushed = page.LocalPosition().y - startY;
    EXPECT_GT(pushed, 0.2f);
    // The other way brings it back down.
    fingers.Wheel({0.0f, 1.0f});
    Frames(40);
    EXPECT_NEAR(page.LocalPosition().y, startY, pushed * 0.25f);
}

}  // namespace
