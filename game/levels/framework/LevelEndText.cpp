/*
 * Fetches one localized text and shows it on the label. Initialize hides the label, lets
 * CacheAsync put the entry into existingKeys and then runs ShowTextAsync; ShowText repeats that
 * last step from the cached text. Each wait is followed by a check that the component still
 * exists.
 */
#include "game/levels/framework/LevelEndText.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/LocalizationExtensions/FontLocalizerExtensions.h"
#include "engine/content/Localization.h"
#include "engine/log/Log.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/LevelTextSupport.h"

using KerboStudio::LocalizationExtensions::FontLocalizerExtensions;

void LevelEndText::Initialize(bool isLevelSkipped) {
    InitializeAsync(isLevelSkipped).Forget();
}

void LevelEndText::ShowText() {
    ShowTextAsync().Forget();
}

Engine::Task<> LevelEndText::InitializeAsync(bool isLevelSkipped) {
    const Engine::Ref<LevelEndText> self = this;
    // A disabled label also makes the first ShowTextAsync skip the out-animation.
    text->SetEnabled(false);
    existingKeys = {};
    // Level id "12" gives the key "end_12"; with no id the key is just "end_".
    levelBasedKeyPrefix = KeyPrefix + LevelTextSupport::CurrentLevelManager().CurrentLevelID().value_or("");
    co_await CacheAsync(isLevelSkipped);
    if (self.Get() == nullptr) {
        co_return;
    }
    co_await ShowTextAsync();
}

Engine::Task<> LevelEndText::CacheAsync(bool isLevelSkipped) {
    const Engine::Ref<LevelEndText> self = this;
    const std::string tableName =
        isLevelSkipped ? LevelTextSupport::GENERAL_TABLE : LevelTextSupport::MAIN_LEVELS_TABLE;
    const std::string key = isLevelSkipped ? std::string(SkipKey) : levelBasedKeyPrefix;
    co_await Engine::Localization::GetTableAsync(tableName);
    if (self.Get() == nullptr) {
        co_return;
    }
    std::optional<std::string> entry = LevelTextSupport::FindEntry(tableName, key);
    // A missing or empty entry leaves the list empty, which ShowTextAsync reports as an error.
    if (entry && !entry->empty()) {
        existingKeys.push_back(std::move(*entry));
    }
}

Engine::Task<> LevelEndText::ShowTextAsync() {
    const Engine::Ref<LevelEndText> self = this;
    if (useAnimationOut && text->Enabled()) {
        co_await LevelTextSupport::PlayAndWaitAsync(animationTrigger, animationOutParams);
        if (self.Get() == nullptr) {
            co_return;
        }
    }
    // Checked after the out-animation and before the label is enabled, so a label hidden by
    // Initialize stays hidden.
    if (existingKeys.empty()) {
        Engine::Log::Error("There is no end level text ");
        co_return;
    }
    text->SetEnabled(true);
    FontLocalizerExtensions::Localize(text.Get(), existingKeys.front());
    if (useAnimationIn) {
        animationTrigger->TriggerAnimation(animationInParams, nullptr);
    }
}
