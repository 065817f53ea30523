/*
 * Reads level texts from the string tables, finds the level manager of the running game and waits
 * for an animation to end. LoadNumberedTextsAsync awaits the table first and then calls FindEntry
 * for one key after another, because FindEntry looks tables up without waiting for them.
 */
#include "game/levels/framework/LevelTextSupport.h"

#include <memory>
#include <stdexcept>

#include "core/Animations/AnimationTrigger.h"
#include "engine/content/Localization.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "game/common/Services/GameServices.h"
#include "game/levels/framework/LevelManager.h"

std::optional<std::string> LevelTextSupport::FindEntry(const std::string& tableName, const std::string& key) {
    // With no locale selected there is nothing to look up, and LoadNumberedTextsAsync ends with an
    // empty list.
    const Engine::Locale* selected = Engine::Localization::SelectedLocale();
    if (selected == nullptr) {
        return std::nullopt;
    }
    const auto entryIn = [&](const Engine::Locale& locale) -> const std::string* {
        const Engine::StringTable* table = Engine::Localization::GetTable(tableName, locale.code);
        return table != nullptr ? table->GetEntry(key) : nullptr;
    };
    if (const std::string* own = entryIn(*selected)) {
        return *own;
    }
    // Fallbacks are tried in the order they are listed, and the first one that has the key wins.
    for (const Engine::Locale* fallback : Engine::Localization::FallbackLocales(*selected)) {
        if (const std::string* text = entryIn(*fallback)) {
            Engine::Log::Warning("Level texts: '" + tableName + "/" + key + "' has no text in " +
                                 selected->code + "; using " + fallback->code);
            return *text;
        }
    }
    return std::nullopt;
}

Engine::Task<std::vector<std::string>> LevelTextSupport::LoadNumberedTextsAsync(std::string tableName,
                                                                                std::string keyPrefix) {
    co_await Engine::Localization::GetTableAsync(tableName);
    std::vector<std::string> texts;
    // The numbering must have no gaps: with the prefix "text_7_" and keys ending in 1, 2 and 4,
    // the loop stops at 3 and returns two texts. Text n lands at index n - 1.
    for (int n = 1;; ++n) {
        std::optional<std::string> text = FindEntry(tableName, keyPrefix + std::to_string(n));
        if (!text) {
            break;
        }
        texts.push_back(std::move(*text));
    }
    co_return texts;
}

Plumwick::Levels::LevelManager& LevelTextSupport::CurrentLevelManager() {
    Plumwick::GameServices* services = Plumwick::GameServices::Instance();
    Plumwick::Levels::LevelManager* manager = services != nullptr ? services->LevelManager() : nullptr;
    // Throwing instead of returning null sends both InitializeAsync coroutines to their catch
    // block, where the error is logged while their text cache is still empty.
    if (manager == nullptr) {
        throw std::logic_error("There is no level manager to read the level from.");
    }
    return *manager;
}

Engine::Task<> LevelTextSupport::PlayAndWaitAsync(Engine::Ref<AnimationTrigger> trigger,
                                                  std::vector<TweenAnimationParams> parameters) {
    // The flag is shared with the callback, which may outlive this coroutine when the loop ends
    // through its break. A reference to a plain local would dangle then.
    auto completed = std::make_shared<bool>(false);
    trigger->TriggerAnimation(parameters, [completed] { *completed = true; });
    std::optional<Engine::Tween> last;
    if (const auto& tweeners = trigger->Tweeners(); tweeners && !tweeners->empty()) {
        last = tweeners->back();
    }
    // The flag is tested before the first wait, so a callback that has already run costs no extra
    // frame.
    while (!*completed) {
        if (!last || !last->IsActive()) {
            break;
        }
        co_await Engine::NextFrame();
    }
}
