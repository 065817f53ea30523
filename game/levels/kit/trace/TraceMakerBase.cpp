/*
 * Decides when the next trace is due and handles a trace from creation to removal. Each Update
 * compares the object's pose with the newest living trace, or with the start pose once that trace
 * is gone, and calls the derived MakeTrace when the difference is large enough. MakeTrace relies
 * on the helpers here: it creates the object, appends it to the list, plays it out and records the
 * pose. The end of the out animation takes the trace off the list and destroys it.
 */
#include "game/levels/kit/trace/TraceMakerBase.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Plumwick::Tools {
namespace {

// Two rotations this close (as the cosine of half their angle) count as equal.
constexpr float SAME_ROTATION_DOT = 1.0f - 1e-6f;

}  // namespace

float TraceMakerBase::AngleBetween(const glm::quat& a, const glm::quat& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The cap at 1
    // keeps rounding from pushing acos out of its domain, which would give NaN.
    const float dot = std::min(std::abs(glm::dot(a, b)), 1.0f);
    // The limit corresponds to about 0.16 degrees; smaller turns read as 0.
    if (dot > SAME_ROTATION_DOT) {
        return 0.0f;
    }
    // The dot product is the cosine of half the angle: for a quarter turn it is 0.707, acos gives
    // 45 degrees, and doubling gives 90.
    return glm::degrees(2.0f * std::acos(dot));
}

// The entries stay in the list; their out animations remove them later.
void TraceMakerBase::DisableAllTraces() {
    for (const Engine::Ref<Engine::SceneObject>& trace : traces) {
        if (Engine::SceneObject* object = trace.Get()) {
            object->SetActive(false);
        }
    }
}

void TraceMakerBase::Awake() {
    _initialPosition = TracePosition();
    _latestTracePosition = _initialPosition;
    _initialRotation = GetTransform().Rotation();
    _latestTraceRotation = _initialRotation;
}

// At most one trace per frame: a jump of 2.0 with a spacing of 0.5 leaves one trace, not four.
void TraceMakerBase::Update() {
    if (_isActive && ShouldSpawn()) {
        MakeTrace();
    }
}

glm::vec3 TraceMakerBase::TracePosition() const {
    return isLocalMove ? GetTransform().LocalPosition() : GetTransform().Position();
}

glm::vec3 TraceMakerBase::TracePositionOf(const Engine::SceneObject& trace) const {
    return isLocalMove ? trace.GetTransform().LocalPosition() : trace.GetTransform().Position();
}

bool TraceMakerBase::ShouldSpawn() const {
    const glm::vec3 position = TracePosition();
    const glm::quat rotation = GetTransform().Rotation();
    // A trail whose newest trace is gone has died out as far as spawning goes.
    const Engine::SceneObject* last = traces.empty() ? nullptr : traces.back().Get();
    if (last == nullptr) {
        return StartPoseSpawns(position, rotation);
    }
    return LastTraceSpawns(*last, position, rotation);
}

// The start pose stays fixed after Awake. An object resting 3 units from its start therefore
// counts as moved and spawns again each time its trail dies out, unless stopTracesWhenNotMoving
// also asks for distance from the latest trace.
bool TraceMakerBase::StartPoseSpawns(const glm::vec3& position, const glm::quat& rotation) const {
    const bool movedFromStart = glm::distance(position, _initialPosition) >= START_MOVE_DISTANCE;
    const bool movedFromLatest = glm::distance(position, _latestTracePosition) >= START_MOVE_DISTANCE;
    const bool turnedFromStart = AngleBetween(_initialRotation, rotation) >= rotationTolerance;
    switch (traceMode) {
        case TraceMode::Position:
            return movedFromStart && (!stopTracesWhenNotMoving || movedFromLatest);
        case TraceMode::Rotation:
            // stopTracesWhenNotMoving has no effect in this mode.
            return turnedFromStart;
        case TraceMode::PositionAndRotation:
            if (!movedFromStart && !turnedFromStart) {
                return false;
            }
            // An object that has only turned passes straight away. Once it is away from its start
            // and the flag is set, it must also have left the latest trace, even if it has turned.
            return !(movedFromStart && stopTracesWhenNotMoving) || movedFromLatest;
    }
    return false;
}

bool TraceMakerBase::LastTraceSpawns(const Engine::SceneObject& last, const glm::vec3& position,
                                     const glm::quat& rotation) const {
    // Measured against the trace's present pose, not the recorded one, so an out animation that
    // moves the trace also shifts this distance. Reaching the spacing exactly is enough.
    const bool moved = glm::distance(position, TracePositionOf(last)) >= traceSpawningDistance;
    const bool turned = AngleBetween(last.GetTransform().Rotation(), rotation) >= rotationTolerance;
    switch (traceMode) {
        case TraceMode::Position:
            return moved;
        case TraceMode::Rotation:
            return turned;
        case TraceMode::PositionAndRotation:
            return moved || turned;
    }
    return false;
}

Engine::SceneObject& TraceMakerBase::CreateTraceObject(const std::string& name) const {
    Engine::Transform& own = GetTransform();
    Engine::Transform* parent = isLocalMove ? own.Parent() : nullptr;
    // Made under an object of this scene, so the trail goes with the level when its scene unloads.
    Engine::SceneObject& trace = Engine::SceneObject::Create(name, parent != nullptr ? *parent : own);
    // Also taken with isLocalMove when the object has no parent. Both makers set the full pose
    // afterwards, so the one left by this detaching does not matter.
    if (parent == nullptr) {
        trace.GetTransform().SetParent(nullptr, false);
    }
    return trace;
}

void TraceMakerBase::PlayOut(Engine::SceneObject& trace) {
    if (traceOutParams.empty()) {
        // Nothing to play, so nothing ends the trace.
        return;
    }
    auto* trigger = trace.GetComponent<AnimationTrigger>();
    if (trigger == nullptr) {
        return;
    }
    // References instead of raw pointers, since the maker or the trace may be gone before the
    // animation ends. Without the maker the trace is still destroyed.
    const Engine::Ref<TraceMakerBase> self(this);
    const Engine::Ref<Engine::SceneObject> traceRef(&trace);
    trigger->TriggerAnimation(traceOutParams, [self, traceRef] {
        Engine::SceneObject* object = traceRef.Get();
        if (TraceMakerBase* maker = self.Get()) {
            // Taken off the list before the object is destroyed. A null object is fine here: the
            // call then clears dead entries.
            maker->RemoveTrace(object);
        }
        if (object != nullptr) {
            Engine::Destroy(*object);
        }
    });
}

// Entries whose object is already gone count towards the limit too. Each pass erases one entry, so
// the loop ends even when there is nothing to destroy.
void TraceMakerBase::TrimTo(int limit) {
    while (static_cast<int>(traces.size()) > limit) {
        if (Engine::SceneObject* oldest = traces.front().Get()) {
            Engine::Destroy(*oldest);
        }
        traces.erase(traces.begin());
    }
}

void TraceMakerBase::RemoveTrace(const Engine::SceneObject* trace) {
    std::erase_if(traces, [trace](const Engine::Ref<Engine::SceneObject>& entry) {
        Engine::SceneObject* object = entry.Get();
        // Dead entries are swept out along with the given trace.
        return object == nullptr || object == trace;
    });
}

// Keeps the position available after the trace object itself is gone, for StartPoseSpawns to
// compare with.
void TraceMakerBase::RecordLatestTrace() {
    _latestTracePosition = TracePosition();
    _latestTraceRotation = GetTransform().Rotation();
}

}  // namespace Plumwick::Tools
