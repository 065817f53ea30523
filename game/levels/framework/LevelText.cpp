/*
 * Loads the numbered texts of the current level into a cache and shows them one at a time on a UI
 * text. Start or a caller runs InitializeAsync, which fills existingKeys; ShowText and
 * ShowNextText then index into that cache, and DisableText ends the display. Each change is a
 * coroutine that first awaits the out-animation and only then touches the text. Awake sets the
 * trigger that these animations play on, so it has to run before the first change.
 */
#include "game/levels/framework/LevelText.h"

#include <exception>

#include "core/Animations/AnimationTrigger.h"
#include "core/LocalizationExtensions/FontLocalizerExtensions.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/LevelTextSupport.h"

using KerboStudio::LocalizationExtensions::FontLocalizerExtensions;

AnimationTrigger* LevelText::TweenAnimationTrigger() const {
    return _tweenAnimationTrigger.Get();
}

void LevelText::Awake() {
    AnimationTrigger* trigger = GetComponent<AnimationTrigger>();
    // A trigger already on the object is reused and one is added otherwise, so the reference is
    // set either way.
    if (trigger == nullptr) {
        trigger = &GetSceneObject().AddComponent<AnimationTrigger>();
    }
    _tweenAnimationTrigger = trigger;
}

void LevelText::Start() {
    if (initializeOnStart) {
        InitializeAsync(-1).Forget();
    }
}

Engine::Task<> LevelText::InitializeAsync(int32_t index) {
    // The object can be destroyed while a co_await is pending. This reference then reads null, and
    // the coroutine returns before it touches a member.
    const Engine::Ref<LevelText> self = this;
    try {
        text->SetEnabled(false);
        existingKeys = {};

        Plumwick::Levels::LevelManager& levelManager = LevelTextSupport::CurrentLevelManager();
        std::string levelId = levelManager.CurrentLevelID().value_or("");
        // A missing or empty string id falls back to the numeric one: with CurrentLevelId() at 12
        // the prefix becomes "text_12_" and the first key read is "text_12_1".
        if (levelId.empty()) {
            levelId = std::to_string(levelManager.CurrentLevelId());
        }
        _levelBasedKeyPrefix = KEY_PREFIX + levelId + "_";

        std::vector<std::string> texts = co_await LevelTextSupport::LoadNumberedTextsAsync(
            LevelTextSupport::MAIN_LEVELS_TABLE, _levelBasedKeyPrefix);
        if (self.Get() == nullptr) {
            co_return;
        }
        existingKeys = std::move(texts);

        if (index != -1) {
            initialIndex = index;
        }
        if (showOnStart) {
            ShowText(initialIndex);
        }
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
    }
}

void LevelText::ShowText(int32_t textIndex) {
    ShowTextAsync(textIndex).Forget();
}

void LevelText::ShowNextText() {
    if (existingKeys.empty()) {
        Engine::Log::Error("No texts available to show.");
        return;
    }
    // With three texts, index 1 moves on to 2, while index 2 stays and is shown again. The index
    // advances before the out-animation starts, so a second call during that animation steps on
    // from the new value.
    if (_showingTextIndex + 1 < static_cast<int32_t>(existingKeys.size())) {
        ++_showingTextIndex;
    }
    ShowText(_showingTextIndex);
}

void LevelText::DisableText() {
    DisableTextAsync().Forget();
}

Engine::Task<> LevelText::PlayOutAnimationIfShowingAsync() {
    if (useAnimationOut && text->Enabled()) {
        co_await LevelTextSupport::PlayAndWaitAsync(_tweenAnimationTrigger, animationOutParams);
    }
}

Engine::Task<> LevelText::ShowTextAsync(int32_t textIndex) {
    const Engine::Ref<LevelText> self = this;
    try {
        co_await PlayOutAnimationIfShowingAsync();
        if (self.Get() == nullptr) {
            co_return;
        }
        // Checked after the wait, because an initialisation may have emptied or replaced the cache
        // in the meantime. An index outside it leaves the text and _showingTextIndex as they were.
        if (textIndex >= 0 && textIndex < static_cast<int32_t>(existingKeys.size())) {
            text->SetEnabled(true);
            // A question wrapped in two lines reads as one thought when neither line is a stub.
            text->SetBalanceLines(true);
            FontLocalizerExtensions::Localize(text.Get(), existingKeys[static_cast<size_t>(textIndex)]);
            _showingTextIndex = textIndex;
            if (useAnimationIn) {
                _tweenAnimationTrigger->TriggerAnimation(animationInParams, nullptr);
            }
        } else {
            Engine::Log::Error("Invalid text index: " + std::to_string(textIndex));
        }
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
    }
}

Engine::Task<> LevelText::DisableTextAsync() {
    const Engine::Ref<LevelText> self = this;
    try {
        co_await PlayOutAnimationIfShowingAsync();
        if (self.Get() == nullptr) {
            co_return;
        }
        // The text is disabled as well as the object because PlayOutAnimationIfShowingAsync reads
        // this flag: a later ShowText then starts without an out-animation.
        text->SetEnabled(false);
        GetSceneObject().SetActive(false);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
    }
}
