#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class Collider2D;
class SceneObject;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Boxes stacked in columns: a box dropped over another column joins its top and the boxes above its
// old place close the gap. Every column holding its own count wins; nothing is a wrong move.
class Level191 final : public MainLevelBase {
public:
    struct Column {
        Engine::Ref<Engine::SceneObject> container;
        Engine::Ref<Tools::TriggerEmitter> dropTrigger;
        int correctCount = 0;
        std::vector<Engine::Ref<Tools::Dragger>> initialBoxes;
    };

    std::vector<Column> columns = std::vector<Column>(3);
    float boxSpacing = 0.0f;
    float boxHeight = 1.0f;
    float layoutSlideDuration = 0.3f;
    std::string woodenBlockSetSfx;

    // The boxes of each column, bottom first.
    const std::vector<std::vector<Engine::Ref<Tools::Dragger>>>& Columns() const { return _columns; }
    // The column whose drop area the box entered last and has not left since, or -1.
    int ColumnUnder(const Tools::Dragger& box) const;

protected:
    void Start() override;

private:
    void LayoutColumn(int column, bool animate);
    // A column's slot, in its container's space.
    glm::vec3 SlotPosition(int slot) const;
    void SetColumnTriggerForCount(int column, int count);
    void ShrinkColumnTrigger(int column);
    void ExtendColumnTrigger(int column);
    void OnBoxEnterColumn(Engine::Collider2D& other, int column);
    void OnBoxExitColumn(Engine::Collider2D& other, int column);
    void OnBoxDragEnd(Tools::Dragger& box);
    void CheckWin();

    std::vector<std::vector<Engine::Ref<Tools::Dragger>>> _columns;
    // Keyed by identity only; never read through.
    std::unordered_map<const Tools::Dragger*, int> _boxOverColumn;
};

}  // namespace Plumwick::Levels
