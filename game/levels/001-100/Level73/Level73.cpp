/*
 * Runs a counting puzzle in which taps fill groups with small circles until every group shows
 * exactly its target number. Start hides the circles, remembers their places and subscribes to
 * each group's toucher. A tap then goes to OnGroupTapped, which either shows the next circle and
 * calls CheckWin or, on a full group, calls DropAll. A group's currentCount ties these together:
 * it is the number of circles shown and also the index of the next one. Once _isCompleted is set,
 * taps do nothing.
 */
#include "game/levels/001-100/Level73/Level73.h"

#include <algorithm>

#include "core/Animations/AnimationTrigger.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"

namespace Plumwick::Levels {

void Level73::CircleGroup::TweenToColor(const Engine::Color& color, float duration) const {
    if (Tools::AutoColorTween* tween = ColorTween.Get()) {
        tween->PlayColorTween(color, duration, false);
    }
}

void Level73::Start() {
    _isCompleted = false;
    for (size_t g = 0; g < circles.size(); ++g) {
        CircleGroup& group = circles[g];
        group.currentCount = 0;
        for (SmallCircle& circle : group.SmallCircles) {
            if (Engine::Transform* root = circle.Root.Get()) {
                root->GetSceneObject().SetActive(false);
                // DropAll puts the circle back here, so this has to be recorded before an
                // animation moves it.
                circle.startPosition = root->Position();
            }
        }
        if (Tools::AutoColorTween* tween = group.ColorTween.Get()) {
            tween->ChangeInitialColor(circleIdleColor, true);
        }
        if (Tools::Toucher* toucher = group.Toucher.Get()) {
            // Cleared first so that a second Start leaves one handler; with two, a single tap
            // would add two circles.
            toucher->onClick.RemoveAllListeners();
            // Captures the index and not a reference to the group, and OnGroupTapped checks it
            // against the current size.
            toucher->onClick.Subscribe([this, g] { OnGroupTapped(g); });
        }
    }
}

void Level73::OnGroupTapped(size_t groupIndex) {
    if (_isCompleted || groupIndex >= circles.size()) {
        return;
    }
    CircleGroup& group = circles[groupIndex];
    if (group.SmallCircles.empty()) {
        return;
    }
    // With a capacity of 8, the eighth tap shows index 7 and brings the count to 8; the ninth
    // fails this test and drops them all.
    if (group.currentCount < static_cast<int>(group.SmallCircles.size())) {
        SmallCircle& circle = group.SmallCircles[static_cast<size_t>(group.currentCount)];
        if (Engine::Transform* root = circle.Root.Get()) {
            root->GetSceneObject().SetActive(true);
        }
        if (AnimationTrigger* appear = circle.AppearAnimation.Get()) {
            appear->TriggerAnimation();
        }
        ++group.currentCount;
        // Has to follow the increment, since the win is judged on the new count.
        CheckWin();
        cachedPlaySound.Play(hitSFX);
        PlayHaptic(HapticPresetType::LightImpact);
        return;
    }
    DropAll(group);
}

void Level73::DropAll(CircleGroup& group) {
    for (int i = 0; i < group.currentCount; ++i) {
        SmallCircle& circle = group.SmallCircles[static_cast<size_t>(i)];
        const Engine::Ref<Engine::Transform> root = circle.Root;
        const glm::vec3 start = circle.startPosition;
        // Holds copies of the reference and the position because it may run after this loop has
        // ended, when the fall finishes.
        auto putBack = [root, start] {
            if (Engine::Transform* transform = root.Get()) {
                transform->SetPosition(start);
                transform->GetSceneObject().SetActive(false);
            }
        };
        if (AnimationTrigger* fall = circle.fallAnimation.Get()) {
            fall->TriggerAnimation(putBack);
        } else {
            putBack();
        }
    }
    group.currentCount = 0;
    if (Tools::Toucher* toucher = group.Toucher.Get()) {
        // The count is already 0 while the circles still fall. A tap now would show the first
        // circle again, only for its pending putBack to hide it, so the block has to outlast the
        // fall.
        toucher->isActive = false;
        const Engine::Ref<Tools::Toucher> blocked = group.Toucher;
        // Ends with the level, so a pending one never reaches an unloaded group.
        Engine::Tweens::DelayedCall(DROP_BLOCK_SECONDS, [blocked] {
            if (Tools::Toucher* again = blocked.Get()) {
                again->isActive = true;
            }
        }).SetTarget(*this);
    }
    if (Tools::AutoColorTween* tween = group.ColorTween.Get()) {
        tween->ChangeInitialColor(circleIdleColor, true);
    }
    cachedPlaySound.Play(wrongSFX);
    PlayHaptic(HapticPresetType::Warning);
}

void Level73::CheckWin() {
    if (_isCompleted || circles.empty()) {
        return;
    }
    const bool allAtTarget = std::all_of(circles.begin(), circles.end(), [](const CircleGroup& group) {
        // Equality, not at least: a group tapped past its target stops the win until it is filled
        // up, dropped and counted again.
        return group.currentCount == group.targetCount;
    });
    if (!allAtTarget) {
        return;
    }
    // Set before the win sequence, so later taps can neither add circles nor drop them.
    _isCompleted = true;
    for (CircleGroup& group : circles) {
        for (int i = 0; i < group.currentCount; ++i) {
            if (AnimationTrigger* ring = group.SmallCircles[static_cast<size_t>(i)].ringAnimation.Get()) {
                ring->TriggerAnimation();
            }
        }
    }
    Win(colorTweenDuration, winDelay);
}

}  // namespace Plumwick::Levels
