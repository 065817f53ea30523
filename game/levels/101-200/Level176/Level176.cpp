/*
 * Runs a puzzle in which tapped balls travel between lines until each centre's lines hold the
 * right number of balls. Start works out the length of the travel cycle, puts each ball on a line
 * and checks for a finished layout. A tap picks the target from the ball's line and travel count,
 * plays a pulse, hands the ball over to the new line and then moves it along a route. Each arrival
 * checks the win, and a solved layout locks the balls, fills the centres and ends the level.
 */
#include "game/levels/101-200/Level176/Level176.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/101-200/Level176/Level176_Ball.h"
#include "game/levels/101-200/Level176/Level176_Line.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

// The fill starts 0.3 s after the puzzle is solved and takes 0.5 s. Win is called 1.5 s after the
// fill starts, so 1.8 s after the solving move ends.
constexpr float FILL_DELAY = 0.3f;
constexpr float FILL_SECONDS = 0.5f;
constexpr float WIN_AFTER_FILL = 1.5f;
constexpr float WIN_COLOR_DELAY = 1.0f;
constexpr float WIN_DELAY = 2.5f;

}  // namespace

// The sum over all lines of the centre must match exactly; too many balls is as wrong as too few.
// Missing lines add nothing.
bool Level176::CenterOfLines::IsComplete() const {
    int total = 0;
    for (const Engine::Ref<Level176_Line>& line : Lines) {
        if (const Level176_Line* counted = line.Get()) {
            total += counted->CurrentBallCount();
        }
    }
    return total == TargetTotalValue;
}

// The balls must be on their lines before the win check, which counts them there.
void Level176::Start() {
    CalculateCycleLength();
    SetupBalls();
    for (CenterOfLines& center : _centerOfLines) {
        if (Engine::SpriteMask* mask = center.FillMask.Get()) {
            // The filler shows only inside the mask, so a mask of zero size keeps it hidden until
            // LevelComplete scales it up.
            mask->GetTransform().SetLocalScale(glm::vec3(0.0f));
        }
        if (Engine::SpriteRenderer* filler = center.FillerRenderer.Get()) {
            filler->GetSceneObject().SetActive(true);
            filler->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
        }
    }
    CheckWinCondition();
}

// Travel indices count from 0, so a largest index of 2 gives a cycle of 3. Without connections the
// length is 1, which keeps the remainder in GetTargetLineForBall defined.
void Level176::CalculateCycleLength() {
    int largest = -1;
    for (const Engine::Ref<Level176_Line>& line : _allLines) {
        if (const Level176_Line* routed = line.Get()) {
            for (const LineConnection& connection : routed->Connections) {
                largest = std::max(largest, connection.RequireTravelIndex);
            }
        }
    }
    _cycleLength = std::max(largest, 0) + 1;
}

void Level176::SetupBalls() {
    for (const Engine::Ref<Level176_Ball>& ref : _allBalls) {
        Level176_Ball* ball = ref.Get();
        if (ball == nullptr) {
            continue;
        }
        if (Tools::Toucher* toucher = ball->Toucher()) {
            // Clears earlier listeners so that one tap leads to one call of OnBallClicked.
            toucher->onClick.RemoveAllListeners();
            toucher->onClick.Subscribe([this, ref] {
                if (Level176_Ball* tapped = ref.Get()) {
                    OnBallClicked(*tapped);
                }
            });
        }
        // A ball with no line set joins the nearest one by position. The comparison is strict, so
        // at equal distance the earlier line in _allLines wins.
        if (ball->CurrentLine.Get() == nullptr) {
            float nearest = std::numeric_limits<float>::max();
            for (const Engine::Ref<Level176_Line>& line : _allLines) {
                const Level176_Line* candidate = line.Get();
                if (candidate == nullptr) {
                    continue;
                }
                const float distance =
                    glm::distance(candidate->GetTransform().Position(), ball->GetTransform().Position());
                if (distance < nearest) {
                    nearest = distance;
                    ball->CurrentLine = line;
                }
            }
        }
        if (Level176_Line* line = ball->CurrentLine.Get()) {
            line->Add(*ball);
        }
    }
}

// The travel count wraps round the cycle: with a length of 3, a ball that has travelled 4 times
// looks for index 1. The first matching connection decides, and without a match the result is null
// and the tap does nothing.
Level176_Line* Level176::GetTargetLineForBall(const Level176_Ball& ball) const {
    const Level176_Line* line = ball.CurrentLine.Get();
    if (_cycleLength == 0 || line == nullptr || line->Connections.empty()) {
        return nullptr;
    }
    const int index = ball.TravelCount % _cycleLength;
    for (const LineConnection& connection : line->Connections) {
        if (connection.RequireTravelIndex == index) {
            return connection.TargetLine.Get();
        }
    }
    return nullptr;
}

void Level176::OnBallClicked(Level176_Ball& ball) {
    // A second tap while the first one's pulse runs would route the ball from a line it is about
    // to leave and count it on two lines.
    if (_completed || ball.IsBusy()) {
        return;
    }
    Level176_Line* target = GetTargetLineForBall(ball);
    Level176_Line* from = ball.CurrentLine.Get();
    // Leaves before the travel count changes, so a tap that leads nowhere doesn't advance the ball
    // in its cycle.
    if (target == nullptr || target == from) {
        return;
    }
    Kit::PlaySoundOnce(moveSFX);
    PlayHaptic(HapticPresetType::SoftImpact);
    ++ball.TravelCount;

    std::vector<glm::vec3> route;
    if (from != nullptr) {
        // Without a calculated path the route holds just the insert position added below, and the
        // ball goes straight there.
        route = from->GetCalculatedPath(*target, ball).value_or(std::vector<glm::vec3>{});
    }
    route.push_back(target->GetInsertPosition(ball));

    Engine::Transform& transform = ball.GetTransform();
    const Engine::Ref<Level176_Ball> moving = &ball;
    const Engine::Ref<Level176_Line> fromRef = from;
    const Engine::Ref<Level176_Line> targetRef = target;
    // Two yoyo loops shrink the ball and bring it back to its size. Until the pulse ends the ball
    // still counts on its old line.
    ball.PulseTween =
        Engine::TransformTweens::Scale(transform, transform.LocalScale() / PULSE_SQUEEZE, PULSE_SECONDS)
            .SetLoops(2, Engine::LoopType::Yoyo)
            .OnComplete([this, moving, fromRef, targetRef, route] {
                Level176_Ball* pulsed = moving.Get();
                Level176_Line* arrival = targetRef.Get();
                if (pulsed == nullptr || arrival == nullptr) {
                    return;
                }
                // Leaving the old line and joining the new one happen in the same callback, so no
                // win check can run in between and see the ball on neither.
                if (Level176_Line* left = fromRef.Get()) {
                    left->Remove(*pulsed);
                }
                arrival->Add(*pulsed);
                pulsed->CurrentLine = targetRef;
                MoveAlong(*pulsed, route);
            });
}

// The route must hold at least one point, since a single point is read with front(); OnBallClicked
// ensures this by adding the insert position. Two or more points make a curved path.
void Level176::MoveAlong(Level176_Ball& ball, const std::vector<glm::vec3>& route) {
    Engine::Transform& transform = ball.GetTransform();
    Engine::Tween move =
        route.size() >= 2
            ? Engine::TransformTweens::Path(transform, route, MOVE_SECONDS, Engine::PathType::CatmullRom,
                                            Engine::PathMode::Full3D, PATH_RESOLUTION)
            : Engine::Tween(Engine::TransformTweens::Move(transform, route.front(), MOVE_SECONDS));
    const Engine::Ref<Level176_Ball> moved = &ball;
    ball.MovementTween = move.SetEase(Engine::Ease::OutQuad).OnComplete([this, moved] {
        if (Level176_Ball* arrived = moved.Get()) {
            if (AnimationTrigger* outline = arrived->OutlineAnimation()) {
                outline->TriggerAnimation();
            }
        }
        // The line counts changed when the pulse ended, but the check for this move waits until
        // the ball has arrived.
        CheckWinCondition();
    });
}

void Level176::CheckWinCondition() {
    // all_of is true for an empty list, so a level without centres would otherwise be won at once.
    if (_completed || _centerOfLines.empty()) {
        return;
    }
    if (std::all_of(_centerOfLines.begin(), _centerOfLines.end(),
                    [](const CenterOfLines& center) { return center.IsComplete(); })) {
        LevelComplete();
    }
}

void Level176::LevelComplete() {
    // Set first, so later arrivals and taps do nothing and the ending is scheduled once.
    _completed = true;
    for (const Engine::Ref<Level176_Ball>& ref : _allBalls) {
        if (Level176_Ball* ball = ref.Get()) {
            if (Tools::Toucher* toucher = ball->Toucher()) {
                toucher->isActive = false;
            }
            if (AnimationTrigger* outline = ball->OutlineAnimation()) {
                outline->TriggerAnimation();
            }
        }
    }
    ExtensionMethods::WaitAndDo(*this, FILL_DELAY, [this] {
        for (CenterOfLines& center : _centerOfLines) {
            if (Engine::SpriteMask* mask = center.FillMask.Get()) {
                Engine::TransformTweens::Scale(mask->GetTransform(), 1.0f, FILL_SECONDS)
                    .SetEase(Engine::Ease::OutQuad);
            }
            if (AnimationTrigger* outline = center.OutlineTrigger.Get()) {
                outline->TriggerAnimation();
            }
        }
        ExtensionMethods::WaitAndDo(*this, WIN_AFTER_FILL, [this] { Win(WIN_COLOR_DELAY, WIN_DELAY); });
    });
}

}  // namespace Plumwick::Levels
