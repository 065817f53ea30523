#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/Tweener.h"

namespace Engine {

class Transform;

// Tween shortcuts for a transform; every one has the transform as its target, so
// Tweens::Kill(transform) ends it and it ends quietly when the transform is destroyed. Positions
// and angles are world values unless the name says Local (parent space); angles are degrees.
class TransformTweens final {
public:
    TransformTweens() = delete;

    static Tweener<glm::vec3> Move(Transform& transform, const glm::vec3& end, float duration);
    // One axis; the other axes stay free for other tweens or code.
    static Tweener<float> MoveX(Transform& transform, float end, float duration);
    static Tweener<float> MoveY(Transform& transform, float end, float duration);
    static Tweener<float> MoveZ(Transform& transform, float end, float duration);
    static Tweener<glm::vec3> LocalMove(Transform& transform, const glm::vec3& end, float duration);
    static Tweener<float> LocalMoveX(Transform& transform, float end, float duration);
    static Tweener<float> LocalMoveY(Transform& transform, float end, float duration);
    static Tweener<float> LocalMoveZ(Transform& transform, float end, float duration);

    // To Euler angles; the start angles are read back in [0, 360).
    static Tweener<glm::vec3> Rotate(Transform& transform, const glm::vec3& endDegrees, float duration,
                                     RotateMode mode = RotateMode::Fast);
    static Tweener<glm::vec3> LocalRotate(Transform& transform, const glm::vec3& endDegrees, float duration,
                                          RotateMode mode = RotateMode::Fast);
    static Tweener<glm::quat> RotateQuaternion(Transform& transform, const glm::quat& end, float duration);
    static Tweener<glm::quat> LocalRotateQuaternion(Transform& transform, const glm::quat& end,
                                                    float duration);

    // The local scale.
    static Tweener<glm::vec3> Scale(Transform& transform, const glm::vec3& end, float duration);
    static Tweener<glm::vec3> Scale(Transform& transform, float uniformEnd, float duration);

    // Hops to `end` in `numJumps` arcs of height `jumpPower` (along y). Linear unless eased.
    static Tween Jump(Transform& transform, const glm::vec3& end, float jumpPower, int numJumps,
                      float duration);
    static Tween LocalJump(Transform& transform, const glm::vec3& end, float jumpPower, int numJumps,
                           float duration);

    // A kick of the local scale (local Euler angles) by `punch` that swings back to the start:
    // vibrato is swings per second, elasticity (0..1) how far the swings go past the start.
    static Tween PunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    static Tween PunchRotation(Transform& transform, const glm::vec3& punchDegrees, float duration,
                               int vibrato = 10, float elasticity = 1.0f);

    // Shakes the local position (a single strength shakes x and y) and ends on the start.
    // Randomness in degrees (0..180); fadeOut shrinks the swings to nothing. Linear unless eased.
    static Tween ShakePosition(Transform& transform, float duration, const glm::vec3& strength,
                               int vibrato = 10, float randomness = 90.0f, bool snapping = false,
                               bool fadeOut = true, ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
    static Tween ShakePosition(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                               float randomness = 90.0f, bool snapping = false, bool fadeOut = true,
                               ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
    // Shakes the local Euler angles (a single strength shakes all three axes).
    static Tween ShakeRotation(Transform& transform, float duration, const glm::vec3& strengthDegrees,
                               int vibrato = 10, float randomness = 90.0f, bool fadeOut = true,
                               ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
    static Tween ShakeRotation(Transform& transform, float duration, float strengthDegrees = 90.0f,
                               int vibrato = 10, float randomness = 90.0f, bool fadeOut = true,
                               ShakeRandomnessMode mode = ShakeRandomnessMode::Full);

    // Through the waypoints from the current position, at an even speed along the path.
    static Tween Path(Transform& transform, std::vector<glm::vec3> waypoints, float duration,
                      PathType pathType = PathType::Linear, PathMode pathMode = PathMode::Full3D,
                      int resolution = 10);
    static Tween LocalPath(Transform& transform, std::vector<glm::vec3> waypoints, float duration,
                           PathType pathType = PathType::Linear, PathMode pathMode = PathMode::Full3D,
                           int resolution = 10);
};

}  // namespace Engine
