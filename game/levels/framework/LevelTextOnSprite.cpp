/*
 * Loads the current level's numbered texts and shows one at a time in a world-space text renderer,
 * each growing from zero to its rest scale. Initialize starts the load without waiting for it;
 * once the cache is filled and one more frame has passed, the initial text is shown. Later calls
 * to ShowText and ShowNextText read the same cache and switch the text at once, without an
 * out-animation.
 */
#include "game/levels/framework/LevelTextOnSprite.h"

#include <algorithm>
#include <exception>

#include "core/LocalizationExtensions/FontLocalizerExtensions.h"
#include "engine/async/Task.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/LevelTextSupport.h"

using KerboStudio::LocalizationExtensions::FontLocalizerExtensions;

void LevelTextOnSprite::Start() {
    if (initializeOnStart) {
        Initialize(-1);
    }
}

void LevelTextOnSprite::Initialize(int32_t index) {
    InitializeAsync(index).Forget();
}

Engine::Task<> LevelTextOnSprite::InitializeAsync(int32_t index) {
    const Engine::Ref<LevelTextOnSprite> self = this;
    try {
        text->SetEnabled(false);
        existingKeys = {};
        // Level numbers below 1 are read as 1, so a current level of 0 gives the prefix "text_1_".
        const int32_t levelNumber = std::max(LevelTextSupport::CurrentLevelManager().CurrentLevelId(), 1);
        _levelBasedKeyPrefix = KEY_PREFIX + std::to_string(levelNumber) + "_";

        std::vector<std::string> texts = co_await LevelTextSupport::LoadNumberedTextsAsync(
            LevelTextSupport::MAIN_LEVELS_TABLE, _levelBasedKeyPrefix);
        if (self.Get() == nullptr) {
            co_return;
        }
        existingKeys = std::move(texts);

        co_await Engine::NextFrame();
        // The component can be destroyed during either co_await, so the reference is tested again
        // after the second one.
        if (self.Get() == nullptr) {
            co_return;
        }
        if (index != -1) {
            initialIndex = index;
        }
        ShowText(initialIndex);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
    }
}

void LevelTextOnSprite::ShowText(int32_t textIndex) {
    if (textIndex < 0 || textIndex >= static_cast<int32_t>(existingKeys.size())) {
        Engine::Log::Error("Invalid text index: " + std::to_string(textIndex));
        return;
    }
    text->SetEnabled(true);
    FontLocalizerExtensions::Localize(text.Get(), existingKeys[static_cast<size_t>(textIndex)]);
    // A pop-in still under way ends first, so its partial scale never becomes the next rest scale.
    _popIn.Complete();
    Engine::Transform& transform = text->GetTransform();
    // The current scale is the tween's target and FromValue makes it start at zero. OutBack
    // overshoots the target a little before it settles.
    _popIn = Engine::TransformTweens::Scale(transform, transform.LocalScale(), POP_IN_SECONDS)
                 .FromValue(glm::vec3(0.0f))
                 .SetEase(Engine::Ease::OutBack);
    _showingTextIndex = textIndex;
}

void LevelTextOnSprite::ShowNextText() {
    if (existingKeys.empty()) {
        Engine::Log::Error("No texts available to show.");
        return;
    }
    // At the last text the index stays, and ShowText pops the same text in again.
    if (_showingTextIndex + 1 < static_cast<int32_t>(existingKeys.size())) {
        ++_showingTextIndex;
    }
    ShowText(_showingTextIndex);
}
