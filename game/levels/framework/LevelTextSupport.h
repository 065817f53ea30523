#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Animations/TweenAnimationParams.h"
#include "engine/async/Task.h"
#include "engine/scene/Ref.h"

class AnimationTrigger;

namespace Plumwick::Levels {
class LevelManager;
}

// What the level question and end texts share: the string-table reads, the level flow they key by
// and the wait for an out-animation.
class LevelTextSupport final {
public:
    LevelTextSupport() = delete;

    static constexpr const char* MAIN_LEVELS_TABLE = "MainLevelsStringTable";
    static constexpr const char* GENERAL_TABLE = "GeneralStringTable";

    // The stored text of a key in the selected locale (an empty text counts); when that locale
    // lacks the key, the text of a fallback locale, with a warning. None when no locale has it.
    static std::optional<std::string> FindEntry(const std::string& tableName, const std::string& key);
    // Awaits the table, then reads prefix + 1, prefix + 2, ... up to the first missing key.
    static Engine::Task<std::vector<std::string>> LoadNumberedTextsAsync(std::string tableName,
                                                                         std::string keyPrefix);
    // The level flow of the running game; std::logic_error when there is none.
    static Plumwick::Levels::LevelManager& CurrentLevelManager();

    // Plays the list on the trigger and completes once its completion callback ran. It also
    // completes when no live tween is left that could run it (the last entry's tween was killed
    // by a re-trigger, or the entry made none), so a change never hangs.
    static Engine::Task<> PlayAndWaitAsync(Engine::Ref<AnimationTrigger> trigger,
                                           std::vector<TweenAnimationParams> parameters);
};
