/*
 * Moves a number up or down one step per swipe and wins when it comes to rest on the target. A
 * swipe changes _currentNumber at once and shuts the swiper; Update then glides the root towards
 * the height that number stands for and opens the swiper again near the end. A group that leaves
 * the screen sets _isReturning, which aims the glide at the start height, walks the number back
 * and unwinds the circles until arrival clears the flag.
 */
#include "game/levels/101-200/Level198/Level198.h"

#include <algorithm>
#include <cmath>

#include <glm/vec3.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/gesture/Swiper.h"

namespace Plumwick::Levels {
namespace {

constexpr float ARRIVED = 0.01f;
constexpr float AT_START = 0.001f;

}  // namespace

void Level198::Start() {
    _cam = Engine::Camera::Main();
    _currentNumber = initialNumber;
    ShowNumber();
    if (const Engine::SceneObject* root = moveRoot.Get()) {
        _startY = root->GetTransform().Position().y;
    }
    if (Tools::Swiper* area = swiper.Get()) {
        if (area->swipeOptions.size() >= 1) {
            area->swipeOptions[0].onSwiped.Subscribe(*this, &Level198::OnSwipedUp);
        }
        if (area->swipeOptions.size() >= 2) {
            area->swipeOptions[1].onSwiped.Subscribe(*this, &Level198::OnSwipedDown);
        }
    }
}

void Level198::OnSwipedUp() {
    OnSwiped(1, pianoHighSfx);
}

void Level198::OnSwipedDown() {
    OnSwiped(-1, pianoHitBoldSfx);
}

void Level198::OnSwiped(int step, const std::string& sound) {
    // The swiper is opened again near the end of a return as well, so the flag is what keeps a
    // swipe from altering the number during the countdown.
    if (IsOver() || _isReturning) {
        return;
    }
    Kit::PlaySoundOnce(sound);
    PlayHaptic(HapticPresetType::LightImpact);
    _orbitDirection = step;
    _currentNumber += step;
    ShowNumber();
    if (Tools::Swiper* area = swiper.Get()) {
        area->isActive = false;
    }
    if (AnimationTrigger* ring = ringAnimation.Get()) {
        ring->TriggerAnimation();
    }
}

void Level198::ShowNumber() {
    if (Engine::TextRenderer* text = numberText.Get()) {
        text->SetText(std::to_string(_currentNumber));
    }
}

void Level198::StartReturning() {
    _isReturning = true;
    if (const Engine::SceneObject* circles = CircleParent.Get()) {
        Engine::Tweens::Kill(circles->GetTransform());
    }
}

void Level198::Update() {
    Engine::SceneObject* root = moveRoot.Get();
    const Engine::Camera* camera = _cam.Get();
    if (IsOver() || root == nullptr || camera == nullptr) {
        return;
    }
    Engine::Transform& transform = root->GetTransform();
    const glm::vec3 position = transform.Position();
    // The screen's edges at the group's own depth, so a perspective camera gives the same answer.
    const float depth = position.z - camera->GetTransform().Position().z;
    const float width = static_cast<float>(camera->PixelWidth());
    const float height = static_cast<float>(camera->PixelHeight());
    const float top = camera->ScreenToWorldPoint({width * 0.5f, height}, depth).y;
    const float bottom = camera->ScreenToWorldPoint({width * 0.5f, 0.0f}, depth).y;
    const auto offScreen = [&](float y) { return y < bottom || y > top; };

    const float current = position.y;
    float target = _startY;
    if (!_isReturning) {
        target = _startY + yPerNumber * static_cast<float>(_currentNumber - initialNumber);
        // The position is tested before the move and again after it, so a crossing within this
        // frame is caught at once. When this first test hits, target keeps the number's height for
        // one more frame.
        if (offScreen(current)) {
            StartReturning();
        }
    }
    const float next = Engine::Mathf::SmoothDamp(current, target, _velocity, smoothTime, maxMoveSpeed,
                                                 Engine::Time::DeltaTime());
    transform.SetPosition({position.x, next, position.z});
    if (!_isReturning && offScreen(next)) {
        StartReturning();
    }

    if (_isReturning) {
        const auto heightOf = [this](int number) {
            return _startY + yPerNumber * static_cast<float>(number - initialNumber);
        };
        // With a start of 1.2, a step of 0.5 and an initial 4, the number 12 stands at 5.2 and
        // drops to 11 once next is at or below 4.7. The loop covers a frame that crosses several
        // heights.
        while (_currentNumber > initialNumber && next <= heightOf(_currentNumber - 1)) {
            --_currentNumber;
            ShowNumber();
        }
        while (_currentNumber < initialNumber && next >= heightOf(_currentNumber + 1)) {
            ++_currentNumber;
            ShowNumber();
        }
    }

    const float distance = std::abs(next - target);
    if (distance > ARRIVED) {
        UpdateOrbit(current, next);
        // With the defaults, swipes open again within 0.35 * 0.5 = 0.175 of the target, before the
        // glide has fully settled.
        if (distance < nearEndRatio * std::abs(yPerNumber)) {
            if (Tools::Swiper* area = swiper.Get()) {
                area->isActive = true;
            }
        }
        return;
    }
    // Arrival lies within 0.01 of the start, so a return from above can end at 1.209, where the
    // loop still holds 5 because it waits for 1.2. The assignment below supplies that last step,
    // and the angle loses its remainder.
    if (_isReturning) {
        _orbitAngle = 0.0f;
        ApplyOrbit();
        _currentNumber = initialNumber;
        ShowNumber();
        _isReturning = false;
    } else if (_currentNumber == targetNumber) {
        // Reached only at rest, so a swipe accepted in the last stretch carries the number past
        // the target without a win.
        DoWin();
    }
}

void Level198::UpdateOrbit(float current, float next) {
    if (!_isReturning) {
        _orbitAngle += orbitSpeed * static_cast<float>(_orbitDirection) * Engine::Time::DeltaTime();
        // Wrapping keeps the sign, so 365 becomes 5 and -365 becomes -5.
        if (_orbitAngle > 360.0f) {
            _orbitAngle -= 360.0f;
        } else if (_orbitAngle < -360.0f) {
            _orbitAngle += 360.0f;
        }
    } else {
        // Unwinds in step with the way back still to go.
        const float remaining = current - _startY;
        if (std::abs(remaining) > AT_START) {
            // Scales the angle by the share of the way left: 1 unit covered out of 4 leaves 0.75
            // of it. The min keeps an overshoot past the start from flipping the sign.
            _orbitAngle *= 1.0f - std::min(1.0f, std::abs((next - current) / remaining));
        } else {
            _orbitAngle = 0.0f;
        }
    }
    ApplyOrbit();
}

void Level198::ApplyOrbit() {
    if (Engine::SceneObject* circles = CircleParent.Get()) {
        circles->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, _orbitAngle});
    }
}

void Level198::DoWin() {
    if (AnimationTrigger* ring = ringAnimation.Get()) {
        ring->TriggerAnimation();
    }
    if (const Engine::SceneObject* circles = CircleParent.Get()) {
        for (Engine::Transform* child : circles->GetTransform().Children()) {
            if (AnimationTrigger* animation =
                    child->GetSceneObject().GetComponentInChildren<AnimationTrigger>(true)) {
                animation->TriggerAnimation();
            }
        }
    }
    Win(0.5f, 2.0f);
}

}  // namespace Plumwick::Levels
