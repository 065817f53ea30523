/*
 * Lays out a horizontal line with a post at its far end and an arrow that starts at the near end,
 * then hands their transforms to the level. Two objects without a shape mark the ends of the path,
 * and the level works out the arrow's position between them. The line, the post and the arrow head
 * each get a tween to green, registered with the level for the win.
 */
#include "game/levels/BuiltLevels.h"

#include "core/Animations/AnimationTrigger.h"
#include "game/levels/001-100/Level23/Level23.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/readers/MicLevelReader.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float LINE_Y = -0.4f;
// The line, the path markers, the post and the arrow take their x from these two values, so moving
// an end here keeps them together. The line's centre comes out at 0 and its length at 4.
constexpr float LINE_START_X = -2.0f;
constexpr float LINE_END_X = 2.0f;
// Goes into the line's y scale, which the level leaves alone while it grows the line along x.
constexpr float LINE_THICKNESS = 0.14f;
// Keep equal to ARROW_REST_SCALE in Level23.cpp, or the arrow ends its pop at another size than it
// had on the way.
constexpr float ARROW_SCALE = 0.7f;
// Scale of the head inside its parent: 0.9 * 0.7 = 0.63 while it travels, and 0.9 at the top of
// the pop, when the parent reaches 1.
constexpr float ARROW_SIZE = 0.9f;

// Adds the tween and returns it, so that the caller can register it with the level later. `from`
// should be the colour the shape is drawn in, or the change starts with a jump.
Tools::AutoColorTween& ToGreen(SceneBuilder& object, const Engine::Color& from) {
    object.With<Tools::AutoColorTween>([&from](Tools::AutoColorTween& tween) {
        tween.startColor = from;
        tween.targetColor = Palette::GREEN;
        tween.duration = 0.4f;
    });
    return object.Get<Tools::AutoColorTween>();
}

}  // namespace

void BuildLevel23Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    // Has to exist before the level is set up below, which points at its reader and listens to it
    // in Start.
    SceneBuilder mic = SceneBuilder::Object("MicLevelReader").With<::MicLevelReader>();

    // The line grows out of its middle when the level starts.
    SceneBuilder line = SceneBuilder::Object("SoundLine")
                            .At((LINE_START_X + LINE_END_X) * 0.5f, LINE_Y)
                            .Scale(LINE_END_X - LINE_START_X, LINE_THICKNESS)
                            .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT,
                                   Engine::ShapeOptions{.cornerRadius = 0.5f})
                            .Order(1);
    Tools::AutoColorTween& lineColor = ToGreen(line, Palette::INK_SOFT);
    // This marker and the next have no shape; the level reads nothing but their positions.
    SceneBuilder start = SceneBuilder::Object("ArrowStart").At(LINE_START_X, LINE_Y);
    SceneBuilder end = SceneBuilder::Object("ArrowEnd").At(LINE_END_X, LINE_Y);
    // The finish post at the far end of the line.
    SceneBuilder post = SceneBuilder::Object("FinishPost")
                            .At(LINE_END_X, LINE_Y)
                            .Scale(0.5f, 0.5f)
                            .Shape(Engine::SpriteShape::Circle, Palette::INK)
                            .Order(2);
    Tools::AutoColorTween& postColor = ToGreen(post, Palette::INK);

    // The arrow rides on the line, pointing to the post; its parent carries the scale it pops.
    SceneBuilder arrow =
        SceneBuilder::Object("Arrow").At(LINE_START_X, LINE_Y).Scale(ARROW_SCALE, ARROW_SCALE);
    // The quarter turn sits on the child, so the level can move and scale the parent without
    // disturbing the way the head points.
    SceneBuilder arrowHead = arrow.Child("ArrowHead")
                                 .Rotation(-90.0f)
                                 .Scale(ARROW_SIZE, ARROW_SIZE)
                                 .Shape(Engine::SpriteShape::Triangle, Palette::RED)
                                 .Order(3);
    Tools::AutoColorTween& arrowColor = ToGreen(arrowHead, Palette::RED);

    // The level moves the parent of the arrow, but the colour tween comes from the head, since the
    // parent has no shape to tint.
    SceneBuilder::Object("Level23").With<Level23>([&](Level23& level) {
        level.micLevelReader = &mic.Get<::MicLevelReader>();
        level.arrowStartPoint = &start.Object().GetTransform();
        level.arrowEndPoint = &end.Object().GetTransform();
        level.arrowTransform = &arrow.Object().GetTransform();
        level.soundLineTransform = &line.Object().GetTransform();
        level.AddColorItemOnSuccess(&lineColor);
        level.AddColorItemOnSuccess(&postColor);
        level.AddColorItemOnSuccess(&arrowColor);
        level.SetLevelTextColor(Palette::INK);
    });
}

}  // namespace Plumwick::Levels
