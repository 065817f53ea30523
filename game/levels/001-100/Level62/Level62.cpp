/*
 * Runs a timing puzzle in which columns grow by themselves and must reach their marks in a set
 * order. Start wires the touch and snap listeners and starts one tween per column; a press pauses
 * that column's tween and a release plays it on. The first snap of a column gives it the next
 * finish place, and the last column home triggers the comparison that wins or fails the round.
 * After a fail the level stays locked until a delayed call sets the columns up and starts them
 * again. levelLocked gates presses, releases, snaps and the resume after the hint panel.
 */
#include "game/levels/001-100/Level62/Level62.h"

#include <glm/vec3.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/common/Managers/HapticPresetType.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/HintPanelController.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/framework/ToucherMultiTouch.h"
#include "game/levels/kit/trigger/Snapper.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float OVERSHOOT_HEIGHT = 2.0f;
constexpr float OVERSHOOT_SECONDS = 1.0f;

void SetHeight(Engine::SpriteRenderer* sprite, float height) {
    if (sprite != nullptr) {
        sprite->SetSize({sprite->Size().x, height});
        // Shapes pivot on their centre: the body stands on the column's base.
        sprite->GetTransform().SetLocalPosition({0.0f, height * 0.5f, 0.0f});
    }
}

// Press and release of a column's toucher, of either kind, drive column i.
template <typename T>
void ListenToPresses(T* toucher, const Engine::Ref<Level62>& self, size_t i) {
    // A column may have only one of the two kinds of toucher, so an empty handle is skipped.
    if (toucher == nullptr) {
        return;
    }
    // Setup runs again after each fail; without clearing, every round played would add one more
    // OnPress and OnRelease per touch.
    toucher->onPress.RemoveAllListeners();
    toucher->onRelease.RemoveAllListeners();
    toucher->onPress.Subscribe([self, i] {
        if (Level62* level = self.Get()) {
            level->OnPress(i);
        }
    });
    toucher->onRelease.Subscribe([self, i] {
        if (Level62* level = self.Get()) {
            level->OnRelease(i);
        }
    });
}

}  // namespace

// Heights count up from the column's base at local y = 0. With v = 2.4 and an icon offset of
// -0.45, the icon sits at 1.95, and the collider is 2.4 high with its centre at 1.2, so it spans
// exactly 0 to 2.4.
void Level62::Column::ApplyHeight(float v, bool all) const {
    SetHeight(spriteRenderer.Get(), v);
    if (Engine::Transform* icon = iconTransform.Get()) {
        icon->SetLocalPosition({iconOffset.x, iconOffset.y + v, 0.0f});
    }
    // With all = false only the body and the icon follow v; the press glow, the shapes and the
    // collider keep their last full height.
    if (!all) {
        return;
    }
    if (ClickEffect) {
        SetHeight(ClickEffect->GetComponent<Engine::SpriteRenderer>(), v);
    }
    if (Engine::Transform* shapes = squareShapesTransform.Get()) {
        shapes->SetLocalPosition({0.0f, v * 0.5f, 0.0f});
    }
    if (Engine::BoxCollider2D* collider = hitCollider.Get()) {
        collider->SetSize({collider->Size().x, v});
        collider->SetOffset({collider->Offset().x, v * 0.5f});
    }
}

void Level62::Column::StartGrow(const std::function<Column*()>& self) {
    moveTweener.Kill();
    ApplyHeight(startHeight);
    // The tweens keep a copy of the column's handles, which read as empty once the scene is gone.
    Column view = *this;
    // The copy drops its tween handle, so the callbacks below carry only the objects they resize
    // and no handle to a tween.
    view.moveTweener = {};
    const float top = endHeight;
    moveTweener =
        Engine::Tweens::Float(startHeight, endHeight, growDuration, [view](float v) { view.ApplyHeight(v); })
            .SetEase(growEase)
            .SetAutoKill(false)
            .OnComplete([view, top, self] {
                Column* column = self();
                if (column == nullptr) {
                    return;
                }
                // The overshoot takes over moveTweener, so a press or the hint panel pauses it
                // just like the growth. From a top of 5.5 it runs to 7.5 in one second, and the
                // collider stays at 5.5.
                column->moveTweener.Kill();
                column->moveTweener = Engine::Tweens::Float(top, top + OVERSHOOT_HEIGHT, OVERSHOOT_SECONDS,
                                                            [view](float v) { view.ApplyHeight(v, false); })
                                          .SetEase(Engine::Ease::OutBack)
                                          .SetAutoKill(false);
            });
}

void Level62::Column::ShapesWinColorTween() {
    if (ShapesColorTween) {
        ShapesColorTween->PlayColorTween();
    }
}

}  // namespace Plumwick::Levels

namespace Plumwick::Levels {

void Level62::Start() {
    InitializeColumns();
    StartGrowing();
}

void Level62::OnDestroy() {
    // The reset is a real-time delayed call: it must not outlive the level's objects.
    _resetCall.Kill();
    for (Column& column : columns) {
        column.moveTweener.Kill();
    }
    cachedPlaySound.Stop();
}

// Shared by Start and the reset after a fail, so it has to bring back the whole starting state:
// counter, lock, columns and listeners. It starts no growth; StartGrowing must follow.
void Level62::InitializeColumns() {
    currentFinishCount = 0;
    levelLocked = false;
    const Engine::Ref<Level62> self(this);
    for (size_t i = 0; i < columns.size(); ++i) {
        Column& column = columns[i];
        ResetColumn(column);
        // Pointer events of a collider follow the first finger only: the multi-touch toucher lets
        // two fingers hold two columns.
        ListenToPresses(column.EditorToucher.Get(), self, i);
        ListenToPresses(column.MultiToucher.Get(), self, i);
        if (Tools::Snapper* snapper = column.Snapper.Get()) {
            snapper->onSnapped.RemoveAllListeners();
            // The listener keeps the index and a Ref instead of a pointer to the column, and does
            // nothing once the level is gone.
            snapper->onSnapped.Subscribe([self, i](Tools::TriggerEmitter&) {
                if (Level62* level = self.Get()) {
                    level->OnColumnSnapped(i);
                }
            });
        }
    }
}

void Level62::ResetColumn(Column& column) const {
    // The tween goes first, or it would go on writing its own heights over the start height set
    // below.
    column.moveTweener.Kill();
    column.ApplyHeight(column.startHeight);
    column.Finished = false;
    column.FinishOrder = 0;
    for (const auto& tween : {column.ColorTween, column.TextColorTween}) {
        if (tween) {
            tween->ChangeInitialColor(defaultColor, true);
        }
    }
    if (column.ShapesColorTween) {
        column.ShapesColorTween->PlayColorTweenBackward(true, 0.0f);
    }
    if (Engine::TextRenderer* text = column.OrderText.Get()) {
        text->SetText("");
    }
}

void Level62::StartGrow(size_t index) {
    const Engine::Ref<Level62> self(this);
    // Yields null when the level is gone or the index no longer fits the list; the end of the
    // growth then does nothing.
    columns[index].StartGrow([self, index]() -> Column* {
        Level62* level = self.Get();
        return level != nullptr && index < level->columns.size() ? &level->columns[index] : nullptr;
    });
}

void Level62::StartGrowing() {
    for (size_t i = 0; i < columns.size(); ++i) {
        StartGrow(i);
    }
    PlaySound(subBassSFX);
}

// The level keeps one sound handle, so each new sound cuts off the one before: the press sound
// replaces the growth loop, and a release brings the loop back. An empty name leaves silence.
void Level62::PlaySound(const std::string& group) {
    cachedPlaySound.Stop();
    cachedPlaySound = group.empty() ? Engine::SoundHandle() : Engine::Audio::PlaySound(group, 1.0f);
}

void Level62::Update() {
    const HintPanelController* hint = HintPanelController::Instance();
    if (hint != nullptr && hint->IsHintPanelOpen()) {
        // wasHintOpen turns the panel's state into a single event: tweens and sound are stopped on
        // the first frame it is open, and resumed on the first frame it is closed.
        if (!wasHintOpen) {
            for (Column& column : columns) {
                column.moveTweener.Pause();
            }
            cachedPlaySound.Stop();
        }
        wasHintOpen = true;
    } else {
        if (wasHintOpen) {
            ResumeGrowthAfterHint();
        }
        wasHintOpen = false;
    }
}

void Level62::ResumeGrowthAfterHint() {
    // After a win the columns stay as they are, and after a fail the pending reset restarts them,
    // so neither case resumes here.
    if (levelLocked) {
        return;
    }
    for (Column& column : columns) {
        column.moveTweener.Play();
    }
    PlaySound(subBassSFX);
}

void Level62::OnPress(size_t index) {
    if (levelLocked || index >= columns.size()) {
        return;
    }
    Column& column = columns[index];
    column.moveTweener.Pause();
    if (column.ClickEffect) {
        column.ClickEffect->TriggerAnimation();
    }
    PlaySound(switchTurnSFX);
    PlayHaptic(HapticPresetType::LightImpact);
}

void Level62::OnRelease(size_t index) {
    if (levelLocked || index >= columns.size()) {
        return;
    }
    columns[index].moveTweener.Play();
    PlaySound(subBassSFX);
}

void Level62::OnColumnSnapped(size_t index) {
    // Finished keeps a repeated snap of the same column from taking a second place and pushing the
    // count to the total too early.
    if (levelLocked || index >= columns.size() || columns[index].Finished) {
        return;
    }
    Column& column = columns[index];
    column.Finished = true;
    // Places start at 1: the column that arrives when two are already home gets place 3.
    column.FinishOrder = currentFinishCount + 1;
    ++currentFinishCount;
    if (Engine::TextRenderer* text = column.OrderText.Get()) {
        text->SetText(std::to_string(column.FinishOrder));
    }
    if (currentFinishCount == static_cast<int>(columns.size())) {
        CheckWin();
    }
}

void Level62::CheckWin() {
    for (const Column& column : columns) {
        // One mismatch is enough, and the return keeps the fail from running once per wrong
        // column. Places 3, 1, 2 against correct places 1, 2, 3 already fail at the first column.
        if (column.FinishOrder != column.CorrectSequence) {
            HandleFail();
            return;
        }
    }
    HandleWin();
}

void Level62::HandleWin() {
    levelLocked = true;
    Win(0.4f, 3.0f);
}

void Level62::HandleFail() {
    // The lock holds through the whole delay; InitializeColumns lifts it.
    levelLocked = true;
    for (const Column& column : columns) {
        for (const auto& tween : {column.ColorTween, column.TextColorTween}) {
            if (tween) {
                tween->PlayColorTween(failBoxColor, failFlashTime);
            }
        }
        if (column.ShapesColorTween) {
            column.ShapesColorTween->PlayColorTween(failIconColor, failFlashTime);
        }
    }
    _resetCall.Kill();
    const Engine::Ref<Level62> self(this);
    _resetCall = Engine::Tweens::DelayedCall(RESET_DELAY, [self] {
        if (Level62* level = self.Get()) {
            // Setup comes before growth: it unlocks the level and clears the old places, so that
            // the new round counts from zero.
            level->InitializeColumns();
            level->StartGrowing();
        }
    });
    PlaySound(wrongSFX);
    PlayHaptic(HapticPresetType::Warning);
}

}  // namespace Plumwick::Levels
