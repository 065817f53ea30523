/*
 * Builds the scene for Level39: three pieces on vertical tracks, one shared bounds collider that
 * limits them, and two bands that start hidden. The tracks, bounds and bands are computed from the
 * same two stops, so they follow when a stop is moved. Draggers and colour tweens are gathered
 * while the pieces are built and handed to the level object, which is made after them.
 */
#include "game/levels/BuiltLevels.h"

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/001-100/Level39/Level39.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float PIECE_WIDTH = 1.0f;
constexpr float PIECE_HEIGHT = 1.2f;
// Where a piece's middle may go: the same stops for every piece.
constexpr float LOWEST_Y = -2.6f;
constexpr float HIGHEST_Y = 1.4f;
constexpr float TRACK_WIDTH = 5.0f;

struct Piece {
    float x;
    float y;
    Engine::Color color;
};
// The starting heights all differ, and the 1.6 spacing leaves 0.6 between neighbours of width 1.0.
const Piece PIECES[] = {
    {-1.6f, -0.9f, Palette::RED},
    {0.0f, 0.3f, Palette::BLUE},
    {1.6f, -1.6f, Palette::YELLOW},
};

// A band across the ends of the way, drawn over the pieces: a piece pushed to a stop is out of sight.
SceneBuilder Border(const std::string& name, float bottom, float top) {
    SceneBuilder border = SceneBuilder::Object(name)
                              .At(0.0f, 0.5f * (bottom + top), -0.2f)
                              .Scale(TRACK_WIDTH + 0.6f, top - bottom)
                              .Shape(Engine::SpriteShape::Rect, Palette::INK)
                              .Order(10)
                              .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                  tween.startColor = Palette::INK;
                                  tween.targetColor = Palette::GREEN;
                              });
    border.Active(false);
    return border;
}

}  // namespace

void BuildLevel39Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    // With no scale on this object the collider is in world units: middle at -0.6 and height 4.0,
    // so it reaches exactly from -2.6 to 1.4.
    SceneBuilder bounds = SceneBuilder::Object("PieceBounds")
                              .At(0.0f, 0.5f * (LOWEST_Y + HIGHEST_Y))
                              .BoxCollider({TRACK_WIDTH, HIGHEST_Y - LOWEST_Y}, true);

    std::vector<Tools::Dragger*> draggers;
    std::vector<Tools::AutoColorTween*> endColors;
    int number = 1;
    for (const Piece& piece : PIECES) {
        const std::string name = "Piece" + std::to_string(number++);
        // The track is longer than the range by one piece height, 4.0 + 1.2 = 5.2, so it runs from
        // -3.2 to 2.0, the outer edges of a piece at either stop.
        SceneBuilder::Object(name + "Track")
            .At(piece.x, 0.5f * (LOWEST_Y + HIGHEST_Y), 0.2f)
            .Scale(0.12f, HIGHEST_Y - LOWEST_Y + PIECE_HEIGHT)
            .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT,
                   Engine::ShapeOptions{.cornerRadius = 0.5f})
            .Order(0);
        // The collider of 1 by 1 is scaled with the object and so matches the drawn piece of 1.0
        // by 1.2.
        SceneBuilder block = SceneBuilder::Object(name)
                                 .At(piece.x, piece.y)
                                 .Scale(PIECE_WIDTH, PIECE_HEIGHT)
                                 .Shape(Engine::SpriteShape::RoundedRect, piece.color,
                                        Engine::ShapeOptions{.cornerRadius = 0.15f})
                                 .Order(2)
                                 .BoxCollider({1.0f, 1.0f}, true)
                                 .With<Tools::Dragger>([&bounds](Tools::Dragger& dragger) {
                                     dragger.dragType = Tools::Dragger::DragType::Vertical;
                                     // One collider serves all the pieces: pushed to the same end
                                     // they come to rest at the same height, which is what the win
                                     // check needs.
                                     dragger.dragBoundsCollider = &bounds.Get<Engine::BoxCollider2D>();
                                     dragger.SetUpComponents();
                                 })
                                 .With<Tools::AutoColorTween>([&piece](Tools::AutoColorTween& tween) {
                                     tween.startColor = piece.color;
                                     tween.targetColor = Palette::GREEN;
                                 });
        draggers.push_back(&block.Get<Tools::Dragger>());
        endColors.push_back(&block.Get<Tools::AutoColorTween>());
    }
    // The band spans 0.75 to 2.35 and a piece at the top stop 0.8 to 2.0, so the piece is hidden
    // with 0.05 to spare below.
    SceneBuilder top = Border("TopBorder", HIGHEST_Y - 0.65f, HIGHEST_Y + 0.95f);
    // Here the band spans -3.4 to -1.95 and a piece at the bottom stop -3.2 to -2.0.
    SceneBuilder bottom = Border("BottomBorder", LOWEST_Y - 0.8f, LOWEST_Y + 0.65f);

    Level39& level = SceneBuilder::Object("Level39").With<Level39>().Get<Level39>();
    for (Tools::Dragger* dragger : draggers) {
        level._allDraggers.emplace_back(dragger);
    }
    level._borders = {&top.Object(), &bottom.Object()};
    endColors.push_back(&top.Get<Tools::AutoColorTween>());
    endColors.push_back(&bottom.Get<Tools::AutoColorTween>());
    // Pieces and bands alike are registered, five tweens with green as their target.
    for (Tools::AutoColorTween* tween : endColors) {
        level.AddColorItemOnSuccess(tween);
    }
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
