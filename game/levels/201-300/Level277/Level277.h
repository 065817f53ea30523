#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class SpriteMask;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// A board of cells: a tap floods a clean cell with paint from a point inside it, a tap on a painted
// cell wipes it. Exactly the target cells painted wins.
class Level277 final : public MainLevelBase {
public:
    struct PaintToucher {
        Engine::Ref<Tools::Toucher> toucher;
        bool targetPainted = false;
    };

    std::vector<PaintToucher> touchers;
    // Grows over the cell being painted; hidden otherwise.
    Engine::Ref<Engine::SpriteMask> spreadMask;
    Engine::Color paintColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec2 cellSize{1.0f, 1.0f};
    // Off: the paint starts at the lower-left corner of a cell centred on its position.
    bool randomSpreadOrigin = true;
    float spreadDuration = 0.5f;
    float spreadMaxScale = 2.0f;
    std::vector<Engine::Ref<AnimationTrigger>> extraWinAnimationTriggers;
    std::string subBassTransitionShortSfx;
    std::string staticWrongSfx;

    const std::vector<bool>& Painted() const { return _painted; }
    bool IsBouncing() const { return _isBouncing; }
    bool IsSpreading() const { return _isSpreading; }
    int SpreadingIndex() const { return _spreadingIndex; }
    bool HasWon() const { return _hasWon; }

protected:
    void Start() override;

private:
    void OnToucherClicked(size_t index);
    void PlaySpread(size_t index);
    void OnSpreadComplete(size_t index);
    void PlayCellAnimation(size_t index) const;
    void CheckAndWin();

    std::vector<bool> _painted;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _fills;
    bool _isBouncing = false;
    // The cell whose bounce runs: it takes no tap until its paint has spread.
    int _bouncingIndex = -1;
    bool _isSpreading = false;
    bool _hasWon = false;
    int _spreadingIndex = -1;
};

}  // namespace Plumwick::Levels
