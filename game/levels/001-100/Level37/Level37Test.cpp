#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level37/Level37.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level37;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 37;
constexpr const char* CHIME_SFX = "37_Chime";
constexpr int DRAG_STEPS = 30;
// The snap, then the half second before the next circle is free.
constexpr double PLACE_SECONDS = 1.2;

Level37& TheLevel() {
    return TheComponent<Level37>();
}

std::string Circle(int number) {
    return "Circle" + std::to_string(number);
}

bool Draggable(LevelHarness& harness, int circle) {
    return harness.Get(Circle(circle)).GetComponent<Plumwick::Tools::Dragger>()->isActive;
}

void DragOnto(LevelHarness& harness, int circle, const std::string& where) {
    harness.Drag(Circle(circle), harness.ScreenPointOf(harness.Get(where)), DRAG_STEPS);
    harness.RunFor(PLACE_SECONDS);
}

float DistanceBetween(LevelHarness& harness, const std::string& a, const std::string& b) {
    const glm::vec3 offset =
        harness.Get(a).GetTransform().Position() - harness.Get(b).GetTransform().Position();
    return glm::length(glm::vec2(offset));
}

TEST(Level37Test, FiveCirclesDraggedInTurnOntoTheFivePlacesWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    // Any circle may take any free place; here in an order of the player's own.
    const char* places[] = {"Position4", "Position1", "Position5", "Position3", "Position2"};
    for (int i = 1; i <= Level37::CIRCLE_COUNT; ++i) {
        SCOPED_TRACE(Circle(i));
        ASSERT_TRUE(Draggable(harness, i));
        if (i < Level37::CIRCLE_COUNT) {
            EXPECT_FALSE(Draggable(harness, i + 1)) << "one circle at a time";
        }
        const std::string place = places[i - 1];
        DragOnto(harness, i, place);
        EXPECT_LT(DistanceBetween(harness, Circle(i), place), 1e-3f) << "the circle sits in the place";
        EXPECT_FALSE(harness.Get(place).ActiveSelf()) << "a place takes one circle";
        EXPECT_FALSE(Draggable(harness, i));
    }
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(CHIME_SFX).size(), 5u);
    EXPECT_EQ(TheLevel().Correct(), Level37::CIRCLE_COUNT);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level37Test, ACircleReleasedOutsideEveryPlaceGoesBackAndIsNotCounted) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    const glm::vec3 start = harness.Get(Circle(1)).GetTransform().Position();
    const Engine::Camera& camera = *Engine::Camera::Main();
    const glm::vec3 between = camera.WorldToScreenPoint({0.0f, -1.2f, 0.0f});
    harness.Drag(Circle(1), {between.x, between.y}, DRAG_STEPS);
    harness.RunFor(PLACE_SECONDS);
    EXPECT_EQ(TheLevel().CurIndex(), -1);
    EXPECT_EQ(TheLevel().Correct(), 0);
    EXPECT_TRUE(Draggable(harness, 1)) << "it may be tried again";
    EXPECT_FALSE(Draggable(harness, 2));
    EXPECT_LT(glm::length(glm::vec2(harness.Get(Circle(1)).GetTransform().Position() - start)), 1e-2f);
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(CHIME_SFX).empty());

    // The next circle does not move while it waits its turn.
    const glm::vec3 second = harness.Get(Circle(2)).GetTransform().Position();
    DragOnto(harness, 2, "Position1");
    EXPECT_EQ(harness.Get(Circle(2)).GetTransform().Position(), second);
    EXPECT_EQ(TheLevel().Correct(), 0);
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);
}

}  // namespace
