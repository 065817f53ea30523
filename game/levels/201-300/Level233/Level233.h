#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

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

// Flowers whose petals a tap paints or erases, the paint spreading from or shrinking into the tap
// point; the level is won when every petal matches its target.
class Level233 final : public MainLevelBase {
public:
    struct Petal {
        Engine::Ref<Tools::Toucher> Toucher;
        // Active exactly while the petal shows paint.
        Engine::Ref<Engine::SpriteRenderer> FillerRenderer;
        Engine::Ref<AnimationTrigger> OutlineTrigger;
        bool TargetIsFilled = false;
        std::function<void(Petal&, const glm::vec3&)> OnRequestAnimation;
        bool IsFilled = false;

        void OnPieceClicked(const glm::vec3& clickPos);
        void LevelComplete();
    };

    struct Flower {
        std::vector<Petal> Petals;

        bool IsComplete() const;
    };

    std::string _paintSFX = "93_Paint_Brush";
    std::string _eraseSFX = "57_Move_Whoosh_2";
    std::vector<Flower> flowers;
    Engine::Ref<Engine::SpriteMask> sharedSpriteMask;
    float fillDuration = 0.5f;
    Engine::Event<> LevelCompleted;
    bool isAnimating = false;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnPetalTapped(Petal& petal);
    void PlayFillAnimation(Petal& petal, const glm::vec3& clickPos);
    void CheckLevelCompletion();
    void LevelComplete();

    bool _complete = false;
};

}  // namespace Plumwick::Levels
