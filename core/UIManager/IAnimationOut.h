#pragma once

#include <functional>

// An exit animation a panel plays when it closes.
class IAnimationOut {
public:
    virtual ~IAnimationOut() = default;

    virtual void AnimationOut(std::function<void()> onEnd) = 0;
    // Seconds from the call to the end of the animation.
    virtual float GetAnimLength() const = 0;

protected:
    IAnimationOut() = default;
    IAnimationOut(const IAnimationOut&) = default;
    IAnimationOut& operator=(const IAnimationOut&) = default;
};
