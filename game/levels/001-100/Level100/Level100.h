#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/001-100/Level100/Level100_Circle.h"
#include "game/levels/001-100/Level100/Level100_Shape.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Plumwick::Levels {

// Turn the circles' lines until every shape is pointed at by exactly as many neighbouring circles
// as it has corners.
class Level100 final : public MainLevelBase {
public:
    // Seconds after a tap before the circle's new lie is checked: just after its turn ends.
    static constexpr float CHECK_DELAY = 0.21f;
    static constexpr float WIN_EFFECTS_DELAY = 0.5f;
    static constexpr const char* NOT_ENOUGH_CORNERS = "Not enough corners";

    // In check order.
    std::vector<Engine::Ref<Level100_Shape>> shapes;
    std::vector<Engine::Ref<Level100_Circle>> circles;
    // Sound group played at every check, that is after every turn.
    std::string switch_On_SFX;

    // Some shape stands in a neighbouring cell (not the circle's own) and the circle points at it.
    bool IsCirclePointingAnyNeighbourShape(const Level100_Circle& circle) const;
    // The circles whose column and row each differ from the shape's by at most 1 (its own cell
    // included), in `circles` order.
    std::vector<Level100_Circle*> GetNeighbourCircleList(const Level100_Shape& shape) const;
    // Counts the circles pointing at each shape, in order, up to the first shape whose count is
    // not its corner count; when every shape matches, the level is won.
    void CheckWin(Level100_Circle& last);
    // Once, at full volume; an empty name plays nothing.
    void PlaySound(const std::string& soundGroup) const;
    void OnCirclePointsAtLeastOneShape(Level100_Circle& circle);
    void OnCirclePointsToNoShape(Level100_Circle& circle);

    // Whether each circle pointed at a neighbouring shape after its last turn.
    const std::vector<std::pair<Engine::Ref<Level100_Circle>, bool>>& CircleHadAnyNeighbour() const {
        return _circleHadAnyNeighbour;
    }

protected:
    void Start() override;

private:
    void OnCircleClicked(const Engine::Ref<Level100_Circle>& circle);
    void OnCircleTurned(Level100_Circle& circle);
    bool HadAnyNeighbour(const Level100_Circle& circle) const;
    void StoreHadAnyNeighbour(Level100_Circle& circle, bool pointing);
    void PlayWinEffects(const Engine::Ref<Level100_Circle>& last);

    std::vector<std::pair<Engine::Ref<Level100_Circle>, bool>> _circleHadAnyNeighbour;
};

}  // namespace Plumwick::Levels
