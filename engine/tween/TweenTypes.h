#pragma once

namespace Engine {

// How a looping tween starts each new cycle.
enum class LoopType {
    Restart,      // snaps back to the start value
    Yoyo,         // plays the cycle backwards, then forwards again
    Incremental,  // each cycle continues from the end of the previous one by the same change
};

// How a rotation tween reaches its Euler angles.
enum class RotateMode {
    Fast,           // the shortest way on each axis (to 720 from 0 turns nothing)
    FastBeyond360,  // the full difference, whole turns included (to 720 turns twice)
    WorldAxisAdd,   // the angles are added about the axes of the tween's space
    LocalAxisAdd,   // the angles are added about the object's own axes
};

// Which clock drives a tween (its delay included).
enum class TweenUpdateType {
    Scaled,       // game time, once a frame after LateUpdate; frozen at time scale 0
    Unscaled,     // real frame time, once a frame after LateUpdate; runs at time scale 0
    PhysicsStep,  // once per fixed step, by the fixed step length
};

enum class PathType {
    Linear,      // straight segments between the points
    CatmullRom,  // a smooth curve through every point
};

// How a path tween would orient its target; the positions are the same in every mode.
enum class PathMode {
    Full3D,
    TopDown2D,
    Sidescroller2D,
};

enum class ShakeRandomnessMode {
    Full,      // each swing turns from the opposite direction by up to the randomness angle
    Harmonic,  // the same with a quarter of the randomness, for a more even back-and-forth
};

}  // namespace Engine
