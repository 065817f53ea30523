/*
 * Builds seven tappable shapes, a counter and the level that links them. Each shape is a root with
 * the toucher and collider, and two faces under it, a square and a circle, of which the circle
 * shows first. BuildShape returns the references the level needs to swap the faces and drop the
 * root. The shake detector sits on the level's own object, and both it and the counter text are
 * handed over as references.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level145/Level145.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/RippleAnimation.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/readers/ShakeDetector.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Neighbours in a row stand 1.25 apart, so shapes of this size leave a gap of 0.3 and their tap
// circles do not overlap.
constexpr float SHAPE_SIZE = 0.95f;
constexpr float COUNTER_Y = -2.4f;
constexpr float COUNTER_SIZE = 9.0f;
// Four over three, all circles at first.
const glm::vec2 PLACES[] = {{-1.875f, 1.4f}, {-0.625f, 1.4f}, {0.625f, 1.4f}, {1.875f, 1.4f},
                            {-1.25f, 0.0f},  {0.0f, 0.0f},    {1.25f, 0.0f}};

// Takes the colour by value, so the caller's own stays as it is.
Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

// A face of the shape, with the ring that flashes out of it when it takes over.
SceneBuilder BuildFace(SceneBuilder& root, const std::string& name, Engine::SpriteShape shape,
                       const Engine::Color& color) {
    // The size is set on the face and not on the root, so a morph that scales the square leaves
    // the tap area alone.
    SceneBuilder face = root.Child(name).Scale(SHAPE_SIZE, SHAPE_SIZE).Shape(shape, color).Order(3);
    // Has to be the face's first child, because the level looks for the animation on child 0. It
    // starts at alpha 0 and stays unseen until it is triggered.
    face.Child(name + "Flash")
        .Scale(1.1f, 1.1f)
        .Shape(shape == Engine::SpriteShape::Circle ? Engine::SpriteShape::Ring : Engine::SpriteShape::Rect,
               WithAlpha(color, 0.0f), Engine::ShapeOptions{.innerRatio = 0.88f})
        .Order(2)
        .With<AnimationTrigger>(
            [](AnimationTrigger& trigger) { trigger.animationParams = Kit::Ripple(0.5f, 0.4f, 0.7f); });
    return face;
}

Level145::MorphItem BuildShape(int index, glm::vec2 at) {
    const std::string name = "Shape" + std::to_string(index);
    SceneBuilder root = SceneBuilder::Object(name)
                            .At(at.x, at.y)
                            .CircleCollider(SHAPE_SIZE * 0.5f, true)
                            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    SceneBuilder square = BuildFace(root, name + "Square", Engine::SpriteShape::Rect, Palette::ORANGE);
    SceneBuilder circle = BuildFace(root, name + "Circle", Engine::SpriteShape::Circle, Palette::PURPLE);
    // With just the circle active, the level takes the item for a circle without comparing alphas.
    square.Active(false);

    Level145::MorphItem item;
    item.ParentToucher = &root.Get<Tools::Toucher>();
    item.Square = square.Object().GetComponent<Engine::SpriteRenderer>();
    item.Circle = circle.Object().GetComponent<Engine::SpriteRenderer>();
    return item;
}

}  // namespace

// Seven circles over a counter of those left and the number to keep.
void BuildLevel145Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    SceneBuilder root = SceneBuilder::Object("Level145");
    Level145& level = root.With<Level145>().Get<Level145>();
    root.With<Tools::ShakeDetector>();
    level._shakeDetector = &root.Get<Tools::ShakeDetector>();
    // The list may move its items as it grows. That does no harm here, as the level takes its
    // indices and pointers to them only once it runs.
    for (int i = 0; i < static_cast<int>(std::size(PLACES)); ++i) {
        level._items.push_back(BuildShape(i, PLACES[i]));
    }
    // The text stays empty until the level starts and writes the number left and the number to
    // keep, here "7/5".
    SceneBuilder counter =
        SceneBuilder::Object("Counter").At(0.0f, COUNTER_Y).Text("", COUNTER_SIZE, Palette::INK);
    level._counterText = &counter.Get<Engine::TextRenderer>();
    // Replaces the default of 0, so the square shrinks to a fifth of its size and not to nothing
    // before it is hidden.
    level._minScale = 0.2f;
    level.whoosh = "57_Move_Whoosh_1";
}

}  // namespace Plumwick::Levels
