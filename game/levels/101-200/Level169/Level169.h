#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// Boxes in two colours: a tap flips the tapped box's neighbours; all in the first colour within three
// taps wins, else the boxes shake and the start colours come back.
class Level169 final : public MainLevelBase {
public:
    // One box.
    struct BoxItem {
        Engine::Ref<Tools::Toucher> Toucher;
        Engine::Ref<Engine::SpriteRenderer> BoxSprite;
        int StartColorIndex = 0;
        // The boxes a tap on this one flips; an entry that is no box of the level is skipped.
        std::vector<Engine::Ref<Engine::SceneObject>> Neighbours;
        int ColorIndex = 0;
        // The flip effect: the first animation among the box's children and its sprite.
        Engine::Ref<AnimationTrigger> NeighbourAnim;
        Engine::Ref<Engine::SpriteRenderer> NeighbourAnimRenderer;

        // The box's object: its tap target's, none without one.
        Engine::SceneObject* T() const;
    };

    std::vector<BoxItem> _boxes;
    Engine::Color _color1{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color _color2{0.0f, 0.0f, 0.0f, 1.0f};
    int _maxClicks = 3;
    float _resetDelay = 1.0f;
    float _shakeDuration = 0.35f;
    float _shakeStrength = 18.0f;
    int _shakeVibrato = 16;
    float _shakeRandomness = 90.0f;
    // 0 for the first reset (the start colours appear at once), 0.5 after every reset.
    float _colorResetDuration = 0.5f;
    Engine::Ease _colorResetEase = Engine::Ease::OutQuad;
    std::string lightSwitch;
    std::string shake;

    int ClickCount() const { return _clickCount; }
    bool Resetting() const { return _resetting; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    void BuildMapAndCacheAnim();
    void Bind();
    void SoftReset();
    void KillResetTweens();
    void SetInput(bool enabled);
    void KillColorTweens();
    void OnBoxClicked(size_t index);
    void ToggleNeighbours(const BoxItem& box);
    bool AllColor1() const;
    void StartShakeThenReset();
    void ApplyColor(const BoxItem& box) const;
    void PlayNeighbourAnim(const BoxItem& neighbour) const;
    void TweenResetColor(const BoxItem& box) const;
    const Engine::Color& ColorOf(int index) const { return index != 0 ? _color2 : _color1; }

    std::unordered_map<const Engine::SceneObject*, size_t> _map;
    int _clickCount = 0;
    bool _won = false;
    bool _resetting = false;
    Engine::Tween _resetTween;
    Engine::Sequence _shakeSeq;
};

}  // namespace Plumwick::Levels
