/*
 * Adds up the time the player spends talking and turns it into a place on the arrow's path.
 * OnMicLevelReaded does the work for each microphone reading: a quiet one halts the arrow, a loud
 * one adds the frame's time, sends the arrow on and wins when the time is full. Because a reading
 * adds one DeltaTime, the sum is true seconds as long as readings come once a frame.
 */
#include "game/levels/001-100/Level23/Level23.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/readers/MicLevelReader.h"

namespace Plumwick::Levels {
namespace {

constexpr float LINE_GROW_SECONDS = 1.5f;
constexpr float ARROW_POP_SECONDS = 0.4f;
constexpr float ARROW_POP_SCALE = 1.0f;
// The same as the arrow's scale in the scene, so the pop ends at the size it started from.
constexpr float ARROW_REST_SCALE = 0.7f;

}  // namespace

void Level23::Start() {
    if (::MicLevelReader* mic = micLevelReader.Get()) {
        Listen(mic->onMicLevelReaded, &Level23::OnMicLevelReaded);
    }
    if (Engine::Transform* line = soundLineTransform.Get()) {
        // Read before the line is flattened, as the scene's scale is the goal of the growth. x
        // alone starts at 0, so the line keeps its thickness.
        const glm::vec3 full = line->LocalScale();
        line->SetLocalScale({0.0f, full.y, full.z});
        Engine::TransformTweens::Scale(*line, full, LINE_GROW_SECONDS).SetEase(Engine::Ease::OutBack);
    }
}

void Level23::OnMicLevelReaded(float currentDesibel) {
    Engine::Transform* arrow = arrowTransform.Get();
    if (!IsTalking(currentDesibel, desibelThreshold)) {
        // A pause keeps the talking time so far.
        if (arrow != nullptr) {
            // Ends the running move where it is. _arrowMove is then no longer active, so the next
            // loud reading starts a new move.
            Engine::Tweens::Kill(*arrow);
        }
        arrowMoving = false;
        return;
    }
    // Once the level is over, further talking must not add time or call Win again.
    if (IsOver()) {
        return;
    }
    arrowMoving = true;
    currentTalkingTime += Engine::Time::DeltaTime();
    // Share of the path covered: 2 s of 4 gives 0.5, the middle of the line. A talkingTime of 0 or
    // less counts as full, which avoids dividing by zero and wins on the first loud reading.
    const float t = talkingTime > 0.0f ? std::clamp(currentTalkingTime / talkingTime, 0.0f, 1.0f) : 1.0f;
    const Engine::Transform* start = arrowStartPoint.Get();
    const Engine::Transform* end = arrowEndPoint.Get();
    if (arrow != nullptr && start != nullptr && end != nullptr) {
        MoveArrowTowards(glm::mix(start->Position(), end->Position(), t));
    }
    PlayHaptic(HapticPresetType::Selection);
    // The clamp holds t at 1 once the time is full, so this lets through the first reading that
    // reaches the end.
    if (std::abs(t - 1.0f) > 1e-6f) {
        return;
    }
    if (arrow != nullptr) {
        Engine::Tweens::CreateSequence()
            .Append(Engine::TransformTweens::Scale(*arrow, ARROW_POP_SCALE, ARROW_POP_SECONDS)
                        .SetEase(Engine::Ease::OutQuad))
            .Append(Engine::TransformTweens::Scale(*arrow, ARROW_REST_SCALE, ARROW_POP_SECONDS)
                        .SetEase(Engine::Ease::OutQuad));
    }
    Win(0.5f, 2.0f);
}

void Level23::MoveArrowTowards(const glm::vec3& target) {
    // The running move takes the new target from where the arrow is now; a stopped one starts anew.
    if (_arrowMove.IsActive()) {
        _arrowMove.ChangeEndValue(target, true);
        return;
    }
    // With SetSpeedBased the third argument is a speed, not a duration. At 4 units per second the
    // arrow easily keeps up with a target that covers the scene's 4-unit line in 4 s.
    _arrowMove = Engine::TransformTweens::Move(*arrowTransform, target, arrowSpeed).SetSpeedBased(true);
}

}  // namespace Plumwick::Levels
