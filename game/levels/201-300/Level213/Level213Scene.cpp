/*
 * Builds the level's scene in code: two axes with ticks, a sign slot and digit at each tick, and
 * the draggable plus sign. Line, Axis, PlusShape and Slot create the objects, and
 * BuildLevel213Scene places them and hands their components to the Level213 component. The level
 * finds nothing by itself: the lines, slots, dragger, trigger, colours and tag it works with are
 * assigned here. Object names are put together from a prefix, a side and a number, and the tests
 * look objects up by them.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/201-300/Level213/Level213.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr const char* CHANGE_TO_PLUS_SFX = "15_Counter_Hit";
constexpr const char* WRONG_DROP_SFX = "24_Wrong_Shake";
constexpr const char* SLOT_TAG = "CustomTag1";

// World units: the axes cross a little below the middle, one tick every TICK.
constexpr float ORIGIN_Y = -0.6f;
constexpr float TICK = 1.1f;
// Ticks on each side of the origin: at 1.1 and 2.2 units, inside the 2.65 and 2.85 reach of the
// axes.
constexpr int TICKS = 2;
constexpr float X_AXIS_HALF = 2.65f;
constexpr float Y_AXIS_DOWN = 2.85f;
constexpr float Y_AXIS_UP = 2.85f;
constexpr float LINE_THICKNESS = 0.06f;
constexpr float TICK_LENGTH = 0.2f;
// Below the x axis, left of the y axis; far enough apart that the plus sign never covers two slots.
constexpr float LABEL_GAP = 0.5f;
constexpr float Y_LABEL_GAP = 0.4f;
constexpr float SIGN_SHIFT = 0.2f;
constexpr float DIGIT_SHIFT = 0.14f;
constexpr float DIGIT_SIZE = 3.6f;
// Side of the slot's collider. The slot object is not scaled, so this is already in world units.
constexpr float SLOT_SIZE = 0.55f;
constexpr float SIGN_LENGTH = 0.28f;
constexpr float SIGN_STROKE = 0.07f;
constexpr float OUTLINE_SIZE = 0.62f;
constexpr float PLUS_X = 1.8f;
constexpr float PLUS_Y = -4.0f;
constexpr float PLUS_LENGTH = 0.8f;
constexpr float PLUS_STROKE = 0.22f;
// World side of the square the plus sign is touched by, smaller than the 0.8 it is drawn at.
constexpr float PLUS_REACH = 0.6f;

// Used for drawing the lines and also as the colour the level restores, so the lines look the same
// after a reset.
const Engine::Color LINE_COLOR = Palette::INK;
const Engine::Color FAIL_COLOR = Palette::RED;

SceneBuilder Line(const std::string& name, float x, float y, float width, float height) {
    return SceneBuilder::Object(name)
        .At(x, y)
        .Scale(width, height)
        .Shape(Engine::SpriteShape::Rect, LINE_COLOR)
        .Order(1);
}

// An axis: a line that turns green at the win.
Engine::SpriteRenderer& Axis(Level213& level, const std::string& name, float x, float y, float width,
                             float height) {
    SceneBuilder axis =
        Line(name, x, y, width, height).With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
            tween.startColor = LINE_COLOR;
            tween.targetColor = Palette::GREEN;
        });
    // Registers the tween with the level for the win. Only the axes get one; the ticks are plain
    // lines and keep their colour.
    level.AddColorItemOnSuccess(&axis.Get<Tools::AutoColorTween>());
    return axis.Get<Engine::SpriteRenderer>();
}

// A plus drawn as a bar and a crossing bar under it, `length` wide; the crossing bar undoes the
// bar's own scale.
SceneBuilder PlusShape(SceneBuilder plus, float length, float stroke, const Engine::Color& color, int order) {
    // The first bar is the object itself, so its stretched scale passes on to the child. For 0.8
    // by 0.22 the child is scaled by 0.275 and 3.636, which comes out as 0.22 wide and 0.8 tall.
    plus.Scale(length, stroke).Shape(Engine::SpriteShape::Rect, color).Order(order);
    plus.Child(plus.Object().Name() + "Bar")
        .Scale(stroke / length, length / stroke)
        .Shape(Engine::SpriteShape::Rect, color)
        .Order(order);
    return plus;
}

// One sign slot at `at`, its digit printed just after it, outside the slot so it stays put when the
// signs fall.
Level213::CoordinatObject Slot(const std::string& name, glm::vec2 at, int digit, bool target) {
    // The tag and the collider sit on the same object, because the level checks the tag of the
    // very object whose collider was entered. For the first tick on the right, at 1.1, the slot is
    // centred at 0.9 and the digit at 1.24.
    SceneBuilder slot = SceneBuilder::Object(name)
                            .At(at.x - SIGN_SHIFT, at.y)
                            .Tag(SLOT_TAG)
                            .BoxCollider({SLOT_SIZE, SLOT_SIZE}, true);
    // Outline, minus and plus are children of the slot, so they move, turn and fade with it when
    // it falls.
    SceneBuilder outline = slot.Child(name + "Outline")
                               .Scale(OUTLINE_SIZE, OUTLINE_SIZE)
                               .Shape(Engine::SpriteShape::Ring, Palette::GREEN, {.innerRatio = 0.8f})
                               .Order(2);
    SceneBuilder minus = slot.Child(name + "Minus")
                             .Scale(SIGN_LENGTH, SIGN_STROKE)
                             .Shape(Engine::SpriteShape::Rect, Palette::INK)
                             .Order(3);
    SceneBuilder plus = PlusShape(slot.Child(name + "Plus"), SIGN_LENGTH, SIGN_STROKE, Palette::INK, 3);
    // Starts hidden, since the level takes a visible plus to mean that the slot is already turned.
    plus.Active(false);
    SceneBuilder::Object(name + "Digit")
        .At(at.x + DIGIT_SHIFT, at.y)
        .Text(std::to_string(digit), DIGIT_SIZE, Palette::INK)
        .Order(3);

    Level213::CoordinatObject entry;
    // The initial pose is left at its defaults here; the level's Start fills it in.
    entry.OutlineSprite = &outline.Get<Engine::SpriteRenderer>();
    entry.SlotCollider = slot.Object().GetComponent<Engine::Collider2D>();
    entry.Plus = &plus.Get<Engine::SpriteRenderer>();
    entry.Minus = &minus.Get<Engine::SpriteRenderer>();
    entry.IsTargetValuePlus = target;
    return entry;
}

}  // namespace

// Two axes whose every tick reads as a negative number: the right half of the x axis and the upper
// half of the y axis are wrong and take the plus sign waiting in the corner.
void BuildLevel213Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // Registered under the same names that are given to the level further down, which is how its
    // sounds are found.
    SceneBuilder::Sound(CHANGE_TO_PLUS_SFX,
                        {Engine::SoundSynthesizer::Tone(660.0f, 0.1f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound(WRONG_DROP_SFX,
                        {Engine::SoundSynthesizer::Tone(150.0f, 0.3f, Engine::Waveform::Square)});

    Level213& level = SceneBuilder::Object("Level213").With<Level213>().Get<Level213>();
    // The middle of the vertical line, which need not be the origin if the two arms differ. With
    // both at 2.85 it is -0.6, and the line runs from -3.45 to 2.25.
    const float yMid = ORIGIN_Y + (Y_AXIS_UP - Y_AXIS_DOWN) * 0.5f;
    level._coordinateLines.push_back(
        &Axis(level, "AxisX", 0.0f, ORIGIN_Y, 2.0f * X_AXIS_HALF, LINE_THICKNESS));
    level._coordinateLines.push_back(
        &Axis(level, "AxisY", 0.0f, yMid, LINE_THICKNESS, Y_AXIS_UP + Y_AXIS_DOWN));
    // Zero gets a digit but no slot, as it takes no sign. It sits at -0.26, -1.1, in line with the
    // digits of both axes.
    SceneBuilder::Object("OriginDigit")
        .At(-Y_LABEL_GAP + DIGIT_SHIFT, ORIGIN_Y - LABEL_GAP)
        .Text("0", DIGIT_SIZE, Palette::INK)
        .Order(3);

    for (int side : {-1, 1}) {
        for (int n = 1; n <= TICKS; ++n) {
            // Negative on the left and below: side -1 with n = 2 gives -2.2. The same offset
            // serves both axes.
            const float along = static_cast<float>(side * n) * TICK;
            const std::string suffix = (side < 0 ? "Neg" : "Pos") + std::to_string(n);
            // Ticks join the axes in this list, ten lines in all, so a failure recolours them
            // together.
            level._coordinateLines.push_back(
                &Line("TickX" + suffix, along, ORIGIN_Y, LINE_THICKNESS, TICK_LENGTH)
                     .Get<Engine::SpriteRenderer>());
            level._coordinateLines.push_back(
                &Line("TickY" + suffix, 0.0f, ORIGIN_Y + along, TICK_LENGTH, LINE_THICKNESS)
                     .Get<Engine::SpriteRenderer>());
            // The digit is always the positive n, and the sign comes from the slot. The positive
            // side is the target, which makes four of the eight slots.
            level._coordinatObjects.push_back(
                Slot("SlotX" + suffix, {along, ORIGIN_Y - LABEL_GAP}, n, side > 0));
            level._coordinatObjects.push_back(
                Slot("SlotY" + suffix, {-Y_LABEL_GAP, ORIGIN_Y + along}, n, side > 0));
        }
    }

    // Drawn in order 6, above the slot signs at 3, so it stays visible while dragged over them.
    // Its place lies below the end of the y axis and clear of the slots.
    SceneBuilder plus = PlusShape(SceneBuilder::Object("PlusSign").At(PLUS_X, PLUS_Y), PLUS_LENGTH,
                                  PLUS_STROKE, Palette::GREEN, 6);
    // The collider size is multiplied by the object's own scale of 0.8 by 0.22, so it is divided
    // out here: 0.75 and about 2.73 give a square of 0.6 by 0.6.
    plus.BoxCollider({PLUS_REACH / PLUS_LENGTH, PLUS_REACH / PLUS_STROKE}, true)
        .With<Tools::Dragger>([](Tools::Dragger& dragger) {
            dragger.SetUpComponents();
            dragger.isBoundDrag = false;
            // The level moves the sign back itself, by a slide after a miss and by a jump after a
            // turn.
            dragger.autoResetPositionOnRelease = false;
        })
        .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });

    level.changeToPlusSFX = CHANGE_TO_PLUS_SFX;
    level.wrongDropSFX = WRONG_DROP_SFX;
    level._failColor = FAIL_COLOR;
    level._lineDefaultColor = LINE_COLOR;
    // Start subscribes to these two only if they are set by then, so they have to be assigned
    // while the scene is being built.
    level._dragger = &plus.Get<Tools::Dragger>();
    level._draggerTrigger = &plus.Get<Tools::TriggerEmitter>();
    level._slotTag = SLOT_TAG;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
