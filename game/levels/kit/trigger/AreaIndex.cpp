/*
 * Maps trigger colliders to indices by a linear search, where a collider added twice answers with
 * its first index. The hover itself lives in the caller's int, which Enter and Exit rewrite.
 */
#include "game/levels/kit/trigger/AreaIndex.h"

#include "engine/physics/Collider2D.h"

namespace Plumwick::Levels::Kit {

void AreaIndex::Add(Engine::Collider2D& area, int index) {
    area.SetIsTrigger(true);
    _areas.emplace_back(&area, index);
}

int AreaIndex::IndexOf(const Engine::Collider2D& collider) const {
    for (const auto& [area, index] : _areas) {
        if (area.Get() == &collider) {
            return index;
        }
    }
    return -1;
}

void AreaIndex::Enter(int& hovered, const Engine::Collider2D& collider) const {
    if (const int index = IndexOf(collider); index >= 0) {
        hovered = index;
    }
}

void AreaIndex::Exit(int& hovered, const Engine::Collider2D& collider) const {
    // Areas can overlap: after entering 1 and then 2 the hover is 2, and the later exit from 1
    // must leave it alone.
    if (const int index = IndexOf(collider); index >= 0 && index == hovered) {
        hovered = -1;
    }
}

}  // namespace Plumwick::Levels::Kit
