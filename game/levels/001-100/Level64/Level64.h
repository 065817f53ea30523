/*
 * Declares the state and tuning values of a two-column matching level. The scene builder fills the
 * public fields, Start then prepares the boxes, and taps drive the private selection and match
 * count from there.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/audio/SoundHandle.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Two columns of word boxes paired left to right; six right pairs win, a wrong one undoes them all.
class Level64 final : public MainLevelBase {
public:
    // Must equal the number of pairs in wordBoxes; with fewer pairs the level could not be won.
    static constexpr int PAIRS_TO_WIN = 6;

    // One tappable box: references to its scene parts, its column and pair, and whether it is
    // matched now.
    struct WordBox {
        Engine::Ref<Tools::Toucher> Toucher;
        Engine::Ref<Tools::AutoColorTween> BoxColorTween;
        Engine::Ref<Tools::AutoColorTween> TextColorTween;
        Engine::Ref<AnimationTrigger> BoxAnimationTrigger;
        Engine::Ref<Engine::Transform> BoxTransform;
        Engine::Ref<Engine::TextRenderer> Label;
        // Coloured directly when BoxColorTween is absent.
        Engine::Ref<Engine::SpriteRenderer> Box;
        bool IsLeftColumn = false;
        // Shared by one left and one right box; equal ids are what makes a match.
        int PairId = 0;
        bool IsMatched = false;
    };

    // Selections are indices into this list, and its order also sets the order of the intro.
    std::vector<WordBox> wordBoxes;
    std::string pianoHitSFX;
    std::string pianoHighSFX;
    std::string shakeSFX;
    Engine::Color idleBoxColor{0.12941177f, 0.9098039f, 0.87058824f, 1.0f};
    Engine::Color idleTextColor{0.12941177f, 0.9098039f, 0.87058824f, 1.0f};
    // The idle colour at a low alpha, so selecting a box fades its fill.
    Engine::Color selectedBoxColor{0.12941177f, 0.9098039f, 0.87058824f, 0.14901961f};
    Engine::Color matchedBoxColor{0.12941177f, 0.9098039f, 0.87058824f, 1.0f};
    Engine::Color matchedTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color completeBoxColor{0.3137255f, 0.7882353f, 0.5058824f, 1.0f};
    Engine::Color completeTextColor{0.3137255f, 0.7882353f, 0.5058824f, 1.0f};
    float introScaleFrom = 0.9f;
    float introScaleTo = 1.0f;
    float introDurationPerBox = 0.12f;
    // Seconds of delay per list position: the third box starts 0.08 s after the first.
    float introStagger = 0.04f;

    int MatchedPairs() const { return _matchedPairs; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnBoxClicked(size_t index);
    void Judge(size_t left, size_t right);
    void HandleWin();
    void ResetBoard();
    void SetIdle(WordBox& box) const;
    void TweenBox(WordBox& box, const Engine::Color& boxColor, const Engine::Color* textColor,
                  float seconds) const;
    void PlaySound(const std::string& group);

    // The largest size_t, which no index reaches; it marks a column without a selection.
    static constexpr size_t NONE = static_cast<size_t>(-1);
    size_t _selectedLeft = NONE;
    size_t _selectedRight = NONE;
    int _matchedPairs = 0;
    bool _levelLocked = false;
    Engine::SoundHandle cachedPlaySound;
};

}  // namespace Plumwick::Levels
