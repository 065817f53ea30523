/*
 * Builds the level's objects in code: a grid of circles, a row of draggable squares and two
 * diagonal lines. Each build function makes its objects with SceneBuilder and returns a struct of
 * references to them, which BuildLevel214Scene stores in the Level214 component. The level reads
 * those lists in Awake, so they have to be filled by then. Circles are added row by row, which
 * makes a circle's index row times three plus column.
 */
#include "game/levels/BuiltLevels.h"

#include <iterator>
#include <memory>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ShapeMesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/201-300/Level214/Level214.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/ChangeOrderInLayerWhenDragging.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr const char* WHOOSH_SFX = "57_Move_Whoosh_1";
constexpr const char* X_SFX = "214_X_Sequence";

constexpr int SIDE = 3;
constexpr float SPACING = 1.5f;
constexpr float GRID_Y = 0.0f;
constexpr float CIRCLE_SIZE = 1.0f;
constexpr float SQUARE_SIZE = 0.9f;
// Small, so a square over the grid touches one circle at a time.
constexpr float SQUARE_GRAB = 0.5f;
constexpr float SQUARES_Y = -3.5f;
// The places are 1.4 apart, so faces 0.9 wide leave gaps of 0.5. The number of entries also sets
// how many squares are built.
constexpr float SQUARE_XS[] = {-2.1f, -0.7f, 0.7f, 2.1f};
constexpr float LINE_WIDTH = 0.16f;
// How far each diagonal reaches past the corner circles' middles, along x and y.
constexpr float LINE_OVERHANG = 0.4f;

// The middles of the edges: covering them leaves the two diagonals, an X.
bool IsCoverTarget(int row, int column) {
    // Row 0, column 1 gives 1 and is marked; the centre gives 2 and the corners 0, 2, 2 and 4, so
    // they are not.
    return (row + column) % 2 == 1;
}

// The middle circle sits at the origin, and rows run down while y runs up: row 0, column 0 gives
// (-1.5, 1.5) and row 2, column 1 gives (0, -1.5).
glm::vec2 CircleAt(int row, int column) {
    return {SPACING * static_cast<float>(column - 1), GRID_Y + SPACING * static_cast<float>(1 - row)};
}

// A plain rectangle whose pivot is its bottom middle, so a sliced height grows away from its place.
std::shared_ptr<const Engine::Sprite> LineSprite() {
    // As many pixels as make one unit, so the sprite is one unit square before it is resized.
    const float side = Engine::Sprite::DEFAULT_PIXELS_PER_UNIT;
    return std::make_shared<const Engine::Sprite>(
        Engine::Sprite::Key{}, "LineFromBottom", Engine::ShapeMesh::Build(Engine::SpriteShape::Rect),
        glm::vec2(side), Engine::Sprite::DEFAULT_PIXELS_PER_UNIT, glm::vec2(0.5f, 0.0f), glm::vec4(0.0f),
        Engine::SpriteShape::Rect, nullptr);
}

Level214::Circle BuildCircle(int row, int column) {
    const std::string name = "Circle" + std::to_string(row * SIDE + column + 1);
    const glm::vec2 at = CircleAt(row, column);
    SceneBuilder circle = SceneBuilder::Object(name)
                              .At(at.x, at.y)
                              .Scale(CIRCLE_SIZE, CIRCLE_SIZE)
                              .Shape(Engine::SpriteShape::Circle, Palette::Faded(Palette::INK_SOFT, 0.3f))
                              .Order(1)
                              .CircleCollider(0.5f, true);
    // Starts inactive; the win switches it on through ShowAndPlay, and only for circles that are
    // not marked.
    SceneBuilder ring =
        circle.Child(name + "Ring")
            .Shape(Engine::SpriteShape::Ring, Palette::GREEN, Engine::ShapeOptions{.innerRatio = 0.8f})
            .Order(2)
            .Active(false)
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.25f, 0.15f)}; });
    Level214::Circle data;
    data.tr = &circle.Object();
    data.col2d = &circle.Get<Engine::CircleCollider2D>();
    data.ringFx = &ring.Get<AnimationTrigger>();
    data.isCoverTarget = IsCoverTarget(row, column);
    return data;
}

// The collider and the drag parts sit on the unscaled parent, while the face and the settle ring
// are children with their own scale. The grab area therefore stays 0.5 wide under a face of 0.9.
Level214::Square BuildSquare(size_t index) {
    const std::string name = "Square" + std::to_string(index + 1);
    SceneBuilder square = SceneBuilder::Object(name)
                              .At(SQUARE_XS[index], SQUARES_Y)
                              .BoxCollider({SQUARE_GRAB, SQUARE_GRAB}, true)
                              .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                                  dragger.isBoundDrag = false;
                                  dragger.SetUpComponents();
                              })
                              .With<Tools::TriggerEmitter>()
                              .With<Tools::ChangeOrderInLayerWhenDragging>();
    SceneBuilder face = square.Child(name + "Face")
                            .Scale(SQUARE_SIZE, SQUARE_SIZE)
                            .Shape(Engine::SpriteShape::RoundedRect, Palette::PURPLE)
                            .Order(4)
                            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                tween.startColor = Palette::PURPLE;
                                tween.targetColor = Palette::GREEN;
                            });
    // Active from the start but fully transparent, since OnPlaced triggers it without switching it
    // on. Order 3 keeps it behind the face at 4.
    SceneBuilder settle = square.Child(name + "Settle")
                              .Scale(SQUARE_SIZE, SQUARE_SIZE)
                              .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::PURPLE, 0.0f),
                                     Engine::ShapeOptions{.innerRatio = 0.85f})
                              .Order(3)
                              .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                  trigger.animationParams = Kit::SwellAndFade(1.5f, 0.3f);
                              });
    Level214::Square data;
    data.tr = &square.Object();
    data.dragger = &square.Get<Tools::Dragger>();
    data.triggerEmitter = &square.Get<Tools::TriggerEmitter>();
    data.ringFxOnPlace = &settle.Get<AnimationTrigger>();
    data.colorTween = &face.Get<Tools::AutoColorTween>();
    return data;
}

// A diagonal from one corner of the grid to the opposite one, with a flash where it ends.
Level214::CrossLine BuildLine(const std::string& name, glm::vec2 from, glm::vec2 to) {
    SceneBuilder start = SceneBuilder::Object(name + "Start").At(from.x, from.y);
    SceneBuilder end = SceneBuilder::Object(name + "End").At(to.x, to.y);
    SceneBuilder flash = end.Child(name + "Flash")
                             .Scale(0.5f, 0.5f)
                             .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::GREEN, 0.0f))
                             .Order(7)
                             .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                 trigger.animationParams = Kit::SwellAndFade(1.2f, 0.35f);
                             });
    // Gets no place or angle here; PrepareLine moves it to the start anchor and turns it. Order 6
    // puts it over the faces at 4.
    SceneBuilder line = SceneBuilder::Object(name).Sprite(LineSprite(), Palette::GREEN).Order(6);
    auto& sprite = line.Get<Engine::SpriteRenderer>();
    sprite.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    // The height of 1 is a factor: PrepareLine multiplies it by the anchor distance, so another
    // value would make the full line miss its end anchor.
    sprite.SetSize({LINE_WIDTH, 1.0f});

    Level214::CrossLine data;
    data.sr = &sprite;
    data.startAnchor = &start.Object();
    data.endAnchor = &end.Object();
    data.ringFx = &flash.Get<AnimationTrigger>();
    return data;
}

}  // namespace

// Nine faint circles in a three by three grid, four squares below it and the two hidden diagonals.
void BuildLevel214Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // Only this sound is made here; the whoosh is passed on by its id alone.
    SceneBuilder::Sound(X_SFX, {Engine::SoundSynthesizer::Arpeggio({523.3f, 659.3f, 784.0f}, 0.08f)});

    Level214& level = SceneBuilder::Object("Level214").With<Level214>().Get<Level214>();
    level.move_Whoosh_1_SFX = WHOOSH_SFX;
    level.x_Sequence_SFX = X_SFX;
    for (int row = 0; row < SIDE; ++row) {
        for (int column = 0; column < SIDE; ++column) {
            level.circles.push_back(BuildCircle(row, column));
        }
    }
    // Four squares for four marked circles, so a full board is either the solution or a failed
    // attempt.
    for (size_t i = 0; i < std::size(SQUARE_XS); ++i) {
        level.squares.push_back(BuildSquare(i));
    }
    // Along the diagonal this is 0.4 times the root of 2, about 0.57, just past the circle's
    // radius of 0.5. The first line runs from (-1.9, 1.9) to (1.9, -1.9), about 5.37 long, and the
    // second from (1.9, 1.9) to (-1.9, -1.9).
    const glm::vec2 overhang(LINE_OVERHANG, LINE_OVERHANG);
    level.diagonalA = BuildLine("DiagonalA", CircleAt(0, 0) + glm::vec2(-1.0f, 1.0f) * overhang,
                                CircleAt(2, 2) + glm::vec2(1.0f, -1.0f) * overhang);
    level.diagonalB = BuildLine("DiagonalB", CircleAt(0, 2) + glm::vec2(1.0f, 1.0f) * overhang,
                                CircleAt(2, 0) + glm::vec2(-1.0f, -1.0f) * overhang);
}

}  // namespace Plumwick::Levels
