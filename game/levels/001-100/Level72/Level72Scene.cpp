/*
 * Builds the level's scene: camera, question, two sounds, the level object and three letters made
 * of square pieces the player turns. The LETTERS table drives it: a first pass sums the columns so
 * the row can be centered, a second creates the pieces from left to right. Each piece becomes a
 * scene object, and an entry pointing to its transform, toucher and color tween goes to the level
 * together with its rotation indices. No piece is rotated here; the indices are only handed on.
 */
#include "engine/scene/Transform.h"
#include "game/levels/BuiltLevels.h"

#include <cstdint>
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/levels/001-100/Level72/Level72.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr int CELL_PIXELS = 100;
// An arm's thickness as a share of the cell.
constexpr float ARM = 0.26f;
// Serves as both the spacing and the scale of a piece, so neighboring pieces of a letter meet
// without a seam.
constexpr float CELL = 0.95f;
constexpr float GAP = 0.4f;
constexpr float BOTTOM_ROW_Y = -1.0f;

enum class PieceKind { Corner, Bar };

// White on clear, tinted by the renderer: a bar along the cell's left edge, and for a corner also
// along its bottom edge, so every quarter turn of a piece looks different.
std::shared_ptr<const Engine::Sprite> PieceSprite(PieceKind kind) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, CELL_PIXELS, CELL_PIXELS, 32, SDL_PIXELFORMAT_RGBA32);
    // Without a surface both kinds fall back to the same plain rectangle: the level still builds,
    // but corners and bars look alike.
    if (surface == nullptr) {
        return Engine::Sprite::Shape(Engine::SpriteShape::Rect);
    }
    const int arm = static_cast<int>(ARM * CELL_PIXELS);
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < CELL_PIXELS; ++y) {
        for (int x = 0; x < CELL_PIXELS; ++x) {
            // Surface rows run from the top down, so the bottom arm is made of the rows with the
            // highest y.
            const bool filled = x < arm || (kind == PieceKind::Corner && y >= CELL_PIXELS - arm);
            // The pitch is a row's length in bytes and may include padding, so it can't be
            // replaced by width times 4. RGBA32 puts alpha in the fourth byte whatever the
            // machine's byte order.
            std::uint8_t* pixel = pixels + y * surface->pitch + x * 4;
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = filled ? 255 : 0;
        }
    }
    return Engine::Sprite::Create(Engine::Texture::FromSurface(surface));
}

struct PieceLayout {
    PieceKind kind;
    int column;
    int row;  // 0: bottom, 1: top
    // Both indices count quarter turns, 0 to 3, counterclockwise from the sprite as drawn. A
    // corner at 1 has its arms along the bottom and right, as the U's lower right needs; at 3 they
    // lie along the top and left, as at the top of the C.
    int correct;
    int initial;
};

struct LetterLayout {
    const char* name;
    // Has to be one more than the highest column among the pieces, because the row's width and the
    // next letter's start come from it.
    int columns;
    std::vector<PieceLayout> pieces;
};

// L, U and C; at least one piece of each starts turned wrong.
const LetterLayout LETTERS[] = {
    {"L", 1, {{PieceKind::Bar, 0, 1, 0, 0}, {PieceKind::Corner, 0, 0, 0, 2}}},
    {"U",
     2,
     {{PieceKind::Bar, 0, 1, 0, 2},
      {PieceKind::Bar, 1, 1, 2, 2},
      {PieceKind::Corner, 0, 0, 0, 0},
      {PieceKind::Corner, 1, 0, 1, 3}}},
    {"C", 1, {{PieceKind::Corner, 0, 1, 3, 1}, {PieceKind::Corner, 0, 0, 0, 0}}},
};

}  // namespace

// Three letters of turned pieces in a row across the middle of the screen.
void BuildLevel72Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("72_Turn",
                        {Engine::SoundSynthesizer::Tone(660.0f, 0.08f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound("72_Letter", {Engine::SoundSynthesizer::Arpeggio({523.3f, 659.3f, 784.0f}, 0.08f)});

    // The order matters: the ternary below takes index 0 for a corner and 1 for a bar.
    const std::shared_ptr<const Engine::Sprite> sprites[] = {PieceSprite(PieceKind::Corner),
                                                             PieceSprite(PieceKind::Bar)};
    Level72& level = SceneBuilder::Object("Level72").With<Level72>().Get<Level72>();
    level.moveSFX = "72_Turn";
    level.correctSFX = "72_Letter";

    int columns = 0;
    for (const LetterLayout& layout : LETTERS) {
        columns += layout.columns;
    }
    // 4 columns and 2 gaps give 4 * 0.95 + 2 * 0.4 = 4.6, so the row starts at x = -2.3 and is
    // centered on 0.
    const float width = static_cast<float>(columns) * CELL + GAP * static_cast<float>(std::size(LETTERS) - 1);
    float left = -width * 0.5f;
    for (const LetterLayout& layout : LETTERS) {
        Level72::Letter letter;
        // Restarts for each letter and follows the table's order, giving names such as
        // LetterUPiece3. Reordering a letter's pieces renames the objects, and the tests tap them
        // by name.
        int number = 1;
        for (const PieceLayout& piece : layout.pieces) {
            // Half a cell is added because the position is the piece's center: the L's pieces sit
            // at -2.3 + 0.475 = -1.825.
            const float x = left + (static_cast<float>(piece.column) + 0.5f) * CELL;
            const float y = BOTTOM_ROW_Y + static_cast<float>(piece.row) * CELL;
            SceneBuilder object =
                SceneBuilder::Object(std::string("Letter") + layout.name + "Piece" + std::to_string(number++))
                    .At(x, y)
                    .Scale(CELL, CELL)
                    .Sprite(sprites[piece.kind == PieceKind::Corner ? 0 : 1], Palette::ORANGE)
                    .Order(2)
                    .BoxCollider({1.0f, 1.0f}, true)
                    .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
                    .With<Tools::AutoColorTween>();
            Level72::LetterPiece entry;
            entry.root = &object.Object().GetTransform();
            entry.toucher = &object.Get<Tools::Toucher>();
            entry.colorTween = &object.Get<Tools::AutoColorTween>();
            entry.correctRotationIndex = piece.correct;
            entry.initialRotationIndex = piece.initial;
            letter.pieces.push_back(entry);
        }
        level.letters.push_back(std::move(letter));
        left += static_cast<float>(layout.columns) * CELL + GAP;
    }
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
