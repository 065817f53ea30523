/*
 * Builds the level's scene in code: it registers two synthesized sounds, then makes five circles
 * from a table and hands their parts to the Level9 component. In a circle the root stays put with
 * the collider and toucher, while its Body child carries the glow and the face and is what falls.
 * The Level9::Circle returned by BuildCircle is the link between these objects and the game logic,
 * which reaches them through its refs.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/001-100/Level9/Level9.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr const char* STATIC_SFX = "09_Static_Noise";
constexpr const char* BUBBLE_SFX = "09_Bubble_Pop";
// Well inside the second before the level re-arms.
constexpr float FALL_SECONDS = 0.7f;

const Engine::Color UNLIT{0.925f, 0.918f, 0.894f, 1.0f};

void AddSounds() {
    Engine::SynthSound hiss = Engine::SoundSynthesizer::Noise(1.2f, 0.8f);
    hiss.gain = 0.25f;
    // The sounds are registered under the same constants that BuildLevel9Scene stores in staticSFX
    // and bubbleSFX, which is how the level finds them.
    SceneBuilder::Sound(STATIC_SFX, {hiss});
    Engine::SynthSound pop = Engine::SoundSynthesizer::Sweep(320.0f, 960.0f, 0.09f);
    pop.decayPerSecond = 18.0f;
    SceneBuilder::Sound(BUBBLE_SFX, {pop});
}

// The lit face bounces once.
TweenAnimationParams Bounce() {
    TweenAnimationParams bounce;
    bounce.AnimationTypo = AnimationType::Scale;
    bounce.IsRelative = false;
    bounce.endValueV3 = {1.18f, 1.18f, 1.0f};
    bounce.Duration = 0.12f;
    // Two yoyo loops are one trip up to 1.18 and one back, so the face ends at its starting scale;
    // an odd count would leave it enlarged.
    bounce.loops = 2;
    bounce.loopType = Engine::LoopType::Yoyo;
    return bounce;
}

// Drops off the bottom of the screen, tumbling.
std::vector<TweenAnimationParams> Fall() {
    TweenAnimationParams drop;
    drop.AnimationTypo = AnimationType::LocalMove;
    drop.endValueV3 = {0.0f, -11.0f, 0.0f};
    // Has to stay below RESTART_DELAY, 0.7 against 1.0: a later landing would put out the first
    // circle just after the restart lit it.
    drop.Duration = FALL_SECONDS;
    drop.EaseType = Engine::Ease::InBack;
    TweenAnimationParams tumble;
    tumble.AnimationTypo = AnimationType::LocalRotate;
    tumble.endValueV3 = {0.0f, 0.0f, -100.0f};
    tumble.Duration = FALL_SECONDS;
    tumble.EaseType = Engine::Ease::InQuad;
    return {drop, tumble};
}

Level9::Circle BuildCircle(Level9& level, const std::string& name, float x, float y, float diameter,
                           int order) {
    SceneBuilder root = SceneBuilder::Object(name);
    // The collider takes a radius, so a diameter of 1.45 gives 0.725. It sits on the root and
    // therefore does not move with the falling Body.
    root.At(x, y).CircleCollider(0.5f * diameter, true).With<Tools::Toucher>();

    SceneBuilder body = root.Child("Body");
    AnimationTrigger& falling = body.Object().AddComponent<AnimationTrigger>();
    falling.animationParams = Fall();

    SceneBuilder glow = body.Child("Glow");
    // Larger than the rim so that it shows around it: a 0.7 circle gets a 0.98 glow. It starts
    // hidden, and the level shows it through CircleEffectParent.
    glow.Scale(1.4f * diameter, 1.4f * diameter)
        .Shape(Engine::SpriteShape::Circle,
               Engine::Color{Palette::YELLOW.r, Palette::YELLOW.g, Palette::YELLOW.b, 0.35f})
        .Order(0)
        .Active(false);

    SceneBuilder face = body.Child("Face");
    AnimationTrigger& bounce = face.Object().AddComponent<AnimationTrigger>();
    bounce.animationParams = {Bounce()};
    SceneBuilder rim = face.Child("Rim");
    rim.Scale(diameter, diameter).Shape(Engine::SpriteShape::Circle, Palette::INK).Order(1);
    // The rims turn the level's success green at the win.
    Tools::AutoColorTween& rimColor = rim.Object().AddComponent<Tools::AutoColorTween>();
    rimColor.startColor = Palette::INK;
    level.AddColorItemOnSuccess(&rimColor);
    SceneBuilder fill = face.Child("Fill");
    // The fill is 0.14 narrower and drawn above the rim, which leaves a ring 0.07 wide visible all
    // round.
    fill.Scale(diameter - 0.14f, diameter - 0.14f).Shape(Engine::SpriteShape::Circle, UNLIT).Order(2);
    Tools::AutoColorTween& color = fill.Object().AddComponent<Tools::AutoColorTween>();
    color.startColor = UNLIT;
    color.targetColor = Palette::YELLOW;
    color.duration = 0.3f;

    Level9::Circle circle;
    circle.CircleToucher = root.Get<Tools::Toucher>();
    circle.CorrectClickIndex = order;
    circle.CircleEffectParent = glow.Object();
    circle.circleOuterAnimationTriggers = {bounce};
    circle.FallingAnimationTrigger = falling;
    circle.circleColorTween = color;
    return circle;
}

}  // namespace

// Five circles of five sizes: the order is smallest to biggest, and the smallest starts lit.
void BuildLevel9Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question().initializeOnStart = true;
    AddSounds();

    struct Spot {
        float x;
        float y;
        float diameter;
        int order;
    };
    // The orders must run from 0 to 4 without gaps or repeats, since the level looks for 0 at the
    // start and then counts up by one. Names follow the row instead, so the solution is Circle3,
    // Circle2, Circle5, Circle1, Circle4.
    const std::array<Spot, 5> spots = {{
        {-1.35f, 1.0f, 1.45f, 3},
        {1.45f, 1.1f, 0.95f, 1},
        {0.15f, -0.7f, 0.7f, 0},
        {1.2f, -2.5f, 1.7f, 4},
        {-1.35f, -2.8f, 1.2f, 2},
    }};

    Level9& level = SceneBuilder::Object("Level9").Get<Level9>();
    level.staticSFX = STATIC_SFX;
    level.bubbleSFX = BUBBLE_SFX;
    // Level9::Start attaches its tap listeners by walking circles, so the list has to be filled
    // before Start runs.
    for (size_t i = 0; i < spots.size(); ++i) {
        const Spot& spot = spots[i];
        level.circles.push_back(
            BuildCircle(level, "Circle" + std::to_string(i + 1), spot.x, spot.y, spot.diameter, spot.order));
    }
}

}  // namespace Plumwick::Levels
