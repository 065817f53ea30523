#pragma once

#include <vector>

#include "engine/tween/TweenCore.h"

namespace Engine::detail {

// A timeline of tweens and callbacks. The tweens it holds leave the root list and move only with
// the sequence: each starts (reads its start value) when the timeline first reaches it. Loops
// restart or yoyo the whole timeline (incremental loops restart it); the sequence's ease bends
// its time. Callbacks run when the timeline passes them going forward.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() : TweenCore(true) {}

    // Only before the sequence starts and while it is not itself nested: std::logic_error
    // otherwise; a killed, nested or started tween, or the sequence itself, is
    // std::invalid_argument. The tween's delay becomes an offset of its place; an endless loop
    // plays once.
    void Insert(double atSeconds, TweenCore& tween);
    void Append(TweenCore& tween) { Insert(CycleDuration(), tween); }
    // At the place of the tween added last.
    void Join(TweenCore& tween) { Insert(_lastInsert, tween); }
    void AppendInterval(double seconds);
    void InsertCallback(double atSeconds, Callback callback);
    void AppendCallback(Callback callback) { InsertCallback(CycleDuration(), std::move(callback)); }

protected:
    void ReadStartValues() override {}
    void Render(int cycle, double position, bool complete, bool backwards) override;
    void RenderRewind() override;
    void KillChildren() override;

private:
    struct Item {
        double start = 0.0;
        TweenCore* tween = nullptr;
        Callback callback;
    };

    void CheckOpen() const;
    // The timeline time of a cycle position, after yoyo and ease.
    double LocalTime(int cycle, double position, bool endOfCycle) const;
    // Moves the timeline playhead to `time`; false when the sequence died on the way.
    bool RenderLocal(double time, bool forceBackwards, bool fireCallbacks);

    std::vector<Item> _items;
    double _lastInsert = 0.0;
    // Below 0 at the start of a forward cycle, so that callbacks placed at 0 run.
    double _playhead = -1.0;
    int _renderCycle = 0;
};

}  // namespace Engine::detail
