/*
 * Lets the player aim a circle up and down with the volume and fire a wave to the right by making
 * noise or pressing space. Volume changes only set a target height, and Update glides the circle
 * toward it while no wave is travelling. A wave is a coroutine that lights the sprites it passes
 * and destroys targets near its height. Destroyed targets stay destroyed between waves, and the
 * last one completes the level. The shooting and completed flags tie these parts together,
 * deciding when aiming and new waves are accepted.
 */
#include "game/levels/201-300/Level225/Level225.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Utilities/ExtensionMethods.h"
#include "engine/device/MediaVolume.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/SpriteAlpha.h"
#include "game/levels/kit/readers/MicLevelReader.h"

namespace Plumwick::Levels {
namespace {

using Kit::SetAlpha;

// Share of the remaining gap closed per second of frame time: at 60 frames a second the circle
// covers about 0.42 of it each frame.
constexpr float FOLLOW_RATE = 25.0f;
constexpr float MOVE_FEEDBACK_SECONDS = 0.15f;
constexpr float SONIC_FADE_SECONDS = 0.1f;
// The wave runs at least this far, and this far past the rightmost target.
constexpr float MIN_TRAVEL = 10.0f;
constexpr float PAST_LAST_TARGET = 2.0f;
// Longer than SONIC_FADE_SECONDS, so a sprite that was just starting to light at the win has time
// to reach full alpha before the clearing looks for it.
constexpr float CLEAR_LIT_DELAY = 0.25f;
constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;

// Equal within the rounding of single-precision volume readings.
bool SameVolume(float a, float b) {
    return std::abs(a - b) < 1e-5f;
}

}  // namespace

float Level225::GetPlatformOutputVolume() {
    return Engine::MediaVolume::Volume();
}

// Reading the volume before the first Update keeps the starting level from counting as a change,
// which would play feedback at once. The circle is put straight at its height instead of gliding
// there.
void Level225::Awake() {
    _lastPlatformVolume = GetPlatformOutputVolume();
    SetVolume(_lastPlatformVolume);
    if (Engine::SpriteRenderer* circle = _circleSprite.Get()) {
        Engine::Transform& transform = circle->GetSceneObject().GetTransform();
        glm::vec3 position = transform.Position();
        position.y = _targetY;
        transform.SetPosition(position);
    }
    if (::MicLevelReader* mic = _micLevelReader.Get()) {
        _micLevelRead = mic->onMicLevelReaded.Listen(*this, &Level225::OnMicLevelRead);
    }
    ResetSonicSprites();
}

// Clamps first, so steps past either end stay within _minY to _maxY. With a range of -2 to 2, for
// example, a volume of 0.25 aims at -1.
void Level225::SetVolume(float volume) {
    _currentVolume = std::clamp(volume, 0.0f, 1.0f);
    _targetY = _minY + (_maxY - _minY) * _currentVolume;
}

// Kills the tweens before clearing, because a fade still running would raise the alpha again.
void Level225::ResetSonicSprites() {
    for (const Engine::Ref<Engine::SpriteRenderer>& ref : _sonicSprites) {
        if (Engine::SpriteRenderer* sprite = ref.Get()) {
            Engine::Tweens::Kill(*sprite);
            SetAlpha(*sprite, 0.0f);
        }
    }
}

// Loud readings during a wave are dropped, not queued, so one long noise cannot stack waves. The
// reading is converted to sound pressure before it is compared with _triggerDecibel.
void Level225::OnMicLevelRead(float dbfs) {
    if (!_isLevelCompleted && !_isShooting && MicLevelReader::SoundPressureOf(dbfs) >= _triggerDecibel) {
        StartWave();
    }
}

void Level225::Update() {
    if (_isLevelCompleted) {
        return;
    }
    // The circle holds still during a wave. Volume changes still move _targetY meanwhile, and the
    // circle catches up once the wave ends.
    if (Engine::SpriteRenderer* circle = _circleSprite.Get(); circle != nullptr && !_isShooting) {
        Engine::Transform& transform = circle->GetSceneObject().GetTransform();
        glm::vec3 position = transform.Position();
        // The cap at 1 matters on slow frames: from 0.04 s upward the circle lands exactly on the
        // target height instead of overshooting it.
        position.y += (_targetY - position.y) * std::min(1.0f, FOLLOW_RATE * Engine::Time::DeltaTime());
        transform.SetPosition(position);
    }
    // The phone's volume keys aim the circle; on a desktop the arrow keys stand in for them.
    const float platform = GetPlatformOutputVolume();
    // A change of the device volume takes precedence over the arrow keys in the same frame and
    // replaces whatever level they had reached.
    if (!SameVolume(platform, _lastPlatformVolume)) {
        _lastPlatformVolume = platform;
        SetVolume(platform);
        PlayVolumeStepFeedback();
    } else if (Engine::Input::GetKeyDown(Engine::KeyCode::UpArrow)) {
        SetVolume(_currentVolume + VOLUME_STEP);
        PlayVolumeStepFeedback();
    } else if (Engine::Input::GetKeyDown(Engine::KeyCode::DownArrow)) {
        SetVolume(_currentVolume - VOLUME_STEP);
        PlayVolumeStepFeedback();
    }
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Space) && !_isShooting) {
        StartWave();
    }
}

// Limits only the sound and haptic; the aim has already moved. The time is stored only when
// feedback plays, so steps at 0, 0.1 and 0.2 s give feedback at 0 and 0.2 s.
void Level225::PlayVolumeStepFeedback() {
    const double now = Engine::Time::TimeSinceStart();
    if (now - _lastMoveTime <= MOVE_FEEDBACK_SECONDS) {
        return;
    }
    _lastMoveTime = now;
    Kit::PlaySoundOnce(moveSFX);
    PlayHaptic(HapticPresetType::LightImpact);
}

// The first collision check falls within this call too, so a target right beside the circle can be
// destroyed, and the level even won, before it returns.
void Level225::StartWave() {
    // The routine's first step runs inside this call, so the wave counts as travelling at once.
    StartCoroutine(ShootWaveRoutine());
}

Engine::Routine Level225::ShootWaveRoutine() {
    Kit::PlaySoundOnce(waveSFX);
    PlayHaptic(HapticPresetType::RigidImpact);
    // Set before the first yield, so a second trigger in the same frame finds a wave already under
    // way.
    _isShooting = true;
    ResetSonicSprites();
    glm::vec3 start{0.0f, _targetY, 0.0f};
    if (const Engine::SpriteRenderer* circle = _circleSprite.Get()) {
        start = circle->GetSceneObject().GetTransform().Position();
    }
    // Negative infinity drops out of the maximum below when there are no targets, leaving
    // MIN_TRAVEL to decide the distance.
    float rightmost = -std::numeric_limits<float>::infinity();
    for (const TargetObject& target : _targetObjects) {
        if (const Engine::SpriteRenderer* picture = target.Picture.Get()) {
            rightmost = std::max(rightmost, picture->GetSceneObject().GetTransform().Position().x);
        }
    }
    // From a start at x -2 with the rightmost target at 7, the choice is between 8 and 9, so the
    // wave runs to 9.
    const float endX = std::max(start.x + MIN_TRAVEL, rightmost + PAST_LAST_TARGET);
    // Makes each sprite start its fade once per wave; otherwise the fade would restart every
    // frame. It is sized here, so _sonicSprites must not grow while a wave runs.
    std::vector<bool> lit(_sonicSprites.size(), false);
    float elapsed = 0.0f;
    while (elapsed < _waveTravelTime) {
        elapsed += Engine::Time::DeltaTime();
        const float t = _waveTravelTime > 0.0f ? std::clamp(elapsed / _waveTravelTime, 0.0f, 1.0f) : 1.0f;
        const float waveX = start.x + (endX - start.x) * t;
        for (size_t i = 0; i < _sonicSprites.size(); ++i) {
            Engine::SpriteRenderer* sprite = _sonicSprites[i].Get();
            if (sprite != nullptr && !lit[i] &&
                sprite->GetSceneObject().GetTransform().Position().x <= waveX) {
                lit[i] = true;
                Engine::RendererTweens::Fade(*sprite, 1.0f, SONIC_FADE_SECONDS);
            }
        }
        // The height is the one taken at the start, so the whole wave is judged along a single
        // level line.
        CheckWaveCollisions(waveX, start.y);
        co_yield Engine::Wait::NextFrame();
    }
    for (const Engine::Ref<Engine::SpriteRenderer>& ref : _sonicSprites) {
        if (Engine::SpriteRenderer* sprite = ref.Get()) {
            Engine::Tweens::Kill(*sprite);
            SetAlpha(*sprite, 0.0f);
        }
    }
    _isShooting = false;
}

void Level225::CheckWaveCollisions(float waveX, float waveY) {
    for (TargetObject& target : _targetObjects) {
        const Engine::SpriteRenderer* picture = target.Picture.Get();
        if (target.IsDestroyed || picture == nullptr) {
            continue;
        }
        const glm::vec3 at = picture->GetSceneObject().GetTransform().Position();
        // The horizontal test has no far limit, so a target that the front jumps over between two
        // frames is still hit. Vertically, a distance of exactly HIT_REACH is a miss.
        if (waveX >= at.x - HIT_REACH && std::abs(at.y - waveY) < HIT_REACH) {
            DestroyTarget(target);
        }
    }
}

void Level225::DestroyTarget(TargetObject& target) {
    Kit::PlaySoundOnce(explodeSFX);
    // Marks the target so that later frames of this wave, and later waves, skip it and it is
    // counted once.
    target.IsDestroyed = true;
    if (Engine::SpriteRenderer* picture = target.Picture.Get()) {
        picture->SetEnabled(false);
    }
    if (Engine::ParticleSystem* burst = target.ExplodeParticleSystem.Get()) {
        burst->Play();
    }
    ++_destroyedCount;
    CheckWinCondition();
}

// Compares the count with the full list, including entries without a picture. CheckWaveCollisions
// skips those, so every target needs a picture for the level to be won.
void Level225::CheckWinCondition() {
    if (_isLevelCompleted || _destroyedCount < static_cast<int>(_targetObjects.size())) {
        return;
    }
    // Set first, so Update and the microphone handler both stop reacting while the win plays out.
    _isLevelCompleted = true;
    _micLevelRead.Reset();
    const std::vector<Engine::Ref<Engine::SpriteRenderer>> sprites = _sonicSprites;
    ExtensionMethods::WaitAndDo(*this, CLEAR_LIT_DELAY, [sprites] {
        for (const Engine::Ref<Engine::SpriteRenderer>& ref : sprites) {
            Engine::SpriteRenderer* sprite = ref.Get();
            // Only sprites at full alpha are cleared; one still fading in is left alone by this
            // step.
            if (sprite != nullptr && sprite->GetColor().a == 1.0f) {
                SetAlpha(*sprite, 0.0f);
            }
        }
    });
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

}  // namespace Plumwick::Levels
