/*
 * Adds up the time of separate start-stop spans. Start marks the beginning of a span, Stop adds
 * its length to the stored total, and a reading taken while running includes the open span without
 * ending it.
 */
#pragma once

#include <chrono>

namespace KerboStudio::Core::Utilities {

// Measures elapsed wall time for diagnostics on a monotonic clock.
class Stopwatch final {
public:
    using Clock = std::chrono::steady_clock;

    static Stopwatch StartNew() {
        Stopwatch stopwatch;
        stopwatch.Start();
        return stopwatch;
    }

    void Start() {
        // A second Start while running is ignored, so the open span keeps its beginning.
        if (!_running) {
            _startedAt = Clock::now();
            _running = true;
        }
    }
    void Stop() {
        if (_running) {
            _elapsed += Clock::now() - _startedAt;
            _running = false;
        }
    }
    void Reset() {
        // Drops an open span as well; measuring again needs a new Start.
        _elapsed = Clock::duration::zero();
        _running = false;
    }

    bool IsRunning() const { return _running; }
    // With 30 ms stored and a span opened 20 ms ago, this gives 50 ms.
    Clock::duration Elapsed() const { return _running ? _elapsed + (Clock::now() - _startedAt) : _elapsed; }
    double ElapsedMilliseconds() const {
        return std::chrono::duration<double, std::milli>(Elapsed()).count();
    }

private:
    Clock::duration _elapsed = Clock::duration::zero();
    Clock::time_point _startedAt{};
    bool _running = false;
};

}  // namespace KerboStudio::Core::Utilities
