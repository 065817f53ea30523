/*
 * Builds the ball-sorting level in code: three boxes, a tappable bar over each, and four draggable
 * balls. BuildZone, BuildBar and BuildBall each create scene objects and return a record pointing
 * at their components, and BuildLevel117Scene gathers the records in the level's lists. The column
 * number ties a box to its bar, through both the x from ColumnX and the index in the lists.
 * Recolouring, bouncing and judging are left to Level117, which needs complete records before play
 * starts.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/101-200/Level117/Level117.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using BallColor = Level117::BallColor;

constexpr const char* BAR_CLICK_SFX = "117_Bar_Click";
constexpr const char* BALL_BOUNCE_SFX = "117_Ball_Bounce";

// Three boxes stand side by side on the bottom, each shut by a bar across its top; the balls wait
// above the bars.
constexpr float COLUMN_SPACING = 1.8f;
// A bar spans its box and both walls, 1.6 + 2 * 0.08 = 1.76, so at a spacing of 1.8 neighbouring
// bars leave a slit of 0.04. A wider box needs wider spacing, or the bars overlap.
constexpr float ZONE_WIDTH = 1.6f;
constexpr float ZONE_TOP = -0.9f;
constexpr float ZONE_BOTTOM = -4.4f;
constexpr float BAR_Y = -0.65f;
constexpr float BAR_HEIGHT = 0.32f;
constexpr float WALL = 0.08f;
constexpr float BALL_RADIUS = 0.3f;
constexpr float FLASH_GROWTH = 1.25f;
constexpr float FLASH_SECONDS = 0.3f;

// The left box already holds a blue ball, and its bar lets only green through: it takes two taps
// before blue may pass either way.
constexpr std::array<BallColor, 3> BAR_COLORS = {BallColor::Green, BallColor::Red, BallColor::Blue};

struct BallPlace {
    BallColor color;
    float x;
    float y;
};
// The last ball starts inside the left box: its x is that of column 0, and -3.4 lies between the
// box's -4.4 and -0.9. The order here gives the names Ball1 to Ball4 and the indexes in the
// level's list.
constexpr std::array<BallPlace, 4> BALL_PLACES = {{{BallColor::Red, -1.5f, 1.6f},
                                                   {BallColor::Green, 0.0f, 1.6f},
                                                   {BallColor::Blue, 1.5f, 1.6f},
                                                   {BallColor::Blue, -COLUMN_SPACING, -3.4f}}};

// Centres the three columns on x = 0: columns 0, 1 and 2 give -1.8, 0 and 1.8.
float ColumnX(int column) {
    return static_cast<float>(column - 1) * COLUMN_SPACING;
}

int IgnoreRaycastLayer() {
    return Engine::LayerNameToLayer(Tools::DraggerBase::IGNORE_RAYCAST_LAYER);
}

Level117::Zone BuildZone(int column) {
    const std::string name = "Zone" + std::to_string(column + 1);
    const float height = ZONE_TOP - ZONE_BOTTOM;
    const float middle = 0.5f * (ZONE_TOP + ZONE_BOTTOM);
    // A unit collider stretched by the object's scale covers the whole box, 1.6 by 3.5 around y =
    // -2.65. As a trigger it can notice a ball without blocking it.
    SceneBuilder area = SceneBuilder::Object(name)
                            .At(ColumnX(column), middle)
                            .Scale(ZONE_WIDTH, height)
                            .Shape(Engine::SpriteShape::Rect, Palette::Faded(Palette::INK_SOFT, 0.12f))
                            .Order(1)
                            .BoxCollider({1.0f, 1.0f}, true)
                            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
    area.Object().SetLayer(IgnoreRaycastLayer());
    // The box's sides and floor, drawn only.
    for (const float side : {-1.0f, 1.0f}) {
        // A wall's centre is (1.6 + 0.08) / 2 = 0.84 from the column's, so its inner face meets
        // the box's edge. The extra length and the shift down by half of it keep the top at -0.9
        // and take the foot to the floor's underside at -4.48, closing the corner.
        SceneBuilder::Object(name + (side < 0.0f ? "WallLeft" : "WallRight"))
            .At(ColumnX(column) + side * (ZONE_WIDTH + WALL) * 0.5f, middle - 0.5f * WALL)
            .Scale(WALL, height + WALL)
            .Shape(Engine::SpriteShape::Rect, Palette::INK)
            .Order(2);
    }
    SceneBuilder::Object(name + "Floor")
        .At(ColumnX(column), ZONE_BOTTOM - 0.5f * WALL)
        .Scale(ZONE_WIDTH + 2.0f * WALL, WALL)
        .Shape(Engine::SpriteShape::Rect, Palette::INK)
        .Order(2);

    Level117::Zone zone;
    zone.zoneRoot = &area.Object().GetTransform();
    zone.zoneCollider = area.Object().GetComponent<Engine::Collider2D>();
    zone.zoneTrigger = &area.Get<Tools::TriggerEmitter>();
    // The column number is used as the enumerator's value, so reordering BallColor would change
    // which colour goes with which box.
    zone.targetColor = static_cast<BallColor>(column);
    return zone;
}

Level117::ColoredBar BuildBar(int column) {
    const std::string name = "Bar" + std::to_string(column + 1);
    const float width = ZONE_WIDTH + 2.0f * WALL;
    // Unlike the box's collider this one is solid, so the bar starts shut. It is drawn white here,
    // and its starting colour travels in currentColor.
    SceneBuilder bar = SceneBuilder::Object(name)
                           .At(ColumnX(column), BAR_Y)
                           .Scale(width, BAR_HEIGHT)
                           .Shape(Engine::SpriteShape::RoundedRect, Palette::WHITE)
                           .Order(4)
                           .BoxCollider({1.0f, 1.0f})
                           .With<Tools::Toucher>([](Tools::Toucher& toucher) {
                               toucher.SetUpCollider();
                               toucher.bounceOnClick = true;
                               toucher.bounceAmount = {0.0f, 0.1f};
                           })
                           .With<Tools::TriggerEmitter>();
    // The flash lies one layer under its bar and starts fully transparent. As the bar's child it
    // shares the bar's scale, so a growth of 1.25 takes the width from 1.76 to 2.2, past the bar's
    // edges.
    SceneBuilder flash = bar.Child(name + "Flash")
                             .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::WHITE, 0.0f))
                             .Order(3)
                             .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                 trigger.animationParams = Kit::SwellAndFade(FLASH_GROWTH, FLASH_SECONDS);
                             });

    Level117::ColoredBar result;
    result.barRoot = &bar.Object().GetTransform();
    result.barRenderer = &bar.Get<Engine::SpriteRenderer>();
    result.barToucher = &bar.Get<Tools::Toucher>();
    result.barCollider = bar.Object().GetComponent<Engine::Collider2D>();
    result.barTriggerEmitter = &bar.Get<Tools::TriggerEmitter>();
    result.barAnimation = &flash.Get<AnimationTrigger>();
    result.barAnimationRenderer = &flash.Get<Engine::SpriteRenderer>();
    result.currentColor = BAR_COLORS[static_cast<size_t>(column)];
    return result;
}

Level117::Ball BuildBall(int index) {
    const BallPlace& place = BALL_PLACES[static_cast<size_t>(index)];
    // Scale 0.6 turns the collider's local radius of 0.5 into BALL_RADIUS in the world, matching
    // the drawn circle. The body is kinematic, so gravity and contacts do not move the ball.
    SceneBuilder ball = SceneBuilder::Object("Ball" + std::to_string(index + 1))
                            .At(place.x, place.y)
                            .Scale(BALL_RADIUS * 2.0f, BALL_RADIUS * 2.0f)
                            .Shape(Engine::SpriteShape::Circle, Palette::WHITE)
                            .Order(10)
                            .CircleCollider(0.5f, true)
                            .Body(Engine::RigidbodyType2D::Kinematic, 0.0f);
    Tools::Dragger& dragger = ball.With<Tools::Dragger>().Get<Tools::Dragger>();
    dragger.SetUpComponents();

    Level117::Ball result;
    result.ballRoot = &ball.Object().GetTransform();
    result.ballRigidbody = &ball.Get<Engine::Rigidbody2D>();
    result.ballRenderer = &ball.Get<Engine::SpriteRenderer>();
    result.ballDragger = &dragger;
    result.ballCollider = ball.Object().GetComponent<Engine::Collider2D>();
    result.ballColor = place.color;
    return result;
}

}  // namespace

// Four coloured balls over three boxes, each box shut by a bar whose colour steps on a tap; one blue
// ball already sits in the left box.
void BuildLevel117Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(BAR_CLICK_SFX,
                        {Engine::SoundSynthesizer::Tone(700.0f, 0.06f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound(BALL_BOUNCE_SFX, {Engine::SoundSynthesizer::Sweep(420.0f, 160.0f, 0.2f)});

    Level117& level = SceneBuilder::Object("Level117").With<Level117>().Get<Level117>();
    for (int column = 0; column < 3; ++column) {
        // A ball's currentZone points into the zones list, so the list must not grow or be
        // reordered once play has begun.
        level.zones.push_back(BuildZone(column));
        level.bars.push_back(BuildBar(column));
    }
    for (int i = 0; i < static_cast<int>(BALL_PLACES.size()); ++i) {
        level.balls.push_back(BuildBall(i));
    }
    level.barClickSfx = BAR_CLICK_SFX;
    level.ballBounceSfx = BALL_BOUNCE_SFX;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
