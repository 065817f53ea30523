/*
 * Ties player levels to attribution event tokens that come from settings. At start the token
 * settings are registered, their current values are read into a level table, and
 * AdjustEventManager receives it. Completed levels are then passed on to that same manager.
 */
#include "game/analytics/MyAdjustEventManager.h"

#include "engine/settings/Settings.h"
#include "game/analytics/AdjustManager.h"

namespace Plumwick::Analytics {

const std::vector<MyAdjustEventManager::Milestone>& MyAdjustEventManager::Milestones() {
    // In each row the minutes are a tenth of the level: level 35 has 3.5 and level 500 has 50. A
    // new placeholder needs six characters, as "lvl010" has, to match EVENT_TOKEN_LENGTH.
    static const std::vector<Milestone> milestones = {
        {10, 1.0f, "ATTRIBUTION_LEVEL_10_TOKEN", "lvl010"},
        {20, 2.0f, "ATTRIBUTION_LEVEL_20_TOKEN", "lvl020"},
        {35, 3.5f, "ATTRIBUTION_LEVEL_35_TOKEN", "lvl035"},
        {50, 5.0f, "ATTRIBUTION_LEVEL_50_TOKEN", "lvl050"},
        {75, 7.5f, "ATTRIBUTION_LEVEL_75_TOKEN", "lvl075"},
        {100, 10.0f, "ATTRIBUTION_LEVEL_100_TOKEN", "lvl100"},
        {125, 12.5f, "ATTRIBUTION_LEVEL_125_TOKEN", "lvl125"},
        {150, 15.0f, "ATTRIBUTION_LEVEL_150_TOKEN", "lvl150"},
        {200, 20.0f, "ATTRIBUTION_LEVEL_200_TOKEN", "lvl200"},
        {250, 25.0f, "ATTRIBUTION_LEVEL_250_TOKEN", "lvl250"},
        {350, 35.0f, "ATTRIBUTION_LEVEL_350_TOKEN", "lvl350"},
        {500, 50.0f, "ATTRIBUTION_LEVEL_500_TOKEN", "lvl500"},
    };
    return milestones;
}

std::optional<std::string> MyAdjustEventManager::EventTokenProblem(std::string_view value) {
    return AdjustManager::TokenProblem(value, EVENT_TOKEN_LENGTH);
}

void MyAdjustEventManager::RegisterSettings() {
    // This token belongs to no milestone row, so the loop below would not register it.
    Engine::Settings::Register(LEVEL_COMPLETE_TOKEN_SETTING, "lvlcmp", Engine::SettingKind::Plain,
                               EventTokenProblem);
    for (const Milestone& milestone : Milestones()) {
        Engine::Settings::Register(milestone.tokenSetting, milestone.placeholder, Engine::SettingKind::Plain,
                                   EventTokenProblem);
    }
}

AdjustEventManager::LevelEvents MyAdjustEventManager::BuildLevelEvents() {
    // Registration comes first because the loop reads each token through Settings::Get, and a
    // caller may build the table before anything else has registered them.
    RegisterSettings();
    AdjustEventManager::LevelEvents events;
    for (const Milestone& milestone : Milestones()) {
        events.emplace_back(milestone.level,
                            AdjustEventManager::LevelEventParams{
                                Engine::Settings::Get(milestone.tokenSetting), milestone.minutes});
    }
    return events;
}

void MyAdjustEventManager::SendLevelCompleteEvents(int levelNumber) {
    AdjustEventManager::SendUniqueLevelCompleteEvent(levelNumber);
}

void MyAdjustEventManager::Start() {
    AdjustEventManager::Init(BuildLevelEvents());
}

}  // namespace Plumwick::Analytics
