#pragma once

#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class SceneObject;
}

namespace Plumwick::Tools {
class AutoColorTween;
class Rotator;
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Four dials to turn until each arrow points at its number; a dial let go within the tolerance snaps
// onto its number and locks, and every dial locked wins.
class Level89 final : public MainLevelBase {
public:
    // One number of the board.
    struct NumberRef {
        int number = 0;
        Engine::Ref<Engine::SceneObject> worldRef;
        Engine::Ref<Tools::AutoColorTween> numberColorTween;
    };

    // One dial.
    struct Dial {
        Engine::Ref<Engine::SceneObject> root;
        Engine::Ref<Tools::Rotator> rotator;
        Engine::Ref<Tools::Toucher> Toucher;
        Engine::Ref<AnimationTrigger> snapRing;
        Engine::Ref<Tools::AutoColorTween> circleColorTween;
        Engine::Ref<Tools::AutoColorTween> arrowColorTween;
        int targetNumber = 0;
        glm::vec2 localArrowDir{0.0f, 1.0f};
        // Degrees.
        float arrowAngleOffset = 0.0f;
        float tolerance = 5.0f;
        bool snapWhenCorrect = true;
        float snapDuration = 0.15f;
        bool IsSolved = false;
    };

    // Seconds from the win to the rings' second play, on real time.
    static constexpr float SECOND_RINGS_DELAY = 1.1f;
    static constexpr float NUMBER_COLOR_SECONDS = 0.15f;

    // The angle in degrees between the dial's arrow and the direction from the dial to the number
    // (0 when either has no length).
    static float AimError(const Dial& dial, const glm::vec3& numberPosition);

    std::vector<Dial> dials;
    std::vector<NumberRef> numbers;
    Engine::Color idleDialColor{0.7490196f, 0.9098039f, 0.49411765f, 1.0f};
    Engine::Color idleNumberColor{0.40392157f, 0.5372549f, 0.16862746f, 1.0f};
    Engine::Color arrowIdleColor{0.26666668f, 1.0f, 0.8901961f, 1.0f};
    float winColorDelay = 0.35f;
    float winDelay = 0.35f;
    std::string slide_Set_SFX;

    bool Locked() const { return _levelLocked; }

protected:
    void Start() override;
    void Update() override;

private:
    void SolveDial(Dial& dial, const NumberRef& number, const glm::vec3& targetDirection);
    void RunWin();

    std::map<int, NumberRef> _numMap;
    bool _levelLocked = false;
};

}  // namespace Plumwick::Levels
