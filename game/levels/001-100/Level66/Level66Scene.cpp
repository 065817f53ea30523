/*
 * Builds the scene of the pairs level from a table of spots. A row becomes two objects: a root
 * that carries the collider, the touch input and the shake, and a child view that carries the
 * sprite and the vanish animation. The loop gathers references to these parts into a ShapeItem and
 * appends it to the level component, which must exist by then. The question text gets its colour
 * tween before the shapes are built.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/UIText.h"
#include "game/levels/001-100/Level66/Level66.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/ToucherMultiTouch.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Serves as the sprite's scale and, halved, as the collider's radius, so the two stay in step.
// Rows stand about 1.13 apart, which leaves about 0.13 between neighbouring colliders.
constexpr float SHAPE_SIZE = 1.0f;

struct ShapeSpot {
    const char* name;
    Engine::SpriteShape shape;
    Engine::Color color;
    float x;
    float y;
    // Two rows share an id exactly when they form a pair. Ids 1 to 4 appear twice each, which
    // makes eight shapes.
    int shapeId;
};

// The two shapes of a pair stand opposite each other through the middle of the screen, where the
// mirrored second finger of the window lands.
const ShapeSpot SPOTS[] = {
    {"Circle1", Engine::SpriteShape::Circle, Palette::BLUE, -1.2f, 1.7f, 1},
    {"Triangle1", Engine::SpriteShape::Triangle, Palette::PINK, 1.2f, 1.7f, 2},
    {"Star1", Engine::SpriteShape::Star, Palette::YELLOW, -1.2f, 0.57f, 3},
    {"Heart1", Engine::SpriteShape::Heart, Palette::RED, 1.2f, 0.57f, 4},
    {"Heart2", Engine::SpriteShape::Heart, Palette::RED, -1.2f, -0.57f, 4},
    {"Star2", Engine::SpriteShape::Star, Palette::YELLOW, 1.2f, -0.57f, 3},
    {"Triangle2", Engine::SpriteShape::Triangle, Palette::PINK, -1.2f, -1.7f, 2},
    {"Circle2", Engine::SpriteShape::Circle, Palette::BLUE, 1.2f, -1.7f, 1},
};

// Shrinks a shape to nothing in 0.25 s. The end value is a scale of zero, and the InBack ease
// makes the shape swell a little before it shrinks.
TweenAnimationParams Vanish() {
    TweenAnimationParams vanish;
    vanish.AnimationTypo = AnimationType::Scale;
    vanish.IsRelative = false;
    vanish.endValueV3 = {0.0f, 0.0f, 0.0f};
    vanish.Duration = 0.25f;
    vanish.EaseType = Engine::Ease::InBack;
    return vanish;
}

}  // namespace

void BuildLevel66Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    ::LevelText& question = SceneBuilder::Question(Palette::INK);
    question.initializeOnStart = true;
    SceneBuilder::Sound("66_Pair_Shake",
                        {Engine::SoundSynthesizer::Tone(330.0f, 0.12f, Engine::Waveform::Triangle)});

    Level66& level = SceneBuilder::Object("Level66").With<Level66>().Get<Level66>();
    level.shakeSFX = "66_Pair_Shake";
    // A deeper orange than the default, so the question reads on paper.
    level.questionIdleColor = Engine::Color{0.85f, 0.42f, 0.1f, 1.0f};
    // The tween goes on the object that holds the text; the question's own object stands in when
    // no text is set.
    Engine::SceneObject& questionText =
        question.text.Get() != nullptr ? question.text->GetSceneObject() : question.GetSceneObject();
    Tools::AutoColorTween& questionColor = questionText.AddComponent<Tools::AutoColorTween>();
    // Reads the level's colour, so the deeper orange must be assigned above this line. Otherwise
    // the tween would start from the header's default.
    questionColor.startColor = level.questionIdleColor;
    questionColor.targetColor = level.questionCompleteColor;
    level.questionTextColorTween = &questionColor;

    for (const ShapeSpot& spot : SPOTS) {
        SceneBuilder root = SceneBuilder::Object(spot.name)
                                .At(spot.x, spot.y)
                                .CircleCollider(SHAPE_SIZE / 2.0f, true)
                                .With<Tools::ToucherMultiTouch>()
                                .With<AnimationTrigger>([](AnimationTrigger& t) {
                                    t.animationParams = {Kit::Shake(0.15f, 0.05f, 4)};
                                });
        // The vanish scales only this child, so the root and its collider keep their size. The
        // separate object also keeps the two AnimationTriggers apart, one for the shake and one
        // for the removal.
        SceneBuilder view =
            root.Child(std::string(spot.name) + "View")
                .Scale(SHAPE_SIZE, SHAPE_SIZE)
                .Shape(spot.shape, spot.color)
                .Order(1)
                .With<AnimationTrigger>([](AnimationTrigger& t) { t.animationParams = {Vanish()}; });
        Level66::ShapeItem item;
        item.Collider = root.Object().GetComponent<Engine::Collider2D>();
        item.Toucher = &root.Get<Tools::ToucherMultiTouch>();
        item.RemoveAnimTrigger = &view.Get<AnimationTrigger>();
        item.WrongShakeTrigger = &root.Get<AnimationTrigger>();
        item.ShapeId = spot.shapeId;
        // Items keep the order of SPOTS, so index 0 is Circle1 and index 7 is Circle2.
        level.shapes.push_back(item);
    }
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
