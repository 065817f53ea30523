#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Plumwick::Analytics {

// Attribution events by token. A unique event is remembered in the preference store under
// "AdjustEvent_" + token (+ postfix) once tracked, so it goes out at most once per install. Also the
// level milestones, each with a play-time check and an optional check that its predecessor went out.
// Tokens are never logged. Main thread.
class AdjustEventManager final {
public:
    static constexpr const char* EVENT_CHECK_PREFIX = "AdjustEvent_";

    struct LevelEventParams final {
        std::string EventToken;
        // Minutes of play.
        float MinTime = 0.0f;
    };

    struct PartnerParam final {
        std::string Key;
        std::string Value;
        bool operator==(const PartnerParam&) const = default;
        // "PartnerParam { Key = k, Value = v }"
        std::string ToString() const;
    };

    // Level number and its milestone, in milestone order.
    using LevelEvents = std::vector<std::pair<int, LevelEventParams>>;
    using Getter = std::function<bool()>;

    AdjustEventManager() = delete;

    // A missing getter takes its default: the time check on, the prior-event check off.
    static void Init(LevelEvents levelEvents, Getter shouldCheckTime = {}, Getter shouldCheckPriorEvent = {});
    static bool IsInitialized();

    static void SendUniqueLevelCompleteEvent(int levelNumber);
    // An empty token does nothing. Never throws; a failed track is logged and keeps no key.
    static void SendEvent(std::string_view eventToken, bool unique = false, std::string_view keyPostfix = {},
                          const std::vector<PartnerParam>& partnerParameters = {});

    static bool IsEventSentBefore(std::string_view eventToken, std::string_view keyPostfix = {});
    static std::string ConvertToEventKey(std::string_view eventToken, std::string_view keyPostfix = {});
    // Passes when the play-time timer has counted at least `minTime` minutes.
    static bool TimeCheck(float minTime);
    static bool PriorEventCheck(int levelNumber);

    // Tests only: not initialised, empty table, default getters.
    static void ResetForTests();
};

}  // namespace Plumwick::Analytics
