/*
 * Builds the scene of the column level and fills in the records that the level code drives.
 * BuildColumn makes one column as a root at the base line with body, glow, icon and shapes as
 * children, plus a finish mark and a snap target as separate objects, and returns handles to them.
 * BuildLevel62Scene adds three of these from left to right and sets the colours and sound names.
 * The columns have to be in the level's list before its Start runs, because Start sizes and wires
 * what it finds there.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/levels/001-100/Level62/Level62.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/ToucherMultiTouch.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/DraggerBase.h"
#include "game/levels/kit/trigger/Snapper.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Base and end height must agree with the finish line: -5.8 + 5.5 = -0.3, which is FINISH_Y. At
// the start height the top stands at -5.8 + 2.4 = -3.4.
constexpr float BASE_Y = -5.8f;
constexpr float FINISH_Y = -0.3f;
constexpr float COLUMN_WIDTH = 1.1f;
constexpr float COLUMN_SPACING = 1.7f;
constexpr float START_HEIGHT = 2.4f;
constexpr float END_HEIGHT = 5.5f;
// The mark reaches from -0.35 to -0.25, so a column touches it at height 5.45, slightly before its
// growth ends.
constexpr float MARK_HEIGHT = 0.1f;
constexpr float ICON_SIZE = 0.6f;
constexpr float NUMBER_FONT_SIZE = 4.0f;

// What differs between the columns; sizes and heights are the same for all of them. List order is
// also the order from left to right.
struct ColumnDef {
    const char* name;
    int correctSequence;
    // Seconds: left alone, the middle column comes first and the left one last.
    float growDuration;
};

// Left alone, the columns get places 3, 1, 2 and the round fails. To win, the middle one must be
// held for more than 0.8 s, so that it passes the left one's 3.8 s, and the right one long enough
// to come in after the middle.
const std::array<ColumnDef, 3> COLUMNS = {{
    {"ColumnLeft", 1, 3.8f},
    {"ColumnMiddle", 2, 3.0f},
    {"ColumnRight", 3, 3.4f},
}};

void ColorsFrom(Tools::AutoColorTween& tween, const Engine::Color& color) {
    tween.startColor = color;
    tween.targetColor = Palette::GREEN;
}

// The root stays at the base and is never scaled; growth changes sprite sizes, child positions and
// the collider instead. EditorToucher is left empty, which the level's listener setup accepts.
Level62::Column BuildColumn(const ColumnDef& def, float x, const Engine::Color& bodyColor) {
    SceneBuilder root = SceneBuilder::Object(def.name)
                            .At(x, BASE_Y)
                            .BoxCollider({COLUMN_WIDTH, START_HEIGHT}, true)
                            .Body(Engine::RigidbodyType2D::Kinematic);
    // Each column follows its own finger, so two can be held at once.
    root.With<Tools::ToucherMultiTouch>([](Tools::ToucherMultiTouch& toucher) { toucher.SetUpCollider(); });

    SceneBuilder body =
        root.Child(std::string(def.name) + "Body")
            .Shape(Engine::SpriteShape::RoundedRect, bodyColor, Engine::ShapeOptions{.cornerRadius = 0.2f})
            .Order(1)
            .With<Tools::AutoColorTween>([&](Tools::AutoColorTween& t) { ColorsFrom(t, bodyColor); });
    // Sliced drawing keeps the rounded corners in shape while the height changes; plain scaling
    // would stretch them.
    body.Get<Engine::SpriteRenderer>().SetDrawMode(Engine::SpriteDrawMode::Sliced);
    body.Get<Engine::SpriteRenderer>().SetSize({COLUMN_WIDTH, START_HEIGHT});

    // A lighter glow over the body while pressed.
    SceneBuilder click = root.Child(std::string(def.name) + "Click")
                             .Shape(Engine::SpriteShape::RoundedRect, Engine::Color{1.0f, 1.0f, 1.0f, 0.25f},
                                    Engine::ShapeOptions{.cornerRadius = 0.2f})
                             .Order(2);
    click.Get<Engine::SpriteRenderer>().SetDrawMode(Engine::SpriteDrawMode::Sliced);
    click.Get<Engine::SpriteRenderer>().SetSize({COLUMN_WIDTH, START_HEIGHT});
    click.With<AnimationTrigger>([](AnimationTrigger& trigger) {
        // Two yoyo loops of 0.1 s take the scale out and back, so a press effect lasts 0.2 s and
        // ends where it began.
        TweenAnimationParams punch;
        punch.AnimationTypo = AnimationType::Scale;
        punch.endValueV3 = {0.08f, 0.0f, 0.0f};
        punch.Duration = 0.1f;
        punch.loops = 2;
        punch.loopType = Engine::LoopType::Yoyo;
        trigger.animationParams = {punch};
    });

    // The correct place rides on the top; the place it finished in shows at mid-height.
    SceneBuilder icon = root.Child(std::string(def.name) + "Icon");
    icon.Child(std::string(def.name) + "IconFace")
        .Scale(ICON_SIZE, ICON_SIZE)
        .Shape(Engine::SpriteShape::Circle, Palette::WHITE)
        .Order(3);
    icon.Child(std::string(def.name) + "IconNumber")
        .Text(std::to_string(def.correctSequence), NUMBER_FONT_SIZE, Palette::INK)
        .Order(4);
    SceneBuilder shapes = root.Child(std::string(def.name) + "Shapes");
    SceneBuilder disc =
        shapes.Child(std::string(def.name) + "Disc")
            .Scale(ICON_SIZE, ICON_SIZE)
            .Shape(Engine::SpriteShape::Circle, Palette::WHITE)
            .Order(3)
            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& t) { ColorsFrom(t, Palette::WHITE); });
    SceneBuilder order =
        shapes.Child(std::string(def.name) + "Order")
            .Text("", NUMBER_FONT_SIZE, Palette::INK)
            .Order(4)
            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& t) { ColorsFrom(t, Palette::INK); });

    // The finish mark: the column snaps when its top enters it.
    SceneBuilder mark = SceneBuilder::Object(std::string(def.name) + "Finish")
                            .At(x, FINISH_Y)
                            .Scale(COLUMN_WIDTH + 0.3f, MARK_HEIGHT)
                            .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
                            .BoxCollider({1.0f, 1.0f}, true);
    // A press near a column's top goes to the column, not to its mark.
    mark.Object().SetLayer(Engine::LayerNameToLayer(Tools::DraggerBase::IGNORE_RAYCAST_LAYER));
    Tools::TriggerEmitter& emitter =
        mark.With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); })
            .Get<Tools::TriggerEmitter>();
    // The column stays where it stands: it snaps onto its own base.
    SceneBuilder base = SceneBuilder::Object(std::string(def.name) + "Base").At(x, BASE_Y);
    Tools::Snapper& snapper = root.With<Tools::Snapper>().Get<Tools::Snapper>();
    // This call has to come before snapConfigs.back() is read, since the entry changed below is
    // taken to be the one for this emitter.
    snapper.SetSnapConfig(emitter);
    Tools::Snapper::SnapConfigs& config = snapper.snapConfigs.back();
    config.targetPoint = &base.Object().GetTransform();
    // Nothing drags the column; it reaches the mark by growing, so the snap must not depend on a
    // drag.
    config.checkIsDragging = false;
    // The mark has to work again in the next round after a fail, so it stays active.
    config.deactivateTriggerEmitterOnSnap = false;
    config.deactivateDraggerOnSnap = false;
    config.keepRotationSame = true;
    config.snapWithLerp = false;

    Level62::Column column;
    column.MultiToucher = &root.Get<Tools::ToucherMultiTouch>();
    column.Snapper = &snapper;
    column.ColorTween = &body.Get<Tools::AutoColorTween>();
    column.TextColorTween = &order.Get<Tools::AutoColorTween>();
    column.ShapesColorTween = &disc.Get<Tools::AutoColorTween>();
    column.ClickEffect = &click.Get<AnimationTrigger>();
    column.OrderText = &order.Get<Engine::TextRenderer>();
    column.iconTransform = &icon.Object().GetTransform();
    column.squareShapesTransform = &shapes.Object().GetTransform();
    column.CorrectSequence = def.correctSequence;
    // These replace the record's own defaults of 4 and 20, which do not fit this scene's finish
    // line.
    column.startHeight = START_HEIGHT;
    column.endHeight = END_HEIGHT;
    column.growDuration = def.growDuration;
    column.spriteRenderer = &body.Get<Engine::SpriteRenderer>();
    column.hitCollider = &root.Get<Engine::BoxCollider2D>();
    // Half the icon plus a 0.15 margin: -0.3 - 0.15 = -0.45, so the disc's upper edge stays 0.15
    // below the column's top at any height.
    column.iconOffset = {0.0f, -ICON_SIZE * 0.5f - 0.15f};
    return column;
}

}  // namespace

void BuildLevel62Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    ::LevelText& question = SceneBuilder::Question(Palette::INK);
    question.initializeOnStart = true;
    Level62& level = SceneBuilder::Object("Level62").With<Level62>().Get<Level62>();
    // Three columns 1.7 apart stand at -1.7, 0 and 1.7, which leaves 0.6 between columns 1.1 wide.
    float x = -COLUMN_SPACING;
    for (const ColumnDef& def : COLUMNS) {
        level.columns.push_back(BuildColumn(def, x, Palette::INK));
        x += COLUMN_SPACING;
    }
    // Dark columns on the paper, their numbers dark on white discs.
    level.defaultColor = Palette::INK;
    level.subBassSFX = "52_Sub_Bass_Loop";
    level.wrongSFX = "14_Wrong";
    level.switchTurnSFX = "38_Switch_Turn";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
