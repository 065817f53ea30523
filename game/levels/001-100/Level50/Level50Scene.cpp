/*
 * Builds the flower, the pots, the reveal mask and the sounds, then wires them into one Level50
 * component. Two tables drive the drawing: AREAS gives each area's look and NEIGHBOURS its
 * borders, matched by index. Area and Pot create the objects and return their components. The
 * level object comes last because its fields refer to everything made before it.
 */
#include "game/levels/BuiltLevels.h"

#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/001-100/Level50/Level50.h"
#include "game/levels/001-100/Level50/Level50_PaintingArea.h"
#include "game/levels/001-100/Level50/Level50_PaintingUnit.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float POT_Y = -3.9f;
constexpr float POT_DIAMETER = 0.8f;
// The mask's shape is this wide at the reveal's end scale of 0.5: enough for any area.
constexpr float MASK_SHAPE_DIAMETER = 14.0f;
// Placeholder colour: OnDropped replaces it with the pot's colour before the fill is revealed.
const Engine::Color FILL_BLANK{1.0f, 1.0f, 1.0f, 1.0f};

// The drawing is authored at full size and shown smaller, below the question.
constexpr float DRAWING_SCALE = 0.85f;
constexpr float DRAWING_Y = -0.45f;

// Describes one area in the drawing's own units; Area applies DRAWING_SCALE and DRAWING_Y. `order`
// is a layer that Area splits into separate sorting orders for fill and outline.
struct AreaLook {
    const char* name;
    float x;
    float y;
    float width;
    float height;
    float rotation;
    Engine::SpriteShape shape;
    int order;
    // The share of the area's size that catches a pot.
    float hit = 0.8f;
};

// The areas in clearing order: the heart, four petals, the stem and the leaf.
const AreaLook AREAS[] = {
    {"Heart", 0.0f, 0.8f, 1.4f, 1.4f, 0.0f, Engine::SpriteShape::Circle, 4},
    {"PetalTop", 0.0f, 2.05f, 1.3f, 1.7f, 0.0f, Engine::SpriteShape::Circle, 1},
    {"PetalRight", 1.25f, 0.8f, 1.7f, 1.3f, 0.0f, Engine::SpriteShape::Circle, 1},
    {"PetalBottom", 0.0f, -0.45f, 1.3f, 1.7f, 0.0f, Engine::SpriteShape::Circle, 1},
    {"PetalLeft", -1.25f, 0.8f, 1.7f, 1.3f, 0.0f, Engine::SpriteShape::Circle, 1},
    {"Stem", 0.0f, -2.15f, 0.5f, 1.9f, 0.0f, Engine::SpriteShape::RoundedRect, 0},
    // A slanted leaf: its box stays clear of a pot on the stem.
    {"Leaf", 1.0f, -2.35f, 1.6f, 0.6f, 30.0f, Engine::SpriteShape::Circle, 0, 0.55f},
};

// Indexes into AREAS: each area with the ones it shares a border with.
const std::vector<int> NEIGHBOURS[] = {
    {1, 2, 3, 4}, {0, 2, 4}, {0, 1, 3}, {0, 2, 4, 5}, {0, 1, 3}, {3, 6}, {5},
};

// The clearing animation: the fill sinks by 0.6 from wherever it is while it fades out. Each tween
// lasts 0.4 s, well inside the 1 s for which the pots stay locked after the last area is cleared.
std::vector<TweenAnimationParams> DropAway() {
    TweenAnimationParams fall;
    fall.AnimationTypo = AnimationType::Move;
    fall.IsRelative = true;
    fall.endValueV3 = {0.0f, -0.6f, 0.0f};
    fall.Duration = 0.4f;
    fall.EaseType = Engine::Ease::InQuad;
    TweenAnimationParams fade;
    fade.AnimationTypo = AnimationType::Fade;
    fade.fadeValue = 0.0f;
    fade.Duration = 0.4f;
    fade.EaseType = Engine::Ease::InQuad;
    return {fall, fade};
}

// Builds an area with its hidden fill and transparent outline, and appends the outline to `parts`.
// Positions are scaled first and shifted after: the heart's y of 0.8 becomes 0.8 * 0.85 - 0.45 =
// 0.23.
Level50_PaintingArea& Area(const AreaLook& look, std::vector<Level50::AppearingPart>& parts) {
    SceneBuilder area = SceneBuilder::Object(look.name)
                            .At(look.x * DRAWING_SCALE, look.y * DRAWING_SCALE + DRAWING_Y)
                            .Rotation(look.rotation)
                            .Scale(look.width * DRAWING_SCALE, look.height * DRAWING_SCALE)
                            .BoxCollider({look.hit, look.hit}, true)
                            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
    const Engine::ShapeOptions corners{.cornerRadius = 0.5f};
    // Doubling the order leaves room for an outline next to each fill. The heart (4) gets fill 8
    // and outline 9, above the petals (1) with 2 and 3.
    SceneBuilder fill =
        area.Child(std::string(look.name) + "Fill")
            .Shape(look.shape, FILL_BLANK, corners)
            .Order(look.order * 2)
            .Active(false)
            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                tween.startColor = FILL_BLANK;
                tween.targetColor = Palette::GREEN;
            })
            .With<AnimationTrigger>([](AnimationTrigger& t) { t.animationParams = DropAway(); });
    // The outline is the part of the drawing that fades in.
    const Engine::ShapeOptions ring{.innerRatio = 0.9f};
    SceneBuilder outline =
        area.Child(std::string(look.name) + "Outline")
            .Shape(look.shape == Engine::SpriteShape::Circle ? Engine::SpriteShape::Ring
                                                             : Engine::SpriteShape::RoundedRect,
                   Engine::Color{Palette::INK.r, Palette::INK.g, Palette::INK.b, 0.0f}, corners)
            .Order(look.order * 2 + 1);
    // The stem has order 0, so its fill sorts at 0 and its outline moves from 1 to -1.
    if (look.shape != Engine::SpriteShape::Circle) {
        // A stem drawn as a dark line: its fill shows on top of it.
        outline.Order(look.order * 2 - 1);
        // The scale is relative to the area, so the outline sticks out behind the fill. The stem's
        // fill is 0.5 * 0.85 = 0.425 wide and its outline about 0.53, which leaves a dark edge of
        // about 0.05 on each side.
        outline.Scale(1.25f, 1.04f);
    } else {
        // The ring above was made with `corners`, which carries no inner ratio, so the sprite is
        // swapped for one made with 0.9.
        outline.Object().GetComponent<Engine::SpriteRenderer>()->SetSprite(
            Engine::Sprite::Shape(Engine::SpriteShape::Ring, ring));
    }
    // The outline starts at alpha 0 and the intro fades it to 1. One entry is added per call, so
    // the parts appear in the order of AREAS.
    parts.push_back({outline.Object().GetComponent<Engine::SpriteRenderer>(), 1.0f});

    // FillingPartSimpleView is left unset, so in this scene Reveal keeps showing the fill itself
    // once the mask is done.
    Level50_PaintingArea& component = area.Get<Level50_PaintingArea>();
    component.triggerEmitter = &area.Get<Tools::TriggerEmitter>();
    component.FillingPart = &fill.Get<Engine::SpriteRenderer>();
    component.FillingPartAnimationTrigger = &fill.Get<AnimationTrigger>();
    return component;
}

// Builds a draggable pot. `value` is what the rules compare and `color` is what gets drawn, so the
// two must agree for each pot.
Level50_PaintingUnit& Pot(const char* name, float x, Level50PaintingColor value, const Engine::Color& color) {
    SceneBuilder pot = SceneBuilder::Object(name)
                           .At(x, POT_Y)
                           .Tag(Level50::POT_TAG)
                           .CircleCollider(0.3f, true)
                           .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                               dragger.autoResetPositionOnRelease = true;
                               dragger.autoResetDuration = 0.3f;
                               dragger.SetUpComponents();
                           });
    // The rim is a disc 0.12 wider than the paint and one order behind it, which shows as a 0.06
    // border. Orders 20 and 21 keep a dragged pot above the drawing, whose highest order is 9.
    pot.Child(std::string(name) + "Rim")
        .Scale(POT_DIAMETER + 0.12f, POT_DIAMETER + 0.12f)
        .Shape(Engine::SpriteShape::Circle, Palette::INK)
        .Order(20);
    SceneBuilder paint = pot.Child(std::string(name) + "Paint")
                             .Scale(POT_DIAMETER, POT_DIAMETER)
                             .Shape(Engine::SpriteShape::Circle, color)
                             .Order(21);
    Level50_PaintingUnit& unit = pot.Get<Level50_PaintingUnit>();
    // Only the paint disc is registered, so DisableAndEnableView empties the pot while its rim
    // stays in view.
    unit.spriteRenderer = &paint.Get<Engine::SpriteRenderer>();
    unit.UnitColor = value;
    unit.UnitDragger = &pot.Get<Tools::Dragger>();
    unit.PaintingColor = color;
    return unit;
}

}  // namespace

void BuildLevel50Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The names registered here must match the strings given to the level's sound fields at the
    // end of this function.
    SceneBuilder::Sound("50_Paint_Start",
                        {Engine::SoundSynthesizer::Tone(523.0f, 0.3f, Engine::Waveform::Sine)});
    SceneBuilder::Sound("50_Piano_Hit",
                        {Engine::SoundSynthesizer::Tone(440.0f, 0.2f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound("50_Piano_High",
                        {Engine::SoundSynthesizer::Tone(880.0f, 0.2f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound("50_Piano_Bold",
                        {Engine::SoundSynthesizer::Tone(330.0f, 0.25f, Engine::Waveform::Square)});
    SceneBuilder::Sound("50_Paint_Wrong",
                        {Engine::SoundSynthesizer::Tone(150.0f, 0.3f, Engine::Waveform::Saw)});

    std::vector<Level50::AppearingPart> parts;
    std::vector<Level50_PaintingArea*> areas;
    for (const AreaLook& look : AREAS) {
        areas.push_back(&Area(look, parts));
    }
    // Linking waits until every area exists, because the table points forward as well as back: the
    // heart lists 1 to 4. Borders must be listed from both sides, since the clash check looks only
    // from the area painted last.
    for (size_t i = 0; i < areas.size(); ++i) {
        for (const int neighbour : NEIGHBOURS[i]) {
            areas[i]->NeighbourAreas.emplace_back(areas[static_cast<size_t>(neighbour)]);
        }
    }

    // Active from the start, so that a first paint of any colour shows through it.
    SceneBuilder mask = SceneBuilder::Object("PaintMask").Scale(0.0f, 0.0f);
    // The child carries the shape, so the tweened parent can run from 0 to 0.5. At the end the
    // circle is 14 * 0.5 = 7 across; its radius of 3.5 covers even the longest area side, 1.7 *
    // 0.85 = 1.445, from a drop anywhere on it.
    mask.Child("PaintMaskShape")
        .Scale(MASK_SHAPE_DIAMETER, MASK_SHAPE_DIAMETER)
        .Object()
        .AddComponent<Engine::SpriteMask>()
        .SetSprite(Engine::Sprite::Shape(Engine::SpriteShape::Circle));

    Level50_PaintingUnit& yellow = Pot("YellowPot", -1.6f, Level50PaintingColor::Yellow, Palette::YELLOW);
    Level50_PaintingUnit& purple = Pot("PurplePot", 0.0f, Level50PaintingColor::Purple, Palette::PURPLE);
    Level50_PaintingUnit& blue = Pot("BluePot", 1.6f, Level50PaintingColor::Blue, Palette::BLUE);

    Level50& level = SceneBuilder::Object("Level50").With<Level50>().Get<Level50>();
    // The order of paintingAreas is the order in which a clash clears them. Each fill's tween,
    // which targets green, is also handed over for the success colouring.
    for (Level50_PaintingArea* area : areas) {
        level.paintingAreas.emplace_back(area);
        level.AddColorItemOnSuccess(area->FillingPart->GetComponent<Tools::AutoColorTween>());
    }
    level.appearingParts = parts;
    level.yellowUnit = &yellow;
    level.purpleUnit = &purple;
    level.blueUnit = &blue;
    // This is the parent of the shape, since Reveal overwrites the scale and would otherwise lose
    // the 14-unit size.
    level.spriteMask = &mask.Object().GetTransform();
    level.startSFX = "50_Paint_Start";
    level.pianoHitSFX = "50_Piano_Hit";
    level.pianoHighSFX = "50_Piano_High";
    level.pianoHitBoldSFX = "50_Piano_Bold";
    level.wrongSFX = "50_Paint_Wrong";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
