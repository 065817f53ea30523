/*
 * Wins the level when the dials' angles, taken together, claim every range. Start finds each
 * dial's pulsing child and listens for releases; a release pulses that child, then reads all the
 * dials afresh, so no angle is remembered between releases. Angles pass through Normalized before
 * RangeOf, whose bounds are written for values in [-180, 180]. Once _isWin is set, further checks
 * stop.
 */
#include "game/levels/201-300/Level293/Level293.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/gesture/GestureMath.h"
#include "game/levels/kit/gesture/Rotator.h"

namespace Plumwick::Levels {
namespace {

constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;

struct AngleRange {
    float low;
    float high;
};

// Range 5 wraps round: its two parts sit at both ends of [-180, 180].
constexpr AngleRange RANGES[] = {{-15.0f, 0.0f},     {-55.0f, -35.0f},   {-105.0f, -85.0f},
                                 {-145.0f, -125.0f}, {-185.0f, -165.0f}, {175.0f, 180.0f}};
// One entry per row of RANGES: the last two rows both give range 4, so -170 and 178 claim the same
// one.
constexpr int RANGE_OF_PART[] = {0, 1, 2, 3, 4, 4};

}  // namespace

float Level293::Normalized(float degrees) {
    while (degrees > 180.0f) {
        degrees -= 360.0f;
    }
    while (degrees < -180.0f) {
        degrees += 360.0f;
    }
    return degrees;
}

int Level293::RangeOf(float normalizedDegrees) {
    // The rows do not overlap, so their order does not matter; an angle in a gap, such as -20,
    // gives -1.
    for (size_t part = 0; part < std::size(RANGES); ++part) {
        if (normalizedDegrees >= RANGES[part].low && normalizedDegrees <= RANGES[part].high) {
            return RANGE_OF_PART[part];
        }
    }
    return -1;
}

std::array<bool, Level293::RANGE_COUNT> Level293::Claims(const std::vector<float>& angles) {
    std::array<bool, RANGE_COUNT> claimed{};
    for (const float angle : angles) {
        const int range = RangeOf(Normalized(angle));
        if (range >= 0) {
            claimed[static_cast<size_t>(range)] = true;
        }
    }
    return claimed;
}

void Level293::Start() {
    const Engine::Ref<Level293> self(this);
    for (size_t i = 0; i < _items.size(); ++i) {
        Tools::Rotator* rotator = _items[i].rotator.Get();
        // An item without a rotator gets no listener, and CheckWin skips it too.
        if (rotator == nullptr) {
            continue;
        }
        const Engine::Transform& dial = rotator->GetTransform();
        if (dial.ChildCount() > 0) {
            _items[i].animationTrigger = dial.GetChild(0).GetSceneObject().GetComponent<AnimationTrigger>();
        }
        // The listener looks its item up by index, so _items must keep its order from here on.
        Keep(rotator->onRelease.Listen([self, i] {
            if (Level293* level = self.Get()) {
                level->OnReleased(i);
            }
        }));
    }
}

void Level293::OnReleased(size_t index) {
    // Without a trigger the release has no pulse, sound or haptic, but the win check still runs.
    if (AnimationTrigger* trigger = _items[index].animationTrigger.Get()) {
        trigger->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        trigger->TriggerAnimation();
        Kit::PlaySoundOnce(transition);
        PlayHaptic(HapticPresetType::SoftImpact);
    }
    CheckWin();
}

void Level293::CheckWin() {
    if (_isWin || _items.empty()) {
        return;
    }
    std::vector<float> angles;
    for (const RotatorItem& item : _items) {
        const Tools::Rotator* rotator = item.rotator.Get();
        if (rotator == nullptr) {
            continue;
        }
        const float angle = Normalized(rotator->Angle());
        Engine::Log::Info(rotator->GetSceneObject().Name() + " ~ " + Tools::Gesture::FloatText(angle));
        angles.push_back(angle);
    }
    const std::array<bool, RANGE_COUNT> claimed = Claims(angles);
    std::string line;
    for (const bool claim : claimed) {
        line += (line.empty() ? "" : " ") + std::string(claim ? "True" : "False");
    }
    Engine::Log::Info(line);
    if (std::all_of(claimed.begin(), claimed.end(), [](bool claim) { return claim; })) {
        // Set before Win so that a later release cannot call it again.
        _isWin = true;
        Win(WIN_COLOR_DELAY, WIN_DELAY);
    }
}

}  // namespace Plumwick::Levels
