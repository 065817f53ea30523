/*
 * Builds the board of this level: four coloured slices that stay still and, above them, a wheel of
 * four lines that each carry a ball. Two layout tables hold the design; BuildSlice and BuildLine
 * each turn one row into scene objects and return the pointers that the level keeps in _slices and
 * _lines. The scene function creates the level component first and fills its fields as the parts
 * come into being. The lines are children of the Center object, so turning that one transform
 * carries every line and ball round, while the slices hang outside it and keep their places.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level184/Level184.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using Color = Level184::PieceColor;

// Each of these four keys is used twice below, to register a synthesized sound and to tell the
// level which sound to play. Level184Test.cpp repeats the strings to count plays, so a rename has
// to reach it too.
constexpr const char* ROTATE_SFX = "38_Switch_Turn";
constexpr const char* LAUNCH_SFX = "2_Piano_Hit";
constexpr const char* CORRECT_SFX = "3_Piano_High";
constexpr const char* WRONG_SFX = "3_Piano_Hit_Bold";

constexpr glm::vec2 CENTER{0.0f, -0.9f};
// Each slice is a triangle from the centre out to this distance.
constexpr float SLICE_REACH = 2.3f;
// The coloured triangles take this share of the white one, about 3.77 by 1.89 units against 4.6 by
// 2.3, which leaves a white border round them.
constexpr float SLICE_INSET = 0.82f;
constexpr float DISC_SIZE = 0.8f;
// With the length below, a line runs from 0.45 to 1.75 units from the centre, so the middle of its
// body lies at 1.1.
constexpr float LINE_START = 0.45f;
constexpr float LINE_LENGTH = 1.3f;
constexpr float LINE_WIDTH = 0.08f;
// The line's touch area is this many times as wide as the line drawn.
constexpr float LINE_TOUCH_WIDTH = 6.0f;
constexpr float BALL_SIZE = 0.32f;
// Goes to the level as _arrivalOffset. Set against the ball distances in LINES it leaves the near
// balls 0.3 units (1.6 - 1.3) and the far ones 0.98 (1.6 - 0.62); that gap is the player's time to
// turn the wheel.
constexpr float ARRIVAL = 1.6f;
// Slow enough that the near balls land well before the far ones.
constexpr float BALL_SPEED = 1.0f;
// The mask's sprite spans this many units at scale one; the level grows it to 0.3.
constexpr float MASK_UNITS = 22.0f;

struct SliceLayout {
    const char* name;
    // Counter-clockwise from +x.
    float degrees;
    Color color;
};

// The row order becomes the index in the level's _slices: up 0, right 1, down 2, left 3. The tests
// rely on it, taking 0 and 1 as the slices the near balls paint.
constexpr std::array<SliceLayout, 4> SLICES = {{
    {"SliceUp", 90.0f, Color::Red},
    {"SliceRight", 0.0f, Color::Blue},
    {"SliceDown", 270.0f, Color::Red},
    {"SliceLeft", 180.0f, Color::Blue},
}};

// Lines and slices measure angles differently: a line at d here points to 90 - d in SliceLayout's
// terms. The line at 120 points to -30, inside the right slice (-45 to 45), which is blue while
// its ball is red. A quarter turn clockwise takes it to 210, so to -120 or 240, inside the red
// slice below.
struct LineLayout {
    // Clockwise from straight up.
    float degrees;
    Color color;
    float ballDistance;
};

// The two upper lines' balls sit near their ends and land first; the lower two have far to go.
// No turn of the wheel suits all four at once: it must turn while the far balls are in flight.
constexpr std::array<LineLayout, 4> LINES = {{
    {0.0f, Color::Red, 1.3f},
    {60.0f, Color::Blue, 1.3f},
    {120.0f, Color::Red, 0.62f},
    {180.0f, Color::Blue, 0.62f},
}};

const Engine::Color& Shade(Color color) {
    return color == Color::Red ? Palette::RED : Palette::BLUE;
}

Engine::Color Pale(Color color) {
    // Each channel moves this share of its way to white: 0.2 becomes 0.2 + 0.8 * 0.7 = 0.76, and a
    // channel already at 1 stays there.
    constexpr float WHITE_SHARE = 0.7f;
    const Engine::Color& strong = Shade(color);
    return {strong.r + (1.0f - strong.r) * WHITE_SHARE, strong.g + (1.0f - strong.g) * WHITE_SHARE,
            strong.b + (1.0f - strong.b) * WHITE_SHARE, 1.0f};
}

Level184::PieSlice BuildSlice(const SliceLayout& layout) {
    const float radians = glm::radians(layout.degrees);
    // The triangle is placed by its middle, so half the reach puts its tip on the centre: the
    // right slice sits at (1.15, -0.9).
    const glm::vec2 at = CENTER + glm::vec2(std::cos(radians), std::sin(radians)) * (SLICE_REACH * 0.5f);
    const std::string name = layout.name;
    // A triangle points up; turned so that its tip meets the centre.
    SceneBuilder root = SceneBuilder::Object(name).At(at.x, at.y).Rotation(layout.degrees + 90.0f);
    // Twice as wide as deep gives the tip a right angle, so four slices a quarter turn apart meet
    // edge to edge without overlapping.
    SceneBuilder body = root.Child(name + "Body")
                            .Scale(SLICE_REACH * 2.0f, SLICE_REACH)
                            .Shape(Engine::SpriteShape::Triangle, Palette::WHITE)
                            .Order(1);
    // The root's own +y points at the wheel's centre, so this shift moves the inset triangle
    // inward. The border is then about 0.11 units at the tip and 0.31 at the outer edge.
    SceneBuilder inside = root.Child(name + "Inside")
                              .At(0.0f, 0.1f)
                              .Scale(SLICE_REACH * 2.0f * SLICE_INSET, SLICE_REACH * SLICE_INSET)
                              .Shape(Engine::SpriteShape::Triangle, Pale(layout.color))
                              .Order(2);
    // Same place and size as the pale triangle but one order higher, so the strong colour covers
    // it exactly where the paint shows.
    SceneBuilder fill = root.Child(name + "Fill")
                            .At(0.0f, 0.1f)
                            .Scale(SLICE_REACH * 2.0f * SLICE_INSET, SLICE_REACH * SLICE_INSET)
                            .Shape(Engine::SpriteShape::Triangle, Shade(layout.color))
                            .Order(3);
    Level184::PieSlice slice;
    slice.RootTransform = &root.Object().GetTransform();
    slice.BodyRenderer = &body.Get<Engine::SpriteRenderer>();
    slice.InsideColorRenderer = &inside.Get<Engine::SpriteRenderer>();
    slice.FillerRenderer = &fill.Get<Engine::SpriteRenderer>();
    slice.RequiredColor = layout.color;
    return slice;
}

Level184::Line BuildLine(const SceneBuilder& center, const LineLayout& layout, int number) {
    const std::string name = "Line" + std::to_string(number);
    // This holder only turns and has no scale of its own. The ball hangs from it rather than from
    // the thin body, whose uneven scale would squash the ball and distort its distance.
    SceneBuilder line = center.Child(name).Rotation(-layout.degrees);
    // The collider size is relative to the body's scale: 6 * 0.08 gives a touch strip 0.48 units
    // wide, as long as the line.
    SceneBuilder body = line.Child(name + "Body")
                            .At(0.0f, LINE_START + LINE_LENGTH * 0.5f)
                            .Scale(LINE_WIDTH, LINE_LENGTH)
                            .Shape(Engine::SpriteShape::Rect, Palette::INK)
                            .Order(5)
                            .BoxCollider({LINE_TOUCH_WIDTH, 1.0f}, true)
                            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    // Order 7 keeps the ball above the slices (1 to 3) and its line (5) but below the disc and
    // ring (8).
    SceneBuilder ball = line.Child("Ball" + std::to_string(number))
                            .At(0.0f, layout.ballDistance)
                            .Scale(BALL_SIZE, BALL_SIZE)
                            .Shape(Engine::SpriteShape::Circle, Shade(layout.color))
                            .Order(7);
    Level184::Line result;
    result.LineTransform = &line.Object().GetTransform();
    result.BallTransform = &ball.Object().GetTransform();
    result.LineBodyToucher = &body.Get<Tools::Toucher>();
    result.BallColor = layout.color;
    return result;
}

}  // namespace

// Four pie slices round a wheel of four lines; the paint shows through one shared mask.
void BuildLevel184Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(ROTATE_SFX,
                        {Engine::SoundSynthesizer::Tone(520.0f, 0.08f, Engine::Waveform::Square)});
    SceneBuilder::Sound(LAUNCH_SFX, {Engine::SoundSynthesizer::Chord({261.6f, 329.6f}, 0.3f)});
    SceneBuilder::Sound(CORRECT_SFX, {Engine::SoundSynthesizer::Tone(1046.5f, 0.25f)});
    SceneBuilder::Sound(WRONG_SFX, {Engine::SoundSynthesizer::Chord({130.8f, 138.6f}, 0.4f)});

    Level184& level = SceneBuilder::Object("Level184").With<Level184>().Get<Level184>();
    for (const SliceLayout& layout : SLICES) {
        level._slices.push_back(BuildSlice(layout));
    }

    // The factor makes the touch radius 0.44, a little more than the drawn disc's 0.4 but less
    // than the 0.45 where the lines begin, so a tap on the centre and a press on a line stay
    // apart.
    SceneBuilder center = SceneBuilder::Object("Center")
                              .At(CENTER.x, CENTER.y)
                              .CircleCollider(DISC_SIZE * 0.55f, true)
                              .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    // The disc turns green at the win.
    const SceneBuilder disc = center.Child("CenterDisc")
                                  .Scale(DISC_SIZE, DISC_SIZE)
                                  .Shape(Engine::SpriteShape::Circle, Palette::INK)
                                  .Order(8)
                                  .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                      tween.startColor = Palette::INK;
                                      tween.targetColor = Palette::GREEN;
                                  });
    level.AddColorItemOnSuccess(&disc.Get<Tools::AutoColorTween>());
    SceneBuilder ring = center.Child("CenterRing")
                            .Scale(DISC_SIZE * 1.2f, DISC_SIZE * 1.2f)
                            .Shape(Engine::SpriteShape::Ring, Palette::INK_SOFT, {.innerRatio = 0.8f})
                            .Order(8)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = {Kit::ScaleYoyo(0.25f, 0.15f)};
                            });
    // Objects are numbered from 1 while _lines counts from 0: "Line1Body", which the tests look up
    // by name, belongs to _lines[0].
    for (size_t i = 0; i < LINES.size(); ++i) {
        level._lines.push_back(BuildLine(center, LINES[i], static_cast<int>(i + 1)));
    }
    level._centerOfLines = &center.Object().GetTransform();
    level._centerToucher = &center.Get<Tools::Toucher>();
    level._centerOutlineAnim = &ring.Get<AnimationTrigger>();

    // The holder carries the large scale so that the mask below it keeps a small local scale for
    // the level to change. At 0.3 the circle is 22 * 0.3 = 6.6 units across, wider than a slice's
    // 4.6.
    SceneBuilder maskHolder = SceneBuilder::Object("PaintMaskHolder").Scale(MASK_UNITS, MASK_UNITS);
    SceneBuilder mask = maskHolder.Child("PaintMask");
    Engine::SpriteMask& spriteMask = mask.Object().AddComponent<Engine::SpriteMask>();
    spriteMask.SetSprite(Engine::Sprite::Shape(Engine::SpriteShape::Circle));
    level._sharedSpriteMask = &spriteMask;

    level._arrivalOffset = ARRIVAL;
    level._ballMoveSpeed = BALL_SPEED;
    level.rotateSFX = ROTATE_SFX;
    level.launchSFX = LAUNCH_SFX;
    level.correctHitSFX = CORRECT_SFX;
    level.wrongHitSFX = WRONG_SFX;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
