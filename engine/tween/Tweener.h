#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/ValueTweener.h"

namespace Engine {

// A handle to a tween towards an end value of type T: besides the common settings it can start
// from a given value and be retargeted while it runs. Converts to Tween.
template <class T>
class Tweener final : public TweenHandle<Tweener<T>> {
public:
    Tweener() = default;
    explicit Tweener(detail::TweenId id) : TweenHandle<Tweener<T>>(id) {}

    operator Tween() const { return Tween(this->Id()); }

    // Plays from `value` (relative: the current value plus it) to the end value; setImmediately
    // puts the target there at once. Only before the start.
    Tweener FromValue(const T& value, bool setImmediately = true, bool isRelative = false) const {
        if (auto* core = Typed()) {
            core->SetFromValue(value, setImmediately, isRelative);
        }
        return *this;
    }
    // A new (absolute) end value. snapStartValue restarts the tween from the current value; a
    // speed-based tween then takes distance / speed from there.
    Tweener ChangeEndValue(const T& endValue, bool snapStartValue) const {
        return ChangeEndValue(endValue, -1.0f, snapStartValue);
    }
    // newDuration <= 0 keeps the duration.
    Tweener ChangeEndValue(const T& endValue, float newDuration = -1.0f, bool snapStartValue = false) const {
        if (auto* core = Typed()) {
            core->ChangeEndValue(endValue, newDuration, snapStartValue);
        }
        return *this;
    }

    friend bool operator==(const Tweener& a, const Tweener& b) { return a.Id() == b.Id(); }

private:
    detail::TypedTweenCore<T>* Typed() const {
        return dynamic_cast<detail::TypedTweenCore<T>*>(this->Core());
    }
};

}  // namespace Engine
