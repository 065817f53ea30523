#pragma once

#include <array>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Plumwick::Tools {
class Dragger;
}

namespace Plumwick::Levels {

// Sixteen items of four kinds on a 4x4 grid; a drop onto another item swaps the two. Four rows, or
// four columns, each of one kind and all four kinds different, win.
class Level267 final : public MainLevelBase {
public:
    static constexpr int GridSize = 4;
    static constexpr int CellCount = 16;
    static constexpr int CategoriesCount = 4;
    static constexpr const char* TagPrefix = "CustomTag";
    static constexpr float WIN_COLOR_DELAY_SECONDS = 0.5f;
    static constexpr float WIN_DELAY_SECONDS = 2.0f;

    // Each coordinate rounded to the nearest cell, halves to the even one.
    static glm::ivec2 WorldToGrid(const glm::vec3& world, const glm::vec3& origin, const glm::vec2& cellSize);
    static bool IsValidCell(const glm::ivec2& cell);
    // 0 to 3 for "CustomTag1" to "CustomTag4", -1 for any other tag.
    static int KindOfTag(const std::string& tag);
    // Kinds by cell (column + 4 x row, -1 for none): rows, or columns, of one kind each, all four
    // kinds different.
    static bool IsSorted(const std::array<int, CellCount>& kinds);

    std::array<Engine::Ref<Tools::Dragger>, CellCount> items;
    // World position of cell (0, 0); columns grow along +x, rows along +y.
    glm::vec3 gridOrigin{0.0f};
    glm::vec2 cellSize{1.0f, 1.0f};
    float snapDuration = 0.2f;
    // Audio
    std::string moveWhooshShortSfx;

    const glm::ivec2& GridPositionOf(int item) const { return _gridPosition[static_cast<size_t>(item)]; }

protected:
    void Start() override;

private:
    glm::vec3 GridToWorld(const glm::ivec2& cell) const;
    int GetItemIndexAtCell(const glm::ivec2& cell) const;
    void HandleDragEnd(int index);
    void Swap(int dropped, int occupant, const glm::ivec2& target);
    void CheckWin();

    std::array<glm::ivec2, CellCount> _gridPosition{};
    bool _won = false;
};

}  // namespace Plumwick::Levels
