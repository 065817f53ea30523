#pragma once

#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class Transform;
}

namespace Plumwick::Tools {
class Swiper;
}

namespace Plumwick::Levels {

// Groups of cubes on a six by six grid slide as far as a swipe takes them; two groups filling a
// rectangle of six cells light up and fade away, and the second rectangle wins.
class Level298 final : public MainLevelBase {
public:
    enum class Dir { Up = 0, Down = 1, Left = 2, Right = 3 };

    struct GroupItem {
        Engine::Ref<Engine::Transform> root;
        Engine::Ref<Tools::Swiper> swiper;
        // The first cube is the group's anchor.
        std::vector<Engine::Ref<Engine::Transform>> cubes;
        // Column and row of the anchor.
        glm::ivec2 currentGridPos{0, 0};
        std::vector<glm::ivec2> localOffsets;
        Engine::Tween tween;
        bool isRemoved = false;
    };

    // Row by row: the cell at column x and row y is entry _width * y + x.
    std::vector<Engine::Ref<Engine::Transform>> _gridCells;
    int _width = 6;
    int _height = 6;
    std::vector<GroupItem> _groups;
    float _durationPerCell = 0.08f;
    std::string whoosh1 = "57_Move_Whoosh_1";
    std::string slideSet = "33_Slide_Set";

    // The direction of a swipe option from the middle of its angle range.
    static Dir DirectionOf(float angleMin, float angleMax);
    static glm::ivec2 StepOf(Dir direction);
    // Six different cells whose bounding box is six cells big.
    static bool FormsRectangle(const std::vector<glm::ivec2>& cells);
    // Columns and rows of the cells' bounding box.
    static glm::ivec2 BoxSize(const std::vector<glm::ivec2>& cells);

    bool CanPlace(size_t group, glm::ivec2 anchor) const;
    int RectCount() const { return _rectCount; }
    bool IsMoving() const { return _isMoving; }
    bool IsComplete() const { return _isComplete; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    glm::ivec2 NearestCell(const Engine::Transform& cube) const;
    glm::vec3 CellPosition(glm::ivec2 cell) const;
    std::vector<glm::ivec2> CellsOf(const GroupItem& group) const;
    void Slide(size_t group, Dir direction);
    void CheckRectangles();
    void FadeGroup(GroupItem& group);

    bool _isMoving = false;
    bool _isComplete = false;
    int _rectCount = 0;
    std::set<std::string> _pairs;
};

}  // namespace Plumwick::Levels
