#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/Localization.h"
#include "engine/settings/Settings.h"

namespace Plumwick::Testing {

// A copy of the game's string tables under `folder`, read by the game from then on, in which the
// given levels show only the English texts of `texts` (a level table of the name `tableName`),
// built levels or not.
inline void UseLevelTexts(const std::filesystem::path& folder, std::initializer_list<int32_t> levelIds,
                          const std::string& tableName, const nlohmann::json& texts) {
    const std::filesystem::path tables = folder / "localization";
    std::filesystem::copy(Engine::Localization::TablesFolder(), tables,
                          std::filesystem::copy_options::recursive);
    for (const int32_t id : levelIds) {
        std::filesystem::remove_all(tables / "MainLevelsStringTable" / ("Level" + std::to_string(id)));
    }
    const std::filesystem::path table = tables / "MainLevelsStringTable" / tableName;
    std::filesystem::create_directories(table);
    std::ofstream(table / "en.json") << texts.dump();
    Engine::Settings::Override(Engine::Localization::FOLDER_SETTING, tables.string());
}

}  // namespace Plumwick::Testing
