#pragma once

#include <cstdint>

// The kind of tween a TweenAnimationParams entry plays. Designer data: the values are fixed.
enum class AnimationType : int32_t {
    None = 0,
    Move = 1,
    LocalMove = 2,
    Rotate = 3,
    LocalRotate = 4,
    Scale = 5,
    Fade = 6,
    Jump = 7,
    LocalJump = 8,
    JumpWorld = 9,
    JumpWorldLocal = 10,
};
