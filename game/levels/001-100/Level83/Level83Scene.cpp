/*
 * Builds three turnable discs and hands their parts to the level component. BuildPiece makes a
 * separate ring and a root with the rotator, collider and trace, whose child shapes turn with it.
 * The level reads the root's angle, so the starting angles in the table and the shared target set
 * the puzzle. The discs are judged one by one and may be solved in any order.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/Sprite.h"
#include "game/levels/001-100/Level83/Level83.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/gesture/Rotator.h"
#include "game/levels/kit/trace/TraceMaker.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

const Engine::Color WOOD{0.757f, 0.553f, 0.341f, 1.0f};
const Engine::Color WOOD_DARK{0.478f, 0.318f, 0.176f, 1.0f};
const Engine::Color WOOD_LIGHT{0.941f, 0.847f, 0.690f, 1.0f};

// The start angle must lie more than the 4 degree tolerance from 90, or the disc locks on the
// first Update. The values 200, 330 and 20 are off by 110, 120 and 70.
struct PieceSetup {
    const char* name;
    float y;
    float startAngle;
};

// Three wooden discs in a column, their arrows all askew; every arrow belongs pointing up.
const PieceSetup PIECES[] = {
    {"PieceTop", 1.4f, 200.0f},
    {"PieceMiddle", -0.6f, 330.0f},
    {"PieceBottom", -2.6f, 20.0f},
};

constexpr float DISC_SIZE = 1.6f;
// At 90 the arrow points up, so the arrow shape lies on its side at rotation zero.
constexpr float TARGET_ANGLE = 90.0f;

// A single step that fades to nothing in 0.4 seconds, returned as a list for traceOutParams.
std::vector<TweenAnimationParams> TraceOut() {
    TweenAnimationParams fade;
    fade.AnimationTypo = AnimationType::Fade;
    fade.fadeValue = 0.0f;
    fade.Duration = 0.4f;
    return {fade};
}

Level83::RotatablePiece BuildPiece(const PieceSetup& setup) {
    const std::string name = setup.name;
    // The ring flashes behind the disc as it locks.
    SceneBuilder ring =
        SceneBuilder::Object(name + "SnapRing")
            .At(0.0f, setup.y)
            .Scale(DISC_SIZE + 0.2f, DISC_SIZE + 0.2f)
            .Shape(Engine::SpriteShape::Ring, WOOD_DARK, Engine::ShapeOptions{.innerRatio = 0.85f})
            .Order(1)
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.25f, 0.12f)}; });
    // The ring is an object of its own, not a child, so its pulse does not scale the disc or the
    // collider. It is 0.2 wider than the disc and drawn below it, which leaves a rim of 0.1
    // showing.
    SceneBuilder piece = SceneBuilder::Object(name)
                             .At(0.0f, setup.y)
                             .Rotation(setup.startAngle)
                             .CircleCollider(DISC_SIZE * 0.5f, true)
                             .With<Tools::Rotator>([](Tools::Rotator& rotator) {
                                 // The turn is left unclamped; Update accepts the target from
                                 // either side.
                                 rotator.clampAngle = false;
                                 rotator.SetUpCollider();
                             })
                             .With<Tools::TraceMaker>([](Tools::TraceMaker& trace) {
                                 trace.traceSprite = Engine::Sprite::Shape(Engine::SpriteShape::Circle);
                                 trace.traceMode = Tools::TraceMode::Rotation;
                                 trace.rotationTolerance = 12.0f;
                                 trace.traceInitialFade = 0.25f;
                                 trace.traceOutParams = TraceOut();
                             });
    // Sort orders run from the ring at 1 to the arrow at 4, so the arrow stays on top.
    piece.Child(name + "Disc").Scale(DISC_SIZE, DISC_SIZE).Shape(Engine::SpriteShape::Circle, WOOD).Order(2);
    piece.Child(name + "Grain")
        .Scale(DISC_SIZE * 0.7f, DISC_SIZE * 0.7f)
        .Shape(Engine::SpriteShape::Ring, WOOD_DARK, Engine::ShapeOptions{.innerRatio = 0.92f})
        .Order(3);
    piece.Child(name + "Arrow")
        .Scale(DISC_SIZE * 0.75f, DISC_SIZE * 0.45f)
        .Shape(Engine::SpriteShape::Arrow, WOOD_LIGHT)
        .Order(4);

    Level83::RotatablePiece result;
    result.root = &piece.Object().GetTransform();
    result.rotator = &piece.Get<Tools::Rotator>();
    result.trace = &piece.Get<Tools::TraceMaker>();
    result.snapRing = &ring.Get<AnimationTrigger>();
    // Tolerance, snapping and snap time keep the defaults from the struct: 4 degrees, on, and 0.15
    // seconds.
    result.targetAngleZ = TARGET_ANGLE;
    return result;
}

}  // namespace

// Three wooden discs on the paper, each with an arrow to turn upright.
void BuildLevel83Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("83_Wooden_Block_Set",
                        {Engine::SoundSynthesizer::Tone(196.0f, 0.12f, Engine::Waveform::Triangle)});

    Level83& level = SceneBuilder::Object("Level83").With<Level83>().Get<Level83>();
    for (const PieceSetup& setup : PIECES) {
        level.pieces.push_back(BuildPiece(setup));
    }
    // Has to equal the name given to Sound above, since the level plays it by name.
    level.wooden_Block_Set_SFX = "83_Wooden_Block_Set";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
