/*
 * Runs a level where two matching shapes must be pressed almost together with two fingers. Start
 * subscribes to the shapes' touchers; a press goes through JudgePress, which ignores it, keeps it
 * as the first or lets the pair go on to Resolve. A match removes both shapes, and OnRemoved
 * counts the removals down and wins when no shapes remain. A mismatch brings all shapes back.
 * _isResolvingPair shuts out presses from the start of a resolve to its end, and _levelLocked does
 * so after the win.
 */
#include "game/levels/001-100/Level66/Level66.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/ToucherMultiTouch.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

constexpr float WIN_COLOR_SECONDS = 0.25f;
constexpr float WRONG_EXTRA_SECONDS = 0.05f;

}  // namespace

// A late second press is not a mistake, it takes over as the first: with a limit of 0.15 s, a gap
// of 0.1 resolves and one of 0.2 starts a new pair. A press with the finger already in use, or on
// the same shape, leaves the waiting press and its time alone.
Level66::Press Level66::JudgePress(int firstFinger, bool sameShape, int finger, double gap, float maxGap) {
    if (firstFinger < 0) {
        return Press::BecomesFirst;
    }
    if (sameShape || finger == firstFinger) {
        return Press::Ignored;
    }
    // The float default compared in double would make an exact 0.15 s gap miss.
    return gap <= static_cast<double>(maxGap) + 1e-6 ? Press::Resolves : Press::BecomesFirst;
}

void Level66::Start() {
    _levelLocked = false;
    _isResolvingPair = false;
    ClearFirstPress();
    for (size_t i = 0; i < shapes.size(); ++i) {
        ShapeItem& shape = shapes[i];
        shape.IsRemoved = false;
        if (Tools::ToucherMultiTouch* toucher = shape.Toucher.Get()) {
            // Cleared first so that running Start again does not make one press count twice.
            toucher->onPress.RemoveAllListeners();
            toucher->onRelease.RemoveAllListeners();
            toucher->onPress.Subscribe([this, i] { OnShapePressed(i); });
            toucher->onRelease.Subscribe([this, i] { OnShapeReleased(i); });
        }
    }
    _remainingShapes = static_cast<int>(shapes.size());
    if (Tools::AutoColorTween* question = questionTextColorTween.Get()) {
        question->ChangeInitialColor(questionIdleColor, true);
    }
}

void Level66::OnDestroy() {
    RemoveListeners();
}

void Level66::RemoveListeners() {
    for (ShapeItem& shape : shapes) {
        if (Tools::ToucherMultiTouch* toucher = shape.Toucher.Get()) {
            toucher->onPress.RemoveAllListeners();
            toucher->onRelease.RemoveAllListeners();
        }
    }
}

void Level66::ClearFirstPress() {
    _firstPressedShape = NONE;
    _firstFingerId = -1;
}

void Level66::OnShapePressed(size_t index) {
    if (_levelLocked || _isResolvingPair || index >= shapes.size() || shapes[index].IsRemoved) {
        return;
    }
    const Tools::ToucherMultiTouch* toucher = shapes[index].Toucher.Get();
    if (toucher == nullptr) {
        return;
    }
    const int finger = toucher->ActiveFingerID();
    const double now = Engine::Time::TimeSinceStart();
    const int firstFinger = _firstPressedShape == NONE ? -1 : _firstFingerId;
    switch (JudgePress(firstFinger, index == _firstPressedShape, finger, now - _firstPressTime,
                       maxTimeBetweenTwoPresses)) {
        case Press::Ignored:
            return;
        case Press::Resolves: {
            // Copied before ClearFirstPress overwrites it.
            const size_t first = _firstPressedShape;
            ClearFirstPress();
            Resolve(first, index);
            return;
        }
        case Press::BecomesFirst:
            _firstPressedShape = index;
            _firstFingerId = finger;
            _firstPressTime = now;
            return;
    }
}

void Level66::OnShapeReleased(size_t index) {
    // The first shape must still be held when the second is pressed; letting it go drops the
    // waiting press. Releases of other shapes change nothing.
    if (index == _firstPressedShape) {
        ClearFirstPress();
    }
}

void Level66::Resolve(size_t first, size_t second) {
    if (_levelLocked || _isResolvingPair || shapes[first].IsRemoved || shapes[second].IsRemoved) {
        return;
    }
    _isResolvingPair = true;
    if (shapes[first].ShapeId == shapes[second].ShapeId) {
        // Set before the loop, since a shape without a remove trigger calls OnRemoved at once.
        _pendingRemovals = 2;
        for (const size_t index : {first, second}) {
            ShapeItem& shape = shapes[index];
            shape.IsRemoved = true;
            if (AnimationTrigger* remove = shape.RemoveAnimTrigger.Get()) {
                remove->TriggerAnimation([this] { OnRemoved(); });
            } else {
                OnRemoved();
            }
        }
        PlaySound(shakeSFX);
        PlayHaptic(HapticPresetType::RigidImpact);
        return;
    }
    for (ShapeItem& shape : shapes) {
        if (AnimationTrigger* shake = shape.WrongShakeTrigger.Get()) {
            shake->TriggerAnimation();
        }
        // Pairs removed earlier come back too: with six shapes and one pair gone, the count
        // returns from 4 to 6.
        shape.IsRemoved = false;
        if (AnimationTrigger* remove = shape.RemoveAnimTrigger.Get()) {
            remove->StopAnimation(false);
        }
    }
    _remainingShapes = static_cast<int>(shapes.size());
    ClearFirstPress();
    // Presses stay shut out until the shake has had its duration and 0.05 s more.
    Engine::Tweens::DelayedCall(wrongShakeDuration + WRONG_EXTRA_SECONDS, [this] {
        _isResolvingPair = false;
    }).SetTarget(*this);
}

void Level66::OnRemoved() {
    // The first of the two removals brings the count to 1 and stops here; the second brings it to
    // 0 and settles the pair.
    if (--_pendingRemovals > 0) {
        return;
    }
    _isResolvingPair = false;
    _remainingShapes -= 2;
    if (_remainingShapes <= 0) {
        HandleWin();
    }
}

void Level66::HandleWin() {
    _levelLocked = true;
    if (Tools::AutoColorTween* question = questionTextColorTween.Get()) {
        question->PlayColorTween(questionCompleteColor, WIN_COLOR_SECONDS, false);
    }
    Win(0.4f, 1.0f);
}

void Level66::PlaySound(const std::string& group) {
    Kit::PlaySoundInPlaceOf(cachedPlaySound, group);
}

}  // namespace Plumwick::Levels
