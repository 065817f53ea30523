/*
 * Declares the level's settings, its boxes and its progress. The scene builder fills the public
 * fields, Start resets the counters, and taps then change them through the private methods.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/audio/SoundHandle.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Plumwick::Tools {
class AutoColorTween;
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Boxes that turn to the active colour when tapped; some need several taps before they change.
class Level71 final : public MainLevelBase {
public:
    // One box with its scene components and its progress. The level skips references that are
    // empty, so a box can go without a colour tween, but without a toucher it can't be tapped and
    // the level can't be won.
    struct ColorBox {
        Engine::Ref<Tools::Toucher> toucher;
        Engine::Ref<Tools::AutoColorTween> boxColorTween;
        // Triggered together, once, when the box completes.
        std::vector<Engine::Ref<AnimationTrigger>> squareRingAnimationTriggers;
        int requiredTapCount = 1;
        int currentTapCount = 0;
        bool isCompleted = false;
    };

    std::vector<ColorBox> boxes;
    Engine::Color idleBoxColor{0.48235294f, 0.49803922f, 0.5254902f, 1.0f};
    Engine::Color activeBoxColor{0.12941177f, 0.9098039f, 0.87058824f, 1.0f};
    Engine::Ref<AnimationTrigger> qestionTextAnimationTrigger;
    Engine::Ref<AnimationTrigger> levelEndText;
    float winDelay = 1.0f;
    std::string wrongSFX;
    std::string correctSFX;

    int CompletedBoxCount() const { return _completedBoxCount; }

protected:
    void Start() override;

private:
    void OnBoxTapped(size_t index);
    void HandleWin();
    void PlaySound(const std::string& group);

    // Equals the number of boxes whose isCompleted is set; the win test relies on this.
    int _completedBoxCount = 0;
    bool _levelCompleted = false;
    Engine::SoundHandle cachedPlaySound;
};

}  // namespace Plumwick::Levels
