/*
 * Builds the scene of level 143 in code: the camera, question and slide sound, then the level
 * object, its boxes and its balls. The level must exist before the boxes, since BuildBox registers
 * each frame's colour tween on it. BuildBox and BuildBall each assemble scene objects and return
 * the component references the level works with. Their place in _boxes and _balls is their
 * identity in the rules, so the tables and the loops must keep the same order.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "game/levels/101-200/Level143/Level143.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Used both to register the sound and to fill the level's slideSet, so the two cannot drift apart.
constexpr const char* SLIDE_SFX = "143_Slide_Set";

// Two rows of four boxes; the even numbers stand on boxes 1, 2, 6 and 7, the ones to fill.
constexpr int BOX_NUMBERS[] = {5, 8, 2, 9, 3, 1, 4, 6};
// The balls take their x from this table too, and its length sets how many there are: a fifth
// column would also add a fifth ball.
constexpr float BOX_X[] = {-1.95f, -0.65f, 0.65f, 1.95f};
constexpr float BOX_Y[] = {1.0f, -1.1f};
constexpr float BOX_SIZE = 1.1f;
constexpr float LABEL_SIZE = 5.0f;

constexpr float BALL_Y = -3.2f;
// The halo is a child and scales along: 0.6 * 1.2 = 0.72 across, with its inner edge at 0.88 of
// that, about 0.63, just clear of the ball.
constexpr float BALL_SIZE = 0.6f;

Level143::BoxData BuildBox(Level143& level, size_t index) {
    // Boxes count along the rows: index 6 is column 2 of row 1, so it stands at x 0.65, y -1.1.
    const float x = BOX_X[index % 4];
    const float y = BOX_Y[index / 4];
    const std::string name = "Box" + std::to_string(index);
    SceneBuilder frame = SceneBuilder::Object(name + "Frame")
                             .At(x, y, 0.6f)
                             .Scale(BOX_SIZE, BOX_SIZE)
                             .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT,
                                    Engine::ShapeOptions{.cornerRadius = 0.12f})
                             .Order(0)
                             .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                 tween.startColor = Palette::INK_SOFT;
                                 tween.targetColor = Palette::GREEN;
                             });
    level.AddColorItemOnSuccess(&frame.Get<Tools::AutoColorTween>());
    // Smaller than the frame by 0.12 and drawn over it, so a rim 0.06 wide shows on each side.
    SceneBuilder::Object(name + "Inside")
        .At(x, y, 0.55f)
        .Scale(BOX_SIZE - 0.12f, BOX_SIZE - 0.12f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::PAPER, Engine::ShapeOptions{.cornerRadius = 0.1f})
        .Order(1);
    SceneBuilder::Object(name + "Number")
        .At(x, y + BOX_SIZE * 0.5f + 0.3f)
        .Text(std::to_string(BOX_NUMBERS[index]), LABEL_SIZE, Palette::INK)
        .Order(2);
    // The area is 0.88 wide, which leaves 0.42 between neighbours in a row. A ball 0.6 across can
    // therefore touch two areas at once. The object itself is not scaled; the frame is a separate
    // one.
    SceneBuilder area =
        SceneBuilder::Object(name)
            .At(x, y, 0.5f)
            .BoxCollider({BOX_SIZE * 0.8f, BOX_SIZE * 0.8f}, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
    // The offset cancels the area's z of 0.5, so the slot lies at z 0.
    SceneBuilder slot = area.Child(name + "Slot").At(0.0f, 0.0f, -0.5f);
    Level143::BoxData box;
    box.Trigger = &area.Get<Tools::TriggerEmitter>();
    box.Slot = &slot.Object().GetTransform();
    return box;
}

Level143::BallData BuildBall(size_t index) {
    // The body is the ball's own sprite, so the ball is what a finger finds over a box.
    SceneBuilder ball = SceneBuilder::Object("Ball" + std::to_string(index + 1))
                            .At(BOX_X[index], BALL_Y)
                            .Scale(BALL_SIZE, BALL_SIZE)
                            .Shape(Engine::SpriteShape::Circle, Palette::ORANGE)
                            .Order(10)
                            .CircleCollider(0.5f, true)
                            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); })
                            .With<Tools::TriggerEmitter>();
    // The animation plays on a child: one on the dragged object would pull it back to where it
    // was last played whenever it is picked up.
    SceneBuilder halo =
        ball.Child("Halo")
            .Scale(1.2f, 1.2f)
            .Shape(Engine::SpriteShape::Ring, Palette::ORANGE, Engine::ShapeOptions{.innerRatio = 0.88f})
            .Order(9)
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.3f, 0.12f)}; });
    Level143::BallData data;
    data.Dragger = &ball.Get<Tools::Dragger>();
    data.TriggerEmitter = &ball.Get<Tools::TriggerEmitter>();
    data.placeAnimation = &halo.Get<AnimationTrigger>();
    return data;
}

}  // namespace

// Eight numbered boxes in two rows and four balls under them.
void BuildLevel143Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(SLIDE_SFX, {Engine::SoundSynthesizer::Sweep(260.0f, 420.0f, 0.1f)});

    Level143& level = SceneBuilder::Object("Level143").With<Level143>().Get<Level143>();
    level.slideSet = SLIDE_SFX;
    level.SetLevelTextColor(Palette::INK);
    // The level names its winning boxes by position in _boxes, so they must be added in table
    // order.
    for (size_t i = 0; i < std::size(BOX_NUMBERS); ++i) {
        level._boxes.push_back(BuildBox(level, i));
    }
    // There are as many balls as winning boxes, so one left in any other box keeps the level
    // unsolved.
    for (size_t i = 0; i < std::size(BOX_X); ++i) {
        level._balls.push_back(BuildBall(i));
    }
}

}  // namespace Plumwick::Levels
