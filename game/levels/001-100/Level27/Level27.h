#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class Collider2D;
class DateTime;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
class Rotator;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Set the clock: turn the minute and the hour dial to the phone's time when the level began.
class Level27 final : public MainLevelBase {
public:
    static constexpr const char* MINUTE_TIP_TAG = "CustomTag1";

    // Target z rotations in degrees (clockwise is negative) for a local time.
    static float MinuteTarget(const Engine::DateTime& time);
    static float HourTarget(const Engine::DateTime& time);
    // How far a dial at `rotation` is from `target`, folded into 0..180 degrees.
    static float DialError(float target, float rotation);

    glm::vec3 minuteCorrectRotation{0.0f};
    glm::vec3 hourCorrectRotation{0.0f};
    Engine::Ref<Engine::Transform> minuteCircle;
    Engine::Ref<Engine::Transform> hourCircle;
    Engine::Ref<Tools::Rotator> minuteCircleRotator;
    Engine::Ref<Tools::Rotator> hourCircleRotator;
    float toleranceDegree = 30.0f;
    Engine::Ref<Tools::TriggerEmitter> bigCircleTE;
    Engine::Ref<Tools::AutoColorTween> minuteCirlceColorTween;
    Engine::Ref<Engine::SpriteRenderer> minuteCirlceSpriteRenderer;
    Engine::Color insideCircleColor;
    Engine::Color outsideCircleColor;
    std::string tickSFX;
    std::string tockSFX;

protected:
    void Start() override;

private:
    void OnDialReleased();
    void Check();
    void OnBigCircleEntered(Engine::Collider2D& other);
    void OnBigCircleExited(Engine::Collider2D& other);
    void BlendMinuteDial(const Engine::Color& color);

    bool _isTickSound = false;
};

}  // namespace Plumwick::Levels
