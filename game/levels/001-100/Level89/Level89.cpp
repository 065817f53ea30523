/*
 * Runs the dial puzzle by measuring, on each update, how far every unsolved dial's arrow is from
 * its number. Start indexes the numbers and puts dials and colours in their idle state, so both
 * lists must be filled before it runs. Update passes a dial that is close enough and not being
 * pressed to SolveDial, which locks it for good. Once all are solved, RunWin sets the level lock,
 * and that lock ends all further work in Update.
 */
#include "game/levels/001-100/Level89/Level89.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/gesture/Rotator.h"

namespace Plumwick::Levels {
namespace {

constexpr float MIN_LENGTH = 1e-5f;
constexpr float MIN_OFFSET = 0.01f;
constexpr float DEGREES = 57.29578f;

// A vector too short to have a direction becomes exactly zero instead of being divided by almost
// nothing. AimError relies on that exact zero in its comparison.
glm::vec3 Normalized(const glm::vec3& v) {
    const float length = glm::length(v);
    return length <= MIN_LENGTH ? glm::vec3(0.0f) : v / length;
}

// Depth is dropped, so a dial and a number at different z still give a direction in the plane of
// the board.
glm::vec3 TargetDirection(const glm::vec3& from, const glm::vec3& to) {
    return Normalized({to.x - from.x, to.y - from.y, 0.0f});
}

}  // namespace

float Level89::AimError(const Dial& dial, const glm::vec3& numberPosition) {
    const Engine::SceneObject* root = dial.root.Get();
    if (root == nullptr) {
        return 0.0f;
    }
    const Engine::Transform& transform = root->GetTransform();
    const glm::vec3 target = TargetDirection(transform.Position(), numberPosition);
    glm::vec3 arrow = Normalized(transform.TransformDirection({dial.localArrowDir, 0.0f}));
    // The offset turns the arrow about z, counterclockwise when positive; offsets of up to 0.01
    // degrees are treated as none.
    if (std::abs(dial.arrowAngleOffset) > MIN_OFFSET) {
        arrow =
            Normalized(glm::angleAxis(dial.arrowAngleOffset / DEGREES, glm::vec3(0.0f, 0.0f, 1.0f)) * arrow);
    }
    if (target == glm::vec3(0.0f) || arrow == glm::vec3(0.0f)) {
        return 0.0f;
    }
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN and
    // no tolerance test would pass; hence the clamp. The result has no sign and lies between 0 and
    // 180: an arrow pointing up with its number directly to the right gives acos(0) = 90.
    return std::acos(std::clamp(glm::dot(target, arrow), -1.0f, 1.0f)) * DEGREES;
}

void Level89::Start() {
    _levelLocked = false;
    _numMap.clear();
    for (const NumberRef& number : numbers) {
        if (number.number < 1 || number.number > 6) {
            continue;
        }
        // If a number is listed twice, the later entry replaces the earlier one.
        _numMap[number.number] = number;
        if (Tools::AutoColorTween* tween = number.numberColorTween.Get()) {
            tween->ChangeInitialColor(idleNumberColor, true);
        }
    }
    for (Dial& dial : dials) {
        dial.IsSolved = false;
        if (Tools::Rotator* rotator = dial.rotator.Get()) {
            rotator->isActive = true;
        }
        if (Tools::AutoColorTween* circle = dial.circleColorTween.Get()) {
            circle->ChangeInitialColor(idleDialColor, true);
        }
        if (Tools::AutoColorTween* arrow = dial.arrowColorTween.Get()) {
            arrow->ChangeInitialColor(arrowIdleColor, true);
        }
    }
}

void Level89::Update() {
    if (_levelLocked) {
        return;
    }
    for (Dial& dial : dials) {
        const Engine::SceneObject* root = dial.root.Get();
        if (root == nullptr || dial.IsSolved) {
            continue;
        }
        // A dial whose number is not in the map is skipped here on each update. It stays unsolved,
        // and so the level cannot be won.
        const auto found = _numMap.find(dial.targetNumber);
        const Engine::SceneObject* target = found != _numMap.end() ? found->second.worldRef.Get() : nullptr;
        if (target == nullptr) {
            continue;
        }
        const glm::vec3 position = target->GetTransform().Position();
        const Tools::Toucher* toucher = dial.Toucher.Get();
        // Waiting for the finger to lift lets the player sweep past the number without the dial
        // locking under the hand. A dial without a toucher counts as not pressed.
        const bool pressed = toucher != nullptr && toucher->IsPressing();
        if (AimError(dial, position) <= dial.tolerance && !pressed) {
            SolveDial(dial, found->second, TargetDirection(root->GetTransform().Position(), position));
        }
    }
    if (!_levelLocked &&
        std::all_of(dials.begin(), dials.end(), [](const Dial& dial) { return dial.IsSolved; })) {
        RunWin();
    }
}

// Update calls this once per dial, since the flag set first makes later updates skip it. Sound and
// haptic belong to the snap; the ring, the lock and the number's colour come either way.
void Level89::SolveDial(Dial& dial, const NumberRef& number, const glm::vec3& targetDirection) {
    dial.IsSolved = true;
    if (dial.snapWhenCorrect) {
        // The arrow's angle on the board is the dial's turn plus the arrow's own angle plus the
        // offset, solved here for the turn. For a dial at (-1.3, 0.15) and a number at (0, 1.75)
        // the direction is about 50.9 degrees; with an arrow along local up, at 90, the turn is
        // about -39.1.
        const float z = std::atan2(targetDirection.y, targetDirection.x) * DEGREES -
                        std::atan2(dial.localArrowDir.y, dial.localArrowDir.x) * DEGREES -
                        dial.arrowAngleOffset;
        Engine::Transform& root = dial.root->GetTransform();
        // A tween still running on this transform would compete with the snap for the rotation.
        Engine::Tweens::Kill(root);
        Engine::TransformTweens::Rotate(root, {0.0f, 0.0f, z}, dial.snapDuration)
            .SetEase(Engine::Ease::OutQuad);
        Kit::PlaySoundOnce(slide_Set_SFX);
        PlayHaptic(HapticPresetType::LightImpact);
    }
    if (AnimationTrigger* ring = dial.snapRing.Get()) {
        ring->TriggerAnimation();
    }
    if (Tools::Rotator* rotator = dial.rotator.Get()) {
        rotator->isActive = false;
    }
    if (Tools::AutoColorTween* label = number.numberColorTween.Get()) {
        label->PlayColorTween(idleDialColor, NUMBER_COLOR_SECONDS, false);
    }
}

void Level89::RunWin() {
    if (_levelLocked) {
        return;
    }
    _levelLocked = true;
    // Captures nothing and takes the list as an argument, so the copy kept by the delayed call
    // holds no reference to this function's locals.
    const auto ringAll = [](const std::vector<Dial>& all) {
        for (const Dial& dial : all) {
            if (AnimationTrigger* ring = dial.snapRing.Get()) {
                ring->TriggerAnimation();
            }
        }
    };
    ringAll(dials);
    // Tied to the level: rings still pending when the level closes never play.
    Engine::Tweens::DelayedCall(
        SECOND_RINGS_DELAY, [this, ringAll] { ringAll(dials); }, true)
        .SetTarget(*this);
    // Called at once, not after the second rings, so the win delays count from the moment the last
    // dial locks.
    Win(winColorDelay, winDelay);
}

}  // namespace Plumwick::Levels
