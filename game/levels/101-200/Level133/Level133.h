#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// Four piano bars, each to be tapped an exact number of times in any order; one tap too many on
// any bar breaks them all, and they come back whole with their counts cleared.
class Level133 final : public MainLevelBase {
public:
    static constexpr size_t BAR_COUNT = 4;
    // Real seconds the bars stay broken.
    static constexpr float BROKEN_SECONDS = 2.0f;
    static constexpr float WIN_COLOR_DELAY = 0.5f;
    static constexpr float WIN_DELAY = 2.0f;

    using Counts = std::array<int, BAR_COUNT>;
    enum class Step { Counting, Broken, Solved };
    // Any bar past its number breaks them; else any bar short of it keeps counting; else solved.
    static Step CheckCounts(const Counts& current, const Counts& correct);

    std::array<Engine::Ref<Tools::Toucher>, BAR_COUNT> _bars;
    std::array<Engine::Ref<Engine::SceneObject>, BAR_COUNT> _broken;
    std::array<Engine::Ref<Engine::SceneObject>, BAR_COUNT> _shadow;
    std::array<Engine::Ref<::AnimationTrigger>, BAR_COUNT> _ring;
    // At least three; one is picked at random for each tap.
    std::vector<std::string> _pianobold;
    std::string _breakCrack;

    const Counts& Current() const { return _current; }
    const Counts& Correct() const { return _correct; }

protected:
    void Start() override;

private:
    void OnBarClicked(size_t index);
    void CheckStep();
    void BreakBars();
    void ResetLevel();

    Counts _correct{1, 3, 2, 5};
    Counts _current{};
    Counts _pressedState{};
};

}  // namespace Plumwick::Levels
