#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/201-300/Level266/Level266CellGroup.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/ToucherClicks.h"

class AnimationTrigger;

namespace Engine {
class SpriteMask;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// Nine cells, each tap painting one with the palette's next colour under a mask that spreads from a
// corner. Every group of cells in one colour, no two groups alike, wins.
class Level266 final : public MainLevelBase {
public:
    static constexpr int SquareCount = 9;
    static constexpr float WIN_COLOR_DELAY_SECONDS = 0.5f;
    static constexpr float WIN_DELAY_SECONDS = 2.0f;

    // Every cell painted once, each group uniform and not empty, and the groups' palette indices
    // all different; never with no groups.
    static bool IsSolved(const std::array<int, SquareCount>& colorIndex,
                         const std::array<bool, SquareCount>& painted,
                         const std::vector<Level266CellGroup>& groups);

    // Children 0 to 8 are the cells.
    Engine::Ref<Engine::Transform> squaresParent;
    Engine::Ref<Engine::SpriteMask> spreadMask;
    std::vector<Engine::Color> colors;
    std::vector<Level266CellGroup> groups;
    Engine::Ref<::AnimationTrigger> winAnimationTrigger;
    glm::vec2 cellSize{1.0f, 1.0f};
    // Off: the paint always starts at the lower-left corner.
    bool randomSpreadOrigin = true;
    float spreadDuration = 0.5f;
    float spreadMaxScale = 2.0f;
    // Audio
    std::string paintBrushSfx;

    int ColorIndexOf(int cell) const { return _colorIndex[static_cast<size_t>(cell)]; }
    bool IsSpreading() const { return _isSpreading; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnCellClicked(int index);
    void PlaySpread(int index);
    void CheckAndWin();

    std::array<Engine::Ref<Tools::Toucher>, SquareCount> _touchers;
    std::array<Engine::Ref<Engine::SpriteRenderer>, SquareCount> _fills;
    std::array<Engine::Ref<Engine::SpriteRenderer>, SquareCount> _backgroundFills;
    std::array<int, SquareCount> _colorIndex{};
    std::array<bool, SquareCount> _painted{};
    bool _isSpreading = false;
    bool _hasWon = false;
    Kit::ToucherClicks _clicks;
};

}  // namespace Plumwick::Levels
