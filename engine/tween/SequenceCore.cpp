/*
 * Keeps a list of timed items and moves one playhead over them. The building methods add items and
 * stretch the cycle, and are refused once the sequence has started, is nested or is dead. After
 * that, Render turns a cycle and position into a timeline time and RenderLocal carries the
 * children and callbacks there. The playhead and the rendered cycle persist between updates, so
 * each update plays just the stretch since the last one.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <stdexcept>

#include "engine/tween/TweenManager.h"

namespace Engine::detail {

void SequenceCore::CheckOpen() const {
    if (StartupDone() || IsNested() || !IsAlive()) {
        throw std::logic_error(
            "Sequence: tweens and callbacks can be added only before it starts and "
            "before it is nested");
    }
}

// All checks come before the first write, so a refused tween is left unchanged.
void SequenceCore::Insert(double atSeconds, TweenCore& tween) {
    CheckOpen();
    if (&tween == this) {
        throw std::invalid_argument("tween: a sequence cannot hold itself");
    }
    if (!tween._alive) {
        throw std::invalid_argument("tween: it was killed");
    }
    if (tween._parent != nullptr) {
        throw std::invalid_argument("tween: it is already in a sequence");
    }
    if (tween._startupDone) {
        throw std::invalid_argument("tween: it has already started");
    }
    const double at = std::max(0.0, atSeconds);
    // Inserted at 2 with a delay of 0.5, a duration of 1 and 3 loops, a tween starts at 2.5 and
    // stretches the cycle to at least 5.5.
    const double start = at + tween._delay;
    tween._parent = this;
    tween._delay = 0.0f;
    tween._delayDone = true;
    tween._elapsedDelay = 0.0;
    // A negative count would put the end computed below before the start.
    if (tween._loops < 0) {
        tween._loops = 1;
    }
    _items.push_back(Item{start, &tween, {}});
    // Stored without the delay, so a tween joined to one placed at 2 with a delay of 0.5 goes to
    // 2, not 2.5.
    _lastInsert = at;
    SetCycleDuration(std::max(CycleDuration(), start + tween._duration * tween._loops));
    TweenManager::RootsChanged();
}

// No item is stored: the longer cycle alone pushes back whatever is appended next.
void SequenceCore::AppendInterval(double seconds) {
    CheckOpen();
    SetCycleDuration(CycleDuration() + std::max(0.0, seconds));
}

void SequenceCore::InsertCallback(double atSeconds, Callback callback) {
    CheckOpen();
    if (!callback) {
        throw std::invalid_argument("callback");
    }
    const double at = std::max(0.0, atSeconds);
    _items.push_back(Item{at, nullptr, std::move(callback)});
    SetCycleDuration(std::max(CycleDuration(), at));
}

double SequenceCore::LocalTime(int cycle, double position, bool endOfCycle) const {
    const double fraction = CycleFraction(cycle, position, endOfCycle);
    // The ends stay exact so that callbacks at the very start and end are always reached.
    if (fraction <= 0.0) {
        return 0.0;
    }
    if (fraction >= 1.0) {
        return CycleDuration();
    }
    return Eased(fraction) * CycleDuration();
}

void SequenceCore::Render(int cycle, double position, bool complete, bool backwards) {
    const bool fireCallbacks = !backwards;
    if (cycle < _renderCycle) {
        if (!RenderLocal(0.0, true, false)) {
            return;
        }
        _playhead = -1.0;
        _renderCycle = 0;
    }
    // A large step can skip cycles, so each one is played to its end first. From cycle 0 to 2 this
    // finishes 0 and 1 before the final position is shown.
    while (_renderCycle < cycle) {
        if (!RenderLocal(LocalTime(_renderCycle, 0.0, true), false, fireCallbacks)) {
            return;
        }
        ++_renderCycle;
        if (GetLoopType() != LoopType::Yoyo) {
            if (!RenderLocal(0.0, true, false)) {
                return;
            }
            _playhead = -1.0;
        } else if (_renderCycle % 2 == 0) {
            // An even yoyo cycle runs forward from 0 again; without this, callbacks placed at 0
            // would fail the `start > from` test.
            _playhead = -1.0;
        }
    }
    RenderLocal(LocalTime(cycle, position, complete), false, fireCallbacks);
}

void SequenceCore::RenderRewind() {
    RenderLocal(0.0, true, false);
    _playhead = -1.0;
    _renderCycle = 0;
}

bool SequenceCore::RenderLocal(double time, bool forceBackwards, bool fireCallbacks) {
    if (!forceBackwards && time >= _playhead) {
        const double from = _playhead;
        _playhead = time;
        for (size_t i = 0; i < _items.size(); ++i) {
            Item& item = _items[i];
            if (item.tween == nullptr) {
                // The open lower bound keeps a callback at 1.0 from running twice when one step
                // ends at 1.0 and the next begins there.
                if (fireCallbacks && item.start > from && item.start <= time) {
                    Fire(item.callback);
                    // A callback may kill the sequence or one that holds it, so the walk stops at
                    // once.
                    if (!Root().IsAlive()) {
                        return false;
                    }
                }
                continue;
            }
            TweenCore& child = *item.tween;
            const double local = time - item.start;
            if (local < 0.0 || child._complete) {
                continue;
            }
            if (!child.GotoNested(std::min(local, child.TotalDuration()), false)) {
                return false;
            }
        }
        return Root().IsAlive();
    }
    _playhead = time;
    // Going back runs in reverse order of adding, so when two tweens write the same property the
    // one added first has the last word.
    for (size_t i = _items.size(); i-- > 0;) {
        const Item& item = _items[i];
        if (item.tween == nullptr || !item.tween->_startupDone) {
            continue;
        }
        TweenCore& child = *item.tween;
        const double span = child.TotalDuration();
        const double local = std::clamp(time - item.start, 0.0, span);
        // Only tweens that the playhead moves back over are shown again.
        if (child._complete ? local >= span : child._elapsed <= local) {
            continue;
        }
        if (!child.GotoNested(local, true)) {
            return false;
        }
    }
    return Root().IsAlive();
}

void SequenceCore::KillChildren() {
    for (const Item& item : _items) {
        if (item.tween != nullptr) {
            item.tween->KillQuietly();
        }
    }
}

}  // namespace Engine::detail
