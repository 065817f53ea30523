/*
 * Builds the scene for the tilt level and hands its objects to the Level115 component. The whole
 * box and both sets of shards share one position, so swapping one for another looks like the box
 * breaking. Sizes are in scene units around the box's centre, and the scales set here are the ones
 * the level reads at Start or overwrites later. Sounds are registered under names that the level's
 * fields must repeat exactly.
 */
#include "game/levels/BuiltLevels.h"

#include <memory>
#include <string>

#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/101-200/Level115/Level115.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/TimerBehaviour.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/readers/DeviceOrientationDetector.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float TIMER_Y = 1.1f;
constexpr float TIMER_FONT = 12.0f;
constexpr float BOX_Y = -1.7f;
// The inner size leaves out the walls, which stand outside it. The glass and a full load of liquid
// both measure 2.2 by 3.4.
constexpr float INNER_WIDTH = 2.2f;
constexpr float INNER_HEIGHT = 3.4f;
constexpr float WALL = 0.14f;
// The halo around the box that flashes away when it breaks or holds out; the level sets its scale
// to 0.35, so its holder is sized for that.
constexpr float HALO_MARGIN = 0.28f;
// Has to equal the scale the level resets the flash to, or the halo would jump in size on the
// first flash.
constexpr float HALO_REST_SCALE = 0.35f;
const Engine::Color HALO{0.83f, 0.91f, 0.97f, 1.0f};
const Engine::Color GLASS{1.0f, 1.0f, 1.0f, 1.0f};
const Engine::Color LIQUID = Palette::BLUE;

// A rectangle whose pivot is its bottom edge, so a vertical scale fills it from the bottom up.
std::shared_ptr<const Engine::Sprite> BottomPivotRect() {
    // As many pixels wide as there are pixels in a unit makes a square of one unit, so the
    // object's scale is its size.
    const float side = Engine::Sprite::DEFAULT_PIXELS_PER_UNIT;
    return std::make_shared<const Engine::Sprite>(
        Engine::Sprite::Key{}, "BottomPivotRect", Engine::ShapeMesh::Build(Engine::SpriteShape::Rect),
        glm::vec2(side), side, glm::vec2(0.5f, 0.0f), glm::vec4(0.0f), Engine::SpriteShape::Rect, nullptr);
}

// `at` is the centre. The left wall sits at -(2.2 + 0.14) / 2 = -1.17 and is 0.14 wide, so its
// inner face is at -1.1, half the inner width.
struct Rect {
    glm::vec2 at;
    glm::vec2 size;
};

// The box's two sides and floor, in the box's space.
const Rect WALLS[] = {{{-(INNER_WIDTH + WALL) * 0.5f, 0.0f}, {WALL, INNER_HEIGHT + WALL}},
                      {{(INNER_WIDTH + WALL) * 0.5f, 0.0f}, {WALL, INNER_HEIGHT + WALL}},
                      {{0.0f, -(INNER_HEIGHT + WALL) * 0.5f}, {INNER_WIDTH + 2.0f * WALL, WALL}}};

// The same walls in shards: each side in three, the floor in two.
const Rect WALL_SHARDS[] = {{{-(INNER_WIDTH + WALL) * 0.5f, 1.15f}, {WALL, 1.2f}},
                            {{-(INNER_WIDTH + WALL) * 0.5f, 0.0f}, {WALL, 1.05f}},
                            {{-(INNER_WIDTH + WALL) * 0.5f, -1.2f}, {WALL, 1.2f}},
                            {{(INNER_WIDTH + WALL) * 0.5f, 1.1f}, {WALL, 1.3f}},
                            {{(INNER_WIDTH + WALL) * 0.5f, -0.05f}, {WALL, 0.95f}},
                            {{(INNER_WIDTH + WALL) * 0.5f, -1.2f}, {WALL, 1.2f}},
                            {{-0.62f, -(INNER_HEIGHT + WALL) * 0.5f}, {1.22f, WALL}},
                            {{0.62f, -(INNER_HEIGHT + WALL) * 0.5f}, {1.22f, WALL}}};

// The liquid of a full box in chunks, filling it to the brim.
const Rect LIQUID_CHUNKS[] = {{{-0.55f, 1.0f}, {1.1f, 1.4f}},
                              {{0.55f, 1.0f}, {1.1f, 1.4f}},
                              {{-0.55f, -0.7f}, {1.1f, 2.0f}},
                              {{0.55f, -0.45f}, {1.1f, 1.5f}},
                              {{0.55f, -1.45f}, {1.1f, 0.5f}}};

void Piece(SceneBuilder& parent, const std::string& name, const Rect& rect, const Engine::Color& color,
           int order) {
    parent.Child(name)
        .At(rect.at.x, rect.at.y)
        .Scale(rect.size.x, rect.size.y)
        .Shape(Engine::SpriteShape::Rect, color)
        .Order(order);
}

// The pieces a broken box falls apart into, hidden until it breaks; a full box spills its liquid too.
SceneBuilder BrokenBox(const std::string& name, bool full) {
    // Stands exactly where the normal box stands, so the shards cover its walls when they replace
    // it.
    SceneBuilder parent = SceneBuilder::Object(name).At(0.0f, BOX_Y);
    int n = 0;
    for (const Rect& shard : WALL_SHARDS) {
        // Order 4 draws the shards over the spilled liquid, which has order 3.
        Piece(parent, "Shard" + std::to_string(n++), shard, Palette::INK, 4);
    }
    if (full) {
        n = 0;
        // The chunks leave no gap: on the right they run from 1.7 to 0.3, to -1.2, to -1.7, which
        // is the full inner height of 3.4.
        for (const Rect& chunk : LIQUID_CHUNKS) {
            Piece(parent, "Spill" + std::to_string(n++), chunk, LIQUID, 3);
        }
    }
    // The level shows the parent when the box breaks and hides it again on a reset.
    parent.Active(false);
    return parent;
}

}  // namespace

// A tall glass box half full of liquid under a ten-second countdown; two sets of shards wait hidden
// in its place.
void BuildLevel115Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // Both names are repeated in `counterHitSFX` and `breakSciFiHitSFX` below and have to match
    // them.
    SceneBuilder::Sound("15_Counter_Hit",
                        {Engine::SoundSynthesizer::Tone(660.0f, 0.1f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound("115_Break_SciFi_Hit",
                        {Engine::SoundSynthesizer::Sweep(1200.0f, 90.0f, 0.4f, Engine::Waveform::Square)});

    // The text and the timer component share one object because the level finds the label through
    // the timer. The starting text agrees with WIN_DURATION.
    SceneBuilder timer = SceneBuilder::Object("Timer")
                             .At(0.0f, TIMER_Y)
                             .Text("10", TIMER_FONT, Palette::INK)
                             .With<Tools::TimerBehaviour>();

    // The level gives the halo one equal scale on all axes, so the box's proportions have to sit
    // on this parent. The width is 2.76 / 0.35 here, which the halo's 0.35 brings back to 2.76; at
    // 0.38 it grows to about 3.0.
    SceneBuilder haloHolder = SceneBuilder::Object("BoxHaloHolder")
                                  .At(0.0f, BOX_Y)
                                  .Scale((INNER_WIDTH + 2.0f * HALO_MARGIN) / HALO_REST_SCALE,
                                         (INNER_HEIGHT + 2.0f * HALO_MARGIN) / HALO_REST_SCALE);
    SceneBuilder halo = haloHolder.Child("BoxHalo")
                            .Scale(HALO_REST_SCALE, HALO_REST_SCALE)
                            .Shape(Engine::SpriteShape::RoundedRect, HALO, {.cornerRadius = 0.12f})
                            .Order(0);

    SceneBuilder box = SceneBuilder::Object("NormalBox").At(0.0f, BOX_Y);
    box.Child("Glass").Scale(INNER_WIDTH, INNER_HEIGHT).Shape(Engine::SpriteShape::Rect, GLASS).Order(1);
    // Placed on the box's floor at full height. The level takes this scale as a full box and
    // halves it at the start, which puts the surface at the middle of the box.
    SceneBuilder liquid = box.Child("Liquid")
                              .At(0.0f, -INNER_HEIGHT * 0.5f)
                              .Scale(INNER_WIDTH, INNER_HEIGHT)
                              .Shape(Engine::SpriteShape::Rect, LIQUID)
                              .Order(2);
    // Replaces the sprite made by Shape. The object sits on the floor, so it has to grow from its
    // bottom edge, or half of the liquid would hang below the box.
    liquid.Get<Engine::SpriteRenderer>().SetSprite(BottomPivotRect());

    SceneBuilder levelObject = SceneBuilder::Object("Level115").With<::DeviceOrientationDetector>();
    Level115& level = levelObject.With<Level115>().Get<Level115>();
    int n = 0;
    // The sides reach 0.07 above the brim, since they are 3.54 high around the same centre as the
    // 3.4 of liquid.
    for (const Rect& wall : WALLS) {
        SceneBuilder side = box.Child("Wall" + std::to_string(n++))
                                .At(wall.at.x, wall.at.y)
                                .Scale(wall.size.x, wall.size.y)
                                .Shape(Engine::SpriteShape::Rect, Palette::INK)
                                .Order(3)
                                .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                    tween.startColor = Palette::INK;
                                    tween.targetColor = Palette::GREEN;
                                });
        // Registers each wall's tween for success, where its colours run from ink to green.
        level.AddColorItemOnSuccess(&side.Get<Tools::AutoColorTween>());
    }

    // The level checks these references before use, so one left unset fails quietly: without the
    // timer, for example, no countdown runs and the level cannot be won.
    level.timerBehaviour = &timer.Get<Tools::TimerBehaviour>();
    level.deviceOrientationDetector = &levelObject.Get<::DeviceOrientationDetector>();
    level.liquidSpriteRenderer = &liquid.Get<Engine::SpriteRenderer>();
    level.boxEffectSpriteRenderer = &halo.Get<Engine::SpriteRenderer>();
    level.normalBox = &box.Object();
    // The first set has walls only, for a drained box. The second adds the liquid chunks, for an
    // overfull one.
    level.brokenBoxEmptyParent = &BrokenBox("BrokenBoxEmpty", false).Object();
    level.brokenBoxFullParent = &BrokenBox("BrokenBoxFull", true).Object();
    // Safe while the phone leans less than about 24 degrees either way from upright.
    level.tiltSensitivity = 1.2f;
    // At full speed the way from 0.5 to a fail edge is 0.49, so it takes 0.49 / 0.25 = 1.96
    // seconds.
    level.liquidChangeSpeed = 0.25f;
    // A full box breaks at 0.25 seconds, halfway through this flash, and an empty one at 0.5, as
    // the flash ends.
    level.boxEffectDuration = 0.5f;
    level.brokenPiecesFallDistance = 4.0f;
    level.brokenPiecesFallDuration = 1.0f;
    level.brokenPiecesFadeDuration = 0.8f;
    level.counterHitSFX = "15_Counter_Hit";
    level.breakSciFiHitSFX = "115_Break_SciFi_Hit";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
