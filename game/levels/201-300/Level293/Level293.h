#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Plumwick::Tools {
class Rotator;
}

namespace Plumwick::Levels {

// Dials turned by dragging: a release wins once five dials point into five different angle
// ranges, near 0, -45, -95, -135 and 180 degrees.
class Level293 final : public MainLevelBase {
public:
    static constexpr int RANGE_COUNT = 5;

    struct RotatorItem {
        Engine::Ref<Tools::Rotator> rotator;
        Engine::Ref<AnimationTrigger> animationTrigger;
    };

    // Rotators
    std::vector<RotatorItem> _items;
    // Audio & Haptics
    std::string transition = "51_Sub_Bass_Drop_Transition";

    // The angle brought into [-180, 180] by whole turns; both ends stay as they are.
    static float Normalized(float degrees);
    // The range (0..4) a normalised angle lies in, bounds included, or -1.
    static int RangeOf(float normalizedDegrees);
    // Which ranges the angles claim, in order: a range already claimed takes no second dial.
    static std::array<bool, RANGE_COUNT> Claims(const std::vector<float>& angles);

    bool IsWin() const { return _isWin; }

protected:
    void Start() override;

private:
    void OnReleased(size_t index);
    void CheckWin();

    bool _isWin = false;
};

}  // namespace Plumwick::Levels
