#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace Engine {

class Transform;

// What a TweenAnimation tweens on its own transform. The sprite, text and UI kinds (fades,
// colours) join with the renderers.
enum class TweenAnimationType {
    Move,         // world position
    LocalMove,    // local position
    Rotate,       // world Euler angles
    LocalRotate,  // local Euler angles
    Scale,        // local scale
};

// A tween described in the scene: the designer sets the fields, code plays, pauses and restarts
// it. The tween is made at Start (or by the first Play or Restart before that) and killed with
// the component; with autoKill on, a Restart after it ended makes a fresh one from where the
// object is then, with autoKill off it replays from the same start.
class TweenAnimation final : public Component {
public:
    TweenAnimationType animationType = TweenAnimationType::LocalMove;
    // The end value; relative makes it an offset. Ignored while endValueTransform is set.
    glm::vec3 endValue{0.0f};
    // Takes the end from this transform: its world position, local position, world or local Euler
    // angles, or local scale, after the kind.
    Ref<Transform> endValueTransform;
    float duration = 1.0f;  // seconds, or units per second when speed-based
    float delay = 0.0f;
    Ease easeType = DEFAULT_EASE;
    int loops = 1;  // -1 for ever
    LoopType loopType = LoopType::Restart;
    RotateMode rotateMode = RotateMode::Fast;
    bool isRelative = false;
    bool isFrom = false;
    bool isSpeedBased = false;
    bool ignoreTimeScale = false;
    bool autoPlay = true;
    bool autoKill = true;

    // Plays the tween (making it when there is none); a paused tween goes on from where it stopped.
    void Play();
    void Pause();
    // From the start again (making the tween when there is none).
    void Restart();
    void Rewind();
    void Complete();
    void Kill();
    bool IsPlaying() const { return _tween.IsPlaying(); }
    const Tween& GetTween() const { return _tween; }

    // Restarts every TweenAnimation on the direct children of `parent`.
    static void RestartAllOnChildren(const Transform& parent);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CreateTween(bool play);

    Tween _tween;
};

}  // namespace Engine
