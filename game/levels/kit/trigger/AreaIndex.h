#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Ref.h"

namespace Engine {
class Collider2D;
}

namespace Plumwick::Levels::Kit {

// 2D trigger areas that each stand for an index into a level's own list (the drop areas of cups, the
// circles of a grid), and the hover a dragged piece keeps over them.
class AreaIndex final {
public:
    void Clear() { _areas.clear(); }
    // Makes the area a trigger and maps it to the index.
    void Add(Engine::Collider2D& area, int index);
    // The index of this area; -1 for any other collider.
    int IndexOf(const Engine::Collider2D& collider) const;
    // On trigger enter and stay: a mapped area becomes the hovered one; other colliders change nothing.
    void Enter(int& hovered, const Engine::Collider2D& collider) const;
    // On trigger exit: leaving the hovered area clears the hover to -1.
    void Exit(int& hovered, const Engine::Collider2D& collider) const;

private:
    std::vector<std::pair<Engine::Ref<Engine::Collider2D>, int>> _areas;
};

}  // namespace Plumwick::Levels::Kit
