/*
 * Builds the board, the piece, the button pad and the synthesized sounds of level 237, then fills
 * in the fields of the Level237 component. BuildButton turns a row of BUTTONS into a MoveButton,
 * and the main function appends boxes and buttons in the order the level indexes them. The level
 * reaches several parts by child position, so the order in which children are added matters as
 * much as the references. Sparks and broken stars are built visible and are hidden by
 * Level237::Start.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/201-300/Level237/Level237.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using Direction = Level237::MoveDirection;

// Has to equal the level's _gridWidth and _gridHeight, which keep their defaults of 5 because
// nothing here sets them. The box offsets below also take 2 as the middle row and column.
constexpr int SIDE = 5;
constexpr float BOX_SIZE = 0.78f;
// Boxes of 0.78 at this spacing leave 0.08 between them.
constexpr float SPACING = 0.86f;
constexpr float TOP_ROW_Y = 2.0f;
// The up button's centre is at -3.3 + 0.95 = -2.35 and its collider ends at -1.925. The lowest
// boxes end at 2.0 - 4 * 0.86 - 0.39 = -1.83, so the pad just clears the board.
constexpr float PAD_Y = -3.3f;
constexpr float PAD_GAP = 0.95f;
constexpr float BUTTON_SIZE = 0.85f;

struct ButtonLayout {
    const char* name;
    Direction direction;
    float x;
    float y;
    // The turn that points the triangle (tip up) its way.
    float rotation;
};

// Positive angles turn counterclockwise, so 90 points the upward tip to the left and -90 to the
// right.
constexpr std::array<ButtonLayout, 4> BUTTONS = {
    {{"UpButton", Direction::Up, 0.0f, PAD_Y + PAD_GAP, 0.0f},
     {"DownButton", Direction::Down, 0.0f, PAD_Y - PAD_GAP, 180.0f},
     {"LeftButton", Direction::Left, -PAD_GAP, PAD_Y, 90.0f},
     {"RightButton", Direction::Right, PAD_GAP, PAD_Y, -90.0f}}};

Level237::MoveButton BuildButton(const ButtonLayout& layout) {
    // The root holds the collider and the turn, while the picture is a child, so hiding the
    // picture of a burst button leaves the root active.
    SceneBuilder root = SceneBuilder::Object(layout.name)
                            .At(layout.x, layout.y)
                            .Rotation(layout.rotation)
                            .BoxCollider({BUTTON_SIZE, BUTTON_SIZE}, true)
                            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    // The children must be added in the order picture, press, sparks: Level237 takes the press
    // from child 1 and the damage effect from child 2.
    SceneBuilder picture = root.Child(std::string(layout.name) + "Picture")
                               .Scale(BUTTON_SIZE, BUTTON_SIZE)
                               .Shape(Engine::SpriteShape::Triangle, Palette::ORANGE)
                               .Order(3);
    // Fully transparent until its animation is triggered by a press, and one order below the
    // picture.
    root.Child(std::string(layout.name) + "Press")
        .Scale(BUTTON_SIZE, BUTTON_SIZE)
        .Shape(Engine::SpriteShape::Triangle, Palette::Faded(Palette::ORANGE, 0.0f))
        .Order(2)
        .With<AnimationTrigger>([](AnimationTrigger& trigger) {
            trigger.animationParams = Kit::SwellAndFade(BUTTON_SIZE * 1.4f, 0.3f);
        });
    // The sparks of a worn button, flickering whenever they are shown.
    root.Child(std::string(layout.name) + "Sparks")
        .At(0.22f, 0.1f)
        .Scale(0.45f, 0.45f)
        .Shape(Engine::SpriteShape::Star, Palette::YELLOW, {.points = 6, .innerRatio = 0.35f})
        .Order(4)
        .With<AnimationTrigger>([](AnimationTrigger& trigger) {
            trigger.autoPlayOnStart = true;
            trigger.animationParams = {Kit::FadeYoyo(0.15f, 0.12f, -1)};
        });
    // Stands on its own at the button's place instead of under the root, so it is not turned with
    // the triangle and adds no child to the root.
    SceneBuilder broken =
        SceneBuilder::Object(std::string(layout.name) + "Broken")
            .At(layout.x, layout.y)
            .Scale(BUTTON_SIZE * 0.7f, BUTTON_SIZE * 0.7f)
            .Shape(Engine::SpriteShape::Star, Palette::INK_SOFT, {.points = 7, .innerRatio = 0.45f})
            .Order(3);

    Level237::MoveButton button;
    button.toucher = &root.Get<Tools::Toucher>();
    button.root = &root.Object();
    button.picture = &picture.Get<Engine::SpriteRenderer>();
    button.disabledChild = &broken.Object();
    button.direction = layout.direction;
    return button;
}

}  // namespace

// A five by five board with a ball in its middle and a pad of four direction buttons beneath.
void BuildLevel237Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The names must match the level's whoosh, electricity and poof strings, by which the sounds
    // are played.
    SceneBuilder::Sound("147_Move_Whoosh_Short",
                        {Engine::SoundSynthesizer::Tone(520.0f, 0.08f, Engine::Waveform::Sine)});
    Engine::SynthSound crackle = Engine::SoundSynthesizer::Noise(0.25f, 0.9f);
    crackle.gain = 0.3f;
    SceneBuilder::Sound("126_Spark_Electricity_2", {crackle});
    SceneBuilder::Sound("45_Poof_Explosion_Pop", {Engine::SoundSynthesizer::Noise(0.2f, 0.3f)});

    Level237& level = SceneBuilder::Object("Level237").With<Level237>().Get<Level237>();
    // Placed at the middle row: 2.0 - 2 * 0.86 = 0.28. Row 0, offset by 1.72, then comes out at
    // TOP_ROW_Y.
    SceneBuilder board = SceneBuilder::Object("Board").At(0.0f, TOP_ROW_Y - SPACING * 2.0f);
    for (int row = 0; row < SIDE; ++row) {
        for (int column = 0; column < SIDE; ++column) {
            // Names count from 1 while indexes count from 0: row 2, column 2 is Box13 at index 12.
            // Going row by row is what makes the index equal x + y * 5.
            SceneBuilder box =
                board.Child("Box" + std::to_string(row * SIDE + column + 1))
                    .At(SPACING * static_cast<float>(column - 2), SPACING * static_cast<float>(2 - row))
                    .Scale(BOX_SIZE, BOX_SIZE)
                    .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::INK_SOFT, 0.25f))
                    .Order(0);
            level._gridBoxes.emplace_back(&box.Object());
        }
    }
    // 2 * 5 + 2 = 12, the box at (2, 2).
    level._startGridBox = level._gridBoxes[static_cast<size_t>(2 * SIDE + 2)];

    // Piece, body and glow form a chain of first children, the path CheckWin follows to the glow.
    // The piece starts under the board and is detached in Level237::Start.
    SceneBuilder piece = board.Child("Piece");
    SceneBuilder body =
        piece.Child("PieceBody").Scale(0.6f, 0.6f).Shape(Engine::SpriteShape::Circle, Palette::BLUE).Order(4);
    body.Child("PieceGlow")
        .Shape(Engine::SpriteShape::Circle, Palette::Faded(Palette::BLUE, 0.0f))
        .Order(3)
        .With<AnimationTrigger>(
            [](AnimationTrigger& trigger) { trigger.animationParams = Kit::SwellAndFade(2.2f, 0.6f); });
    level._piecesRoot = &piece.Object();

    for (const ButtonLayout& layout : BUTTONS) {
        level._buttons.push_back(BuildButton(layout));
    }
    // Without this sprite the 10th press would change no picture and play neither the spark sound
    // nor the warning haptic.
    level.damagedTriangle =
        Engine::Sprite::Shape(Engine::SpriteShape::Star, {.points = 3, .innerRatio = 0.62f});
}

}  // namespace Plumwick::Levels
