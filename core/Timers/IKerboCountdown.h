#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/Timers/KerboCountdownStatus.h"
#include "engine/content/Formatters.h"
#include "engine/scene/Event.h"
#include "engine/time/DateTime.h"

namespace KerboStudio::KerboLibs::Countdown {

// A named countdown that survives restarts, as callers hold it. Main thread.
class IKerboCountdown {
public:
    using Handler = std::function<void()>;
    using RemainingTimeHandler = std::function<void(Engine::Ticks)>;

    virtual ~IKerboCountdown() = default;

    // A handler added while the countdown is already in the matching status (Started, Paused,
    // Resumed, End) is called once at once and not kept: the token is then empty.
    virtual Engine::EventToken AddOnStart(Handler handler) = 0;
    virtual void RemoveOnStart(const Engine::EventToken& token) = 0;
    virtual Engine::EventToken AddOnPause(Handler handler) = 0;
    virtual void RemoveOnPause(const Engine::EventToken& token) = 0;
    virtual Engine::EventToken AddOnResume(Handler handler) = 0;
    virtual void RemoveOnResume(const Engine::EventToken& token) = 0;
    virtual Engine::EventToken AddOnEnd(Handler handler) = 0;
    virtual void RemoveOnEnd(const Engine::EventToken& token) = 0;
    // The handler is called at once with the current remaining time, and kept.
    virtual Engine::EventToken AddOnRemainingTimeChange(RemainingTimeHandler handler) = 0;
    virtual void RemoveOnRemainingTimeChange(const Engine::EventToken& token) = 0;

    virtual KerboCountdownStatus Status() const = 0;
    // Started or Resumed.
    virtual bool IsRunning() const = 0;
    virtual const std::string& ID() const = 0;
    virtual Engine::Ticks InitialDuration() const = 0;
    // True: only time in the running app counts; false: wall-clock time, also while it is closed.
    virtual bool RunOnlyGameplay() const = 0;
    virtual bool UseUnscaledTime() const = 0;
    // Loaded from the preference store on first read.
    virtual Engine::Ticks RemainingTime() = 0;
    // UTC; loaded from the preference store on first read, none while no end time is saved.
    virtual std::optional<Engine::DateTime> EndTime() = 0;

    // Adds to the remaining time and the end time; every later start adds it to the initial duration.
    virtual void AddTime(Engine::Ticks additionalTime, bool startIfOver = true) = 0;
    virtual void StartCountdown(bool restart = false, bool sendCallback = true) = 0;
    virtual void PauseCountdown(bool sendCallback = true) = 0;
    virtual void ResumeCountdown(bool sendCallback = true) = 0;
    virtual void EndCountdown(bool sendCallback = true) = 0;
};

}  // namespace KerboStudio::KerboLibs::Countdown
