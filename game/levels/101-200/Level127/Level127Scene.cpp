/*
 * Builds the scene of level 127: a board with an outline behind it, an answer field drawn over it
 * on a canvas, and a row of draggable number pieces below. The board and pieces are placed in
 * world units, while the field's size and position are converted to canvas pixels to cover the
 * same area. Level127 is added last and given references to the parts it drives; it reads them in
 * Start, so they must be set before that runs.
 */
#include "game/levels/BuiltLevels.h"

#include <iterator>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/UI/InputFieldDropAnimation.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/OverlayCanvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/levels/101-200/Level127/Level127.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// World units.
constexpr float BOARD_Y = 1.0f;
// Board width and height also size the collider, the outline and the answer field, so changing
// them here keeps all of these aligned.
constexpr float BOARD_WIDTH = 4.2f;
constexpr float BOARD_HEIGHT = 2.4f;
constexpr float PIECE_SIZE = 1.05f;
constexpr float PIECE_Y = -2.6f;
// Leaves a gap of 1.3 - 1.05 = 0.25 between neighbours.
constexpr float PIECE_SPACING = 1.3f;
constexpr float PIECE_FONT_SIZE = 6.0f;
// One piece per value; only 1 and 6 together make the answer.
constexpr int PIECE_VALUES[] = {1, 12, 6, 3};

// Reference pixels of the 1080 x 1920 canvas: 192 to a world unit.
constexpr float PIXELS_PER_UNIT = 192.0f;
constexpr float ANSWER_FONT_SIZE = 180.0f;

const Engine::Color BOARD_FACE{0.204f, 0.286f, 0.369f, 1.0f};

// Returns a slot without a start position, which Level127::Start reads from the piece itself. The
// object name carries the value, as in "Piece12", and the tests find pieces by it.
Level127::SlotData BuildPiece(int value, float x) {
    const std::string name = "Piece" + std::to_string(value);
    SceneBuilder piece =
        SceneBuilder::Object(name).At(x, PIECE_Y).BoxCollider({PIECE_SIZE, PIECE_SIZE}, true);
    // The scale sits on the child, so it resizes neither the collider on the piece nor the number
    // beside it. Orders 5 and 6 draw the pieces above the board while they are dragged over it.
    piece.Child(name + "Face")
        .Scale(PIECE_SIZE, PIECE_SIZE)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::YELLOW, Engine::ShapeOptions{.cornerRadius = 0.2f})
        .Order(5);
    piece.Child(name + "Number")
        .At(0.0f, 0.0f, -0.05f)
        .Text(std::to_string(value), PIECE_FONT_SIZE, Palette::INK)
        .Order(6);
    Tools::Dragger& dragger = piece.With<Tools::Dragger>().Get<Tools::Dragger>();
    dragger.isBoundDrag = false;
    // Level127 moves a released piece home with its own tween, so the dragger's automatic reset is
    // turned off.
    dragger.autoResetPositionOnRelease = false;
    dragger.SetUpComponents();
    Tools::TriggerEmitter& emitter = piece.With<Tools::TriggerEmitter>().Get<Tools::TriggerEmitter>();
    emitter.SetUpCollider();

    Level127::SlotData slot;
    slot.Dragger = &dragger;
    slot.Value = value;
    slot.TriggerEmitter = &emitter;
    return slot;
}

}  // namespace

void BuildLevel127Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The name has to match Level127's dropSound, which is played when a piece is taken in.
    SceneBuilder::Sound("33_Slide_Set",
                        {Engine::SoundSynthesizer::Tone(520.0f, 0.08f, Engine::Waveform::Sine)});

    // 0.2 larger than the board in each direction and drawn behind its face, so a rim of 0.1 shows
    // on every side. Its trigger is fired on a right answer.
    SceneBuilder outline = SceneBuilder::Object("BoardOutline")
                               .At(0.0f, BOARD_Y)
                               .Scale(BOARD_WIDTH + 0.2f, BOARD_HEIGHT + 0.2f)
                               .Shape(Engine::SpriteShape::RoundedRect, Palette::GREEN,
                                      Engine::ShapeOptions{.cornerRadius = 0.12f})
                               .Order(0)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = {Kit::ScaleYoyo(0.08f, 0.15f)};
                               });
    SceneBuilder board = SceneBuilder::Object("Board")
                             .At(0.0f, BOARD_Y)
                             .Tag(Level127::BOARD_TAG)
                             .BoxCollider({BOARD_WIDTH, BOARD_HEIGHT}, true);
    // Presses go to the pieces, never to the board under them.
    board.Object().SetLayer(Engine::LAYER_IGNORE_RAYCAST);
    SceneBuilder face =
        board.Child("BoardFace")
            .Scale(BOARD_WIDTH, BOARD_HEIGHT)
            .Shape(Engine::SpriteShape::RoundedRect, BOARD_FACE, Engine::ShapeOptions{.cornerRadius = 0.12f})
            .Order(1);

    Engine::SceneObject& canvasObject = Engine::SceneObject::Create("AnswerCanvas");
    Engine::OverlayCanvas::AddTo(canvasObject, -5);
    Engine::RectTransform& canvas = canvasObject.AddComponent<Engine::RectTransform>();
    Engine::RectTransform& field = Engine::RectTransform::Create("AnswerField", &canvas.GetTransform());
    // 4.2 by 2.4 world units become 806.4 by 460.8 pixels.
    field.SetSizeDelta({BOARD_WIDTH * PIXELS_PER_UNIT, BOARD_HEIGHT * PIXELS_PER_UNIT});
    field.SetAnchoredPosition({0.0f, BOARD_Y * PIXELS_PER_UNIT});
    auto& input = field.GetSceneObject().AddComponent<Engine::InputField>();
    // The pieces build the answer; the field only shows it.
    input.SetInteractable(false);
    Engine::RectTransform& label = Engine::RectTransform::Create("AnswerText", &field.GetTransform());
    // Anchors at opposite corners with no extra size stretch the label over the whole field, which
    // centres the answer on the board.
    label.SetAnchorMin({0.0f, 0.0f});
    label.SetAnchorMax({1.0f, 1.0f});
    label.SetSizeDelta({0.0f, 0.0f});
    auto& labelText = label.GetSceneObject().AddComponent<Engine::UIText>();
    labelText.SetFontSize(ANSWER_FONT_SIZE);
    labelText.SetColor(Palette::WHITE);
    labelText.SetHorizontalAlignment(Engine::HorizontalAlignment::Center);
    labelText.SetVerticalAlignment(Engine::VerticalAlignment::Middle);
    input.SetTextComponent(&labelText);
    auto& drop = field.GetSceneObject().AddComponent<InputFieldDropAnimation>();
    drop.input = &input;
    drop.spawnParent = &canvas;

    Level127& level = SceneBuilder::Object("Level127").With<Level127>().Get<Level127>();
    level._dropAnimation = &drop;
    // Only the face is listed, so a wrong answer flashes the board and leaves the outline's colour
    // alone.
    level.boardSprites.emplace_back(face.Object().GetComponent<Engine::SpriteRenderer>());
    level._boardOutlineAnim = &outline.Get<AnimationTrigger>();
    level._answerText = &input;
    // Centres the row on zero: four pieces have three gaps, half of which is 1.5. They stand at
    // -1.95, -0.65, 0.65 and 1.95, so another number of pieces needs another factor here.
    const float firstX = -PIECE_SPACING * 1.5f;
    for (size_t i = 0; i < std::size(PIECE_VALUES); ++i) {
        level._slots.push_back(BuildPiece(PIECE_VALUES[i], firstX + PIECE_SPACING * static_cast<float>(i)));
    }
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
