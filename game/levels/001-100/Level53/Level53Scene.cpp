/*
 * Builds the level's objects and wires them to a Level53 component. Three hidden ghost blocks mark
 * the finished figure, and three coloured parts start out of place: two under rotators, one under
 * a dragger. Each part is a parent with the collider and the gesture component, plus a child that
 * carries the visible shape. The level is created last, when the parts it refers to exist, and its
 * references and sound names must be set before its Start subscribes to them.
 */
#include "game/levels/BuiltLevels.h"

#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/001-100/Level53/Level53.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/gesture/Rotator.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The assembled figure: a base bar, a block on it and a roof on top.
constexpr float BASE_Y = -1.7f;
// The sizes and heights make the pieces meet without gaps: the base spans -2.0 to -1.4, the block
// -1.4 to -0.1 and the roof -0.1 to 1.4. Changing one thickness or size means moving the pieces
// above it.
constexpr float BASE_LENGTH = 2.8f;
constexpr float BASE_THICKNESS = 0.6f;
constexpr float BLOCK_Y = -0.75f;
constexpr float BLOCK_SIZE = 1.3f;
constexpr float ROOF_Y = 0.65f;
constexpr float ROOF_SIZE = 1.5f;
// Alpha is 0 because the level's opening coroutine fades the ghosts up to 1 after activating them.
const Engine::Color GHOST{0.86f, 0.86f, 0.88f, 0.0f};

// Prepares the change to green that a piece gets on success. `color` has to match the colour the
// piece is drawn in, or the tween would begin with a visible jump.
Tools::AutoColorTween& EndColor(SceneBuilder& piece, const Engine::Color& color) {
    Tools::AutoColorTween& tween = piece.Get<Tools::AutoColorTween>();
    tween.startColor = color;
    tween.targetColor = Palette::GREEN;
    return tween;
}

}  // namespace

void BuildLevel53Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    ::LevelText& question = SceneBuilder::Question(Palette::INK);
    question.initializeOnStart = true;
    // The level's coroutine shows the question itself, after the ghosts.
    question.showOnStart = false;
    // The names given here must equal the strings assigned to the level's sound fields below.
    SceneBuilder::Sound("53_Start_Sequence",
                        {Engine::SoundSynthesizer::Tone(392.0f, 0.4f, Engine::Waveform::Sine)});
    SceneBuilder::Sound("53_Chime", {Engine::SoundSynthesizer::Tone(1046.0f, 0.3f, Engine::Waveform::Sine)});

    // Where the parts belong, shown one after the other.
    SceneBuilder baseGhost = SceneBuilder::Object("BaseBlock")
                                 .At(0.0f, BASE_Y)
                                 .Scale(BASE_LENGTH, BASE_THICKNESS)
                                 .Shape(Engine::SpriteShape::Rect, GHOST)
                                 .Order(0)
                                 .Active(false);
    SceneBuilder middleGhost = SceneBuilder::Object("MiddleBlock")
                                   .At(0.0f, BLOCK_Y)
                                   .Scale(BLOCK_SIZE, BLOCK_SIZE)
                                   .Shape(Engine::SpriteShape::Rect, GHOST)
                                   .Order(0)
                                   .Active(false);
    SceneBuilder roofGhost = SceneBuilder::Object("RoofBlock")
                                 .At(0.0f, ROOF_Y)
                                 .Scale(ROOF_SIZE, ROOF_SIZE)
                                 .Shape(Engine::SpriteShape::Triangle, GHOST)
                                 .Order(0)
                                 .Active(false);

    // The bottom part lies on its end: a quarter turn either way lays it down.
    SceneBuilder bottom = SceneBuilder::Object("BottomPart")
                              .At(0.0f, BASE_Y)
                              .CircleCollider(1.0f, true)
                              .With<Tools::Rotator>([](Tools::Rotator& rotator) {
                                  rotator.clampAngle = false;
                                  rotator.SetUpCollider();
                              });
    // Drawn upright, 0.6 wide and 2.8 high; turned by 90 or -90 it covers the 2.8 by 0.6 ghost.
    // The uneven scale sits on the child and so leaves the parent's circle collider alone.
    SceneBuilder baseBar = bottom.Child("BottomPartBar")
                               .Scale(BASE_THICKNESS, BASE_LENGTH)
                               .Shape(Engine::SpriteShape::Rect, Palette::BLUE)
                               .Order(2);
    // The roof points right: a quarter turn counter-clockwise stands it up.
    SceneBuilder upper = SceneBuilder::Object("UpperPart")
                             .At(0.0f, ROOF_Y)
                             .CircleCollider(0.9f, true)
                             .With<Tools::Rotator>([](Tools::Rotator& rotator) {
                                 rotator.clampAngle = false;
                                 rotator.SetUpCollider();
                             });
    // The -90 sits on the child while the parent starts at 0. When the parent locks at 90 the two
    // cancel out and the triangle stands upright.
    SceneBuilder roof = upper.Child("UpperPartRoof")
                            .Rotation(-90.0f)
                            .Scale(ROOF_SIZE, ROOF_SIZE)
                            .Shape(Engine::SpriteShape::Triangle, Palette::RED)
                            .Order(2);
    // The trigger is small, but the dragged box is 1.3 wide: coming straight from the side, they
    // touch when the centres are 0.65 + 0.25 = 0.9 apart. The level's tween covers the remaining
    // distance.
    SceneBuilder slot = SceneBuilder::Object("MiddleSlot")
                            .At(0.0f, BLOCK_Y)
                            .CircleCollider(0.25f, true)
                            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
    // Starts 2.75 below the slot's centre, well clear of the trigger. The tag is the one the level
    // checks when something enters the slot.
    SceneBuilder middle =
        SceneBuilder::Object("MiddlePart")
            .At(1.6f, -3.5f)
            .Tag(Level53::MIDDLE_PART_TAG)
            .BoxCollider({BLOCK_SIZE, BLOCK_SIZE}, true)
            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); });
    // Order 3 puts the dragged block in front of the other parts at 2 and the ghosts at 0.
    SceneBuilder block = middle.Child("MiddlePartBlock")
                             .Scale(BLOCK_SIZE, BLOCK_SIZE)
                             .Shape(Engine::SpriteShape::Rect, Palette::ORANGE)
                             .Order(3);

    Level53& level = SceneBuilder::Object("Level53").With<Level53>().Get<Level53>();
    level.bottomPart = &bottom.Get<Tools::Rotator>();
    level.upperPart = &upper.Get<Tools::Rotator>();
    level.middlePartTriggerEmitter = &slot.Get<Tools::TriggerEmitter>();
    // The list order is the order of appearance: base, block, roof.
    level.blockSpriteRenderers = {&baseGhost.Get<Engine::SpriteRenderer>(),
                                  &middleGhost.Get<Engine::SpriteRenderer>(),
                                  &roofGhost.Get<Engine::SpriteRenderer>()};
    level.levelText = &question;
    level.startSequenceSFX = "53_Start_Sequence";
    level.chimeSFX = "53_Chime";
    // The start colours repeat those the three shapes were given above.
    level.AddColorItemOnSuccess(&EndColor(baseBar, Palette::BLUE));
    level.AddColorItemOnSuccess(&EndColor(roof, Palette::RED));
    level.AddColorItemOnSuccess(&EndColor(block, Palette::ORANGE));
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
