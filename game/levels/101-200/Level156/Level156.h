#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Plumwick::Tools {
class Swiper;
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A column of items, each swiped one step at a time between left, centre and right; every item in
// its own target place wins. A swipe toward the side an item is already on does nothing.
class Level156 final : public MainLevelBase {
public:
    enum class PositionType { Left = 0, Center = 1, Right = 2 };

    static constexpr float SIDE_STEP = 1.6f;
    static constexpr float MOVE_SECONDS = 0.5f;
    static constexpr float SQUEEZE_SECONDS = 0.25f;
    static constexpr float SMALL_SCALE = 0.8f;

    // Top to bottom; the first swipe option of each is the left swipe, the second the right one.
    std::vector<Engine::Ref<Tools::Swiper>> swipers;
    std::vector<PositionType> correctPositions;
    std::string moveLeftSFX;
    std::string moveRightSFX;
    std::string moveCenterSFX;

    const std::vector<PositionType>& CurrentPositions() const { return currentPositions; }
    bool IsLevelCompleted() const { return isLevelCompleted; }

protected:
    void Start() override;

private:
    void OnMoveLeft(size_t item);
    void OnMoveRight(size_t item);
    void Move(size_t item, PositionType to, const std::string& sound);
    void ScaleSwiper(size_t item);
    void PlayFirstChildAnimation(size_t item);
    void CheckCorrectPositions();

    std::vector<PositionType> currentPositions;
    glm::vec3 leftPosition{0.0f};
    glm::vec3 centerPosition{0.0f};
    glm::vec3 rightPosition{0.0f};
    glm::vec3 initialScale{1.0f};
    glm::vec3 smallScale{1.0f};
    bool isLevelCompleted = false;
};

}  // namespace Plumwick::Levels
