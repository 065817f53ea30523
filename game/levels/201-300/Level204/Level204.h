#pragma once

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class SpriteMask;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Rotator;
}

namespace Plumwick::Levels {

// Pieces turned by circling a finger around them; a release with every piece within the tolerance
// of its target turns them onto it and fills them, and wins.
class Level204 final : public MainLevelBase {
public:
    struct RotateableObject {
        // References: the rotator's object is the piece that turns.
        Engine::Ref<Tools::Rotator> Rotator;
        // Drawn only inside the mask until the win.
        Engine::Ref<Engine::SpriteRenderer> FillerSprite;
        // Grows from nothing to reveal the filler.
        Engine::Ref<Engine::SpriteMask> Mask;
        // Settings: the piece's target orientation, degrees.
        glm::vec3 TargetEulerAngles{0.0f};
        Engine::Ref<AnimationTrigger> OutlineTrigger;

        // The piece's world orientation now; identity without a rotator.
        glm::quat CurrentRotation() const;
        glm::quat TargetRotation() const;
        // Clears the release listeners and shows the filler masked and the mask at nothing.
        void Initialize() const;
    };

    std::string releaseSFX = "33_Slide_Set";
    std::string fillSFX = "58_Grow_Fill_Set_Slide";
    std::vector<RotateableObject> _rotateableObjects;
    float _angleTolerance = 15.0f;
    float _fillDuration = 1.5f;

    bool IsLevelCompleted() const { return _isLevelCompleted; }

protected:
    void Start() override;

private:
    void OnRotatorReleased();
    void CheckWinCondition();
    void SuccessSequence();
    void FinishFill();

    bool _isLevelCompleted = false;
};

}  // namespace Plumwick::Levels
