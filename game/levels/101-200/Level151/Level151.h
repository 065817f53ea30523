#pragma once

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
class ToucherMultiTouch;
class ToolBase;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Purple and blue balls are tapped each in their own order; the orange ones pop only while every
// one of them is held at once, each by its own finger. A tap out of order shakes all and restarts.
class Level151 final : public MainLevelBase {
public:
    struct BallState {
        Engine::Ref<Engine::Transform> T;
        Engine::Ref<Engine::SpriteRenderer> Sprite;
        Engine::Ref<Engine::ParticleSystem> Ps;
        Engine::Ref<Tools::ToolBase> Tool;
        glm::vec3 Pos{0.0f};
        glm::quat Rot{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 Scale{1.0f};
        bool SpriteEnabled = true;
        bool PsActive = false;
    };

    std::vector<Engine::Ref<Tools::Toucher>> _purpleOrder;
    std::vector<Engine::Ref<Tools::Toucher>> _blueOrder;
    std::vector<Engine::Ref<Tools::ToucherMultiTouch>> _orangeGroup;
    std::string _explosion;
    std::string _wrong;
    float _shakeDuration = 0.5f;
    float _shakeStrengthX = 0.15f;
    int _shakeVibrato = 20;
    float _resetDelay = 1.0f;

    int PurpleIndex() const { return _purpleIndex; }
    int BlueIndex() const { return _blueIndex; }
    bool OrangeDone() const { return _orangeDone; }
    bool Resetting() const { return _resetting; }

protected:
    void Start() override;

private:
    void BuildStates();
    void AddBallState(Engine::Transform& ball, Tools::ToolBase* tool);
    void OnPurpleTapped(int index);
    void OnBlueTapped(int index);
    void OnOrderedTapped(int index, int& next, const std::vector<Engine::Ref<Tools::Toucher>>& order);
    void OnOrangePress(int index);
    void OnOrangeRelease(int index);
    void CheckWin();
    void PlayBallEffect(Engine::Transform& ball);
    void WrongOrder();
    void SoftReset();

    int _purpleIndex = 0;
    int _blueIndex = 0;
    std::vector<bool> _orangePressing;
    bool _orangeDone = false;
    bool _won = false;
    bool _resetting = false;
    std::vector<BallState> _balls;
    Engine::Tween _resetCall;
};

}  // namespace Plumwick::Levels
