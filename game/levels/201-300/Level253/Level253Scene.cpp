/*
 * Builds four coloured circles under the question and lists them in the level component. Each
 * circle carries its toucher and colour tween and has two children, the popped look and the win
 * outline, which the level finds by their order and not by name. The level component is made first
 * because each circle registers its colour tween with it, and the list must be complete before the
 * level's Start sizes its flags from it.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/201-300/Level253/Level253.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/ToucherMultiTouch.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Neighbouring centres are 2.6 apart across and 2.8 down, so with shapes one unit wide at scale 1
// the gaps between edges are 1.1 and 1.3.
constexpr float CIRCLE_SIZE = 1.5f;

// Place and colour of one circle. The colour serves the disc and the start of its tween and, faded
// to 0.45, the popped look.
struct CircleLook {
    float x;
    float y;
    Engine::Color color;
};

// Four circles, far enough apart for four fingertips.
const CircleLook CIRCLES[] = {{-1.3f, 1.0f, Palette::RED},
                              {1.3f, 1.0f, Palette::BLUE},
                              {-1.3f, -1.8f, Palette::GREEN},
                              {1.3f, -1.8f, Palette::YELLOW}};

// The index counts from 0 but names count from 1, so index 0 gives "Circle1" with "Circle1Popped"
// and "Circle1Outline". Children must be added in this order, since an extra one in front would
// shift the positions the level relies on. They inherit the circle's scale, so a scale of 1
// matches its size. The popped look starts inactive and the outline fully transparent, so neither
// shows at first.
Level253::CircleItem BuildCircle(Level253& level, int index, const CircleLook& look) {
    const std::string name = "Circle" + std::to_string(index + 1);
    SceneBuilder circle = SceneBuilder::Object(name)
                              .At(look.x, look.y)
                              .Scale(CIRCLE_SIZE, CIRCLE_SIZE)
                              .Shape(Engine::SpriteShape::Circle, look.color)
                              .Order(4)
                              .With<Tools::ToucherMultiTouch>(
                                  [](Tools::ToucherMultiTouch& toucher) { toucher.SetUpCollider(); })
                              .With<Tools::AutoColorTween>([&look](Tools::AutoColorTween& tween) {
                                  // Captured by reference from CIRCLES, which lasts as long as the
                                  // program.
                                  tween.startColor = look.color;
                                  tween.targetColor = Palette::GREEN;
                              });
    // Child 0: the popped look, a broken ring where the circle was.
    circle.Child(name + "Popped")
        .Scale(1.0f, 1.0f)
        .Shape(Engine::SpriteShape::Star, Palette::Faded(look.color, 0.45f),
               Engine::ShapeOptions{.points = 8, .innerRatio = 0.55f})
        .Order(3)
        .Active(false);
    // Child 1: the win outline.
    circle.Child(name + "Outline")
        .Scale(1.0f, 1.0f)
        .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::GREEN, 0.0f))
        .Order(5)
        .With<AnimationTrigger>(
            [](AnimationTrigger& trigger) { trigger.animationParams = Kit::SwellAndFade(1.4f, 0.4f); });
    level.AddColorItemOnSuccess(&circle.Get<Tools::AutoColorTween>());
    // Only the two references are given; the fields for the starting look keep their defaults
    // until the level's Start records the real state.
    return Level253::CircleItem{&circle.Get<Tools::ToucherMultiTouch>(),
                                &circle.Get<Engine::SpriteRenderer>()};
}

}  // namespace

// Four circles in a square under the question.
void BuildLevel253Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    Level253& level = SceneBuilder::Object("Level253").With<Level253>().Get<Level253>();
    // The order of insertion fixes the index under which the level tracks each circle.
    for (int i = 0; i < static_cast<int>(std::size(CIRCLES)); ++i) {
        level._circles.push_back(BuildCircle(level, i, CIRCLES[i]));
    }
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
