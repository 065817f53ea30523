#pragma once

#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Plumwick::Levels {

class Level103_Block;
class Level103_Circle;
class Level103_Wall;

// Coloured circles on fixed paths through walls that change colour on a tap and blocks that only
// a circle of their colour breaks. The target circle at the end of its path wins; any wrong
// contact bursts the circle and puts everything back.
class Level103 final : public MainLevelBase {
public:
    // Circles take no touch this long after a reset.
    static constexpr float ENABLE_AFTER_RESET_DELAY = 1.0f;

    std::vector<Engine::Ref<Level103_Wall>> walls;
    std::vector<Engine::Ref<Level103_Circle>> circles;
    std::vector<Engine::Ref<Level103_Block>> Blocks;
    float _winDelay = 0.35f;
    float _winColorDelay = 2.0f;

    int ResetCount() const { return _resetCount; }

protected:
    void Start() override;

private:
    void OnCircleClicked(size_t index);
    void DisableAllCirclesExcept(size_t index);
    void EnableAllCircles();
    void ResetLevel();
    void LevelComplete();

    int _resetCount = 0;
};

}  // namespace Plumwick::Levels
