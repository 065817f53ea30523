#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Plumwick::Levels {

class Level176_Ball;
class Level176_Line;

// A corner of a route; a turn radius above CORNER_EPSILON rounds it.
struct WaypointSettings {
    static constexpr float CORNER_EPSILON = 0.05f;

    glm::vec3 Point{0.0f};
    float TurnRadius = 0.5f;
};

// A route that leaves a line: taken on a ball's move whose travel index equals RequireTravelIndex.
struct LineConnection {
    Engine::Ref<Level176_Line> TargetLine;
    int RequireTravelIndex = 0;
    std::vector<WaypointSettings> Waypoints;
};

// A line of level 176: it stacks its balls in rows and knows the routes to the other lines.
class Level176_Line final : public Engine::Component {
public:
    static constexpr float ARRANGE_SECONDS = 0.3f;

    bool StackHorizontally = false;
    int StackLimit = 5;
    float BallSpacing = 0.5f;
    float LayerOffset = 0.15f;
    int BaseSortingOrder = 6;
    std::vector<LineConnection> Connections;
    std::vector<Engine::Ref<Level176_Ball>> Balls;

    int CurrentBallCount() const { return static_cast<int>(Balls.size()); }
    bool Holds(const Level176_Ball& ball) const;

    // Appends the ball (once) and moves the others to their slots; the ball itself goes its own way.
    void Add(Level176_Ball& ball);
    void Remove(Level176_Ball& ball);
    // Where the ball sits (or would sit once appended) on this line, in world space.
    glm::vec3 GetInsertPosition(const Level176_Ball& ball) const;
    // The corners of the route to `target` with each rounded corner cut into two points; none
    // without a route or without waypoints.
    std::optional<std::vector<glm::vec3>> GetCalculatedPath(const Level176_Line& target,
                                                            const Level176_Ball& ball) const;
    // Sorts every ball into its row and tweens all but `except` to their slots.
    void ArrangeBalls(const Level176_Ball* except);

protected:
    void Start() override;

private:
    glm::vec3 SlotPosition(int index, int count) const;
};

}  // namespace Plumwick::Levels
