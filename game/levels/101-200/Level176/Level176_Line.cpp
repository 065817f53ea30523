/*
 * Keeps an ordered list of balls and turns each ball's place in it into a slot, in rows of at most
 * StackLimit. Add and Remove change the list and then rearrange it, so the remaining balls slide
 * to their new slots. GetInsertPosition and GetCalculatedPath use the same slot arithmetic to tell
 * a hopping ball where it will land and which corners it passes.
 */
#include "game/levels/101-200/Level176/Level176_Line.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/101-200/Level176/Level176_Ball.h"

namespace Plumwick::Levels {
namespace {

constexpr float ZERO_DISTANCE = 0.00001f;
const glm::vec3 WORLD_UP{0.0f, 1.0f, 0.0f};

// Guards against dividing by zero when two path points coincide; the corner then gets no offset on
// that side.
glm::vec3 UnitOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > ZERO_DISTANCE ? v / length : glm::vec3(0.0f);
}

}  // namespace

bool Level176_Line::Holds(const Level176_Ball& ball) const {
    return std::any_of(Balls.begin(), Balls.end(),
                       [&](const Engine::Ref<Level176_Ball>& listed) { return listed.Get() == &ball; });
}

void Level176_Line::Start() {
    // No ball is left out at the start, so all of them are placed and given their sorting order.
    ArrangeBalls(nullptr);
}

void Level176_Line::Add(Level176_Ball& ball) {
    if (Holds(ball)) {
        return;
    }
    Balls.emplace_back(&ball);
    // The arriving ball is left out of the shuffle, so that the arranging doesn't start a second
    // move on it.
    ArrangeBalls(&ball);
}

void Level176_Line::Remove(Level176_Ball& ball) {
    const auto listed = std::find_if(Balls.begin(), Balls.end(), [&](const Engine::Ref<Level176_Ball>& each) {
        return each.Get() == &ball;
    });
    if (listed == Balls.end()) {
        return;
    }
    Balls.erase(listed);
    // Later balls drop by one index, and the row centres itself on the new count.
    ArrangeBalls(nullptr);
}

glm::vec3 Level176_Line::SlotPosition(int index, int count) const {
    const Engine::Transform& transform = GetTransform();
    const glm::vec3 axis = StackHorizontally ? transform.Right() : transform.Up();
    // A limit of 0 or less counts as 1, which keeps the division and remainder below valid.
    const int limit = std::max(StackLimit, 1);
    const int inRow = std::min(count, limit);
    // Centres the row: with four balls 0.42 apart it starts at -0.63. Later rows begin at the same
    // start, even when they hold fewer balls.
    const float start = inRow >= 2 ? -0.5f * BallSpacing * static_cast<float>(inRow - 1) : 0.0f;
    const int row = index / limit;
    const int column = index % limit;
    return transform.Position() + axis * (start + BallSpacing * static_cast<float>(column)) +
           WORLD_UP * (static_cast<float>(row) * LayerOffset);
}

glm::vec3 Level176_Line::GetInsertPosition(const Level176_Ball& ball) const {
    const auto listed = std::find_if(Balls.begin(), Balls.end(), [&](const Engine::Ref<Level176_Ball>& each) {
        return each.Get() == &ball;
    });
    if (listed != Balls.end()) {
        return SlotPosition(static_cast<int>(listed - Balls.begin()), CurrentBallCount());
    }
    // The slot as it will be once the ball is added: last index, with the count already one
    // higher.
    return SlotPosition(CurrentBallCount(), CurrentBallCount() + 1);
}

std::optional<std::vector<glm::vec3>> Level176_Line::GetCalculatedPath(const Level176_Line& target,
                                                                       const Level176_Ball& ball) const {
    const auto connection =
        std::find_if(Connections.begin(), Connections.end(),
                     [&](const LineConnection& each) { return each.TargetLine.Get() == &target; });
    // Neither a missing route nor one without corners has a path, so callers must check the
    // result.
    if (connection == Connections.end() || connection->Waypoints.empty()) {
        return std::nullopt;
    }
    const std::vector<WaypointSettings>& waypoints = connection->Waypoints;
    std::vector<glm::vec3> points;
    for (size_t i = 0; i < waypoints.size(); ++i) {
        const glm::vec3 position = waypoints[i].Point;
        // The first corner is approached from the line's position, the last one leaves towards the
        // ball's slot on the target.
        const glm::vec3 previous = i == 0 ? GetTransform().Position() : waypoints[i - 1].Point;
        const glm::vec3 next =
            i + 1 < waypoints.size() ? waypoints[i + 1].Point : target.GetInsertPosition(ball);
        const float radius = waypoints[i].TurnRadius;
        if (radius <= WaypointSettings::CORNER_EPSILON) {
            points.push_back(position);
            continue;
        }
        // A larger radius replaces the corner by two points, one before it and one after.
        points.push_back(position - radius * UnitOrZero(position - previous));
        points.push_back(position + radius * UnitOrZero(next - position));
    }
    // Holds just the corners: neither the start nor the landing slot is included.
    return points;
}

void Level176_Line::ArrangeBalls(const Level176_Ball* except) {
    const int count = CurrentBallCount();
    const int limit = std::max(StackLimit, 1);
    for (int i = 0; i < count; ++i) {
        Level176_Ball* ball = Balls[static_cast<size_t>(i)].Get();
        if (ball == nullptr) {
            // A null entry still takes up its index, so the others keep their slots.
            continue;
        }
        // Set before the exception below, so an arriving ball gets its row's order too. The
        // integer division gives +2 for indexes 0 to 3 and +3 from index 4 with a limit of 4.
        ball->SetSortingOrder(BaseSortingOrder + 2 + i / limit);
        if (ball == except) {
            continue;
        }
        Engine::TransformTweens::Move(ball->GetTransform(), SlotPosition(i, count), ARRANGE_SECONDS)
            .SetEase(Engine::Ease::OutBack);
    }
}

}  // namespace Plumwick::Levels
