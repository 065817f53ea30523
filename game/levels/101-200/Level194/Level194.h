#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/ToucherClicks.h"

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// Twelve lights toggled by taps; exactly the winning set on wins.
class Level194 final : public MainLevelBase {
public:
    // The lights in index order: a light's first child is its lit look, its second child's animation
    // plays when it comes on.
    std::vector<Engine::Ref<Tools::Toucher>> _touchers;
    std::vector<int> _winActiveIndexes{0, 2, 4, 6, 7, 9, 11};

    const std::vector<bool>& IsOn() const { return _isOn; }
    bool Won() const { return _won; }

protected:
    void Start() override;

private:
    void OnTap(size_t index);
    void PlayAnim(size_t index) const;
    void CheckWin();
    bool IsWinIndex(int index) const;

    std::vector<bool> _isOn;
    bool _won = false;
    Kit::ToucherClicks _clicks;
};

}  // namespace Plumwick::Levels
