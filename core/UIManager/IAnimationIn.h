#pragma once

// An entrance animation a panel plays when it opens.
class IAnimationIn {
public:
    virtual ~IAnimationIn() = default;

    virtual void AnimationIn() = 0;
    // Seconds from the call to the end of the animation.
    virtual float GetAnimLength() const = 0;

protected:
    IAnimationIn() = default;
    IAnimationIn(const IAnimationIn&) = default;
    IAnimationIn& operator=(const IAnimationIn&) = default;
};
