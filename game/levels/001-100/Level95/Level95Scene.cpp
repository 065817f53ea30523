/*
 * Builds the level's scene in code: camera, question, chime, seven pieces, three slots and last
 * the level object. BuildPiece and BuildSlot each put together a small group of objects and return
 * a record of references to their components. BuildLevel95Scene then copies those records into the
 * level, which works on the scene through them. The pieces are all built on the same spot, and it
 * is left to the level to hide the ones that are not yet in play.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level95/Level95.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/RippleAnimation.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/readers/ShakeDetector.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using Size = Level95::PieceSize;

// The square reaches from y = 0 to 2, while the tallest slot, 2 high around -2.8, ends at -1.8,
// which leaves 1.8 of free space between them.
constexpr float SQUARE_Y = 1.0f;
constexpr float SQUARE_SIDE = 2.0f;
constexpr float SLOT_Y = -2.8f;
// With their rims the slots span -2.12 to -0.88, -0.42 to 0.82 and 0.98 to 2.22, so the outlines
// do not touch. A wider RIM or square eats into the smallest gap, 0.16 between the two quarter
// slots.
constexpr float HALF_SLOT_X = -1.5f;
constexpr float LEFT_QUARTER_SLOT_X = 0.2f;
constexpr float RIGHT_QUARTER_SLOT_X = 1.6f;
// A piece has to come near a slot's middle before the slot takes it.
constexpr float SLOT_CATCH_SIZE = 0.4f;
constexpr float RIM = 0.12f;
const Engine::Color PIECE_COLOR{0.12941177f, 0.9098039f, 0.87058824f, 1.0f};

// Takes the colour by value, so the caller's colour keeps its own alpha.
Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

// A ring that spreads from the piece and fades, see-through while it rests.
AnimationTrigger& BuildRing(SceneBuilder& piece, Tools::AutoColorTween*& color, const Engine::Color& tint) {
    // The ring is a child, so its 1.1 is a share of the piece: around a half of 1 by 2 it measures
    // 1.1 by 2.2.
    SceneBuilder ring =
        piece.Child(piece.Object().Name() + "Ring")
            .Scale(1.1f, 1.1f)
            .Shape(Engine::SpriteShape::Ring, WithAlpha(tint, 0.0f), Engine::ShapeOptions{.innerRatio = 0.9f})
            .Order(4)
            .With<Tools::AutoColorTween>(
                [&tint](Tools::AutoColorTween& tween) { tween.startColor = WithAlpha(tint, 0.0f); });
    // The second result goes out through the pointer parameter, since the return value already
    // carries the trigger.
    color = &ring.Get<Tools::AutoColorTween>();
    AnimationTrigger& trigger = ring.With<AnimationTrigger>().Get<AnimationTrigger>();
    trigger.animationParams = Kit::Ripple(0.5f, 0.45f, 0.9f);
    return trigger;
}

// The size goes into the root's scale, so every child below is measured in shares of the piece.
// The half flag adds nothing but the grip dot.
Level95::Piece BuildPiece(const std::string& name, float width, float height, bool half) {
    // The set-up lambdas capture this local by reference, so they have to run before BuildPiece
    // returns.
    const Engine::Color color = PIECE_COLOR;
    SceneBuilder piece =
        SceneBuilder::Object(name)
            .At(0.0f, SQUARE_Y)
            .Scale(width, height)
            .Shape(Engine::SpriteShape::RoundedRect, color, Engine::ShapeOptions{.cornerRadius = 0.08f})
            .Order(2)
            .BoxCollider({1.0f, 1.0f}, true)
            .With<Tools::AutoColorTween>([&color](Tools::AutoColorTween& tween) { tween.startColor = color; })
            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
            .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                dragger.SetUpComponents();
                dragger.moveFrontOnDrag = false;
                // Dragging starts switched off. The tests expect a half to stay put after the
                // first split and pieces to drag after the second.
                dragger.isActive = false;
            });
    // Dividing by the piece's size gives the same rim on all sides: a half of 1 by 2 gets scales
    // 1.24 and 1.12, which is 1.24 by 2.24 in the scene, 0.12 beyond each edge. It sits at order
    // 1, behind the piece at 2.
    SceneBuilder glow = piece.Child(name + "Hold")
                            .Scale(1.0f + 2.0f * RIM / width, 1.0f + 2.0f * RIM / height)
                            .Shape(Engine::SpriteShape::RoundedRect, WithAlpha(color, 0.0f))
                            .Order(1)
                            .With<Tools::AutoColorTween>([&color](Tools::AutoColorTween& tween) {
                                tween.startColor = WithAlpha(color, 0.0f);
                            });

    Level95::Piece record;
    record.root = &piece.Object().GetTransform();
    record.dragger = &piece.Get<Tools::Dragger>();
    record.toucher = &piece.Get<Tools::Toucher>();
    record.collider = piece.Object().GetComponent<Engine::Collider2D>();
    record.colorTween = &piece.Get<Tools::AutoColorTween>();
    record.holdOverlayTween = &glow.Get<Tools::AutoColorTween>();
    Tools::AutoColorTween* ringColor = nullptr;
    // This call writes ringColor, so it has to come before the line that stores it.
    record.splitRing = &BuildRing(piece, ringColor, color);
    record.SplitRingColor = ringColor;
    // The dot's height is multiplied by width / height to undo the stretch of its parent: for a
    // half, 0.22 * 1 / 2 = 0.11 of a height of 2 is 0.22 again, so it stays round.
    if (half) {
        // A dot that beats while the halves wait, saying: hold me.
        SceneBuilder dot =
            piece.Child(name + "Grip")
                .Scale(0.22f, 0.22f * width / height)
                .Shape(Engine::SpriteShape::Circle, WithAlpha(Palette::WHITE, 0.85f))
                .Order(3)
                .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                    trigger.animationParams = {Kit::ScaleYoyo(0.08f, 0.45f, -1, Engine::Ease::InOutSine)};
                    trigger.autoPlayOnStart = true;
                });
        record.TouchAnimationTriggers = {&dot.Get<AnimationTrigger>()};
    }
    return record;
}

// Unlike a piece, the slot's root is left unscaled, so the sizes of its children are scene units.
Level95::Slot BuildSlot(const std::string& name, float x, float width, float height, Size accepts) {
    SceneBuilder slot = SceneBuilder::Object(name).At(x, SLOT_Y);
    slot.Child(name + "Outline")
        .Scale(width + 2.0f * RIM, height + 2.0f * RIM)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT,
               Engine::ShapeOptions{.cornerRadius = 0.1f})
        .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
            tween.startColor = Palette::INK_SOFT;
            tween.targetColor = Palette::GREEN;
        });
    // Covers the outline except for a rim of RIM on each side, and that rim is what shows the
    // outline's colour.
    slot.Child(name + "Inside")
        .Scale(width, height)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::PAPER, Engine::ShapeOptions{.cornerRadius = 0.08f})
        .Order(1);
    // A half, 1 by 2, touches this small box once its middle is within 0.5 + 0.2 = 0.7 across and
    // 1 + 0.2 = 1.2 up or down. A bigger box would let pieces count from further away.
    SceneBuilder catcher =
        slot.Child(name + "Catch")
            .BoxCollider({SLOT_CATCH_SIZE, SLOT_CATCH_SIZE}, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });

    Level95::Slot record;
    // The root marks where the slot stands; the emitter and collider belong to the catcher child,
    // not to the root.
    record.root = &slot.Object().GetTransform();
    record.triggerEmitter = &catcher.Get<Tools::TriggerEmitter>();
    record.collider = catcher.Object().GetComponent<Engine::Collider2D>();
    record.acceptsSize = accepts;
    // The outline is found again by name, so this string has to match the one given to the child
    // above.
    record.outlineColorTween = slot.Object()
                                   .GetTransform()
                                   .Find(name + "Outline")
                                   ->GetSceneObject()
                                   .GetComponent<Tools::AutoColorTween>();
    return record;
}

}  // namespace

// A square over three empty slots: one for a half, two for quarters.
void BuildLevel95Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("95_Chime_Button", {Engine::SoundSynthesizer::Chord({880.0f, 1318.5f}, 0.3f)});

    // The level stands after its pieces, so every piece has shown its start colour before the
    // level hides the halves and quarters: a piece first shown by a split keeps the colour it is
    // given then.
    const float half = SQUARE_SIDE * 0.5f;
    const Level95::Piece square = BuildPiece("Square", SQUARE_SIDE, SQUARE_SIDE, false);
    const Level95::Piece halfA = BuildPiece("HalfA", half, SQUARE_SIDE, true);
    const Level95::Piece halfB = BuildPiece("HalfB", half, SQUARE_SIDE, true);
    Level95::Piece quarters[4];
    for (int i = 0; i < 4; ++i) {
        // The tests look pieces up by these names, Quarter0 to Quarter3, so renaming them breaks
        // the tests.
        quarters[i] = BuildPiece("Quarter" + std::to_string(i), half, half, false);
    }
    const Level95::Slot halfSlot = BuildSlot("HalfSlot", HALF_SLOT_X, half, SQUARE_SIDE, Size::Half);
    const Level95::Slot left = BuildSlot("QuarterSlotLeft", LEFT_QUARTER_SLOT_X, half, half, Size::Quarter);
    const Level95::Slot right =
        BuildSlot("QuarterSlotRight", RIGHT_QUARTER_SLOT_X, half, half, Size::Quarter);

    SceneBuilder root = SceneBuilder::Object("Level95");
    // The component is attached first and its fields are filled afterwards, so the assignments
    // below have to be done before Start uses them.
    Level95& level = root.With<Level95>().Get<Level95>();
    root.With<Tools::ShakeDetector>();
    level.shakeDetector = &root.Get<Tools::ShakeDetector>();
    level.pieceColor = PIECE_COLOR;
    level.fullPiece = square;
    level.halfA = halfA;
    level.halfB = halfB;
    level.q0 = quarters[0];
    level.q1 = quarters[1];
    level.q2 = quarters[2];
    level.q3 = quarters[3];
    level.halfSlot = halfSlot;
    level.quarterSlotLeft = left;
    level.quarterSlotRight = right;
    // Of the three sounds named here, this function makes just the chime; the other two names have
    // to be known to the sound system already.
    level.break_Crack_SFX = "88_Break_Crack";
    level.error_Dud_Hit_SFX = "69_Error_Dud_Hit";
    level.chime_Button_SFX = "95_Chime_Button";
}

}  // namespace Plumwick::Levels
