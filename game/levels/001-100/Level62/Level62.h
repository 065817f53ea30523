#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/audio/SoundHandle.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class BoxCollider2D;
class SpriteRenderer;
class TextRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
class Snapper;
class Toucher;
class ToucherMultiTouch;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// The columns grow by themselves towards their finish marks; hold a column to pause it, so that they
// finish in their correct order. Each shows the place it finished in; the growth pauses while the
// hint panel is open.
class Level62 final : public MainLevelBase {
public:
    struct Column {
        Engine::Ref<Tools::ToucherMultiTouch> MultiToucher;
        Engine::Ref<Tools::Toucher> EditorToucher;
        Engine::Ref<Tools::Snapper> Snapper;
        Engine::Ref<Tools::AutoColorTween> ColorTween;
        Engine::Ref<Tools::AutoColorTween> TextColorTween;
        Engine::Ref<Tools::AutoColorTween> ShapesColorTween;
        Engine::Ref<::AnimationTrigger> AnimationTrigger;
        // Its object also carries a sprite sized with the column.
        Engine::Ref<::AnimationTrigger> ClickEffect;
        Engine::Ref<Engine::TextRenderer> OrderText;
        Engine::Ref<Engine::Transform> iconTransform;
        Engine::Ref<Engine::Transform> squareShapesTransform;
        // 1 = first.
        int CorrectSequence = 0;
        // World units.
        float startHeight = 4.0f;
        float endHeight = 20.0f;
        // Seconds.
        float growDuration = 3.0f;
        Engine::Ease growEase = Engine::Ease::Linear;
        // Sliced; its height is the column's height.
        Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
        // May be absent.
        Engine::Ref<Engine::BoxCollider2D> hitCollider;
        // 0 = not yet.
        int FinishOrder = 0;
        bool Finished = false;
        // Relative to the column's top.
        glm::vec2 iconOffset{0.0f, -1.4f};
        Engine::Tween moveTweener;

        // `self` finds this record again when the growth ends (the list may have moved it).
        void StartGrow(const std::function<Column*()>& self);
        void StretchColumnTest(const std::function<Column*()>& self) { StartGrow(self); }
        void ShapesWinColorTween();
        // Height, icon, decoration and collider for height v.
        void ApplyHeight(float v, bool all = true) const;
    };

    static constexpr float RESET_DELAY = 2.0f;

    std::vector<Column> columns;
    std::string subBassSFX;
    std::string wrongSFX;
    std::string switchTurnSFX;
    Engine::SoundHandle cachedPlaySound;
    Engine::Color defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color successColor{0.31f, 0.79f, 0.51f, 1.0f};
    Engine::Color failBoxColor{0.91f, 0.48f, 0.44f, 1.0f};
    Engine::Color failIconColor{0.6667f, 0.2392f, 0.2392f, 1.0f};
    float failFlashTime = 0.25f;
    int currentFinishCount = 0;
    bool levelLocked = false;
    bool wasHintOpen = false;

    // A finger begins on or lifts from column `index`.
    void OnPress(size_t index);
    void OnRelease(size_t index);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InitializeColumns();
    void ResetColumn(Column& column) const;
    void StartGrowing();
    void OnColumnSnapped(size_t index);
    void CheckWin();
    void HandleWin();
    void HandleFail();
    void ResumeGrowthAfterHint();
    void StartGrow(size_t index);
    void PlaySound(const std::string& group);

    Engine::Tween _resetCall;
};

}  // namespace Plumwick::Levels
