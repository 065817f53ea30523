#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace Engine {

// A handle to a timeline of tweens, intervals and callbacks, made by Tweens::CreateSequence. It is
// built before its first update; the tweens it takes leave their own control and move with it,
// each starting (reading its start value) when the timeline reaches it. Its default ease is
// Linear. Building a started, nested or killed sequence is std::logic_error; adding a killed,
// started or already nested tween is std::invalid_argument.
class Sequence final : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(detail::TweenId id) : TweenHandle(id) {}

    operator Tween() const { return Tween(Id()); }

    // At the end of the timeline.
    Sequence Append(const Tween& tween) const;
    // At the start of the tween added last: the two play together.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atSeconds, std::function<void()> callback) const;

    friend bool operator==(const Sequence& a, const Sequence& b) { return a.Id() == b.Id(); }
};

}  // namespace Engine
