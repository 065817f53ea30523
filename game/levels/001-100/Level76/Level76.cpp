/*
 * Runs a puzzle where joining two broken lines lights the lamps at their ends, the middle lamp
 * being lit from the start. Update polls the page's scroll for the left line, while the rotator's
 * event reports the right cable; both end in JoinLine, which plays the line's animation and then
 * calls TurnOn and CheckWin. The _leftLampOn and _rightLampOn flags are set at the moment of
 * joining, but a lamp's IsOn only once its animation is done, and the win depends on IsOn. Start
 * has to run first, as it records the page's height and subscribes to the rotator.
 */
#include "game/levels/001-100/Level76/Level76.h"

#include <algorithm>
#include <cmath>

#include "core/Animations/AnimationTrigger.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/gesture/Rotator.h"

namespace Plumwick::Levels {
namespace {

constexpr float LAMP_ON_SECONDS = 0.2f;
constexpr float WIN_COLOR_SECONDS = 0.25f;

}  // namespace

void Level76::Lamp::SetWinColor(const Engine::Color& color) const {
    if (Tools::AutoColorTween* tween = circleColorTween.Get()) {
        tween->PlayColorTween(color, WIN_COLOR_SECONDS, false);
    }
}

bool Level76::ScrollJoins(float offsetY, float mergeOffsetY) {
    return offsetY >= mergeOffsetY;
}

bool Level76::CableInPlace(float angle, float targetAngle, float tolerance) {
    // The difference is not wrapped round the circle: 358 against 0 counts as 358 degrees apart.
    // Both angles must therefore use the same signed range.
    return std::fabs(angle - targetAngle) <= tolerance;
}

void Level76::Start() {
    for (Lamp& lamp : lamps) {
        lamp.IsOn = false;
        if (Tools::AutoColorTween* tween = lamp.circleColorTween.Get()) {
            tween->ChangeInitialColor(lampOffColor, true);
        }
    }
    if (lamps.size() >= 2) {
        TurnOn(lamps[1]);
        // The lamp's own start may come after this one and would set its off colour again: the
        // powered lamp starts from its lit colour.
        if (Tools::AutoColorTween* tween = lamps[1].circleColorTween.Get()) {
            tween->ChangeInitialColor(lampOnColor);
        }
    }
    _leftLampOn = !lamps.empty() && lamps[0].IsOn;
    _rightLampOn = lamps.size() >= 3 && lamps[2].IsOn;
    _winTriggered = false;
    if (const Engine::Transform* content = contentRoot.Get()) {
        initialContentY = content->LocalPosition().y;
    }
    if (Tools::Dragger* dragger = contentDragger.Get()) {
        dragger->isActive = true;
    }
    if (Tools::Rotator* rotator = rightCableRotator.Get()) {
        // Clearing first keeps a repeated Start from subscribing twice; it also drops listeners
        // added by others.
        rotator->onRotate.RemoveAllListeners();
        rotator->onRotate.Subscribe([this](float angle) { OnRightCableRotated(angle); });
    }
}

void Level76::TurnOn(Lamp& lamp) {
    if (lamp.IsOn) {
        return;
    }
    lamp.IsOn = true;
    if (Tools::AutoColorTween* tween = lamp.circleColorTween.Get()) {
        tween->PlayColorTween(lampOnColor, LAMP_ON_SECONDS, false);
    }
    if (AnimationTrigger* ring = lamp.circleRingAnimation.Get()) {
        ring->TriggerAnimation();
    }
}

void Level76::Update() {
    if (_winTriggered || _leftLampOn || lamps.empty()) {
        return;
    }
    const Engine::Transform* content = contentRoot.Get();
    // The scroll is measured from the height stored in Start, so the page may be placed anywhere.
    if (content == nullptr ||
        !ScrollJoins(content->LocalPosition().y - initialContentY, leftLineMergeOffsetY)) {
        return;
    }
    _leftLampOn = true;
    // Locks the page so the joined line cannot be dragged apart again.
    if (Tools::Dragger* dragger = contentDragger.Get()) {
        dragger->isActive = false;
    }
    JoinLine(0);
}

void Level76::OnRightCableRotated(float angle) {
    if (_rightLampOn || lamps.size() < 3 || _winTriggered ||
        !CableInPlace(angle, rightCableTargetAngle, rightCableAngleTolerance)) {
        return;
    }
    // Set before anything else happens, so further rotation events return early and the line is
    // joined once.
    _rightLampOn = true;
    if (Tools::Rotator* rotator = rightCableRotator.Get()) {
        rotator->isActive = false;
    }
    if (AnimationTrigger* panel = panelAnimationTrigger.Get()) {
        panel->TriggerAnimation();
    }
    JoinLine(2);
}

void Level76::JoinLine(size_t lampIndex) {
    _cachedSound.Play(hitSFX);
    PlayHaptic(HapticPresetType::Success);
    // Runs when the line's animation ends, or at once if there is none. TurnOn must come before
    // CheckWin, which would otherwise find this lamp still off.
    auto lit = [this, lampIndex] {
        TurnOn(lamps[lampIndex]);
        CheckWin();
        _cachedSound.Play(slideSFX);
    };
    if (AnimationTrigger* line = lamps[lampIndex].lineAnimation.Get()) {
        line->TriggerAnimation(lit);
    } else {
        lit();
    }
}

void Level76::CheckWin() {
    if (_winTriggered ||
        !std::all_of(lamps.begin(), lamps.end(), [](const Lamp& lamp) { return lamp.IsOn; })) {
        return;
    }
    _winTriggered = true;
    auto rings = [this] {
        for (const Lamp& lamp : lamps) {
            if (AnimationTrigger* ring = lamp.circleRingAnimation.Get()) {
                ring->TriggerAnimation();
            }
        }
    };
    // The rings pulse now and once more after winColorDelay, the same delay that is handed to Win.
    rings();
    Engine::Tweens::DelayedCall(winColorDelay, rings).SetTarget(*this);
    PlayHaptic(HapticPresetType::Success);
    Win(winColorDelay, winDelay);
}

}  // namespace Plumwick::Levels
