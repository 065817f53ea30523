#pragma once

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "core/Animations/TweenAnimationParams.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/kit/trace/TraceMode.h"

namespace Plumwick::Tools {

// What the two trace makers share: the designer's values, the rule that decides when the moving or
// turning object leaves its next trace, and the out animation that ends each trace. The makers
// differ only in what a trace is drawn with.
class TraceMakerBase : public Engine::Component {
public:
    // Alpha of a new trace.
    float traceInitialFade = 0.5f;
    // Travel from the last trace, in the trace space, that spawns the next one.
    float traceSpawningDistance = 0.5f;
    // Above 0: the most traces a text trace maker keeps alive.
    int traceCount = 0;
    // The living traces, oldest first.
    std::vector<Engine::Ref<Engine::SceneObject>> traces;
    // Played by every trace from its creation; the trace is destroyed when it ends.
    std::vector<TweenAnimationParams> traceOutParams;
    // Measure in the parent's local space and keep the traces under the object's parent.
    bool isLocalMove = false;
    // Once the trail has died out, spawn again only after moving away from the latest trace.
    bool stopTracesWhenNotMoving = false;
    TraceMode traceMode = TraceMode::Position;
    // Degrees of turn that spawn a trace.
    float rotationTolerance = 10.0f;

    // Switch spawning on and off; living traces play on.
    void Activate() { _isActive = true; }
    void Deactivate() { _isActive = false; }
    bool IsActive() const { return _isActive; }
    // Hides every living trace at once; each is still destroyed when its animation ends.
    void DisableAllTraces();

    // Degrees between two rotations; 0 when they are equal within float noise.
    static float AngleBetween(const glm::quat& a, const glm::quat& b);

protected:
    // Distance from the start pose (and, when not moving, from the latest trace) that counts as
    // moving once the trail has died out.
    static constexpr float START_MOVE_DISTANCE = 0.1f;

    TraceMakerBase() = default;
    TraceMakerBase(const TraceMakerBase&) = default;

    void Awake() override;
    void Update() override;

    // Makes one trace of the object's current pose (and records it as the latest).
    virtual void MakeTrace() = 0;

    // The object's position in the trace space: local with isLocalMove, else world.
    glm::vec3 TracePosition() const;
    // A new trace object named `name` in the object's scene: under the object's parent with
    // isLocalMove, else at the root.
    Engine::SceneObject& CreateTraceObject(const std::string& name) const;
    // Starts the trace's out animation, which removes it from `traces` and destroys it at its end.
    void PlayOut(Engine::SceneObject& trace);
    // Drops the oldest traces until at most `limit` live.
    void TrimTo(int limit);
    void RecordLatestTrace();

private:
    bool ShouldSpawn() const;
    bool StartPoseSpawns(const glm::vec3& position, const glm::quat& rotation) const;
    bool LastTraceSpawns(const Engine::SceneObject& last, const glm::vec3& position,
                         const glm::quat& rotation) const;
    glm::vec3 TracePositionOf(const Engine::SceneObject& trace) const;
    void RemoveTrace(const Engine::SceneObject* trace);

    bool _isActive = true;
    // Trace space (see TracePosition); rotations are world rotations.
    glm::vec3 _initialPosition{0.0f};
    glm::vec3 _latestTracePosition{0.0f};
    glm::quat _initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _latestTraceRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Plumwick::Tools
