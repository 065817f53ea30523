/*
 * Builds the board: camera, question text, sounds, two walls and a block, then a box and a ball
 * for each entry of PIECES. References to them go into the lists of the Level173 component, which
 * its Start reads. A ball and its box carry the same tag, which is how the level pairs them.
 * Places are given as columns and rows, and Cell turns them into world units.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/101-200/Level173/Level173.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/gesture/Swiper.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr const char* WHOOSH_SFX = "173_Whoosh_Short";
constexpr const char* THUD_SFX = "173_Thud";
constexpr const char* SLIDE_SET_SFX = "173_Slide_Set";

// The board is a grid of cells; a ball stops a cell short of what it hits.
constexpr float CELL = 0.9f;
constexpr float BOARD_Y = -0.6f;
// Smaller than half a cell, 0.45, so a ball centred in its cell has 0.05 of free space on each
// side.
constexpr float BALL_RADIUS = 0.4f;
constexpr float BLOCK_SIZE = 0.9f;
constexpr float BOX_SIZE = 0.8f;
constexpr float WALL_THICKNESS = 0.3f;
constexpr float SWIPE_LENGTH = 0.3f;

// Returns the centre of a cell; column 0 lies at x = 0 and row 0 at BOARD_Y. Cell(2, -1) is (1.8,
// -1.5).
glm::vec2 Cell(int column, int row) {
    return {static_cast<float>(column) * CELL, BOARD_Y + static_cast<float>(row) * CELL};
}

// Moves each channel 55% of the way to white, so 0.2 becomes 0.2 + 0.8 * 0.55 = 0.64. Alpha is set
// to 1 whatever the input had.
Engine::Color Pale(const Engine::Color& color) {
    constexpr float WHITE_SHARE = 0.55f;
    return {color.r + (1.0f - color.r) * WHITE_SHARE, color.g + (1.0f - color.g) * WHITE_SHARE,
            color.b + (1.0f - color.b) * WHITE_SHARE, 1.0f};
}

// One colour's ball and box. The tag goes on both objects, and the two ivec2 fields hold column
// and row.
struct Piece {
    const char* name;
    const char* tag;
    Engine::Color color;
    glm::ivec2 ball;
    glm::ivec2 box;
};

// Red must wait for blue to clear its column; green first stops against the block, then climbs.
const Piece PIECES[] = {
    {"Red", "CustomTag1", Palette::RED, {-2, 2}, {2, -1}},
    {"Blue", "CustomTag2", Palette::BLUE, {2, 0}, {-2, 0}},
    {"Green", "CustomTag3", Palette::GREEN, {-1, -2}, {1, 2}},
};

// The collider is one unit wide in local space and grows with the object's scale, so it matches
// the drawn size. It is not a trigger, so any ball stops against it.
void Solid(const std::string& name, glm::vec2 at, glm::vec2 size) {
    SceneBuilder::Object(name)
        .At(at.x, at.y)
        .Scale(size.x, size.y)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT, {.cornerRadius = 0.1f})
        .Order(1)
        .BoxCollider({1.0f, 1.0f});
}

// The collider is a trigger: balls of another tag pass through, and the ball with the same tag is
// taken in. BoxAnim is left empty because Level173::Start finds the animation on this object.
Level173::BoxItem Box(const Piece& piece) {
    const glm::vec2 at = Cell(piece.box.x, piece.box.y);
    SceneBuilder box = SceneBuilder::Object(std::string(piece.name) + "Box")
                           .At(at.x, at.y)
                           .Scale(BOX_SIZE, BOX_SIZE)
                           .Tag(piece.tag)
                           .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(piece.color, 0.3f),
                                  {.cornerRadius = 0.15f})
                           .Order(0)
                           .BoxCollider({1.0f, 1.0f}, true)
                           .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                               trigger.animationParams = {Kit::ScaleYoyo(0.15f, 0.15f)};
                           });
    // Slightly larger than the box and drawn behind it, so just its edge shows as a rim.
    box.Child(std::string(piece.name) + "BoxRim")
        .Shape(Engine::SpriteShape::RoundedRect, piece.color, {.cornerRadius = 0.15f})
        .Scale(1.08f, 1.08f)
        .Order(-1);
    // Dividing by BOX_SIZE cancels the parent's scale, so the circle has the ball's diameter of
    // 0.8 in the world and can take its place unnoticed. Level173::Start hides it.
    SceneBuilder placed = box.Child(std::string(piece.name) + "PlacedCircle")
                              .Scale(BALL_RADIUS * 2.0f / BOX_SIZE, BALL_RADIUS * 2.0f / BOX_SIZE)
                              .Shape(Engine::SpriteShape::Circle, piece.color)
                              .Order(2);
    Level173::BoxItem item;
    item.Trigger = &box.Get<Engine::BoxCollider2D>();
    item.BoxTag = piece.tag;
    item.PlacedCircle = &placed.Object();
    return item;
}

Level173::BallItem Ball(const Piece& piece) {
    const glm::vec2 at = Cell(piece.ball.x, piece.ball.y);
    // Four quadrants of 90 degrees, with right centred on 0 and up on 90. Left runs past 180 to
    // 225, which keeps its range a single rising interval.
    const Tools::Swiper::SwipeOption up(45.0f, 135.0f, SWIPE_LENGTH);
    const Tools::Swiper::SwipeOption down(-135.0f, -45.0f, SWIPE_LENGTH);
    const Tools::Swiper::SwipeOption left(135.0f, 225.0f, SWIPE_LENGTH);
    const Tools::Swiper::SwipeOption right(-45.0f, 45.0f, SWIPE_LENGTH);
    SceneBuilder ball = SceneBuilder::Object(std::string(piece.name) + "Ball")
                            .At(at.x, at.y)
                            .Scale(BALL_RADIUS * 2.0f, BALL_RADIUS * 2.0f)
                            .Tag(piece.tag)
                            .CircleCollider(0.5f)
                            .Body(Engine::RigidbodyType2D::Kinematic, 0.0f)
                            .With<Tools::Swiper>([&](Tools::Swiper& swiper) {
                                swiper.dragSize = SWIPE_LENGTH;
                                // Level173::Start pairs these with its directions by index, so the
                                // order matters.
                                swiper.swipeOptions = {up, down, left, right};
                            });
    // The bump plays on the face, not the sliding object: an animation returns its object to where
    // it first played.
    SceneBuilder face = ball.Child(std::string(piece.name) + "BallFace")
                            .Shape(Engine::SpriteShape::Circle, Pale(piece.color))
                            .Order(3)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = {Kit::ScaleYoyo(0.12f, 0.08f)};
                            });
    // BallTag stays empty here, and Start fills it from the object's tag. Sprite and CollisionAnim
    // come from the face, so the tint and the bump act on the child while the body slides.
    Level173::BallItem item;
    item.Swiper = &ball.Get<Tools::Swiper>();
    item.Rb = &ball.Get<Engine::Rigidbody2D>();
    item.Col = &ball.Get<Engine::CircleCollider2D>();
    item.Sprite = &face.Get<Engine::SpriteRenderer>();
    item.CollisionAnim = &face.Get<AnimationTrigger>();
    return item;
}

}  // namespace

// A board open to the left and the bottom: walls above and to the right, one block low on the
// right. Three pale balls each belong in the box of their colour.
void BuildLevel173Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(WHOOSH_SFX, {Engine::SoundSynthesizer::Sweep(700.0f, 300.0f, 0.12f)});
    SceneBuilder::Sound(THUD_SFX, {Engine::SoundSynthesizer::Tone(120.0f, 0.1f)});
    SceneBuilder::Sound(SLIDE_SET_SFX, {Engine::SoundSynthesizer::Chord({523.3f, 784.0f}, 0.25f)});

    // The inner faces lie on the outer edges of the cells. Row 2 is centred at 1.2, so the top
    // wall's centre is 1.2 + 0.45 + 0.15 = 1.8 and its lower face 1.65. The right wall's centre is
    // x = 2.4 and its inner face 2.25.
    const float top = Cell(0, 2).y + CELL * 0.5f + WALL_THICKNESS * 0.5f;
    const float right = Cell(2, 0).x + CELL * 0.5f + WALL_THICKNESS * 0.5f;
    const float bottom = Cell(0, -3).y - CELL * 0.5f;
    Solid("TopWall", {0.0f, top}, {CELL * 5.0f + WALL_THICKNESS * 2.0f, WALL_THICKNESS});
    Solid("RightWall", {right, (top + bottom) * 0.5f}, {WALL_THICKNESS, top - bottom});
    Solid("Block", Cell(2, -2), {BLOCK_SIZE, BLOCK_SIZE});

    Level173& level = SceneBuilder::Object("Level173").With<Level173>().Get<Level173>();
    // Boxes are added in PIECES order, and Level173::GetColor picks a colour by that index. Red,
    // blue and green must therefore stay in step with _color1, _color2 and _color3 below.
    for (const Piece& piece : PIECES) {
        level._boxes.push_back(Box(piece));
    }
    for (const Piece& piece : PIECES) {
        level._balls.push_back(Ball(piece));
    }
    level._color1 = Palette::RED;
    level._color2 = Palette::BLUE;
    level._color3 = Palette::GREEN;
    level.whooshShort = WHOOSH_SFX;
    level.thud = THUD_SFX;
    level.slideSet = SLIDE_SET_SFX;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
