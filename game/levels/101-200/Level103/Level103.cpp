/*
 * Lets one tapped circle travel at a time and reacts to how its trip ends. Start wires the events
 * of the circles and their movers to this class, and a tap switches off touch on the other circles
 * before the chosen one moves. A match or a finished path switches touch back on, a reset restores
 * circles, walls and blocks first, and the target circle's last waypoint wins.
 */
#include "game/levels/101-200/Level103/Level103.h"

#include "core/Utilities/ExtensionMethods.h"
#include "game/levels/101-200/Level103/Level103_Block.h"
#include "game/levels/101-200/Level103/Level103_Circle.h"
#include "game/levels/101-200/Level103/Level103_Wall.h"
#include "game/levels/101-200/Level103/Level103_WaypointMover.h"
#include "game/levels/framework/Toucher.h"

namespace Plumwick::Levels {

void Level103::Start() {
    for (size_t i = 0; i < circles.size(); ++i) {
        Level103_Circle* circle = circles[i].Get();
        if (circle == nullptr) {
            continue;
        }
        Listen(circle->OnNeedReset, &Level103::ResetLevel);
        Listen(circle->OnBlockMatched, &Level103::EnableAllCircles);
        if (Level103_WaypointMover* mover = circle->WaypointMover()) {
            // The same event means different things: the target circle ends the level, while any
            // other circle just frees the rest to be tapped.
            if (circle->IsTargetColor()) {
                Listen(mover->OnReachLastWaypoint, &Level103::LevelComplete);
            } else {
                Listen(mover->OnReachLastWaypoint, &Level103::EnableAllCircles);
            }
        }
        if (Tools::Toucher* toucher = circle->Toucher()) {
            // Cleared first, so that a tap reaches the circle only through OnCircleClicked and its
            // checks.
            toucher->onClick.RemoveAllListeners();
            Keep(toucher->onClick.Listen([this, i] { OnCircleClicked(i); }));
        }
    }
}

void Level103::OnCircleClicked(size_t index) {
    Level103_Circle* circle = circles[index].Get();
    // A burst circle still on screen, or one already at the end of its path, has nothing to start:
    // switching the others off then would leave no circle to tap until a reset.
    if (circle == nullptr || circle->IsExploded() || circle->IsAtPathEnd()) {
        return;
    }
    // Done before the move starts, so that anything StartMoving sets off that enables circles is
    // not undone here.
    DisableAllCirclesExcept(index);
    circle->StartMoving();
}

void Level103::DisableAllCirclesExcept(size_t index) {
    for (size_t i = 0; i < circles.size(); ++i) {
        if (i == index) {
            continue;
        }
        if (Level103_Circle* circle = circles[i].Get(); circle != nullptr && circle->Toucher() != nullptr) {
            circle->Toucher()->isActive = false;
        }
    }
}

// Burst and moving circles are passed over, so this can be called after a match, a finished path
// or a reset without making them tappable.
void Level103::EnableAllCircles() {
    for (const Engine::Ref<Level103_Circle>& ref : circles) {
        Level103_Circle* circle = ref.Get();
        if (circle != nullptr && circle->Toucher() != nullptr && !circle->IsExploded() &&
            !circle->IsMoving()) {
            circle->Toucher()->isActive = true;
        }
    }
}

void Level103::ResetLevel() {
    ++_resetCount;
    for (const Engine::Ref<Level103_Circle>& ref : circles) {
        if (Level103_Circle* circle = ref.Get()) {
            // Touch goes off for every circle, the tapped one included, and stays off until the
            // delayed call below, so no tap lands while the pieces are being put back.
            if (circle->Toucher() != nullptr) {
                circle->Toucher()->isActive = false;
            }
            circle->Reset();
        }
    }
    for (const Engine::Ref<Level103_Wall>& ref : walls) {
        if (Level103_Wall* wall = ref.Get()) {
            wall->Reset();
        }
    }
    for (const Engine::Ref<Level103_Block>& ref : Blocks) {
        if (Level103_Block* block = ref.Get()) {
            block->Reset();
        }
    }
    ExtensionMethods::WaitAndDo(*this, ENABLE_AFTER_RESET_DELAY, [this] { EnableAllCircles(); });
}

void Level103::LevelComplete() {
    Win(_winColorDelay, _winDelay);
}

}  // namespace Plumwick::Levels
