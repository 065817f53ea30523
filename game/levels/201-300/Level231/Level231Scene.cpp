/*
 * Builds the level's objects from the fixed layout below and hands them to Level231. The areas
 * come first, then a slot and a ball for each layout entry. Level231 finds a ball's touch ring and
 * animation by searching under the ball, so these have to stay its children, while box, strip,
 * bumpers, slots and draggers are passed to it directly.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include <glm/vec2.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/201-300/Level231/Level231.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Used both to register the sound and to tell the level what to play, so the two names cannot
// drift apart.
constexpr const char* CLICK_SFX = "Chess_Piece_Place";
constexpr float BALL_RADIUS = 0.35f;
// The contact ring reaches a little beyond the ball, so two balls resting side by side overlap.
constexpr float TOUCH_RADIUS = 0.4f;
// The box reaches down into the bottom area: a ball let go in the overlap is pinned without having
// left the box, and can be taken back up.
const glm::vec2 BOX_AT{0.0f, -0.45f};
// Spans x from -1.9 to 1.9 and y from -2.9 to 2.0, which takes in all three slots.
const glm::vec2 BOX_SIZE{3.8f, 4.9f};
const glm::vec2 BOTTOM_AT{0.0f, -3.3f};
// Spans y from -3.9 to -2.7, so it shares the 0.2 between -2.9 and -2.7 with the box. The solid
// circle of a ball touches both while its centre is between -3.25 and -2.35, and is clear of the
// box below that.
const glm::vec2 BOTTOM_SIZE{4.6f, 1.2f};
const glm::vec2 BUMPER_SIZE{0.4f, 2.0f};
// Half the bumper width is 0.2, so its inner edge is at 2.0, just 0.1 outside the box.
constexpr float BUMPER_X = 2.2f;
constexpr float BUMPER_Y = -1.0f;

// The name is also the prefix for the ball's child objects, its slot and the slot mark, so it has
// to be unique.
struct BallLayout {
    const char* name;
    glm::vec2 slot;
    Engine::Color color;
};

// Slots are 1.1 apart, more than two touch radii (0.8), so balls at rest in neighbouring slots do
// not click, and none comes within the 0.4 that would claim the next slot. The first entry is also
// the fallback when every slot is held.
const std::array<BallLayout, 3> BALLS = {{{"Ball1", {-1.1f, 0.9f}, Palette::RED},
                                          {"Ball2", {0.0f, 0.9f}, Palette::BLUE},
                                          {"Ball3", {1.1f, 0.9f}, Palette::ORANGE}}};

Engine::Ref<Tools::TriggerEmitter> Area(const std::string& name, const glm::vec2& at, const glm::vec2& size,
                                        const Engine::Color& color) {
    SceneBuilder area = SceneBuilder::Object(name).At(at.x, at.y);
    area.Child(name + "Face").Scale(size.x, size.y).Shape(Engine::SpriteShape::Rect, color).Order(0);
    area.BoxCollider(size, true).With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) {
        emitter.SetUpCollider();
    });
    // The areas cover much of the scene, so they are kept out of ray casts that honour this layer.
    area.Object().SetLayer(Engine::LAYER_IGNORE_RAYCAST);
    return &area.Get<Tools::TriggerEmitter>();
}

Tools::DraggerWithPhysics& Ball(const BallLayout& layout) {
    const std::string name = layout.name;
    SceneBuilder ball = SceneBuilder::Object(name).At(layout.slot.x, layout.slot.y);
    ball.CircleCollider(BALL_RADIUS).Body(Engine::RigidbodyType2D::Dynamic, 0.0f);
    ball.With<Tools::DraggerWithPhysics>([](Tools::DraggerWithPhysics& dragger) {
        dragger.SetUpComponents();
        dragger.useBounds = dragger.UsePageDragBounds();
    });
    ball.Child(name + "Face")
        .Scale(2.0f * BALL_RADIUS, 2.0f * BALL_RADIUS)
        .Shape(Engine::SpriteShape::Circle, layout.color)
        .Order(3);
    // Reacts at a centre distance of 0.8, while the solid circles meet only at 0.7.
    ball.Child(name + "Touch").CircleCollider(TOUCH_RADIUS, true).With<Tools::TriggerEmitter>();
    // Same size as the face and one order below it, so it stays hidden until the animation swells
    // it to 1.4, twice the ball's width.
    ball.Child(name + "Outline")
        .Scale(2.0f * BALL_RADIUS, 2.0f * BALL_RADIUS)
        .Shape(Engine::SpriteShape::Ring, Palette::Faded(layout.color, 0.0f), {.innerRatio = 0.8f})
        .Order(2)
        .With<AnimationTrigger>([](AnimationTrigger& trigger) {
            trigger.animationParams = Kit::SwellAndFade(4.0f * BALL_RADIUS, 0.45f);
        });
    return ball.Get<Tools::DraggerWithPhysics>();
}

}  // namespace

// A tall box with three slots at its top, a green strip across its foot and a bumper on either side.
void BuildLevel231Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(CLICK_SFX, {Engine::SoundSynthesizer::Noise(0.05f, 60.0f)});

    // The unit collider takes its size from the scale: x from -2.4 to 2.4 and y from -4.3 to 3.1,
    // enough to reach the whole strip and both bumpers.
    SceneBuilder::Object(Tools::DraggerWithPhysics::PAGE_DRAG_BOUNDS_NAME)
        .At(0.0f, -0.6f)
        .Scale(4.8f, 7.4f)
        .BoxCollider({1.0f, 1.0f}, true);

    Level231& level = SceneBuilder::Object("Level231").With<Level231>().Get<Level231>();
    level.box = Area("Box", BOX_AT, BOX_SIZE, Palette::Faded(Palette::INK_SOFT, 0.12f));
    level.bottomTrigger = Area("Bottom", BOTTOM_AT, BOTTOM_SIZE, Palette::Faded(Palette::GREEN, 0.35f));
    level.leftSideBumper =
        Area("LeftBumper", {-BUMPER_X, BUMPER_Y}, BUMPER_SIZE, Palette::Faded(Palette::PURPLE, 0.4f));
    level.rightSideBumper =
        Area("RightBumper", {BUMPER_X, BUMPER_Y}, BUMPER_SIZE, Palette::Faded(Palette::PURPLE, 0.4f));
    for (const BallLayout& layout : BALLS) {
        // An object of its own and not a child of the ball, so the slot stays put when the ball is
        // dragged away.
        SceneBuilder slot =
            SceneBuilder::Object(std::string(layout.name) + "Slot").At(layout.slot.x, layout.slot.y);
        slot.Child(std::string(layout.name) + "SlotMark")
            .Scale(2.0f * BALL_RADIUS + 0.1f, 2.0f * BALL_RADIUS + 0.1f)
            .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::INK_SOFT, 0.5f), {.innerRatio = 0.85f})
            .Order(1);
        level.slots.push_back(&slot.Object());
        level.draggers.push_back(&Ball(layout));
    }
    level.chessPiecePlaceSfx = CLICK_SFX;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
