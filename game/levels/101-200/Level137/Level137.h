#pragma once

#include <set>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Plumwick::Levels {

// Buttons under one parent, each pressed on and off; the level is won when exactly the required
// ones are on, whatever the order of the presses.
class Level137 final : public MainLevelBase {
public:
    // A press shows its colour this long after it, over as long again.
    static constexpr float COLOR_DELAY = 0.5f;
    static constexpr float COLOR_SECONDS = 0.5f;
    static constexpr float WIN_COLOR_DELAY = 1.0f;
    static constexpr float WIN_DELAY = 2.75f;

    // Its children are the buttons: each with a Toucher, a sprite and an AutoColorTween, and an
    // AnimationTrigger on its first child.
    Engine::Ref<Engine::Transform> touchersParent;
    Engine::Color originalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color clickedColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<int> requiredIndices;

    const std::set<int>& ClickedIndices() const { return _clickedIndices; }

protected:
    void Start() override;

private:
    void OnToucherPressed(int index);
    void CheckWinCondition();
    void TriggerButtonAnimation(int index) const;

    std::set<int> _clickedIndices;
};

}  // namespace Plumwick::Levels
