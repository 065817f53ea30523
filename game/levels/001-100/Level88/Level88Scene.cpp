/*
 * Builds the Level88 scene: two breakable walls around a middle column with three zones, four
 * balls on the left and four holders on the right. BuildLevel88Scene creates the level first and
 * sets its colours, because the ball and holder builders read them. Each builder then returns refs
 * that are stored in the level's fields. Level88 finds parts of balls and holders by child index,
 * so the order of the Child calls in those builders is part of the contract.
 */
#include "game/levels/BuiltLevels.h"

#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/001-100/Level88/Level88.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr const char* DING_SFX = "88_Correct_Ding_Soft";
constexpr const char* SHAKE_SFX = "88_Shake";
constexpr const char* CRACK_SFX = "88_Crack";
constexpr const char* BREAK_SFX = "88_Break_Crack";

// The play area under the question.
constexpr float PLAY_TOP = 1.8f;
constexpr float PLAY_BOTTOM = -4.8f;
// Works out to -1.5, with a height of 6.6. The walls use both, so they span the play area exactly.
constexpr float PLAY_MIDDLE = 0.5f * (PLAY_TOP + PLAY_BOTTOM);
constexpr float PLAY_HEIGHT = PLAY_TOP - PLAY_BOTTOM;

// Two walls fence off the middle column, where the zones are.
constexpr float WALL_X = 0.95f;
constexpr float WALL_WIDTH = 0.3f;
constexpr float WALL_TAP_WIDTH = 0.7f;
// The space between the inner faces of the walls: 1.9 - 0.3 = 1.6.
constexpr float COLUMN_WIDTH = 2.0f * WALL_X - WALL_WIDTH;
constexpr float TOP_ZONE_Y = 1.3f;
constexpr float CENTER_ZONE_Y = -1.5f;
constexpr float BOTTOM_ZONE_Y = -4.3f;
// The centre zone covers -2.0 to -1.0 and the top zone 0.8 to 1.8. The gap of 1.8 is wider than a
// ball of 0.8, so a ball cannot touch the centre and an outer zone at once.
constexpr float ZONE_HEIGHT = 1.0f;
// Matches the four taps that break a wall in Level88, so each tap has a crack to show.
constexpr int CRACKS = 4;
constexpr int PIECES = 8;

// The balls wait left of the column, the holders right of it, on the same rows.
constexpr float BALL_X = -1.9f;
constexpr float HOLDER_X = 1.9f;
// One entry per ball and holder; the build loop at the end indexes it from 0 to 3.
constexpr float ROW_Y[] = {1.1f, -0.3f, -1.7f, -3.1f};
constexpr float BALL_SIZE = 0.8f;
constexpr float HOLDER_SIZE = 0.95f;

const Engine::Color BRICK{0.600f, 0.380f, 0.260f, 1.0f};
const Engine::Color SWAP_ZONE{0.608f, 0.349f, 0.714f, 0.22f};
const Engine::Color MIDDLE_ZONE{0.976f, 0.792f, 0.141f, 0.3f};

// Registers the sounds under the names that are later given to the level. The ding serves both a
// colour swap and a placed ball.
void AddSounds() {
    Engine::SynthSound ding = Engine::SoundSynthesizer::Tone(1320.0f, 0.25f, Engine::Waveform::Sine);
    ding.decayPerSecond = 10.0f;
    SceneBuilder::Sound(DING_SFX, {ding});
    SceneBuilder::Sound(SHAKE_SFX, {Engine::SoundSynthesizer::Tone(150.0f, 0.4f, Engine::Waveform::Square)});
    Engine::SynthSound crack = Engine::SoundSynthesizer::Noise(0.08f, 0.9f);
    crack.gain = 0.4f;
    SceneBuilder::Sound(CRACK_SFX, {crack});
    Engine::SynthSound rubble = Engine::SoundSynthesizer::Noise(0.45f, 0.5f);
    rubble.gain = 0.5f;
    SceneBuilder::Sound(BREAK_SFX, {rubble});
}

// Sets only the type, end value and duration; the other parameters keep their defaults.
TweenAnimationParams Step(AnimationType type, glm::vec3 end, float seconds) {
    TweenAnimationParams step;
    step.AnimationTypo = type;
    step.endValueV3 = end;
    step.Duration = seconds;
    return step;
}

// Carries the parts of one wall from BuildWall to the level's left or right fields.
struct Wall {
    Engine::Ref<Tools::Toucher> toucher;
    std::vector<Engine::Ref<Engine::SceneObject>> cracks;
    Engine::Ref<Engine::SceneObject> pieces;
    Engine::Ref<Engine::SceneObject> line;
};

// A brick wall across the whole play area with its tap target, cracks and fragments.
Wall BuildWall(const std::string& side, float x) {
    Wall wall;
    wall.line = SceneBuilder::Object(side + "Line")
                    .At(x, PLAY_MIDDLE)
                    .Scale(WALL_WIDTH, PLAY_HEIGHT)
                    .Shape(Engine::SpriteShape::Rect, BRICK)
                    .Order(3)
                    .BoxCollider({1.0f, 1.0f})
                    .Object();
    // The barrier blocks balls, not taps: those go to the wall's tap target in front of it.
    wall.line->SetLayer(Engine::LAYER_IGNORE_RAYCAST);
    // Wider than the visible wall, 0.7 against 0.3, which makes it easier to hit with a finger.
    wall.toucher = SceneBuilder::Object(side + "Wall")
                       .At(x, PLAY_MIDDLE, -0.1f)
                       .BoxCollider({WALL_TAP_WIDTH, PLAY_HEIGHT}, true)
                       .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
                       .Get<Tools::Toucher>();

    // A common parent for this side's cracks. Level88 hides them all at once through it, so the
    // cracks must stay its direct children.
    SceneBuilder container = SceneBuilder::Object(side + "Cracks").At(x, PLAY_MIDDLE, -0.05f);
    for (int i = 0; i < CRACKS; ++i) {
        // Spreads the cracks evenly around the wall's middle: 1.98, 0.66, -0.66 and -1.98.
        const float y = PLAY_HEIGHT * (0.3f - 0.2f * static_cast<float>(i));
        SceneBuilder crack =
            container.Child(side + "Crack" + std::to_string(i + 1)).At(0.0f, y).Active(false);
        // A zig-zag of two dark strokes.
        crack.Child("Upper")
            .At(0.03f, 0.25f)
            .Rotation(20.0f)
            .Scale(0.05f, 0.55f)
            .Shape(Engine::SpriteShape::Rect, Palette::INK)
            .Order(4);
        crack.Child("Lower")
            .At(-0.03f, -0.25f)
            .Rotation(-25.0f)
            .Scale(0.05f, 0.55f)
            .Shape(Engine::SpriteShape::Rect, Palette::INK)
            .Order(4);
        wall.cracks.emplace_back(crack.Object());
    }

    SceneBuilder pieces = SceneBuilder::Object(side + "Pieces").At(x, PLAY_MIDDLE, -0.05f);
    for (int i = 0; i < PIECES; ++i) {
        // The centres run from 2.8875 down to -2.8875 in steps of 0.825, an eighth of the wall, so
        // together the fragments cover its full height. Each is 0.7425 tall, which leaves a thin
        // gap between neighbours.
        const float y = PLAY_HEIGHT * (0.4375f - 0.125f * static_cast<float>(i));
        // Even fragments go left and odd ones right, at distances of 0.8, 1.1 and 1.4 in turn: the
        // first three get -0.8, 1.1 and -1.4.
        const float away = (i % 2 == 0 ? -1.0f : 1.0f) * (0.8f + 0.3f * static_cast<float>(i % 3));
        TweenAnimationParams fly =
            Step(AnimationType::LocalMove, {away, 0.4f * static_cast<float>(i % 3) - 0.4f, 0.0f}, 0.8f);
        // The turn follows the sign and size of the sideways flight: -0.8 gives -120 degrees and
        // 1.1 gives 165.
        TweenAnimationParams spin = Step(AnimationType::LocalRotate, {0.0f, 0.0f, away * 150.0f}, 0.8f);
        pieces.Child(side + "Piece" + std::to_string(i + 1))
            .At(0.0f, y)
            .Scale(WALL_WIDTH, PLAY_HEIGHT / PIECES * 0.9f)
            .Shape(Engine::SpriteShape::Rect, BRICK)
            .Order(4)
            .Active(false)
            .With<AnimationTrigger>([fly, spin](AnimationTrigger& trigger) {
                // The captures are copies, because fly and spin end with this pass of the loop.
                trigger.animationParams = {fly, spin};
            });
    }
    wall.pieces = pieces.Object();
    return wall;
}

// The unit box grows with the object's scale, so the trigger area is the same as the coloured
// rectangle.
Engine::Ref<Tools::TriggerEmitter> BuildZone(const std::string& name, float y, const Engine::Color& color) {
    return SceneBuilder::Object(name)
        .At(0.0f, y)
        .Scale(COLUMN_WIDTH, ZONE_HEIGHT)
        .Shape(Engine::SpriteShape::Rect, color)
        .Order(1)
        .BoxCollider({1.0f, 1.0f}, true)
        .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); })
        .Get<Tools::TriggerEmitter>();
}

// A ball: its sprite, a swap ring as its first child and the colour collider as its second.
Engine::Ref<Engine::SceneObject> BuildBall(int index, bool red, const Level88& level) {
    const std::string name = "Ball" + std::to_string(index + 1);
    // A reference into the level, so the level's colours have to be set before any ball is built.
    const Engine::Color& color = red ? level._red : level._blue;
    SceneBuilder ball = SceneBuilder::Object(name)
                            .At(BALL_X, ROW_Y[index])
                            .Scale(BALL_SIZE, BALL_SIZE)
                            .Shape(Engine::SpriteShape::Circle, color)
                            .Order(6)
                            .Tag(Level88::BALL_TAG)
                            .CircleCollider(0.5f, true)
                            .With<Tools::AutoColorTween>([&color](Tools::AutoColorTween& tween) {
                                tween.startColor = color;
                                tween.targetColor = color;
                            })
                            .With<Tools::DraggerWithPhysics>(
                                [](Tools::DraggerWithPhysics& dragger) { dragger.SetUpComponents(); });
    // Has to be the first child, because SwapColor looks it up at index 0. Its alpha is zero, so
    // the ring stays unseen until a swap gives it a full colour.
    ball.Child(name + "Glow")
        .Scale(1.2f, 1.2f)
        .Shape(Engine::SpriteShape::Ring, Engine::Color{color.r, color.g, color.b, 0.0f},
               Engine::ShapeOptions{.innerRatio = 0.8f})
        .Order(5)
        .With<AnimationTrigger>([](AnimationTrigger& trigger) {
            trigger.animationParams = Kit::SwellAndFade(2.0f, 0.4f, false);
        });
    // Has to be the second child, where RestoreAfterReset looks for it. Its tag, not the ball's,
    // decides how zones and holders treat the ball.
    ball.Child(name + "Colour").CircleCollider(0.5f).Tag(red ? Level88::RED_TAG : Level88::BLUE_TAG);
    return ball.Object();
}

Engine::Ref<Tools::TriggerEmitter> BuildHolder(int index, Level88& level) {
    const std::string name = "Holder" + std::to_string(index + 1);
    SceneBuilder holder =
        SceneBuilder::Object(name)
            .At(HOLDER_X, ROW_Y[index])
            .Scale(HOLDER_SIZE, HOLDER_SIZE)
            .Shape(Engine::SpriteShape::Ring, Palette::INK, Engine::ShapeOptions{.innerRatio = 0.84f})
            .Order(2)
            .CircleCollider(0.2f, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); })
            .With<Tools::AutoColorTween>(
                [](Tools::AutoColorTween& tween) { tween.startColor = Palette::INK; });
    // First child, shown when the holder is filled. The ratio cancels the holder's own scale, so
    // the disc is 0.8 wide, the size of the ball it replaces.
    holder.Child(name + "Filled")
        .Scale(BALL_SIZE / HOLDER_SIZE, BALL_SIZE / HOLDER_SIZE)
        .Shape(Engine::SpriteShape::Circle, level._red)
        .Order(3)
        .Active(false);
    // Second child, whose animation CheckWin triggers on every holder at the win; it is invisible
    // until then.
    holder.Child(name + "Ring")
        .Shape(Engine::SpriteShape::Ring,
               Engine::Color{Palette::GREEN.r, Palette::GREEN.g, Palette::GREEN.b, 0.0f},
               Engine::ShapeOptions{.innerRatio = 0.8f})
        .Order(2)
        .With<AnimationTrigger>(
            [](AnimationTrigger& trigger) { trigger.animationParams = Kit::SwellAndFade(1.8f, 0.4f); });
    level.AddColorItemOnSuccess(&holder.Get<Tools::AutoColorTween>());
    return holder.Get<Tools::TriggerEmitter>();
}

}  // namespace

// Three red balls and a blue one left of a walled-in middle column, four empty holders right of it.
void BuildLevel88Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::ScreenWalls(PLAY_TOP, PLAY_BOTTOM);
    AddSounds();

    Level88& level = SceneBuilder::Object("Level88").With<Level88>().Get<Level88>();
    // Set before the builders below run: BuildBall and BuildHolder copy these colours into their
    // sprites, so a later change would show only after a swap or a reset.
    level._blue = Palette::BLUE;
    level._red = Palette::RED;
    level._topTrigger = BuildZone("TopZone", TOP_ZONE_Y, SWAP_ZONE);
    level._centerTrigger = BuildZone("CenterZone", CENTER_ZONE_Y, MIDDLE_ZONE);
    level._bottomTrigger = BuildZone("BottomZone", BOTTOM_ZONE_Y, SWAP_ZONE);

    // The two walls differ only in name prefix and in the sign of x.
    const Wall left = BuildWall("Left", -WALL_X);
    const Wall right = BuildWall("Right", WALL_X);
    level._leftToucher = left.toucher;
    level._leftCracks = left.cracks;
    level._leftPieces = left.pieces;
    level._leftLine = left.line;
    level._rightToucher = right.toucher;
    level._rightCracks = right.cracks;
    level._rightPieces = right.pieces;
    level._rightLine = right.line;

    for (int i = 0; i < 4; ++i) {
        // Balls 0 to 2 are red. RestoreAfterReset repeats this split, so the two must be changed
        // together.
        level._circles.push_back(BuildBall(i, i < 3, level));
        level._holders.push_back(BuildHolder(i, level));
    }
    level.correct_Ding_Soft_SFX = DING_SFX;
    level.shake_SFX = SHAKE_SFX;
    level.crack_SFX = CRACK_SFX;
    level.break_crack_SFX = BREAK_SFX;
}

}  // namespace Plumwick::Levels
