#pragma once

#include <functional>
#include <string>
#include <vector>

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

// Pies cut into slices: a tap paints a slice or clears it, the paint spreading from the tap. Every
// pie with exactly its number of slices painted wins.
class Level118 final : public MainLevelBase {
public:
    struct PieChart {
        Engine::Ref<Tools::Toucher> Toucher;
        Engine::Ref<Engine::SpriteRenderer> FillerRenderer;
        std::function<void(PieChart&)> OnRequestAnimation;
        bool IsFilled = false;

        void OnPieceClicked();
        void LevelComplete();
    };

    struct PieChartContainer {
        Engine::Ref<AnimationTrigger> OutlineTrigger;
        std::vector<PieChart> PieChartTouchers;
        int TargetOpenCount = 0;
    };

    static constexpr float REVEAL_SECONDS = 0.5f;
    static constexpr float REVEAL_SCALE = 1.0f / 3.0f;

    std::vector<PieChartContainer> pieChartContainers;
    Engine::Ref<Engine::SpriteMask> sharedSpriteMask;
    std::string paintSFX;
    Engine::Event<> LevelCompleted;

    bool IsAnimating() const { return isAnimating; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSliceTapped(PieChart& slice);
    void PlayFillAnimation(PieChart& slice);
    void CheckLevelCompletion();

    bool isAnimating = false;
};

}  // namespace Plumwick::Levels
