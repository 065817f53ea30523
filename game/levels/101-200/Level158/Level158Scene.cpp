/*
 * Builds the scene in code and hands its parts to the Level158 component as references.
 * BuildLevel158Scene makes the sounds, the question and the level first, then the grid, whose
 * cells register with the level for their colour on success, and last the words and pieces that
 * the two helpers return. The question starts out empty and the words with their plain English
 * names; the localized text and the places over the question come later, from the level. The same
 * constants place the tiles and fill the level's grid fields, so the drawn grid and the rules
 * agree.
 */
#include "game/levels/BuiltLevels.h"

#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "core/LocalizationExtensions/FontLocalizer.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level158/Level158.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using FontLocalizer = KerboStudio::LocalizationExtensions::FontLocalizer;

constexpr float QUESTION_Y = 0.75f;
constexpr float QUESTION_FONT_SIZE = 4.4f;
constexpr float CELL = 0.95f;
constexpr int COLUMNS = 5;
constexpr int ROWS = 3;
// Centre of the first column, half the span between the outer columns left of zero: -0.5 * 0.95 *
// 4 = -1.9. The columns then stand at -1.9, -0.95, 0, 0.95 and 1.9.
constexpr float GRID_LEFT = -0.5f * CELL * (COLUMNS - 1);
// Centre of the bottom row; with cells of 0.95 the rows stand at -3.2, -2.25 and -1.3.
constexpr float GRID_BOTTOM = -3.2f;
// In the pieces' own units: they rest at a tenth of their size.
constexpr float FACE_SIZE = 6.8f;
// Wider than the face, 9.0 to 6.8, so that a rim of the halo shows around it.
constexpr float RING_SIZE = 9.0f;
constexpr float PIECE_RADIUS = 3.0f;
const Engine::Color CELL_COLOR{0.906f, 0.894f, 0.855f, 1.0f};
const Engine::Color CELL_WON_COLOR{0.800f, 0.925f, 0.835f, 1.0f};

// What a word does to a piece. `type` tells which of the other three values counts; the rest are
// fillers, as in the entry for "box", whose empty braces give Right and Red.
struct WordLook {
    const char* name;
    Level158::WordType type;
    Level158::DirectionType direction = Level158::DirectionType::Right;
    Level158::PieceColor color = Level158::PieceColor::Red;
    Level158::PieceShape shape = Level158::PieceShape::Ball;
};

// In the order the question names them.
const WordLook WORDS[] = {
    {"red", Level158::WordType::Color, {}, Level158::PieceColor::Red},
    {"blue", Level158::WordType::Color, {}, Level158::PieceColor::Blue},
    {"ball", Level158::WordType::Shape, {}, {}, Level158::PieceShape::Ball},
    {"box", Level158::WordType::Shape, {}, {}, Level158::PieceShape::Box},
    {"left", Level158::WordType::Direction, Level158::DirectionType::Left},
    {"right", Level158::WordType::Direction, Level158::DirectionType::Right},
    {"up", Level158::WordType::Direction, Level158::DirectionType::Up},
    {"down", Level158::WordType::Direction, Level158::DirectionType::Down},
};

// Two pink balls at the ends of the middle row.
const glm::ivec2 PIECE_CELLS[] = {{0, 1}, {COLUMNS - 1, 1}};

// Makes one word object under `parent` and the record that refers to its components. The object
// gets no offset of its own, so all the words start on the same spot, the parent's, and
// `initialPosition` records that spot.
Level158::Word BuildWord(const WordLook& look, Engine::Transform& parent) {
    SceneBuilder word = SceneBuilder::Object(std::string("Word_") + look.name, &parent)
                            .Text(look.name, QUESTION_FONT_SIZE, Palette::INK)
                            .Order(8)
                            .BoxCollider({0.8f, 0.4f}, true)
                            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); })
                            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
    Engine::TextRenderer& label = word.Get<Engine::TextRenderer>();
    // A label stands for a single word of the question, so it must stay on one line even where a
    // translation is long.
    label.SetWordWrap(false);
    label.SetRectSize({2.5f, 0.8f});
    Level158::Word built;
    built.wordText = look.name;
    built.wordType = look.type;
    built.direction = look.direction;
    built.color = look.color;
    built.shape = look.shape;
    built.wordRoot = &word.Object().GetTransform();
    built.wordLabel = &label;
    built.wordDragger = &word.Get<Tools::Dragger>();
    built.wordTrigger = &word.Get<Tools::TriggerEmitter>();
    built.initialPosition = word.Object().GetTransform().Position();
    return built;
}

// Makes a piece as a root with the collider and trigger, and two children for the face and the
// halo, so that moving or scaling the root carries both. Only the cell is recorded here; the root
// is not moved to it. `index` goes unchecked into PIECE_CELLS and so must be 0 or 1.
Level158::GamePiece BuildPiece(int index) {
    const std::string name = "Piece" + std::to_string(index);
    SceneBuilder root = SceneBuilder::Object(name)
                            .Scale(Level158::PIECE_REST_SCALE, Level158::PIECE_REST_SCALE)
                            .CircleCollider(PIECE_RADIUS, true)
                            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
    SceneBuilder face = root.Child(name + "Face")
                            .Scale(FACE_SIZE, FACE_SIZE)
                            .Shape(Engine::SpriteShape::Circle, Palette::PINK)
                            .Order(5);
    // A halo behind the piece that flashes in the piece's colour.
    SceneBuilder ring = root.Child(name + "Ring")
                            .Scale(RING_SIZE, RING_SIZE)
                            .Shape(Engine::SpriteShape::Circle, Palette::PINK)
                            .Order(4)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                // Two yoyo loops run to an alpha of 0.45 and back, 0.15 s each way
                                // and 0.3 s in all. An odd number of loops would leave the halo at
                                // 0.45.
                                TweenAnimationParams flash;
                                flash.AnimationTypo = AnimationType::Fade;
                                flash.IsRelative = false;
                                flash.fadeValue = 0.45f;
                                flash.Duration = 0.15f;
                                flash.loops = 2;
                                flash.loopType = Engine::LoopType::Yoyo;
                                trigger.animationParams = {flash};
                            });

    Level158::GamePiece piece;
    piece.currentShape = Level158::PieceShape::Ball;
    piece.currentColor = Level158::PieceColor::Pink;
    piece.gridPosition = PIECE_CELLS[index];
    piece.pieceRoot = &root.Object().GetTransform();
    piece.pieceRenderer = &face.Get<Engine::SpriteRenderer>();
    piece.pieceTrigger = &root.Get<Tools::TriggerEmitter>();
    piece.ringAnimation = &ring.Get<AnimationTrigger>();
    piece.ringRenderer = &ring.Get<Engine::SpriteRenderer>();
    piece.ballSprite = Engine::Sprite::Shape(Engine::SpriteShape::Circle);
    piece.boxSprite = Engine::Sprite::Shape(Engine::SpriteShape::RoundedRect);
    // The halo has the same outlines as the face and gets its size from its own scale, so both can
    // share the sprites.
    piece.circleRingSprite = piece.ballSprite;
    piece.boxRingSprite = piece.boxSprite;
    return piece;
}

}  // namespace

// The question with its loose words above a grid of five by three cells with a piece at each end.
void BuildLevel158Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The group names must match the strings given to the level's sound fields at the end of this
    // function; the tests count plays by the same names.
    SceneBuilder::Sound("158_Move",
                        {Engine::SoundSynthesizer::Tone(440.0f, 0.1f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound("158_Color", {Engine::SoundSynthesizer::Chord({587.3f, 740.0f}, 0.15f)});
    SceneBuilder::Sound("158_Shape", {Engine::SoundSynthesizer::Tone(330.0f, 0.2f, Engine::Waveform::Sine)});
    SceneBuilder::Sound("158_Burst",
                        {Engine::SoundSynthesizer::Tone(110.0f, 0.3f, Engine::Waveform::Square)});

    SceneBuilder question = SceneBuilder::Object("Level158Question")
                                .At(0.0f, QUESTION_Y)
                                .Text("", QUESTION_FONT_SIZE, Palette::INK);
    Engine::TextRenderer& text = question.Get<Engine::TextRenderer>();
    text.SetRectSize({5.1f, 2.4f});
    text.SetWordWrap(true);
    text.SetRichText(true);
    // The text shrinks from 4.4 down to 2.6 at the least to fit its box, so the size in use is
    // known only after layout. The word labels have to match that size, not QUESTION_FONT_SIZE.
    text.SetAutoSize(true);
    text.SetFontSizeMin(2.6f);
    text.SetFontSizeMax(QUESTION_FONT_SIZE);
    text.SetHorizontalAlignment(Engine::HorizontalAlignment::Center);
    text.SetVerticalAlignment(Engine::VerticalAlignment::Middle);
    question.With<FontLocalizer>(
        [](FontLocalizer& localizer) { localizer.fontMapSource = FontLocalizer::FontMapSource::Shared; });

    // Made before the grid because each cell is registered with the level as soon as it exists.
    Level158& level = SceneBuilder::Object("Level158").With<Level158>().Get<Level158>();
    SceneBuilder grid = SceneBuilder::Object("Grid");
    for (int y = 0; y < ROWS; ++y) {
        for (int x = 0; x < COLUMNS; ++x) {
            // The tile is 0.08 smaller than its cell, which leaves a gap between neighbours. Cell
            // (4, 2), the top right one, is centred on (1.9, -1.3).
            SceneBuilder cell =
                grid.Child("Cell_" + std::to_string(x) + "_" + std::to_string(y))
                    .At(GRID_LEFT + CELL * static_cast<float>(x), GRID_BOTTOM + CELL * static_cast<float>(y))
                    .Scale(CELL - 0.08f, CELL - 0.08f)
                    .Shape(Engine::SpriteShape::RoundedRect, CELL_COLOR)
                    .Order(1)
                    .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                        tween.startColor = CELL_COLOR;
                        tween.targetColor = CELL_WON_COLOR;
                    });
            level.AddColorItemOnSuccess(&cell.Get<Tools::AutoColorTween>());
        }
    }

    SceneBuilder wordsRoot = SceneBuilder::Object("Words").At(0.0f, QUESTION_Y);
    // The question's words are bound to these objects by their index in the vector, so the order
    // of WORDS must be kept. With the first two swapped, the question's word for red would turn a
    // piece blue.
    for (const WordLook& look : WORDS) {
        level.words.push_back(BuildWord(look, wordsRoot.Object().GetTransform()));
    }
    // One piece for each entry of PIECE_CELLS; the names Piece0 and Piece1 come from this index.
    for (int i = 0; i < 2; ++i) {
        level.pieces.push_back(BuildPiece(i));
    }
    level.levelText = &text;
    level.levelTextLocalized = Engine::LocalizedString("MainLevelsStringTable", "question_158");
    // The centre of cell (0, 0), not the corner of the grid, just as the tiles were placed.
    level.gridOrigin = {GRID_LEFT, GRID_BOTTOM, 0.0f};
    level.gridCellSize = CELL;
    level.gridWidth = COLUMNS;
    level.gridHeight = ROWS;
    level.shapeMorphMinScale = 0.2f;
    level.winColor = Palette::GREEN;
    level.moveSfx = "158_Move";
    level.colorChangeSfx = "158_Color";
    level.shapeChangeSfx = "158_Shape";
    level.explosionSfx = "158_Burst";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
