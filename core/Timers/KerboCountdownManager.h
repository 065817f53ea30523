#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Timers/IKerboCountdown.h"
#include "engine/content/Formatters.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

namespace KerboStudio::KerboLibs::Countdown {

// The registry of named countdowns and their per-frame driver. Countdowns keep their state in the
// preference store as plain text and are restored at every start; a wall-clock countdown catches up
// with the time the app was closed, and one whose saved end lies further ahead than its saved
// remaining time (the device clock was set back) ends at once. Main thread.
class KerboCountdownManager final : public Engine::Component {
public:
    static constexpr const char* SAVED_COUNTDOWNS_KEY = "com.kerbo.countdown.savedCountdowns";
    static constexpr const char* END_TIME_KEY_PREFIX = "com.kerbo.countdown.end_";
    static constexpr const char* REMAINING_TIME_KEY_PREFIX = "com.kerbo.countdown.remaining_";

    // Load-time hook before the first scene: makes the persistent "KerboCountdownManager" object,
    // which restores the saved countdowns.
    static void CreateInstance();

    // None (with an error log) for an empty id, a duration that is not positive, or an existing id
    // without overwriteIfExists.
    static std::shared_ptr<IKerboCountdown> CreateCountdown(const std::string& id,
                                                            Engine::Ticks initialDuration,
                                                            bool runOnlyGameplay, bool useUnscaledTime = true,
                                                            bool overwriteIfExists = true, bool start = true);
    static std::shared_ptr<IKerboCountdown> GetCountdown(const std::string& id);
    static bool DeleteCountdown(const std::string& id);
    static void DeleteAllCountdowns();
    // Restores the saved countdowns once; later calls do nothing.
    static void Init();
    static bool IsInitialized() { return s_isInitialized; }
    // Raised for each countdown once it has been created or restored.
    static Engine::Event<IKerboCountdown&>& OnCountdownInitialized() { return s_onCountdownInitialized; }

    // Test fixtures: forget the run's countdowns, as a fresh process would (the store is untouched).
    static void ResetForTests();

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    class KerboCountdown;
    using CountdownList = std::vector<std::shared_ptr<KerboCountdown>>;

    static CountdownList ReadSavedList();
    static void WriteSavedList(const CountdownList& list);
    static void InitializeCountdown(KerboCountdown& countdown, bool isNewCreated);
    static std::shared_ptr<KerboCountdown> Find(const std::string& id);
    static void RemoveFromTable(const std::string& id);

    static Engine::Ref<KerboCountdownManager> s_instance;
    // Insertion order is kept: the frame tick visits the countdowns from the last to the first.
    static std::vector<std::pair<std::string, std::shared_ptr<KerboCountdown>>> s_countdownDict;
    static bool s_isInitialized;
    static Engine::Event<IKerboCountdown&> s_onCountdownInitialized;
};

}  // namespace KerboStudio::KerboLibs::Countdown
