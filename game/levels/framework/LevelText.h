#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Animations/TweenAnimationParams.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIText.h"

class AnimationTrigger;

// The question text of a level scene: the level's numbered texts of "MainLevelsStringTable",
// one shown at a time, with optional out- and in-animations when the shown text changes. The
// texts are read once per initialisation, in the locale selected then.
class LevelText final : public Engine::Component {
public:
    static constexpr const char* KEY_PREFIX = "text_";

    Engine::Ref<Engine::UIText> text;
    // The cached texts in key order (translations, not keys).
    std::vector<std::string> existingKeys;
    int32_t initialIndex = 0;
    bool initializeOnStart = false;
    bool showOnStart = true;
    bool useAnimationIn = false;
    std::vector<TweenAnimationParams> animationInParams;
    bool useAnimationOut = false;
    std::vector<TweenAnimationParams> animationOutParams;

    // -1 keeps initialIndex; any other index becomes it. Errors are logged; the task never faults.
    Engine::Task<> InitializeAsync(int32_t index);
    // Fire-and-forget: out-animation (when a text shows), then the text of that index and the
    // in-animation.
    void ShowText(int32_t textIndex);
    // The text after the shown one; at the last text, the last one again with its animations.
    void ShowNextText();
    // Fire-and-forget: out-animation, then the text and this object are switched off.
    void DisableText();

    const std::string& LevelBasedKeyPrefix() const { return _levelBasedKeyPrefix; }
    int32_t ShowingTextIndex() const { return _showingTextIndex; }
    // Out of line: the trigger is only named here, so includers need not see it.
    AnimationTrigger* TweenAnimationTrigger() const;

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Task<> ShowTextAsync(int32_t textIndex);
    Engine::Task<> DisableTextAsync();
    // Step one of every change: the out-animation, when it is on and a text is showing.
    Engine::Task<> PlayOutAnimationIfShowingAsync();

    std::string _levelBasedKeyPrefix;
    int32_t _showingTextIndex = 0;
    Engine::Ref<AnimationTrigger> _tweenAnimationTrigger;
};
