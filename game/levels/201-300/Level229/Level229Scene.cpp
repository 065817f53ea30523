/*
 * Builds the level's scene in code: camera and question, the level component, two shelves with six
 * shapes, a seventh under a crate, and a hammer. Each helper makes one kind of object with its
 * children, and BuildLevel229Scene places them and hands their components and the breaking values
 * to the level. Two orders carry meaning. The touchers are added in reading order because the
 * level picks the winner by index, and children are added in the order in which the level looks
 * them up.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/ShapeMesh.h"
#include "engine/render/SortingGroup.h"
#include "game/levels/201-300/Level229/Level229.h"
#include "game/levels/framework/AutoColorTween.h"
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

// BuildLevel229Scene copies both tags into the level, so the objects and the level's tests on them
// cannot drift apart.
constexpr const char* BREAKABLE_TAG = "CustomTag1";
constexpr const char* RINGING_TAG = "CustomTag2";

const Engine::Color WOOD{0.722f, 0.525f, 0.318f, 1.0f};
const Engine::Color WOOD_DARK{0.478f, 0.333f, 0.196f, 1.0f};

// Two shelves: four objects on the upper, three on the lower, read left to right.
constexpr float UPPER_Y = 1.6f;
constexpr float LOWER_Y = -0.2f;
constexpr float UPPER_XS[] = {-1.95f, -0.65f, 0.65f, 1.95f};
constexpr float LOWER_XS[] = {-1.6f, 0.0f};
// Completes the lower row at -1.6, 0 and 1.6; the crate and the object hidden in it share this
// place.
constexpr float CRATE_X = 1.6f;
constexpr float OBJECT_SIZE = 0.9f;
constexpr float SHELF_WIDTH = 5.2f;
constexpr float SHELF_THICKNESS = 0.08f;
// From an object's centre down to the shelf's centre. An object reaches 0.45 down and the shelf
// 0.04 up, which leaves a gap of 0.09; under the crate, which reaches 0.5 down, it is 0.04.
constexpr float SHELF_BELOW = 0.58f;
// The marker ring around an object, over its own scale.
constexpr float MARKER_SIZE = 1.45f;
constexpr float MARKER_FLASH_SECONDS = 0.18f;

constexpr float CRATE_SIZE = 1.0f;
constexpr float CRATE_BAND_Y = 0.3f;
constexpr float CRATE_BAND_HEIGHT = 0.12f;
constexpr float SPARK_SIZE = 0.7f;

constexpr float HAMMER_X = 0.0f;
constexpr float HAMMER_Y = -3.3f;
constexpr float HAMMER_GRAB_WIDTH = 1.0f;
constexpr float HAMMER_GRAB_HEIGHT = 1.5f;
// Must stay above the orders used for the shapes and the crate, the highest of which is 7.
constexpr int HAMMER_ORDER = 20;

constexpr float BREAK_MOVE_DISTANCE = 0.45f;
constexpr float BREAK_MOVE_SECONDS = 0.25f;
constexpr float BREAK_TURN = 18.0f;

// The look of one tappable object; its name also names the scene object and, with "Marker" added,
// the ring around it.
struct Shape {
    const char* name;
    Engine::SpriteShape shape;
    Engine::Color color;
    Engine::ShapeOptions options;
};

// The six in sight, in reading order; the seventh waits in the crate.
const Shape SHAPES[] = {
    {"Ball", Engine::SpriteShape::Circle, Palette::RED, {}},
    {"Block", Engine::SpriteShape::RoundedRect, Palette::BLUE, {}},
    {"Triangle", Engine::SpriteShape::Triangle, Palette::GREEN, {}},
    {"Ring", Engine::SpriteShape::Ring, Palette::PURPLE, {.innerRatio = 0.55f}},
    {"Heart", Engine::SpriteShape::Heart, Palette::PINK, {}},
    {"Hexagon", Engine::SpriteShape::Polygon, Palette::ORANGE, {.sides = 6}},
};
// Kept out of SHAPES, whose entries are dealt out one by one to the open places on the shelves.
const Shape HIDDEN = {"Star", Engine::SpriteShape::Star, Palette::YELLOW, {}};

// A tappable object that rings when the hammer knocks it: its marker, a ring clear at rest, flashes.
Tools::Toucher& TappableObject(Level229& level, const Shape& look, float x, float y, int order) {
    // The box is 1 by 1 in the object's own scale, so it covers 0.9 by 0.9 in the scene.
    SceneBuilder object = SceneBuilder::Object(look.name)
                              .At(x, y)
                              .Scale(OBJECT_SIZE, OBJECT_SIZE)
                              .Tag(RINGING_TAG)
                              .Shape(look.shape, look.color, look.options)
                              .Order(order)
                              .BoxCollider({1.0f, 1.0f}, true)
                              .With<Tools::Toucher>([](Tools::Toucher& toucher) {
                                  toucher.bounceOnClick = true;
                                  toucher.SetUpCollider();
                              })
                              .With<Tools::AutoColorTween>([&look](Tools::AutoColorTween& tween) {
                                  // Starts from the object's own colour, so the change on success
                                  // begins without a jump.
                                  tween.startColor = look.color;
                                  tween.targetColor = Palette::GREEN;
                              });
    // Has to stay the first child, since the level plays the trigger it finds there. Its scale
    // multiplies the object's: 1.45 * 0.9 = 1.305 across. Drawn one order lower, it shows around
    // the object and not over it.
    object.Child(std::string(look.name) + "Marker")
        .Scale(MARKER_SIZE, MARKER_SIZE)
        .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::INK, 0.0f), {.innerRatio = 0.82f})
        .Order(order - 1)
        .With<AnimationTrigger>([](AnimationTrigger& trigger) {
            trigger.animationParams = {Kit::FadeYoyo(1.0f, MARKER_FLASH_SECONDS)};
        });
    // Registers the object's colour change with the level, to be used on success.
    level.AddColorItemOnSuccess(&object.Get<Tools::AutoColorTween>());
    return object.Get<Tools::Toucher>();
}

// One half of the crate, hidden until the crate breaks: a spark that flashes as it splits, its board
// and its band.
void CrateHalf(SceneBuilder& crate, const std::string& name, float side) {
    // The side is -1 for the left half and 1 for the right. A quarter of the crate's size from the
    // centre, with boards half its size wide, the two halves together cover the same square as the
    // whole crate.
    SceneBuilder half = crate.Child(name).At(side * CRATE_SIZE * 0.25f, 0.0f).Active(false);
    // The spark comes before board and band because the level plays the trigger on a half's first
    // child.
    half.Child(name + "Spark")
        .Scale(SPARK_SIZE, SPARK_SIZE)
        .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::YELLOW, 0.0f), {.innerRatio = 0.7f})
        .Order(7)
        .With<AnimationTrigger>(
            [](AnimationTrigger& trigger) { trigger.animationParams = Kit::SwellAndFade(1.6f, 0.3f); });
    half.Child(name + "Board")
        .Scale(CRATE_SIZE * 0.5f, CRATE_SIZE)
        .Shape(Engine::SpriteShape::Rect, WOOD)
        .Order(5);
    half.Child(name + "Band")
        .At(0.0f, CRATE_BAND_Y)
        .Scale(CRATE_SIZE * 0.5f, CRATE_BAND_HEIGHT)
        .Shape(Engine::SpriteShape::Rect, WOOD_DARK)
        .Order(6);
}

// The crate in the seventh place, over the seventh object: whole it takes the taps itself; its
// halves are its third and fourth children.
void Crate() {
    // Order 5 puts the crate over the seventh object, which is drawn at 3 with its marker at 2.
    SceneBuilder crate = SceneBuilder::Object("Crate")
                             .At(CRATE_X, LOWER_Y)
                             .Tag(BREAKABLE_TAG)
                             .Scale(CRATE_SIZE, CRATE_SIZE)
                             .Shape(Engine::SpriteShape::Rect, WOOD)
                             .Order(5)
                             .BoxCollider({1.0f, 1.0f}, true);
    // The two bands take child indexes 0 and 1, so the halves added next get 2 and 3. A child
    // added before the halves would shift them, and the level would split off the wrong parts.
    for (const float y : {CRATE_BAND_Y, -CRATE_BAND_Y}) {
        crate.Child(y > 0.0f ? "CrateBandTop" : "CrateBandBottom")
            .At(0.0f, y)
            .Scale(1.0f, CRATE_BAND_HEIGHT)
            .Shape(Engine::SpriteShape::Rect, WOOD_DARK)
            .Order(6);
    }
    CrateHalf(crate, "CrateHalfA", -1.0f);
    CrateHalf(crate, "CrateHalfB", 1.0f);
}

// Returns the builder and not the object, so the caller can take both the dragger and the trigger
// emitter from it.
SceneBuilder Hammer() {
    SceneBuilder hammer =
        SceneBuilder::Object("Hammer")
            .At(HAMMER_X, HAMMER_Y)
            .BoxCollider({HAMMER_GRAB_WIDTH, HAMMER_GRAB_HEIGHT}, true)
            .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                dragger.SetUpComponents();
                dragger.isBoundDrag = false;
                // The hammer stays where it is let go instead of returning to its start.
                dragger.autoResetPositionOnRelease = false;
            })
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); })
            // Drawn over everything, and so pressed before what lies under it.
            .With<Engine::SortingGroup>(
                [](Engine::SortingGroup& group) { group.SetSortingOrder(HAMMER_ORDER); });
    // The handle spans -0.725 to 0.425 and the head 0.3 to 0.7, so they overlap by 0.125 and both
    // fit in the grab box, which spans -0.75 to 0.75.
    hammer.Child("HammerHandle")
        .At(0.0f, -0.15f)
        .Scale(0.18f, 1.15f)
        .Shape(Engine::SpriteShape::Rect, WOOD_DARK)
        .Order(9);
    hammer.Child("HammerHead")
        .At(0.0f, 0.5f)
        .Scale(0.95f, 0.4f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT)
        .Order(10);
    return hammer;
}

}  // namespace

// Six objects on two shelves, a crate in the seventh place and a hammer below.
void BuildLevel229Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    // The level comes before the tappable objects because each of them registers its colour change
    // with it.
    Level229& level = SceneBuilder::Object("Level229").With<Level229>().Get<Level229>();
    for (const float y : {UPPER_Y, LOWER_Y}) {
        SceneBuilder::Object(y == UPPER_Y ? "UpperShelf" : "LowerShelf")
            .At(0.0f, y - SHELF_BELOW)
            .Scale(SHELF_WIDTH, SHELF_THICKNESS)
            .Shape(Engine::SpriteShape::Rect, WOOD_DARK)
            .Order(1);
    }
    // Runs on across both rows: entries 0 to 3 go to the upper shelf, 4 and 5 to the lower. The
    // places in the two rows must not outnumber SHAPES.
    size_t next = 0;
    for (const float x : UPPER_XS) {
        level._touchers.push_back(&TappableObject(level, SHAPES[next++], x, UPPER_Y, 4));
    }
    for (const float x : LOWER_XS) {
        level._touchers.push_back(&TappableObject(level, SHAPES[next++], x, LOWER_Y, 4));
    }
    // Added last, so its index is 6, which is WinIndex. The lower order keeps it behind the crate.
    level._touchers.push_back(&TappableObject(level, HIDDEN, CRATE_X, LOWER_Y, 3));
    Crate();

    SceneBuilder hammer = Hammer();
    level._trigger = &hammer.Get<Tools::TriggerEmitter>();
    // The level treats its first dragger as the tool.
    level._draggers.push_back(&hammer.Get<Tools::Dragger>());
    // These replace the level's defaults, under which the halves would move only 0.2 and not turn.
    level._breakMoveDistance = BREAK_MOVE_DISTANCE;
    level._breakMoveDuration = BREAK_MOVE_SECONDS;
    level._breakRotateZ = BREAK_TURN;
    level._tag1 = BREAKABLE_TAG;
    level._tag2 = RINGING_TAG;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
