#pragma once

#include <string>
#include <vector>

#include "core/Animations/TweenAnimationParams.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIText.h"

class AnimationTrigger;

// The one text of the success screen: the level's own end text ("end_" + level id in
// "MainLevelsStringTable"), or the general skip text after a skip.
class LevelEndText final : public Engine::Component {
public:
    static constexpr const char* KeyPrefix = "end_";
    static constexpr const char* SkipKey = "skip_levelend";

    Engine::Ref<Engine::UIText> text;
    std::vector<std::string> existingKeys;
    bool useAnimationIn = false;
    std::vector<TweenAnimationParams> animationInParams;
    bool useAnimationOut = false;
    std::vector<TweenAnimationParams> animationOutParams;
    Engine::Ref<AnimationTrigger> animationTrigger;
    std::string levelBasedKeyPrefix;

    // Fire-and-forget: reads the text for the finished level and shows it. Errors are not caught:
    // they reach the log as unhandled errors of the operation.
    void Initialize(bool isLevelSkipped);
    // Fire-and-forget: out-animation (when a text shows), then the cached text.
    void ShowText();

private:
    Engine::Task<> InitializeAsync(bool isLevelSkipped);
    Engine::Task<> CacheAsync(bool isLevelSkipped);
    Engine::Task<> ShowTextAsync();
};
