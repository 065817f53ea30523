/*
 * Creates five shapes from a table and enters them one by one in the level's list. A shape's own
 * object carries its sprite, collider, toucher and fall animation, and the level gets pointers to
 * the parts it needs. The place in the tapping order comes from the table's correctOrder column
 * and has nothing to do with the order of the rows.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "game/levels/001-100/Level24/Level24.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// One row of the table below. `sides` goes into the shape options whatever the kind of shape, with
// 0 for the circle.
struct ShapeLook {
    const char* name;
    int correctOrder;
    Engine::SpriteShape shape;
    int sides;
    Engine::Color color;
    float x;
    float y;
    float size;
};

// From the fewest corners to the most; the circle, with none, is small and easy to pass over.
const ShapeLook SHAPES[] = {
    {"Hexagon", 5, Engine::SpriteShape::Polygon, 6, Palette::PURPLE, -1.25f, 1.1f, 1.5f},
    {"Square", 3, Engine::SpriteShape::Rect, 4, Palette::BLUE, 1.3f, 1.0f, 1.3f},
    {"Circle", 1, Engine::SpriteShape::Circle, 0, Palette::ORANGE, 0.15f, -0.55f, 0.8f},
    {"Triangle", 2, Engine::SpriteShape::Triangle, 3, Palette::RED, -1.3f, -2.0f, 1.45f},
    {"Pentagon", 4, Engine::SpriteShape::Polygon, 5, Palette::GREEN, 1.25f, -2.2f, 1.5f},
};

// Drops out of the bottom of the screen, turning as it goes.
std::vector<TweenAnimationParams> Fall() {
    TweenAnimationParams drop;
    drop.AnimationTypo = AnimationType::LocalMove;
    drop.endValueV3 = {0.0f, -10.0f, 0.0f};
    drop.Duration = 0.9f;
    // InBack first pulls a little against the movement, so the shape lifts slightly before it
    // drops.
    drop.EaseType = Engine::Ease::InBack;
    TweenAnimationParams spin;
    spin.AnimationTypo = AnimationType::LocalRotate;
    spin.endValueV3 = {0.0f, 0.0f, 120.0f};
    // As long as the drop, so the shape turns all the way down and both tweens end together.
    spin.Duration = 0.9f;
    spin.EaseType = Engine::Ease::InQuad;
    return {drop, spin};
}

}  // namespace

void BuildLevel24Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    // Made before the shapes because the loop fills its list. The list has to be complete when
    // Level24::Start runs, as that is where the tap handlers are attached.
    Level24& level = SceneBuilder::Object("Level24").With<Level24>().Get<Level24>();
    // Drawing order, not tapping order: the hexagon is drawn first with 1 but has to be tapped
    // fifth.
    int order = 1;
    for (const ShapeLook& look : SHAPES) {
        SceneBuilder shape =
            SceneBuilder::Object(look.name)
                .At(look.x, look.y)
                .Scale(look.size, look.size)
                .Shape(look.shape, look.color, Engine::ShapeOptions{.sides = look.sides})
                .Order(order++)
                .BoxCollider({1.0f, 1.0f}, true)
                .With<Tools::Toucher>([](Tools::Toucher& toucher) {
                    toucher.bounceOnClick = true;
                    toucher.SetUpCollider();
                })
                .With<AnimationTrigger>([](AnimationTrigger& trigger) { trigger.animationParams = Fall(); });
        Level24::Shape entry;
        entry.correctOrder = look.correctOrder;
        // The same object that the fall animation moves, which is why the level stops the fall
        // before it sets the position on a reset.
        entry.shapeParentTransform = &shape.Object().GetTransform();
        entry.shapeFallAnimation = &shape.Get<AnimationTrigger>();
        entry.shapeToucher = &shape.Get<Tools::Toucher>();
        level.shapes.push_back(entry);
    }
    level.wrongSFX = "24_Wrong_Shake";
    level.dragSFX = "33_Slide_Set";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
