#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/async/Routine.h"
#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// Circles light red in a repeating sequence; tap each away while it is not red. A red tap puts
// every circle back.
class Level54 final : public MainLevelBase {
public:
    static constexpr int SEQUENCE_STEPS = 7;

    class Circle {
    public:
        Engine::Ref<Engine::Transform> circleParentTransform;
        Engine::Ref<Engine::SpriteRenderer> circleSpriteRenderer;
        Engine::Ref<AnimationTrigger> circleOuterAnimationTrigger;
        Engine::Ref<Tools::Toucher> circleToucher;
        bool isRed = false;
        // The step (1 to 7) at which the circle lights; any other value never lights.
        int redSequenceIndex = 0;
        bool isDropped = false;

        void Initialize(Level54& level54, int index);
        void OnClicked();
        void MakeRed();
        void ResetCircle();

    private:
        void Drop();
        void StopTurnBack();

        Level54* _levelBase = nullptr;
        glm::vec3 _originalPosition{0.0f};
        Engine::RoutineHandle _turnBackTimer;
        bool _hasTurnBackTimer = false;
    };

    // The step after `step`: 7 is followed by 1.
    static int NextStep(int step);

    Engine::Color BlueColor;
    Engine::Color RedColor;
    std::vector<Circle> circles;
    std::string startSequenceSFX;
    std::string tickSFX;
    std::string tockSFX;
    std::string wrongSFX;

    int Step() const { return _step; }

protected:
    void Start() override;

private:
    Engine::Routine RedSequenceRoutine();
    void WrongMove();
    void CheckAllDropped();

    int _step = 1;
};

}  // namespace Plumwick::Levels
