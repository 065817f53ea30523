#include "engine/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Color;
using Engine::DrawItem;
using Engine::SceneObject;
using Engine::TrailRenderer;

class TrailRendererTest : public ::testing::Test {
protected:
    TrailRendererTest() : trail(SceneObject::Create("trail").AddComponent<TrailRenderer>()) {
        trail.SetTime(1.0f);
        trail.SetWidth(0.5f);
    }
    // Moves by `step` along x each frame.
    void Move(int frames, float step) {
        for (int i = 0; i < frames; ++i) {
            engine.Frame(0.1);
            Engine::Transform& transform = trail.GetTransform();
            transform.SetPosition(transform.Position() + glm::vec3(step, 0, 0));
        }
    }
    DrawItem Built() const {
        DrawItem item;
        trail.BuildDrawItem(item);
        return item;
    }

    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;
    TrailRenderer& trail;
};

TEST_F(TrailRendererTest, RecordsPointsAsTheObjectMovesAndForgetsThemAfterItsTime) {
    Move(5, 1.0f);
    ASSERT_EQ(trail.PositionCount(), 5);
    EXPECT_EQ(trail.GetPosition(0), glm::vec3(0.0f));
    EXPECT_EQ(trail.GetPosition(4), glm::vec3(4, 0, 0));
    EXPECT_GT(Built().TriangleCount(), 0u);
    // Standing still adds one point where the object stopped; the others fade out oldest first.
    engine.Frame(0.25);
    EXPECT_EQ(trail.PositionCount(), 6);
    engine.Frame(0.25);
    engine.Frame(0.25);
    // The points at 0 and 1 are 1.15 s and 1.05 s old now.
    ASSERT_EQ(trail.PositionCount(), 4);
    EXPECT_EQ(trail.GetPosition(0), glm::vec3(2, 0, 0));
    engine.Frame(0.3);
    engine.Frame(0.3);
    // Only a fresh point under the resting object is left: nothing to draw.
    ASSERT_EQ(trail.PositionCount(), 1);
    EXPECT_EQ(trail.GetPosition(0), glm::vec3(5, 0, 0));
    EXPECT_EQ(Built().TriangleCount(), 0u);
}

TEST_F(TrailRendererTest, SmallMovesBelowTheMinimumDistanceAddNoPoints) {
    trail.SetMinVertexDistance(0.5f);
    Move(6, 0.2f);
    // 0 and 0.6; 0.2, 0.4, 0.8 and 1.0 are each less than 0.5 past the last recorded point.
    EXPECT_EQ(trail.PositionCount(), 2);
}

TEST_F(TrailRendererTest, NotEmittingAddsNothingAndClearForgetsAll) {
    Move(3, 1.0f);
    trail.SetEmitting(false);
    Move(3, 1.0f);
    EXPECT_EQ(trail.PositionCount(), 3);
    trail.Clear();
    EXPECT_EQ(trail.PositionCount(), 0);
    EXPECT_EQ(Built().TriangleCount(), 0u);
}

TEST_F(TrailRendererTest, WidthAndColourRunFromTheObjectToTheOldestPoint) {
    trail.SetStartWidth(1.0f);
    trail.SetEndWidth(0.0f);
    trail.SetStartColor(Color{1, 1, 1, 1});
    trail.SetEndColor(Color{1, 1, 1, 0});
    Move(6, 1.0f);  // points at 0..5 aged 0.5 .. 0; the object at 6
    const DrawItem item = Built();
    ASSERT_EQ(item.vertices.size(), 14u);  // head + 6 points, two vertices each
    EXPECT_NEAR(std::abs(item.vertices[0].position.y - item.vertices[1].position.y), 1.0f, 1e-5f);
    EXPECT_EQ(item.vertices[0].position.x, 6.0f);
    EXPECT_FLOAT_EQ(item.vertices[0].color.a, 1.0f);
    // The oldest (at x 0) is 0.5 s old out of 1 s.
    EXPECT_EQ(item.vertices[12].position.x, 0.0f);
    EXPECT_NEAR(std::abs(item.vertices[12].position.y - item.vertices[13].position.y), 0.5f, 1e-4f);
    EXPECT_NEAR(item.vertices[12].color.a, 0.5f, 1e-4f);
}

}  // namespace
