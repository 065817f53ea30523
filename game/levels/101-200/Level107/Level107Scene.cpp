/*
 * Builds the playfield of Level107 from simple shapes and wires it to one Level107 component.
 * BuildLevel107Scene makes the sounds, wall, button, label and ball first, then the level object,
 * so that the loops for the burst pieces and launchers can fill its lists. The remaining links are
 * set at the end, when what they point to exists. BuildLauncher and BuildLetterTemplate each build
 * one group of objects and return the component links the level needs. On the ball, the aim ring
 * and the button, scale sits on child shapes, so offsets and radii on their roots stay unscaled.
 */
#include "game/levels/BuiltLevels.h"

#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "core/LocalizationExtensions/FontLocalizer.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level107/Level107.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/gesture/Rotator.h"
#include "game/levels/kit/text/DroppingText.h"
#include "game/levels/kit/text/TrickyPlaceSetter.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using FontLocalizer = KerboStudio::LocalizationExtensions::FontLocalizer;

// The button's face reaches up to 1.9 + 0.45 = 2.35, which leaves 0.35 between it and this height.
constexpr float TOP = 2.7f;
constexpr float BALL_DIAMETER = 0.44f;
// A launcher's radii from outside in: ring 0.9, fire disc 0.4 (half of 0.8), catching area 0.35. A
// drag has to grip between 0.4 and 0.9, because the disc covers the middle of the ring.
constexpr float AIM_RADIUS = 0.9f;
constexpr float CORE_DIAMETER = 0.8f;
constexpr float CATCH_RADIUS = 0.35f;
constexpr float LABEL_FONT_SIZE = 4.2f;
constexpr float LETTER_FALL_SECONDS = 0.7f;
// One piece for each of the eight fixed directions; with a ninth, FixedPieceDirection would wrap
// and send two pieces the same way.
constexpr int PIECE_COUNT = 8;
// The ball flies through what a finger touches: the aim rings and the fire buttons.
constexpr int IGNORE_RAYCAST_LAYER = 2;

// Where a launcher's root stands and how its aim starts out. The angle turns only the aim child;
// at 0 the barrel points along +y.
struct LauncherLook {
    float x;
    float y;
    float angle;
};

// Launcher 0 starts aimed straight up into the wall; launcher 1 stands clear of it.
constexpr LauncherLook LAUNCHERS[] = {{-1.5f, -3.8f, 0.0f}, {1.7f, -1.7f, 0.0f}};

// Carries the touch colliders next to the launcher, since Level107::Launcher has no field for them
// and the ball's collider, which must ignore them, is known only to the caller.
struct BuiltLauncher {
    Level107::Launcher launcher;
    std::vector<Engine::Collider2D*> touchColliders;
};

// Splits a launcher into a part that turns and parts that don't: ring, barrel and shoot point hang
// under the aim child, while the fire disc, ball start and catching area hang under the root. The
// index picks the entry in LAUNCHERS and names the objects, so it must be within that array.
BuiltLauncher BuildLauncher(int index) {
    const LauncherLook& look = LAUNCHERS[index];
    const std::string name = "Launcher" + std::to_string(index);
    SceneBuilder root = SceneBuilder::Object(name).At(look.x, look.y);
    // The ring turns the launcher when dragged round; the barrel shows the aim.
    SceneBuilder aim = root.Child(name + "Aim")
                           .Rotation(look.angle)
                           .CircleCollider(AIM_RADIUS, true)
                           .With<Tools::Rotator>([](Tools::Rotator& rotator) {
                               rotator.clampAngle = false;
                               rotator.SetUpCollider();
                           });
    aim.Child(name + "Ring")
        .Scale(2.0f * AIM_RADIUS, 2.0f * AIM_RADIUS)
        .Shape(Engine::SpriteShape::Ring, Palette::INK_SOFT, {.innerRatio = 0.9f})
        .Order(1);
    // Centred at 0.5 and 0.8 long, the barrel runs from 0.1 to 0.9 and ends at the ring's edge.
    aim.Child(name + "Barrel")
        .At(0.0f, 0.5f)
        .Scale(0.5f, 0.8f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::INK, {.cornerRadius = 0.3f})
        .Order(2);
    // A child of the aim, so it swings round with the barrel. For launcher 0 it starts at (-1.5,
    // -2.8); turned towards launcher 1 it moves to about (-0.66, -3.25). At 1.0 from the centre it
    // is also clear of the catching area, which a ball touches within 0.35 + 0.22 = 0.57.
    SceneBuilder shootPoint = aim.Child(name + "ShootPoint").At(0.0f, 1.0f);
    // The disc in the middle fires; it draws above the ring, so a press on it is a shot.
    SceneBuilder core = root.Child(name + "Fire")
                            .Scale(CORE_DIAMETER, CORE_DIAMETER)
                            .Shape(Engine::SpriteShape::Circle, Palette::INK)
                            .Order(3)
                            .CircleCollider(0.5f, true)
                            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    // Both sit at the root's centre, so turning the aim moves neither the resting ball nor the
    // place where one is caught.
    SceneBuilder start = root.Child(name + "BallStart");
    SceneBuilder catcher = root.Child(name + "Catch").CircleCollider(CATCH_RADIUS, true);

    BuiltLauncher built;
    Level107::Launcher& launcher = built.launcher;
    launcher.launcherRoot = &root.Object().GetTransform();
    launcher.aimRotator = &aim.Get<Tools::Rotator>();
    launcher.ballStartPosition = &start.Object().GetTransform();
    launcher.shootPoint = &shootPoint.Object().GetTransform();
    launcher.launcherToucher = &core.Get<Tools::Toucher>();
    launcher.launcherCollider = &catcher.Get<Engine::CircleCollider2D>();
    // The catching area is off while this launcher holds the ball, so the ball can leave it.
    launcher.outsideColliders = {&catcher.Get<Engine::CircleCollider2D>()};
    launcher.shootForce = 9.0f;
    // The field defaults to true, so launcher 1 has to be told that it starts empty.
    launcher.hasBall = index == 0;
    built.touchColliders = {&aim.Get<Engine::CircleCollider2D>(), &core.Get<Engine::CircleCollider2D>()};
    return built;
}

// A letter: the glyph is a child, so the label's places stay with it when the letter goes back under
// the button.
Tools::DroppingText& BuildLetterTemplate() {
    // The root carries the DroppingText and its trigger; the glyph and the drop point are siblings
    // below it. The point is built before the trigger because DropOnto takes its transform.
    SceneBuilder letter = SceneBuilder::Object("ShootMeLetter");
    SceneBuilder glyph = letter.Child("Glyph").Text("", LABEL_FONT_SIZE, Palette::WHITE).Order(9);
    SceneBuilder point = letter.Child("DropPoint");
    glyph.With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
        tween.startColor = Palette::WHITE;
        tween.targetColor = Palette::WHITE;
    });
    letter.With<AnimationTrigger>([&point](AnimationTrigger& trigger) {
        trigger.animationParams = Kit::DropOnto(point.Object().GetTransform(), LETTER_FALL_SECONDS);
    });
    letter.With<Tools::DroppingText>([&letter, &glyph, &point](Tools::DroppingText& dropping) {
        dropping.WorldText = glyph.Get<Engine::TextRenderer>();
        dropping.AutoColorTween = glyph.Get<Tools::AutoColorTween>();
        dropping.animationTrigger = letter.Get<AnimationTrigger>();
        dropping.DroppingTextPoint = &point.Object().GetTransform();
    });
    // The template stays inactive so that it does not show up as a letter of its own.
    letter.Active(false);
    return letter.Get<Tools::DroppingText>();
}

}  // namespace

// Two launchers below a wall, the button with its label above it: the ball must go by way of the
// second launcher.
void BuildLevel107Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::ScreenWalls(TOP);
    SceneBuilder::Sound("107_Shoot",
                        {Engine::SoundSynthesizer::Tone(520.0f, 0.12f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound("107_Catch", {Engine::SoundSynthesizer::Chord({659.3f, 784.0f}, 0.2f)});
    SceneBuilder::Sound("107_Burst",
                        {Engine::SoundSynthesizer::Tone(110.0f, 0.3f, Engine::Waveform::Square)});
    SceneBuilder::Sound("107_Button", {Engine::SoundSynthesizer::Chord({523.3f, 659.3f, 784.0f}, 0.4f)});

    // Spans x from -2.8 to -0.1 and y from -0.35 to -0.05. The line from launcher 0 to the button
    // crosses its underside near x = -1.2 and is blocked; the line from launcher 1 crosses that
    // height near x = 0.69 and passes.
    SceneBuilder wall = SceneBuilder::Object("Wall")
                            .At(-1.45f, -0.2f)
                            .Scale(2.7f, 0.3f)
                            .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
                            .Order(2)
                            .BoxCollider({1.0f, 1.0f})
                            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                tween.startColor = Palette::INK_SOFT;
                                tween.targetColor = Palette::GREEN;
                            });

    SceneBuilder button = SceneBuilder::Object("ShootMeButton").At(-1.0f, 1.9f);
    SceneBuilder buttonFace =
        button.Child("ShootMeButtonFace")
            .Scale(2.6f, 0.9f)
            .Shape(Engine::SpriteShape::RoundedRect, Palette::RED, {.cornerRadius = 0.3f})
            .Order(3)
            .BoxCollider({1.0f, 1.0f}, true)
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.25f, 0.12f)}; });
    // At zero scale the ring is invisible until its trigger runs.
    SceneBuilder lineBurst = button.Child("ShootMeButtonLines")
                                 .Scale(0.0f, 0.0f)
                                 .Shape(Engine::SpriteShape::Ring, Palette::RED, {.innerRatio = 0.92f})
                                 .Order(2)
                                 .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                     trigger.animationParams = {Kit::ScaleYoyo(3.2f, 0.25f)};
                                 });
    SceneBuilder label =
        button.Child("ShootMeText").At(0.0f, 0.0f, -0.1f).Text("", LABEL_FONT_SIZE, Palette::WHITE).Order(8);
    // The rect leaves a margin of 0.1 at the sides and 0.05 above and below within the 2.6 by 0.9
    // face. Rich text must be on, or the style tags from TrickyLabel would show as characters.
    Engine::TextRenderer& labelText = label.Get<Engine::TextRenderer>();
    labelText.SetRectSize({2.4f, 0.8f});
    labelText.SetWordWrap(false);
    labelText.SetRichText(true);
    labelText.SetAutoSize(true);
    labelText.SetFontSizeMin(2.0f);
    labelText.SetFontSizeMax(LABEL_FONT_SIZE);
    label.With<FontLocalizer>(
        [](FontLocalizer& localizer) { localizer.fontMapSource = FontLocalizer::FontMapSource::Shared; });
    SceneBuilder letters = button.Child("ShootMeLetters");

    SceneBuilder ball = SceneBuilder::Object("Ball")
                            .Body(Engine::RigidbodyType2D::Kinematic, 0.0f)
                            .CircleCollider(0.5f * BALL_DIAMETER)
                            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
    // A waiting ball lies over the centre of the fire disc, so without this layer it could take
    // the tap meant for the disc.
    ball.Object().SetLayer(IGNORE_RAYCAST_LAYER);
    // Comes after the emitter's SetUpCollider, so this is the setting that stays.
    ball.Get<Engine::CircleCollider2D>().SetIsTrigger(false);
    // A child of its own, so the burst can hide the face while the ball's root and its pieces
    // remain.
    SceneBuilder face = ball.Child("BallFace")
                            .Scale(BALL_DIAMETER, BALL_DIAMETER)
                            .Shape(Engine::SpriteShape::Circle, Palette::BLUE)
                            .Order(6)
                            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                tween.startColor = Palette::BLUE;
                                tween.targetColor = Palette::WHITE;
                            });
    SceneBuilder trail = ball.Child("BallTrail").With<Tools::TraceMaker>([](Tools::TraceMaker& trace) {
        trace.traceSprite = Engine::Sprite::Shape(Engine::SpriteShape::Circle);
        trace.traceInitialFade = 0.3f;
        trace.traceSpawningDistance = 0.1f;
        trace.stopTracesWhenNotMoving = true;
    });
    Level107& level = SceneBuilder::Object("Level107").With<Level107>().Get<Level107>();
    // The pieces start at the ball's centre and, at radius 0.07 against 0.22, lie within the face
    // in the same colour.
    for (int k = 0; k < PIECE_COUNT; ++k) {
        SceneBuilder piece = ball.Child("BallPiece" + std::to_string(k))
                                 .Scale(0.14f, 0.14f)
                                 .Shape(Engine::SpriteShape::Circle, Palette::BLUE)
                                 .Order(6);
        level.ballExplosionPieces.emplace_back(&piece.Get<Engine::SpriteRenderer>());
    }

    Engine::Collider2D& ballCollider = ball.Get<Engine::CircleCollider2D>();
    for (int i = 0; i < 2; ++i) {
        BuiltLauncher built = BuildLauncher(i);
        // The catching area is left out on purpose, as the ball has to meet it. Without the
        // ignore, a ball flying in would first touch the ring, at 0.9 + 0.22 = 1.12 from the
        // centre, long before the catching area at 0.57.
        for (Engine::Collider2D* collider : built.touchColliders) {
            Engine::Physics2D::IgnoreCollision(ballCollider, *collider);
        }
        // The position in this list is the launcher index used by the level, so it must follow the
        // numbering of the object names.
        level.launchers.push_back(std::move(built.launcher));
    }
    SceneBuilder setter = SceneBuilder::Object("ShootMePlaces").With<Tools::TrickyPlaceSetter>();

    level.ballRoot = &ball.Object().GetTransform();
    level.ballRigidbody = &ball.Get<Engine::Rigidbody2D>();
    level.ballTriggerEmitter = &ball.Get<Tools::TriggerEmitter>();
    level.ballCollider = &ball.Get<Engine::CircleCollider2D>();
    level.ballTrace = &trail.Get<Tools::TraceMaker>();
    level.ballColorTween = &face.Get<Tools::AutoColorTween>();
    level.ballMainSprite = &face.Get<Engine::SpriteRenderer>();
    level.idleColor = Palette::BLUE;
    level.shootMeButton = &button.Object().GetTransform();
    level.shootMeButtonCollider = &buttonFace.Get<Engine::BoxCollider2D>();
    level.shootMeText = &labelText;
    level.buttonHitAnimations = {&buttonFace.Get<AnimationTrigger>()};
    level.buttonLineExplosions = {&lineBurst.Get<AnimationTrigger>()};
    level.trickyPlaceSetter = &setter.Get<Tools::TrickyPlaceSetter>();
    // droppingTexts is not filled here: with localized text the level makes its letters from
    // letterPrefab under lettersParent.
    level.useLocalizedText = true;
    level.shootMeLocalizedString = Engine::LocalizedString("MainLevelsStringTable", "shoot_me_107");
    level.letterPrefab = &BuildLetterTemplate();
    level.lettersParent = &letters.Object().GetTransform();
    level.wallColliders = {&wall.Get<Engine::BoxCollider2D>()};
    // The wall's tween starts from the colour the wall is drawn in, so the change to green on
    // success begins without a jump.
    level.AddColorItemOnSuccess(&wall.Get<Tools::AutoColorTween>());
    level.shootSfx = "107_Shoot";
    level.hitSfx = "107_Catch";
    level.explodeSfx = "107_Burst";
    level.buttonHitSfx = "107_Button";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
