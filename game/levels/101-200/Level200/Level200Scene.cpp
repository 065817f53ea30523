/*
 * Builds the scene of level 200 by creating objects with SceneBuilder and then linking their
 * components through raw pointers. BuildLevel200Scene makes the meter and the Level200 component
 * first, then calls Box once per side. Each call hands its frame's colour tween to the level and
 * returns the two components the level still needs. The level must therefore exist before the
 * boxes do.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/101-200/Level200/Level200.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/readers/LightMeterReader.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The boxes sit at -1.3 and 1.3; with frames 2.25 wide, the inner edges are at -0.175 and 0.175,
// which leaves a gap of 0.35.
constexpr float BOX_X = 1.3f;
constexpr float BOX_Y = -0.3f;
constexpr float BOX_SIDE = 2.0f;
// Larger than BOX_SIDE by 0.25, so a rim of 0.125 shows on each side.
constexpr float FRAME_SIDE = 2.25f;

// Borrowed pointers to components of one box's scene object; the frame is absent because Box
// registers it with the level itself.
struct BuiltBox {
    Engine::SpriteRenderer* box;
    AnimationTrigger* complete;
};

// A black box in a frame that turns green when the level is solved; the box bumps once it is fully
// lit.
BuiltBox Box(const std::string& name, float x, Level200& level) {
    SceneBuilder frame = SceneBuilder::Object(name + "Frame")
                             .At(x, BOX_Y)
                             .Scale(FRAME_SIDE, FRAME_SIDE)
                             .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT,
                                    Engine::ShapeOptions{.cornerRadius = 0.12f})
                             .Order(0)
                             .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                 // Same colour as the shape above, so the tween starts from what
                                 // is already on screen.
                                 tween.startColor = Palette::INK_SOFT;
                                 tween.targetColor = Palette::GREEN;
                             });
    level.AddColorItemOnSuccess(&frame.Get<Tools::AutoColorTween>());
    // Same centre as the frame but one order higher, so the box covers all but the rim.
    SceneBuilder box = SceneBuilder::Object(name)
                           .At(x, BOX_Y)
                           .Scale(BOX_SIDE, BOX_SIDE)
                           .Shape(Engine::SpriteShape::RoundedRect, Palette::NIGHT,
                                  Engine::ShapeOptions{.cornerRadius = 0.1f})
                           .Order(1)
                           .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                               trigger.animationParams = {Kit::ScaleYoyo(0.25f, 0.15f)};
                           });
    return {&box.Get<Engine::SpriteRenderer>(), &box.Get<AnimationTrigger>()};
}

}  // namespace

// The light meter and two framed boxes side by side: the left for the front camera, the right for
// the rear one.
void BuildLevel200Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    ::LightMeterReader& meter =
        SceneBuilder::Object("LightMeterReader").With<::LightMeterReader>().Get<::LightMeterReader>();
    Level200& level = SceneBuilder::Object("Level200").With<Level200>().Get<Level200>();
    level.lightMeter = &meter;
    const BuiltBox left = Box("LeftBox", -BOX_X, level);
    const BuiltBox right = Box("RightBox", BOX_X, level);
    level.leftBox = left.box;
    level.leftCompleteTrigger = left.complete;
    level.rightBox = right.box;
    level.rightCompleteTrigger = right.complete;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
