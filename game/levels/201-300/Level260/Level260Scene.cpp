/*
 * Builds the scene for Level260 from scratch and hands its working parts to the level component.
 * Shared pieces come first: the sounds, the drag bounds, the level object and the target area,
 * since the boxes and balls made later are hooked up to them. Three loose groups follow in the
 * world: the area at the top, a row of tappable boxes, and eleven draggable balls. Each box and
 * ball is recorded in the level as a set of pointers to its components, so the level never has to
 * search for them by name.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include <glm/vec2.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level260/Level260.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using ColorType = Level260::ColorType;

// Kept here as its own colour, while the blue and red come from the shared palette.
const Engine::Color TURQUOISE{0.102f, 0.737f, 0.722f, 1.0f};
// With the size below, the area spans x from -2.2 to 2.2 and y from 0.1 to 2.1. The boxes reach up
// to -0.7 + 0.55 = -0.15, so they stay clear of it.
constexpr float AREA_Y = 1.1f;
constexpr glm::vec2 AREA_SIZE{4.4f, 2.0f};
constexpr float BOX_Y = -0.7f;
constexpr float BOX_STEP = 1.6f;
constexpr float BOX_SIZE = 1.1f;
constexpr float BALL_RADIUS = 0.35f;
// A ball is 0.7 wide, so this step leaves a gap of 0.15 between neighbours in a row.
constexpr float BALL_STEP = 0.85f;
constexpr float BALL_ROW_Y = -2.3f;
constexpr float BALL_ROW_STEP = 1.0f;
constexpr int BALLS_PER_ROW = 6;
// The drag limits must enclose both the area, whose top is at 2.1, and the lower ball row, whose
// bottom edge is at -3.3 - 0.35 = -3.65. The outermost balls reach 2.125 + 0.35 = 2.475 sideways,
// just within the half width.
constexpr float DRAG_TOP = 2.6f;
constexpr float DRAG_BOTTOM = -4.6f;
constexpr float DRAG_HALF_WIDTH = 2.6f;

// More of every colour than the winning mix needs: two blue, four red, five turquoise, mixed.
constexpr std::array<ColorType, 11> BALLS{
    ColorType::Red,       ColorType::Turquoise, ColorType::Blue,      ColorType::Turquoise,
    ColorType::Red,       ColorType::Turquoise, ColorType::Red,       ColorType::Blue,
    ColorType::Turquoise, ColorType::Red,       ColorType::Turquoise,
};

Engine::Color ColorOf(ColorType type) {
    switch (type) {
        case ColorType::Blue:
            return Palette::BLUE;
        case ColorType::Red:
            return Palette::RED;
        case ColorType::Turquoise:
            return TURQUOISE;
    }
    return Palette::INK;
}

// The result is the stem of the object names, as in "RedBox" or "RedBall3". The level's tests look
// objects up by these names, so a changed word here breaks them.
const char* NameOf(ColorType type) {
    switch (type) {
        case ColorType::Blue:
            return "Blue";
        case ColorType::Red:
            return "Red";
        case ColorType::Turquoise:
            return "Turquoise";
    }
    return "";
}

}  // namespace

// The frame to fill at the top, the three sounding boxes, and the balls waiting in two rows below.
void BuildLevel260Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The boxes' sounds are the clue: one note, three notes, four notes.
    SceneBuilder::Sound("2_Piano_Hit", {Engine::SoundSynthesizer::Tone(523.0f, 0.4f)});
    // The number of notes matches the number of balls of that colour in the winning mix: three for
    // red here, four for turquoise below, and the single note for blue.
    SceneBuilder::Sound("260_Red_Box_Sequence",
                        {Engine::SoundSynthesizer::Arpeggio({523.0f, 659.0f, 784.0f}, 0.2f)});
    SceneBuilder::Sound("260_Teal_Box_Sequence",
                        {Engine::SoundSynthesizer::Arpeggio({440.0f, 554.0f, 659.0f, 880.0f}, 0.2f)});
    Engine::BoxCollider2D& bounds = SceneBuilder::PageDragBounds(DRAG_TOP, DRAG_BOTTOM, DRAG_HALF_WIDTH);

    Level260& level = SceneBuilder::Object("Level260").With<Level260>().Get<Level260>();
    level._ballRadius = BALL_RADIUS;
    SceneBuilder area = SceneBuilder::Object("TargetArea")
                            .At(0.0f, AREA_Y)
                            .Tag(Level260::AREA_TAG)
                            .BoxCollider(AREA_SIZE, true);
    // The frame is a child so that its scale stretches only the picture. Scaling the parent as
    // well would act on a collider that already has its full size.
    area.Child("TargetAreaFrame")
        .Scale(AREA_SIZE.x, AREA_SIZE.y)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::INK_SOFT, 0.18f),
               {.cornerRadius = 0.08f})
        .Order(0);
    level._targetArea = &area.Get<Engine::BoxCollider2D>();

    // The order decides the places from left to right: x is -1.6 for blue, 0 for red and 1.6 for
    // turquoise.
    const std::array<ColorType, 3> boxes{ColorType::Blue, ColorType::Red, ColorType::Turquoise};
    for (size_t i = 0; i < boxes.size(); ++i) {
        const std::string name = std::string(NameOf(boxes[i])) + "Box";
        SceneBuilder box = SceneBuilder::Object(name)
                               .At(BOX_STEP * (static_cast<float>(i) - 1.0f), BOX_Y)
                               .Scale(BOX_SIZE, BOX_SIZE)
                               .Shape(Engine::SpriteShape::RoundedRect, ColorOf(boxes[i]))
                               .Order(1)
                               .BoxCollider({1.0f, 1.0f}, true)
                               .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = {Kit::ScaleYoyo(0.12f, 0.1f)};
                               });
        level._boxes.push_back({boxes[i], &box.Get<Tools::Toucher>(), &box.Get<AnimationTrigger>()});
    }

    // Counts the balls made so far of each colour, to number their names from 1. The list starts
    // red, turquoise, blue, turquoise, which gives RedBall1, TurquoiseBall1, BlueBall1,
    // TurquoiseBall2. The colour is used as an index, so its enum values have to stay within 0 to
    // 2.
    std::array<int, 3> seen{0, 0, 0};
    for (size_t i = 0; i < BALLS.size(); ++i) {
        const ColorType type = BALLS[i];
        const std::string name =
            std::string(NameOf(type)) + "Ball" + std::to_string(++seen[static_cast<size_t>(type)]);
        // Ball 7, for example, lands in column 1 of row 1, at x = 0.85 * (1 - 2.5) = -1.275 and y
        // = -3.3. The second row holds five balls and keeps the columns of the first, so its last
        // place stays empty.
        const int column = static_cast<int>(i) % BALLS_PER_ROW;
        const int row = static_cast<int>(i) / BALLS_PER_ROW;
        // The collider radius of 0.5 fits a circle one unit wide; at the scale of 0.7 that is
        // 0.35, the same radius the level was given above.
        SceneBuilder ball =
            SceneBuilder::Object(name)
                .At(BALL_STEP * (static_cast<float>(column) - 2.5f),
                    BALL_ROW_Y - BALL_ROW_STEP * static_cast<float>(row))
                .Scale(2.0f * BALL_RADIUS, 2.0f * BALL_RADIUS)
                .Shape(Engine::SpriteShape::Circle, ColorOf(type))
                .Order(3)
                .CircleCollider(0.5f, true)
                .With<Tools::Dragger>([&bounds](Tools::Dragger& dragger) {
                    dragger.SetUpComponents();
                    dragger.dragBoundsCollider = &bounds;
                })
                .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
        // The ring starts with zero alpha, so it can't be seen until its animation plays. As a
        // child it travels with the ball, and it is drawn one step behind it.
        SceneBuilder outline = ball.Child(name + "Outline")
                                   .Shape(Engine::SpriteShape::Ring, Palette::Faded(ColorOf(type), 0.0f))
                                   .Order(2)
                                   .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                       trigger.animationParams = Kit::SwellAndFade(1.6f, 0.3f);
                                   });
        Level260::Ball data;
        data.Color = type;
        data.Dragger = &ball.Get<Tools::Dragger>();
        data.SpriteRenderer = &ball.Get<Engine::SpriteRenderer>();
        data.TriggerEmitter = &ball.Get<Tools::TriggerEmitter>();
        data.OutlineAnimation = &outline.Get<AnimationTrigger>();
        level._balls.push_back(std::move(data));
    }
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
