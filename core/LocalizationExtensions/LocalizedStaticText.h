#pragma once

#include <string>
#include <vector>

#include "core/Animations/TweenAnimationParams.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIText.h"

class AnimationTrigger;

// Scene data of a fixed localized text and its in- and out-animations; it makes sure an
// AnimationTrigger sits beside it to play them.
class LocalizedStaticText final : public Engine::Component {
public:
    Engine::Ref<Engine::UIText> text;
    bool useAnimationIn = false;
    std::vector<TweenAnimationParams> animationInParams;
    bool useAnimationOut = false;
    std::vector<TweenAnimationParams> animationOutParams;
    std::string levelBasedKeyPrefix;
    int showingTextIndex = 0;
    Engine::Ref<AnimationTrigger> tweenAnimationTrigger;

protected:
    void Awake() override;
};
