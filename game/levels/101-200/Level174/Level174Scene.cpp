/*
 * Builds the level's objects in code and wires them into one Level174. Two tables drive it:
 * SLOT_LOOKS gives the labels and accepted numbers, PIECE_VALUES the tiles in grid order.
 * BuildSlot and BuildPiece create the objects and return entries that refer to them, and
 * BuildLevel174Scene appends those entries to the level. An entry's index is its identity from
 * then on, so the lists must be complete before the level's Awake reads them.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level174/Level174.h"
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

// The same string registers the sound and is handed to the level, so both uses must agree.
constexpr const char* WHOOSH_1_SFX = "174_Move_Whoosh_1";
constexpr const char* WHOOSH_2_SFX = "174_Move_Whoosh_2";

constexpr int COLUMNS = 3;
// Neighbouring slots leave a gap of 1.7 - 1.15 = 0.55, narrower than a 0.95 tile, so one tile can
// overlap two slots at once and the nearer has to be chosen.
constexpr float COLUMN_SPACING = 1.7f;
constexpr float SLOT_SIZE = 1.15f;
constexpr float SLOT_ROW_Y[] = {1.1f, -0.9f};
constexpr float LABEL_ABOVE = 0.9f;
constexpr float PIECE_SIZE = 0.95f;
constexpr float PIECE_ROW_Y[] = {-2.6f, -3.8f};
constexpr float LABEL_FONT_SIZE = 4.0f;
constexpr float NUMBER_FONT_SIZE = 6.0f;

// The label is just drawn; accepts is what the level judges by, so the two have to be changed
// together.
struct SlotLook {
    const char* label;
    std::vector<int> accepts;
};

// Only "> 4" takes two numbers; the 5 must leave it to the 6.
const std::array<SlotLook, 6> SLOT_LOOKS = {{
    {"3 \xC3\x97 1", {3}},
    {"> 4", {5, 6}},
    {"1 + 1", {2}},
    {"10 \xE2\x88\x92 5", {5}},
    {"< 2", {1}},
    {"2 + 2", {4}},
}};
// Values must be unique, because they form the object names. Six entries fill the two rows of
// three; a seventh would index past PIECE_ROW_Y.
constexpr std::array<int, 6> PIECE_VALUES = {4, 1, 5, 2, 6, 3};

// Centres three columns on x = 0: index 5 gives 5 % 3 - 1 = 1, so x = 1.7, and index 3 gives -1.7.
float ColumnX(int index) {
    return COLUMN_SPACING * static_cast<float>(index % COLUMNS - 1);
}

// The root stays unscaled and the box and ring children carry the size, so the label's offset and
// text are not stretched.
Level174::Slot BuildSlot(int index, const SlotLook& look) {
    const std::string name = "Slot" + std::to_string(index + 1);
    SceneBuilder slot =
        SceneBuilder::Object(name)
            .At(ColumnX(index), SLOT_ROW_Y[index / COLUMNS])
            .BoxCollider({SLOT_SIZE, SLOT_SIZE}, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
    slot.Child(name + "Box")
        .Scale(SLOT_SIZE, SLOT_SIZE)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::INK_SOFT, 0.25f))
        .Order(1);
    slot.Child(name + "Label").At(0.0f, LABEL_ABOVE).Text(look.label, LABEL_FONT_SIZE, Palette::INK).Order(2);
    SceneBuilder snap = slot.Child(name + "Snap").At(0.0f, 0.0f, -0.1f);
    SceneBuilder ring = slot.Child(name + "Ring")
                            .Scale(SLOT_SIZE, SLOT_SIZE)
                            .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::GREEN, 0.0f),
                                   Engine::ShapeOptions{.innerRatio = 0.88f})
                            .Order(8)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = Kit::SwellAndFade(SLOT_SIZE * 1.4f, 0.35f);
                            });

    Level174::Slot entry;
    entry.expectedValues = look.accepts;
    entry.snapPoint = &snap.Object().GetTransform();
    entry.trigger = slot.Get<Tools::TriggerEmitter>();
    entry.ringFx = ring.Get<AnimationTrigger>();
    return entry;
}

// Unlike a slot, the tile scales its root, so the unit collider comes out at 0.95. The start pose
// is left at its defaults here; RecordStartState fills it in.
Level174::NumberPiece BuildPiece(int index, int value) {
    const std::string name = "Piece" + std::to_string(value);
    SceneBuilder piece = SceneBuilder::Object(name)
                             .At(ColumnX(index), PIECE_ROW_Y[index / COLUMNS])
                             .Scale(PIECE_SIZE, PIECE_SIZE)
                             .Shape(Engine::SpriteShape::RoundedRect, Palette::BLUE)
                             .Order(5)
                             .BoxCollider({1.0f, 1.0f}, true)
                             .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
                             .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                                 dragger.SetUpComponents();
                                 dragger.isBoundDrag = false;
                                 // The level decides where a released tile goes; a reset by the
                                 // dragger would compete with SnapToSlot.
                                 dragger.autoResetPositionOnRelease = false;
                             })
                             .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                 tween.startColor = Palette::BLUE;
                                 tween.targetColor = Palette::GREEN;
                             })
                             .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                 trigger.animationParams = {Kit::ScaleYoyo(0.2f, 0.18f)};
                             });
    // Solid while it rests; the level makes it a trigger while it is dragged.
    piece.Get<Engine::BoxCollider2D>().SetIsTrigger(false);
    piece.Child(name + "Number")
        .At(0.0f, 0.0f, -0.05f)
        .Text(std::to_string(value), NUMBER_FONT_SIZE, Palette::WHITE)
        .Order(6);

    Level174::NumberPiece entry;
    entry.value = value;
    entry.tr = &piece.Object().GetTransform();
    entry.dragger = piece.Get<Tools::Dragger>();
    entry.toucher = piece.Get<Tools::Toucher>();
    entry.col2d = piece.Get<Engine::BoxCollider2D>();
    entry.colorTween = piece.Get<Tools::AutoColorTween>();
    return entry;
}

}  // namespace

// Six slots in two rows, each under the sum or bound it takes, and six number tiles below them.
void BuildLevel174Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(WHOOSH_1_SFX, {Engine::SoundSynthesizer::Sweep(500.0f, 1100.0f, 0.14f)});
    SceneBuilder::Sound(WHOOSH_2_SFX, {Engine::SoundSynthesizer::Sweep(900.0f, 400.0f, 0.16f)});

    Level174& level = SceneBuilder::Object("Level174").With<Level174>().Get<Level174>();
    level.move_Whoosh_1_SFX = WHOOSH_1_SFX;
    level.move_Whoosh_2_SFX = WHOOSH_2_SFX;
    for (int i = 0; i < static_cast<int>(SLOT_LOOKS.size()); ++i) {
        level.slots.push_back(BuildSlot(i, SLOT_LOOKS[static_cast<size_t>(i)]));
    }
    for (int i = 0; i < static_cast<int>(PIECE_VALUES.size()); ++i) {
        Level174::NumberPiece piece = BuildPiece(i, PIECE_VALUES[static_cast<size_t>(i)]);
        // The tile's own trigger serves as its win effect, so WinNow animates the tiles
        // themselves.
        level.winFxs.emplace_back(piece.tr->GetSceneObject().GetComponent<AnimationTrigger>());
        level.pieces.push_back(piece);
    }
}

}  // namespace Plumwick::Levels
