/*
 * Runs a tap-to-remove puzzle on a grid of marks. Start stores each mark's home position and
 * colour and counts the marks per row and column; each accepted tap then lowers those counts and
 * has Judge compare every line with its target. A solved grid ends in Win, while a line below its
 * number goes through Fail, then on timers through DropMarks and Rebuild. isGameEnded blocks taps
 * from either verdict on, and only Rebuild clears it.
 */
#include "game/levels/201-300/Level291/Level291.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

constexpr float FADE_OUT_SECONDS = 0.25f;
constexpr float FAIL_COLOR_SECONDS = 0.3f;
constexpr float BEFORE_DROP_SECONDS = 0.6f;
constexpr float DROP_DISTANCE = 15.0f;
constexpr float DROP_SECONDS = 0.8f;
constexpr float DROP_STAGGER = 0.04f;
constexpr float REBUILD_SECONDS = 0.5f;

Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

// Wrong outranks the other verdicts: one line below its number decides it, even if others match.
// With targets 2, 1, 2, rows 2, 3, 3 and columns 3, 0, 3 give Wrong because of the middle column.
// Marks can't be put back singly, so such a line could never recover.
Level291::Verdict Level291::Judge(const std::vector<int>& rows, const std::vector<int>& cols,
                                  const std::vector<int>& targetRows, const std::vector<int>& targetCols) {
    bool allEqual = true;
    const auto check = [&allEqual](const std::vector<int>& counts, const std::vector<int>& targets) {
        // Stops at the shorter list, so entries without a partner are ignored; two empty pairs of
        // lists would count as Solved.
        for (size_t i = 0; i < counts.size() && i < targets.size(); ++i) {
            if (counts[i] < targets[i]) {
                return false;
            }
            // Shared by the row and the column pass, so a single line still above its number keeps
            // the verdict at Playing.
            allEqual = allEqual && counts[i] == targets[i];
        }
        return true;
    };
    if (!check(rows, targetRows) || !check(cols, targetCols)) {
        return Verdict::Wrong;
    }
    return allEqual ? Verdict::Solved : Verdict::Playing;
}

// Applies delta to the mark's row and column separately. An index outside the targets' range is
// skipped, so a mark can count for one direction only.
void Level291::Count(const TouchableObject& mark, int delta) {
    if (mark.Row >= 0 && mark.Row < static_cast<int>(currentRowCounts.size())) {
        currentRowCounts[static_cast<size_t>(mark.Row)] += delta;
    }
    if (mark.Col >= 0 && mark.Col < static_cast<int>(currentColCounts.size())) {
        currentColCounts[static_cast<size_t>(mark.Col)] += delta;
    }
}

void Level291::Start() {
    currentRowCounts.assign(targetRowCounts.size(), 0);
    currentColCounts.assign(targetColCounts.size(), 0);
    gridOriginalColors.clear();
    for (const Engine::Ref<Engine::SpriteRenderer>& ref : gridRenderers) {
        // An empty reference still gets an entry, because Fail and Rebuild look colours up by the
        // renderer's index.
        gridOriginalColors.push_back(ref ? ref->GetColor() : Engine::Color{});
    }
    for (TouchableObject& mark : touchableObjects) {
        mark.StartPosition = mark.Transform ? mark.Transform->Position() : glm::vec3{0.0f};
        mark.OriginalColor = mark.Label ? mark.Label->GetColor() : Engine::Color{};
        if (!mark.IsDestroyed) {
            Count(mark, 1);
        }
    }
    for (TouchableObject& mark : touchableObjects) {
        if (Tools::Toucher* toucher = mark.Toucher.Get()) {
            // The handler holds a reference into touchableObjects, so the vector must not grow,
            // shrink or be reordered after this point.
            Keep(toucher->onClick.Listen([this, &mark] { OnXClicked(mark); }));
        }
    }
}

void Level291::OnXClicked(TouchableObject& mark) {
    if (isGameEnded || mark.IsDestroyed) {
        return;
    }
    Kit::PlaySoundOnce(_clearSFX);
    PlayHaptic(HapticPresetType::LightImpact);
    mark.IsDestroyed = true;
    if (Engine::TextRenderer* label = mark.Label.Get()) {
        // Taps are accepted as soon as Rebuild has run, while its half-second fade-in may still be
        // going; that tween has to stop or it would work against this fade-out.
        Engine::Tweens::Kill(*label);
        Engine::RendererTweens::Fade(*label, 0.0f, FADE_OUT_SECONDS);
    }
    Count(mark, -1);
    switch (Judge(currentRowCounts, currentColCounts, targetRowCounts, targetColCounts)) {
        case Verdict::Wrong:
            Fail();
            break;
        case Verdict::Solved:
            Solved();
            break;
        case Verdict::Playing:
            break;
    }
}

void Level291::Solved() {
    isGameEnded = true;
    for (TouchableObject& mark : touchableObjects) {
        if (Tools::Toucher* toucher = mark.Toucher.Get()) {
            toucher->isActive = false;
        }
        // Removed labels are switched off at once, which also hides the last tapped mark before
        // its 0.25 second fade is over.
        if (Engine::TextRenderer* label = mark.Label.Get(); label != nullptr && mark.IsDestroyed) {
            label->GetSceneObject().SetActive(false);
        }
    }
    if (AnimationTrigger* outline = _outlineAnimation.Get()) {
        outline->TriggerAnimation();
    }
    Win(1.0f, 2.5f);
}

void Level291::Fail() {
    isGameEnded = true;
    Kit::PlaySoundOnce(_failSFX);
    PlayHaptic(HapticPresetType::Warning);
    for (size_t i = 0; i < gridRenderers.size(); ++i) {
        if (Engine::SpriteRenderer* grid = gridRenderers[i].Get()) {
            Engine::Tweens::Kill(*grid);
            // Only the hue changes: each cell keeps its own alpha, so a translucent cell stays
            // translucent in the fail colour.
            Engine::RendererTweens::ToColor(*grid, WithAlpha(failColor, gridOriginalColors[i].a),
                                            FAIL_COLOR_SECONDS);
        }
    }
    for (TouchableObject& mark : touchableObjects) {
        Engine::TextRenderer* label = mark.Label.Get();
        // Marks already taken stay out of sight until Rebuild; tinting them would bring their
        // alpha back.
        if (label == nullptr || mark.IsDestroyed) {
            continue;
        }
        Engine::Tweens::Kill(*label);
        label->GetSceneObject().SetActive(true);
        Engine::RendererTweens::ToColor(*label, WithAlpha(failColor, mark.OriginalColor.a),
                                        FAIL_COLOR_SECONDS);
    }
    ExtensionMethods::WaitAndDo(*this, BEFORE_DROP_SECONDS, [this] { DropMarks(); });
}

void Level291::DropMarks() {
    const size_t count = touchableObjects.size();
    for (size_t i = 0; i < count; ++i) {
        Engine::Transform* transform = touchableObjects[i].Transform.Get();
        if (transform == nullptr) {
            continue;
        }
        Engine::Tweens::Kill(*transform);
        // The last mark falls first. With nine marks, index 8 has no delay and index 0 waits 8 *
        // 0.04 = 0.32 seconds. Removed marks move too, unseen.
        Engine::TransformTweens::MoveY(*transform, transform->Position().y - DROP_DISTANCE, DROP_SECONDS)
            .SetEase(Engine::Ease::InCubic)
            .SetDelay(static_cast<float>(count - 1 - i) * DROP_STAGGER);
    }
    // Covers the longest delay plus one fall: 0.8 + 0.32 = 1.12 seconds for nine marks. The check
    // on count keeps the unsigned subtraction from wrapping round on an empty list.
    const float total = DROP_SECONDS + (count > 0 ? static_cast<float>(count - 1) * DROP_STAGGER : 0.0f);
    ExtensionMethods::WaitAndDo(*this, total, [this] { Rebuild(); });
}

void Level291::Rebuild() {
    for (size_t i = 0; i < gridRenderers.size(); ++i) {
        if (Engine::SpriteRenderer* grid = gridRenderers[i].Get()) {
            Engine::RendererTweens::ToColor(*grid, gridOriginalColors[i], REBUILD_SECONDS);
        }
    }
    // Count only adds to what is there, so the totals left by the failed try must go back to zero
    // before the marks are counted again.
    currentRowCounts.assign(targetRowCounts.size(), 0);
    currentColCounts.assign(targetColCounts.size(), 0);
    for (TouchableObject& mark : touchableObjects) {
        mark.IsDestroyed = false;
        if (Engine::Transform* transform = mark.Transform.Get()) {
            transform->SetPosition(mark.StartPosition);
        }
        if (Engine::TextRenderer* label = mark.Label.Get()) {
            // Surviving labels still have the fail colour, so the original colour is set first,
            // fully transparent, and then only the alpha is faded in.
            label->SetColor(WithAlpha(mark.OriginalColor, 0.0f));
            Engine::RendererTweens::Fade(*label, mark.OriginalColor.a, REBUILD_SECONDS);
        }
        Count(mark, 1);
    }
    // Comes after positions, flags and counts are restored, so the next tap is judged against a
    // full grid.
    isGameEnded = false;
}

}  // namespace Plumwick::Levels
