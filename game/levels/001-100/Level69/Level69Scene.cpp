/*
 * Builds the whole scene of level 69 in code: three needles standing below, three balloons above
 * them, and the Level69 component that is handed references to all of them. The two Build helpers
 * create an object with its colliders and child pictures, then fill in the references its own
 * component works with. The order matters at the end, because the needles, the ship point and the
 * balloons have to exist before Level69 can point at them. The sounds are joined to the level only
 * by their names.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/001-100/Level69/Level69.h"
#include "game/levels/001-100/Level69/Level69_Circle.h"
#include "game/levels/001-100/Level69/Level69_Neddle.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float BALLOON_DIAMETER = 0.9f;
constexpr float SHOT_SPEED = 9.0f;

// One needle's measures in scene units. The position is the middle of the shaft, length leaves out
// the tip, and shot is how far the needle flies straight up.
struct NeedleLook {
    const char* name;
    float x;
    float y;
    float width;
    float length;
    float shot;
    Engine::Color color;
};

// A needle pointing up: a shaft whose top carries the tip collider; the root is the shaft's middle.
Level69_Neddle& BuildNeedle(const NeedleLook& look) {
    // The root keeps its own scale unset, so the box and the child offsets are plain scene units.
    // The box is 0.4 wider than the shaft to make a thin needle easy to tap. The big needle's box
    // spans x 0.65 to 1.35 and the small one's 1.5 to 2.0, so the two don't overlap; keep that
    // when moving either.
    SceneBuilder root = SceneBuilder::Object(look.name)
                            .At(look.x, look.y)
                            .BoxCollider({look.width + 0.4f, look.length}, true)
                            .Body(Engine::RigidbodyType2D::Kinematic, 0.0f)
                            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    SceneBuilder shaft = root.Child(std::string(look.name) + "Shaft")
                             .Scale(look.width, look.length)
                             .Shape(Engine::SpriteShape::Rect, look.color)
                             .Order(2);
    // The tip is a square of twice the shaft's width whose lower edge sits on the shaft's end. For
    // the left needle its middle is 0.8 + 0.14 = 0.94 above the root, at y -2.46 before the shot.
    SceneBuilder tip = root.Child(std::string(look.name) + "Tip")
                           .At(0.0f, look.length / 2.0f + look.width)
                           .Scale(look.width * 2.0f, look.width * 2.0f)
                           .Shape(Engine::SpriteShape::Triangle, look.color)
                           .Order(2)
                           .Tag(Level69::NEEDLE_TIP_TAG)
                           .BoxCollider({0.3f, 0.5f}, true);
    Level69_Neddle& needle = root.Get<Level69_Neddle>();
    needle.needleToucher = &root.Get<Tools::Toucher>();
    needle.needleTipCollider = tip.Object().GetComponent<Engine::Collider2D>();
    needle.needleSpriteRenderer = &shaft.Get<Engine::SpriteRenderer>();
    // The shot has no sideways part, so a needle can only reach a balloon standing in its own
    // column.
    needle.movingDistance = {0.0f, look.shot};
    needle.movingSpeed = SHOT_SPEED;
    return needle;
}

// The root carries the colliders and scripts while the picture and the burst are separate
// children, so a pop can swap one for the other and leave the root running until it is hidden.
Level69_Circle& BuildBalloon(const char* name, float x, float y, const Engine::Color& color) {
    SceneBuilder root = SceneBuilder::Object(name)
                            .At(x, y)
                            .CircleCollider(BALLOON_DIAMETER / 2.0f, true)
                            .Body(Engine::RigidbodyType2D::Kinematic, 0.0f)
                            .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                                dragger.isBoundDrag = false;
                                dragger.SetUpComponents();
                            })
                            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
    SceneBuilder view = root.Child(std::string(name) + "View")
                            .Scale(BALLOON_DIAMETER, BALLOON_DIAMETER)
                            .Shape(Engine::SpriteShape::Circle, color)
                            .Order(3);
    // The burst is 1.26 units wide against the balloon's 0.9 and starts inactive; ExplodeCircle
    // switches it on.
    SceneBuilder burst = root.Child(std::string(name) + "Burst")
                             .Scale(BALLOON_DIAMETER * 1.4f, BALLOON_DIAMETER * 1.4f)
                             .Shape(Engine::SpriteShape::Star, color, Engine::ShapeOptions{.points = 8})
                             .Order(3)
                             .Active(false);
    Level69_Circle& balloon = root.Get<Level69_Circle>();
    balloon.circleDragger = &root.Get<Tools::Dragger>();
    balloon.circleTE = &root.Get<Tools::TriggerEmitter>();
    balloon.circleView = &view.Object();
    balloon.explosionEffect = &burst.Object();
    return balloon;
}

}  // namespace

void BuildLevel69Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The names given here must match the strings set on the level further down, since nothing
    // else connects them.
    SceneBuilder::Sound("69_Dud_Hit",
                        {Engine::SoundSynthesizer::Tone(200.0f, 0.08f, Engine::Waveform::Square)});
    SceneBuilder::Sound("69_Knock",
                        {Engine::SoundSynthesizer::Tone(260.0f, 0.1f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound("69_Slide", {Engine::SoundSynthesizer::Tone(520.0f, 0.3f, Engine::Waveform::Sine)});
    SceneBuilder::Sound("69_Pop", {Engine::SoundSynthesizer::Tone(1200.0f, 0.06f, Engine::Waveform::Square)});

    // The left needle has its balloon above it; the big needle's balloon waits until the small
    // needle pinned beside it is knocked loose, slides left and is shot through the last balloon,
    // which first has to be dragged into its way.
    Level69_Neddle& left = BuildNeedle({"NeedleLeft", -1.8f, -3.4f, 0.14f, 1.6f, 5.2f, Palette::INK});
    Level69_Neddle& big = BuildNeedle({"NeedleBig", 1.0f, -3.0f, 0.3f, 2.2f, 4.4f, Palette::INK});
    Level69_Neddle& small = BuildNeedle({"NeedleSmall", 1.75f, -3.7f, 0.1f, 1.0f, 5.6f, Palette::INK_SOFT});
    // The two needles block each other, so by CanMoveNeddle neither could go first. The way out is
    // to clear a blocking list with ResetBlockingNeedles, or for one needle to be marked as moved.
    big.blockingNeedles = {&small};
    small.blockingNeedles = {&big};
    // Drawn in front of the needles, the base spans x 0.5 to 2.0 and y -4.2 to -3.9, which covers
    // the feet of both the big and the small needle.
    SceneBuilder::Object("NeedleBigBase")
        .At(1.25f, -4.05f)
        .Scale(1.5f, 0.3f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::INK, Engine::ShapeOptions{.cornerRadius = 0.4f})
        .Order(4);
    // At the small needle's own height, so the slide from x 1.75 is level, and in a column that no
    // balloon starts in.
    Engine::Transform& shipPoint = SceneBuilder::Object("ShipPoint").At(-0.4f, -3.7f).Object().GetTransform();

    Level69_Circle& leftBalloon = BuildBalloon("BalloonLeft", -1.8f, 0.9f, Palette::RED);
    Level69_Circle& bigBalloon = BuildBalloon("BalloonBig", 1.0f, 1.4f, Palette::BLUE);
    // Starts at x 2.1, out of reach of a shot from the ship point at x -0.4, so it has to be
    // dragged before it can be popped.
    Level69_Circle& looseBalloon = BuildBalloon("BalloonLoose", 2.1f, -0.6f, Palette::ORANGE);

    Level69& level = SceneBuilder::Object("Level69").With<Level69>().Get<Level69>();
    level.needles = {&left, &big, &small};
    level.circles = {&leftBalloon, &bigBalloon, &looseBalloon};
    level.bigNiddle = &big;
    level.shippingNiddle = &small;
    level.shippingNiddleShipPoint = &shipPoint;
    level.dudHitSFX = "69_Dud_Hit";
    level.wrongShakeSFX = "69_Knock";
    level.slideSFX = "69_Slide";
    level.breakSFX = "69_Pop";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
