#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/analytics/AdjustEventManager.h"

namespace Plumwick::Analytics {

// The game's attribution milestones: fills the milestone table when it starts. Each milestone's
// event token is a setting (PLUMWICK_ATTRIBUTION_LEVEL_<N>_TOKEN) with a placeholder, as the
// attribution service issues the real ones.
class MyAdjustEventManager final : public Engine::Component {
public:
    struct Milestone final {
        int level;
        float minutes;
        const char* tokenSetting;
        const char* placeholder;
    };

    static constexpr const char* LEVEL_COMPLETE_TOKEN_SETTING = "ATTRIBUTION_LEVEL_COMPLETE_TOKEN";
    static constexpr const char* LEVEL_COMPLETE = "level_complete";
    static constexpr size_t EVENT_TOKEN_LENGTH = 6;

    // In milestone order.
    static const std::vector<Milestone>& Milestones();
    // The table with each token as its setting holds it now.
    static AdjustEventManager::LevelEvents BuildLevelEvents();
    static void SendLevelCompleteEvents(int levelNumber);

    // Registers every token setting; harmless when repeated.
    static void RegisterSettings();
    // An event token is 6 lower-case letters and digits.
    static std::optional<std::string> EventTokenProblem(std::string_view value);

protected:
    void Start() override;
};

}  // namespace Plumwick::Analytics
