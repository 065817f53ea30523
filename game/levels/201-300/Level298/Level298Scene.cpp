/*
 * Builds the sliding-blocks level in code: camera, sounds, a board of cells, and four groups of
 * cubes. The level component is made first, because the cells and groups are then handed to it as
 * references. CellAt places both the board and the cubes, so a cube starts exactly on the cell
 * that the level later finds nearest to it. The order in which cells and child objects are added
 * matters, since the level looks them up by index.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "game/levels/201-300/Level298/Level298.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/gesture/Swiper.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Has to agree with the level's own width and height, which are also 6 and are not set here.
constexpr int SIDE = 6;
// Cells are 0.75 apart and cubes 0.68 wide, which leaves a gap of 0.07. Six columns starting at
// -1.875 end at -1.875 + 5 x 0.75 = 1.875, so the board is centred sideways.
constexpr float CELL = 0.75f;
constexpr float CUBE = 0.68f;
// The top-left cell; rows run downward, so a swipe up moves a group up.
const glm::vec2 FIRST_CELL{-1.875f, 1.275f};

struct GroupLook {
    // Also the start of the child names: "BarTop" gives "BarTopCube1" and "BarTopFlashLying".
    const char* name;
    Engine::Color color;
    // Column and row of each cube, the anchor first.
    std::vector<glm::ivec2> cells;
};

// Two bars that make a block once the lower one is under the upper, and two hooks that lock into one.
const std::array<GroupLook, 4> GROUPS = {{
    {"BarTop", Palette::BLUE, {{0, 0}, {1, 0}, {2, 0}}},
    {"BarLow", Palette::BLUE, {{1, 3}, {2, 3}, {3, 3}}},
    {"HookTop", Palette::ORANGE, {{4, 0}, {5, 0}, {4, 1}}},
    {"HookLow", Palette::ORANGE, {{5, 4}, {4, 5}, {5, 5}}},
}};

glm::vec2 CellAt(glm::ivec2 cell) {
    return {FIRST_CELL.x + CELL * static_cast<float>(cell.x),
            FIRST_CELL.y - CELL * static_cast<float>(cell.y)};
}

// Puts the group's root on its first cube's cell, with the cubes as children, so moving the root
// moves the whole group. The returned item holds the root, the swiper and the cubes; the cells are
// left for the level to work out when it wakes.
Level298::GroupItem BuildGroup(Level298& level, const GroupLook& look) {
    const glm::vec2 anchor = CellAt(look.cells[0]);
    SceneBuilder root =
        SceneBuilder::Object(look.name).At(anchor.x, anchor.y).With<Tools::Swiper>([](Tools::Swiper& swiper) {
            // Four ranges of 90 degrees that together cover the circle, as -135 and 225 are the
            // same angle. The level takes its direction from the middle of each: 0, 90, 180 and
            // -90.
            swiper.swipeOptions = {Tools::Swiper::SwipeOption(-45.0f, 45.0f, 0.3f),
                                   Tools::Swiper::SwipeOption(45.0f, 135.0f, 0.3f),
                                   Tools::Swiper::SwipeOption(135.0f, 225.0f, 0.3f),
                                   Tools::Swiper::SwipeOption(-135.0f, -45.0f, 0.3f)};
        });
    // The flashes of a rectangle: lying first, standing second.
    for (const char* flash : {"FlashLying", "FlashStanding"}) {
        // These two must be added before the cubes: the level fetches the flash as child 0 or 1 of
        // the root. They start fully faded and show only once their animation is triggered.
        root.Child(std::string(look.name) + flash)
            .Scale(CUBE, CUBE)
            .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::GREEN, 0.0f), {.innerRatio = 0.8f})
            .Order(6)
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = Kit::SwellAndFade(3.0f, 0.4f); });
    }
    Level298::GroupItem group;
    group.root = &root.Object().GetTransform();
    group.swiper = &root.Get<Tools::Swiper>();
    for (size_t i = 0; i < look.cells.size(); ++i) {
        // Relative to the root, so the first cube sits at zero and the others at their distance
        // from it. For the lower hook the second cube is at -0.75, -0.75.
        const glm::vec2 at = CellAt(look.cells[i]) - anchor;
        SceneBuilder cube = root.Child(std::string(look.name) + "Cube" + std::to_string(i + 1))
                                .At(at.x, at.y)
                                .Scale(CUBE, CUBE)
                                .Shape(Engine::SpriteShape::RoundedRect, look.color, {.cornerRadius = 0.12f})
                                .Order(4)
                                .BoxCollider({1.0f, 1.0f}, true)
                                .With<Tools::AutoColorTween>([look](Tools::AutoColorTween& tween) {
                                    tween.startColor = look.color;
                                    tween.targetColor = Palette::GREEN;
                                });
        group.cubes.emplace_back(&cube.Object().GetTransform());
        // Registered with the level so that the cube's colour change belongs to its success
        // effects.
        level.AddColorItemOnSuccess(&cube.Get<Tools::AutoColorTween>());
    }
    return group;
}

}  // namespace

// A six by six grid with two pairs of cube groups that can be slid together into blocks.
void BuildLevel298Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The sound names must match the two names the level plays, one for a slide and one for a
    // finished rectangle.
    SceneBuilder::Sound("57_Move_Whoosh_1", {Engine::SoundSynthesizer::Sweep(700.0f, 300.0f, 0.15f)});
    SceneBuilder::Sound("33_Slide_Set",
                        {Engine::SoundSynthesizer::Tone(660.0f, 0.2f, Engine::Waveform::Triangle)});

    Level298& level = SceneBuilder::Object("Level298").With<Level298>().Get<Level298>();
    // Rows outside, columns inside: this gives the order the level's index formula expects. Names
    // count from 1, so column 1, row 3 is 3 x 6 + 1 + 1, "Cell20".
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            const glm::vec2 at = CellAt({x, y});
            SceneBuilder cell = SceneBuilder::Object("Cell" + std::to_string(y * SIDE + x + 1))
                                    .At(at.x, at.y)
                                    .Scale(CUBE, CUBE)
                                    .Shape(Engine::SpriteShape::RoundedRect,
                                           Palette::Faded(Palette::INK_SOFT, 0.15f), {.cornerRadius = 0.12f})
                                    .Order(1);
            level._gridCells.emplace_back(&cell.Object().GetTransform());
        }
    }
    for (const GroupLook& look : GROUPS) {
        level._groups.push_back(BuildGroup(level, look));
    }
}

}  // namespace Plumwick::Levels
