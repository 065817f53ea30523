/*
 * Builds the level's camera, the shared drag box and, for each colour, a rail, a draggable square
 * and a hidden outline ring. The finished pieces are handed to the level as entries holding a
 * dragger and an outline trigger. Entries are added from left to right, and that is the order in
 * which the level compares heights, so the solution falls from left to right.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/levels/201-300/Level239/Level239.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/QuestionTurningGreen.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float STEP = 1.4f;
// The 4.4 units between start and top leave ample room for four heights that differ by more than
// the level's tolerance.
constexpr float START_Y = -3.2f;
constexpr float TOP_Y = 1.2f;
constexpr float BOUNDS_BOTTOM_Y = -4.4f;
constexpr float OBJECT_SIZE = 0.9f;
const std::array<Engine::Color, 4> COLORS = {Palette::RED, Palette::ORANGE, Palette::GREEN, Palette::BLUE};

}  // namespace

// Four squares side by side at the foot of their rails, and the box their drags stay in.
void BuildLevel239Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);

    Level239& level = SceneBuilder::Object("Level239").With<Level239>().Get<Level239>();
    Kit::QuestionTurningGreen(level);
    // Reaching below the starts: the level, not the bounds, keeps each object at or above its own.
    SceneBuilder bounds = SceneBuilder::Object("DragBounds")
                              .At(0.0f, (BOUNDS_BOTTOM_Y + TOP_Y) / 2.0f)
                              .BoxCollider({STEP * COLORS.size(), TOP_Y - BOUNDS_BOTTOM_Y}, true);
    for (size_t i = 0; i < COLORS.size(); ++i) {
        // Centres the row on x = 0: with four squares the offsets are -1.5, -0.5, 0.5 and 1.5
        // steps, giving x = -2.1, -0.7, 0.7 and 2.1.
        const float x = STEP * (static_cast<float>(i) - (static_cast<float>(COLORS.size()) - 1.0f) / 2.0f);
        const std::string name = "Object" + std::to_string(i + 1);
        SceneBuilder::Object(name + "Rail")
            .At(x, (START_Y + TOP_Y) / 2.0f)
            .Scale(0.08f, TOP_Y - START_Y + OBJECT_SIZE)
            .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::INK_SOFT, 0.3f))
            .Order(0);
        // All squares start at the same height, which does not count as a staircase, so the level
        // cannot begin solved.
        SceneBuilder object = SceneBuilder::Object(name)
                                  .At(x, START_Y)
                                  .BoxCollider({OBJECT_SIZE, OBJECT_SIZE}, true)
                                  .With<Tools::Dragger>([&bounds](Tools::Dragger& dragger) {
                                      dragger.dragBoundsCollider = &bounds.Get<Engine::BoxCollider2D>();
                                      dragger.SetUpComponents();
                                  });
        object.Child(name + "Face")
            .Scale(OBJECT_SIZE, OBJECT_SIZE)
            .Shape(Engine::SpriteShape::RoundedRect, COLORS[i])
            .Order(3);
        // Starts fully transparent and is drawn beneath the face, so it shows nothing until its
        // trigger is fired by a release or by the win.
        SceneBuilder outline = object.Child(name + "Outline")
                                   .Scale(OBJECT_SIZE, OBJECT_SIZE)
                                   .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::INK, 0.0f))
                                   .Order(2)
                                   .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                       trigger.animationParams = Kit::SwellAndFade(1.6f, 0.4f);
                                   });
        Level239::DraggableObject entry;
        entry.Dragger = &object.Get<Tools::Dragger>();
        entry.OutlineAnimation = &outline.Get<AnimationTrigger>();
        // Level239::Start stores references to these entries, so the list has to be complete
        // before it runs.
        level._draggableObjects.push_back(entry);
    }
}

}  // namespace Plumwick::Levels
