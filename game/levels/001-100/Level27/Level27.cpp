/*
 * Turns the local time into two dial angles when the level starts, then compares them with the
 * dials whenever the player lets go of one. A release plays a sound, flips which sound comes next
 * and runs the check that can end in a win. Separately, trigger events from the minute hand's tip
 * blend the minute dial's colour and pass that colour on to the tween used at the win.
 */
#include "game/levels/001-100/Level27/Level27.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/kit/gesture/GestureMath.h"
#include "game/levels/kit/gesture/Rotator.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float BLEND_SECONDS = 0.5f;

// Minutes past the hour, seconds and milliseconds included.
double MinutesOf(const Engine::DateTime& time) {
    return time.Minute() + (time.Second() + time.Millisecond() / 1000.0) / 60.0;
}

}  // namespace

float Level27::MinuteTarget(const Engine::DateTime& time) {
    // 40 minutes and 30 seconds count as 40.5, which gives -243 degrees.
    return static_cast<float>(-6.0 * MinutesOf(time));
}

float Level27::HourTarget(const Engine::DateTime& time) {
    // The hour hand creeps on with the minutes: 15:40:30 is 3 + 40.5 / 60 = 3.675 hours, so
    // -110.25 degrees.
    return static_cast<float>(-30.0 * (time.Hour() % 12 + MinutesOf(time) / 60.0));
}

float Level27::DialError(float target, float rotation) {
    const float d = std::fmod(std::fabs(target - rotation), 360.0f);
    // A target of -5 and a rotation of 350 differ by 355, which folds to 5.
    return d > 180.0f ? 360.0f - d : d;
}

void Level27::Start() {
    for (const Engine::Ref<Tools::Rotator>& dial : {minuteCircleRotator, hourCircleRotator}) {
        if (Tools::Rotator* rotator = dial.Get()) {
            Listen(rotator->onRelease, &Level27::OnDialReleased);
        }
    }
    if (Tools::TriggerEmitter* bigCircle = bigCircleTE.Get()) {
        Listen(bigCircle->onTriggerEnter2D, &Level27::OnBigCircleEntered);
        Listen(bigCircle->onTriggerExit2D, &Level27::OnBigCircleExited);
    }
    // Frozen here: the clock the player sets is the one of the moment the level began.
    const Engine::DateTime now = Engine::Clock::LocalNow();
    minuteCorrectRotation = {0.0f, 0.0f, MinuteTarget(now)};
    hourCorrectRotation = {0.0f, 0.0f, HourTarget(now)};
}

void Level27::OnDialReleased() {
    // The flag starts out false, so the first release plays tockSFX; it flips even when the
    // sound's name is empty.
    const std::string& sound = _isTickSound ? tickSFX : tockSFX;
    if (!sound.empty()) {
        Engine::Audio::PlaySound(sound);
    }
    _isTickSound = !_isTickSound;
    Check();
}

void Level27::Check() {
    const Engine::Transform* minute = minuteCircle.Get();
    const Engine::Transform* hour = hourCircle.Get();
    if (minute == nullptr || hour == nullptr) {
        return;
    }
    const float minuteError =
        DialError(minuteCorrectRotation.z, Tools::Gesture::WrapTo360(minute->LocalEulerAngles().z));
    const float hourError =
        DialError(hourCorrectRotation.z, Tools::Gesture::WrapTo360(hour->LocalEulerAngles().z));
    // The comparison is strict: at the default tolerance a dial exactly 30 degrees off does not
    // win.
    if (minuteError < toleranceDegree && hourError < toleranceDegree) {
        Win(0.2f, 2.0f);
    }
}

void Level27::OnBigCircleEntered(Engine::Collider2D& other) {
    if (other.GetSceneObject().CompareTag(MINUTE_TIP_TAG)) {
        BlendMinuteDial(insideCircleColor);
    }
}

void Level27::OnBigCircleExited(Engine::Collider2D& other) {
    if (other.GetSceneObject().CompareTag(MINUTE_TIP_TAG)) {
        BlendMinuteDial(outsideCircleColor);
    }
}

void Level27::BlendMinuteDial(const Engine::Color& color) {
    if (Engine::SpriteRenderer* sprite = minuteCirlceSpriteRenderer.Get()) {
        // Ends a blend that is still running, so a quick exit after an entry does not leave two
        // tweens working on one sprite's colour.
        Engine::Tweens::Kill(*sprite);
        Engine::RendererTweens::BlendableColor(*sprite, color, BLEND_SECONDS);
    }
    // The end colours start from it; applied only at the win.
    if (Tools::AutoColorTween* tween = minuteCirlceColorTween.Get()) {
        tween->startColor = color;
    }
}

}  // namespace Plumwick::Levels
