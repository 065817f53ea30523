#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// Stage after stage of closed boxes: the right box of each stage swells away while the next stage
// grows in; a wrong one opens and, after a short look, the level starts over at the first stage.
class Level256 final : public MainLevelBase {
public:
    struct BoxData {
        Engine::Ref<Engine::Transform> root;
        Engine::Ref<Tools::Toucher> toucher;
        // The closed box.
        Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
        glm::vec3 startScale{1.0f};
    };
    struct StageData {
        Engine::Ref<Engine::Transform> root;
        int correctBoxIndex = 0;
        std::vector<BoxData> boxes;
    };

    // Stages
    std::vector<StageData> _stages;
    // Animation
    float _nextStageScaleDuration = 0.25f;
    float _correctScaleDuration = 0.2f;
    float _correctFadeDuration = 0.2f;
    float _correctTargetScale = 1.0f;
    // Reset: seconds of unscaled time from a wrong tap to the restart.
    float _wrongResetDelay = 1.5f;
    // Audio & Haptics
    std::string spaceExp = "131_Space_Explosion_Poof";
    std::string slideSet = "33_Slide_Set";

    int CurrentStageIndex() const { return _currentStageIndex; }
    bool IsTransitioning() const { return _isTransitioning; }
    bool Won() const { return _won; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CacheStartValues();
    void InitializeStages();
    void RegisterListeners();
    void OnBoxClicked(int stageIndex, int boxIndex);
    void HandleCorrect(int stageIndex, int boxIndex);
    void HandleWrong(int stageIndex, int boxIndex);
    void ResetLevel();
    void SetStageInteractable(StageData& stage, bool interactable);

    int _currentStageIndex = 0;
    bool _isTransitioning = false;
    bool _won = false;
    Engine::Tween _resetTween;
};

}  // namespace Plumwick::Levels
