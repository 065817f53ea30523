/*
 * Runs a puzzle in which a tap turns one circle and a delayed check then updates that circle's
 * highlight and counts the lines reaching the shapes. Start records which circles already point at
 * a shape and listens for taps; after that, control passes from OnCircleClicked through
 * OnCircleTurned to CheckWin, and on a win to PlayWinEffects. The remembered pointing state is
 * compared with the new one, so a highlight fades only when the answer changes. Work put off by a
 * timer holds Refs and resolves them when it runs.
 */
#include "game/levels/001-100/Level100/Level100.h"

#include <cstdlib>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "game/common/Managers/HapticManager.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"

namespace Plumwick::Levels {
namespace {

// Diagonals count and a cell is not its own neighbour: (1, 0) and (2, 1) are neighbours, (1, 0)
// and (1, 2) are two rows apart and are not.
bool AreNeighbourCells(const glm::ivec2& a, const glm::ivec2& b) {
    return a != b && std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
}

}  // namespace

void Level100::Start() {
    _circleHadAnyNeighbour.clear();
    for (const Engine::Ref<Level100_Circle>& circle : circles) {
        if (circle.IsEmpty()) {
            continue;
        }
        // The starting state is stored without a fade-out for the others, because the scene builds
        // the highlights fully transparent.
        const bool pointing = IsCirclePointingAnyNeighbourShape(*circle);
        StoreHadAnyNeighbour(*circle, pointing);
        if (pointing) {
            circle->SafeTriggerFadeIn();
        }
    }

    for (const Engine::Ref<Level100_Circle>& circle : circles) {
        // A circle without a toucher cannot be tapped, but CheckWin still counts its line.
        Tools::Toucher* toucher = circle ? circle->CircleToucher() : nullptr;
        if (toucher == nullptr) {
            continue;
        }
        Keep(toucher->onClick.Listen([this, circle] { OnCircleClicked(circle); }));
    }
}

void Level100::OnCircleClicked(const Engine::Ref<Level100_Circle>& circle) {
    if (circle.IsEmpty()) {
        return;
    }
    circle->RotateCircle();
    ExtensionMethods::WaitAndDo(*this, CHECK_DELAY, [this, circle] {
        if (Level100_Circle* turned = circle.Get()) {
            OnCircleTurned(*turned);
        }
    });
}

void Level100::OnCircleTurned(Level100_Circle& circle) {
    // The old state must be read before StoreHadAnyNeighbour overwrites it below. Fading only on a
    // change matters because a fade restarts from its own starting alpha, so triggering it again
    // would make a steady highlight blink.
    const bool had = HadAnyNeighbour(circle);
    const bool now = IsCirclePointingAnyNeighbourShape(circle);
    if (now && !had) {
        circle.SafeTriggerFadeIn();
    } else if (had && !now) {
        circle.SafeTriggerFadeOut();
    }
    StoreHadAnyNeighbour(circle, now);
    CheckWin(circle);
}

bool Level100::IsCirclePointingAnyNeighbourShape(const Level100_Circle& circle) const {
    for (const Engine::Ref<Level100_Shape>& shape : shapes) {
        if (shape && AreNeighbourCells(circle.GridIndex(), shape->GridIndex()) &&
            circle.IsTowardGrid(shape->GridIndex())) {
            return true;
        }
    }
    return false;
}

std::vector<Level100_Circle*> Level100::GetNeighbourCircleList(const Level100_Shape& shape) const {
    std::vector<Level100_Circle*> neighbours;
    for (const Engine::Ref<Level100_Circle>& circle : circles) {
        Level100_Circle* candidate = circle.Get();
        if (candidate != nullptr && std::abs(candidate->GridIndex().x - shape.GridIndex().x) <= 1 &&
            std::abs(candidate->GridIndex().y - shape.GridIndex().y) <= 1) {
            neighbours.push_back(candidate);
        }
    }
    return neighbours;
}

// The sound and haptic come before the counting, so a failed check plays them too. `last` has no
// part in the count; it only tells PlayWinEffects whose highlight to stop.
void Level100::CheckWin(Level100_Circle& last) {
    PlaySound(switch_On_SFX);
    PlayHaptic(HapticPresetType::SoftImpact);

    for (const Engine::Ref<Level100_Shape>& shape : shapes) {
        if (shape.IsEmpty()) {
            continue;
        }
        int count = 0;
        for (const Level100_Circle* circle : GetNeighbourCircleList(*shape)) {
            // The neighbour list may hold a circle on the shape's own cell; this test leaves it
            // out, as a line points only at the cells beyond its ends.
            if (circle->IsTowardGrid(shape->GridIndex())) {
                ++count;
            }
        }
        // Stored before the comparison, so the shape that ends the check shows its new count while
        // later shapes keep their old one.
        shape->SetCurrentCornerAmount(count);
        if (count != shape->CornerCount()) {
            Engine::Log::Info(NOT_ENOUGH_CORNERS);
            return;
        }
    }

    for (const Engine::Ref<Level100_Circle>& circle : circles) {
        if (Tools::Toucher* toucher = circle ? circle->CircleToucher() : nullptr) {
            toucher->isActive = false;
        }
    }
    Win(0.5f, 2.0f);
    // The delayed call outlives the reference parameter, so it carries a Ref and looks the circle
    // up again.
    const Engine::Ref<Level100_Circle> lastRef(last);
    ExtensionMethods::WaitAndDo(*this, WIN_EFFECTS_DELAY, [this, lastRef] { PlayWinEffects(lastRef); });
}

void Level100::PlayWinEffects(const Engine::Ref<Level100_Circle>& last) {
    for (const Engine::Ref<Level100_Circle>& circle : circles) {
        if (AnimationTrigger* outer = circle ? circle->CircleOuterAnimationTrigger() : nullptr) {
            outer->TriggerAnimation();
        }
    }
    if (Level100_Circle* lastCircle = last.Get()) {
        lastCircle->StopTriggerFade();
    }
    for (const Engine::Ref<Level100_Circle>& circle : circles) {
        if (Tools::AutoColorTween* colorTween = circle ? circle->CircleColorTween() : nullptr) {
            colorTween->PlayColorTween(0.0f, false);
        }
    }
}

void Level100::PlaySound(const std::string& soundGroup) const {
    if (!soundGroup.empty()) {
        Engine::Audio::PlaySound(soundGroup, 1.0f);
    }
}

void Level100::OnCirclePointsAtLeastOneShape(Level100_Circle& circle) {
    circle.SafeTriggerFadeIn();
}

void Level100::OnCirclePointsToNoShape(Level100_Circle& circle) {
    circle.SafeTriggerFadeOut();
}

bool Level100::HadAnyNeighbour(const Level100_Circle& circle) const {
    for (const auto& [stored, pointing] : _circleHadAnyNeighbour) {
        if (stored.Get() == &circle) {
            return pointing;
        }
    }
    return false;
}

void Level100::StoreHadAnyNeighbour(Level100_Circle& circle, bool pointing) {
    for (auto& [stored, had] : _circleHadAnyNeighbour) {
        if (stored.Get() == &circle) {
            had = pointing;
            return;
        }
    }
    _circleHadAnyNeighbour.emplace_back(&circle, pointing);
}

}  // namespace Plumwick::Levels
