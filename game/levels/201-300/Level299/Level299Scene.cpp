/*
 * Builds the starting scene of the push-box level and fills in the references its component works
 * with. The cells come first, because the centre box, the ball and the arrow boxes are each
 * created as a child of a cell, and that parent is what says where on the grid an object stands.
 * BuildCell and BuildBox return the parts they made, and BuildLevel299Scene stores them in the
 * fields of Level299. One index order runs through the cell constants, the cell names and
 * _gridCells, so a change to it must reach all three.
 */
#include "game/levels/BuiltLevels.h"

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level299/Level299.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr int GRID = 7;
// Distance between cell centres. With CELL_SIZE it leaves a gap of 0.06, and the seven columns
// span 6 * 0.76 + 0.7 = 5.26 units.
constexpr float PITCH = 0.76f;
constexpr float CELL_SIZE = 0.7f;
constexpr float BOX_SIZE = 0.64f;
constexpr float BALL_SIZE = 0.46f;
constexpr glm::vec2 GRID_CENTRE{0.0f, -1.0f};
// Row times the width plus column, the top row first. Each box starts one step round the centre
// from its place, so pushing it in moves the button the next push needs.
constexpr int CENTRE_CELL = 3 * GRID + 3;
// Cell 36, diagonally below the left box: one step right puts the ball in cell 37 under that box,
// and one step up then pushes it.
constexpr int BALL_CELL = 5 * GRID + 1;
// Cell 16, while the up box wins in cell 17 straight above the centre, so it needs a push to the
// right.
constexpr int UP_BOX_CELL = 2 * GRID + 2;
constexpr int DOWN_BOX_CELL = 4 * GRID + 4;
constexpr int LEFT_BOX_CELL = 4 * GRID + 2;
constexpr int RIGHT_BOX_CELL = 2 * GRID + 4;

const Engine::Color INNER_CELL = Palette::Faded(Palette::INK_SOFT, 0.14f);
// The outer ring breaks boxes: tinted as a warning.
const Engine::Color RING_CELL = Palette::Faded(Palette::RED, 0.16f);

// Offsets count from the middle column and row, so GRID / 2 = 3 lands on GRID_CENTRE. Index 0
// gives x = -3 * 0.76 = -2.28 and y = -1 + 3 * 0.76 = 1.28; the row is subtracted because y grows
// upwards while rows count downwards.
Engine::Transform& BuildCell(int index) {
    const int row = index / GRID;
    const int column = index % GRID;
    const bool ring = Level299::IsOuterRing(GRID, GRID, index);
    SceneBuilder cell =
        SceneBuilder::Object("Cell" + std::to_string(index))
            .At(GRID_CENTRE.x + static_cast<float>(column - GRID / 2) * PITCH,
                GRID_CENTRE.y + static_cast<float>(GRID / 2 - row) * PITCH)
            .Shape(Engine::SpriteShape::RoundedRect, ring ? RING_CELL : INNER_CELL, {.cornerRadius = 0.12f})
            .Order(0);
    Engine::SpriteRenderer& sprite = cell.Get<Engine::SpriteRenderer>();
    // The size is set on the sprite and the cell gets no scale of its own, so the objects parented
    // to it keep the sizes given by BOX_SIZE and BALL_SIZE.
    sprite.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    sprite.SetSize({CELL_SIZE, CELL_SIZE});
    return cell.Object().GetTransform();
}

// Arrow and cracks are children of the box, so they travel with it and their scales are fractions
// of it: an arrow width of 0.5 comes out as 0.5 * 0.64 = 0.32.
Level299::BoxItem BuildBox(const std::string& name, Engine::Transform& cell, float arrowDegrees,
                           const Engine::Color& face) {
    SceneBuilder box = SceneBuilder::Object(name, &cell)
                           .Scale(BOX_SIZE, BOX_SIZE)
                           .Shape(Engine::SpriteShape::RoundedRect, face, {.cornerRadius = 0.18f})
                           .Order(5)
                           .BoxCollider({1.0f, 1.0f}, true)
                           .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
                           .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                               trigger.animationParams = {Kit::ScaleYoyo(0.08f, 0.07f)};
                           });
    SceneBuilder arrow = box.Child(name + "Arrow")
                             .Rotation(arrowDegrees)
                             .Scale(0.5f, 0.45f)
                             .Shape(Engine::SpriteShape::Triangle, Palette::INK)
                             .Order(6);
    // Starts inactive and shares the arrow's sorting order, above the face; it is shown when the
    // box breaks.
    SceneBuilder cracks = box.Child(name + "Cracks")
                              .Scale(1.1f, 1.1f)
                              .Shape(Engine::SpriteShape::Star, Palette::Faded(Palette::INK_SOFT, 0.8f))
                              .Order(6)
                              .Active(false);
    Level299::BoxItem item;
    item.root = &box.Object().GetTransform();
    item.toucher = &box.Get<Tools::Toucher>();
    item.mainSpriteRenderer = &box.Get<Engine::SpriteRenderer>();
    item.childSpriteRenderer = &arrow.Get<Engine::SpriteRenderer>();
    item.breakingEffect = &cracks.Object();
    item.animationTrigger = &box.Get<AnimationTrigger>();
    return item;
}

}  // namespace

// The 7 x 7 grid with its warning ring, the centre box, the ball and the four arrow boxes that are
// the controls, each standing in its cell.
void BuildLevel299Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("299_Plastic_Drag", {Engine::SoundSynthesizer::Noise(0.15f, 20.0f)});

    Level299& level = SceneBuilder::Object("Level299").With<Level299>().Get<Level299>();
    std::vector<Engine::Transform*> cells;
    for (int i = 0; i < GRID * GRID; ++i) {
        // Pushed in index order, so cells[i] and _gridCells[i] are the same cell, which the
        // constants above rely on.
        cells.push_back(&BuildCell(i));
        level._gridCells.emplace_back(cells.back());
    }
    level._gridWidth = GRID;
    level._gridHeight = GRID;
    level._centerBox = &SceneBuilder::Object("CenterBox", cells[CENTRE_CELL])
                            .Scale(BOX_SIZE, BOX_SIZE)
                            .Shape(Engine::SpriteShape::RoundedRect, Palette::INK, {.cornerRadius = 0.18f})
                            .Order(5)
                            .Object()
                            .GetTransform();
    level._ball = &SceneBuilder::Object("Ball", cells[BALL_CELL])
                       .Scale(BALL_SIZE, BALL_SIZE)
                       .Shape(Engine::SpriteShape::Circle, Palette::BLUE)
                       .Order(5)
                       .Object()
                       .GetTransform();
    // Taken from the level's own setting, so the boxes already show the wrong-place colour that
    // fits their starting cells; the palette orange serves only if the text can't be parsed.
    const Engine::Color face =
        Engine::Mathf::ParseHtmlColor(level._wrongPlaceColorHex).value_or(Palette::ORANGE);
    level._upBox = BuildBox("UpBox", *cells[UP_BOX_CELL], 0.0f, face);
    // The triangle points up at 0 degrees and positive angles turn it anticlockwise, hence 90 for
    // left and -90 for right.
    level._downBox = BuildBox("DownBox", *cells[DOWN_BOX_CELL], 180.0f, face);
    level._leftBox = BuildBox("LeftBox", *cells[LEFT_BOX_CELL], 90.0f, face);
    level._rightBox = BuildBox("RightBox", *cells[RIGHT_BOX_CELL], -90.0f, face);
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
