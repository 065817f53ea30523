/*
 * Builds the playing field of Level106: three arrows that can turn, a star, the magnet and the
 * sounds. The arrows' target angles are worked out from where the star stands, so moving the star
 * or an arrow moves the targets with it. The level component is made before the magnet and then
 * filled in through its public fields with the arrow records, the burst pieces and the magnet's
 * parts. Those fields refer to scene objects, so an object has to be built before it is wired in.
 */
#include "game/levels/BuiltLevels.h"

#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/101-200/Level106/Level106.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Every arrow's target points at the star: only a magnet held there sets them all.
const glm::vec2 STAR{0.0f, 0.9f};
constexpr float ARROWS_Y = -1.5f;
constexpr float MAGNET_START_Y = -3.7f;
// Wide enough to hold all three arrows wherever the magnet is on screen.
constexpr float FIELD_RADIUS = 6.0f;

struct ArrowSetup {
    float x;
    // Degrees, counter-clockwise; none starts along its target.
    float startAngle;
    Engine::Color color;
};

// The targets come out at about 56.3, 90 and 123.7 degrees. Counting either end of an arrow, the
// starts are about 76, 90 and 76 degrees away, far outside the default tolerance of 5. Keep such a
// gap when changing a row, or an arrow may begin already solved.
const ArrowSetup ARROWS[] = {
    {-1.6f, 160.0f, Palette::BLUE}, {0.0f, 0.0f, Palette::ORANGE}, {1.6f, 20.0f, Palette::PURPLE}};

// The root carries the collider and the angle, while face and pivot are scaled children: both turn
// with the root, and their scale does not stretch the collider. Tolerance, strength and damping
// keep the defaults of the record.
Level106::Arrow BuildArrow(int number, const ArrowSetup& setup) {
    const std::string name = "Arrow" + std::to_string(number);
    SceneBuilder arrow =
        SceneBuilder::Object(name).At(setup.x, ARROWS_Y).Tag("CustomTag1").BoxCollider({1.2f, 0.4f}, true);
    arrow.Object().GetTransform().SetLocalEulerAngles({0.0f, 0.0f, setup.startAngle});
    arrow.Child(name + "Face").Scale(1.2f, 0.45f).Shape(Engine::SpriteShape::Arrow, setup.color).Order(4);
    arrow.Child(name + "Pivot").Scale(0.16f, 0.16f).Shape(Engine::SpriteShape::Circle, Palette::INK).Order(5);

    Level106::Arrow record;
    record.Transform = &arrow.Object().GetTransform();
    const glm::vec2 toStar = STAR - glm::vec2(setup.x, ARROWS_Y);
    // For the left arrow the star is 1.6 to the right and 2.4 up, so atan2(2.4, 1.6) gives about
    // 56.3 degrees, measured counter-clockwise from the x axis like startAngle.
    record.TargetAngleZ = glm::degrees(std::atan2(toStar.y, toStar.x));
    return record;
}

TweenAnimationParams Fly(glm::vec2 direction) {
    TweenAnimationParams fly;
    fly.AnimationTypo = AnimationType::LocalMove;
    // The pieces are children of the magnet, so this local offset starts from wherever the magnet
    // has been dragged.
    fly.endValueV3 = {direction.x, direction.y, 0.0f};
    fly.Duration = 0.5f;
    fly.EaseType = Engine::Ease::OutQuad;
    return fly;
}

TweenAnimationParams FadeOut() {
    TweenAnimationParams fade;
    fade.AnimationTypo = AnimationType::Fade;
    // With IsRelative off, the 0 below is the alpha to end at; as a relative amount it would
    // change nothing.
    fade.IsRelative = false;
    fade.fadeValue = 0.0f;
    fade.Duration = 0.5f;
    return fade;
}

}  // namespace

// Three arrows on pivots, a star above them, the magnet at the bottom.
void BuildLevel106Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // This name and the one of the next sound are the ids given to magnetLoopSFX and
    // magnetExplodeSFX below, so both places must change together.
    SceneBuilder::Sound("52_Sub_Bass_Loop",
                        {Engine::SoundSynthesizer::Tone(55.0f, 0.5f, Engine::Waveform::Sine)}, true);
    SceneBuilder::Sound("45_Poof_Explosion_Pop",
                        {Engine::SoundSynthesizer::Chord({196.0f, 261.6f, 329.6f}, 0.5f)});

    SceneBuilder::Object("Star")
        .At(STAR.x, STAR.y)
        .Scale(0.9f, 0.9f)
        .Shape(Engine::SpriteShape::Star, Palette::YELLOW, {.points = 5, .innerRatio = 0.45f})
        .Order(1);

    Level106& level = SceneBuilder::Object("Level106").With<Level106>().Get<Level106>();
    int number = 1;
    for (const ArrowSetup& setup : ARROWS) {
        level._allArrows.push_back(BuildArrow(number++, setup));
    }

    SceneBuilder magnet =
        SceneBuilder::Object("Magnet")
            .At(0.0f, MAGNET_START_Y)
            .BoxCollider({1.0f, 1.0f}, true)
            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); });
    SceneBuilder face = magnet.Child("MagnetFace")
                            .Scale(0.9f, 0.9f)
                            .Shape(Engine::SpriteShape::RoundedRect, Palette::RED, {.cornerRadius = 0.25f})
                            .Order(6);
    // The field reaches far, but only the magnet itself is grabbed: the field ignores the pointer.
    SceneBuilder field = magnet.Child("MagnetField")
                             .CircleCollider(FIELD_RADIUS, true)
                             .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) {
                                 emitter.SetUpCollider();
                                 emitter.isActive = false;
                             });
    field.Object().SetLayer(Engine::LAYER_IGNORE_RAYCAST);

    const int pieces = 6;
    for (int i = 0; i < pieces; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / pieces;
        // Six pieces stand 60 degrees apart: piece 1 (i = 1) gets about (0.5, 0.87) and flies 1.2
        // times that, to about (0.6, 1.04).
        const glm::vec2 direction{std::cos(angle), std::sin(angle)};
        SceneBuilder piece = magnet.Child("MagnetPiece" + std::to_string(i + 1))
                                 .Scale(0.22f, 0.22f)
                                 .Shape(Engine::SpriteShape::Circle, Palette::RED)
                                 .Order(6)
                                 .Active(false)
                                 .With<AnimationTrigger>([direction](AnimationTrigger& trigger) {
                                     trigger.animationParams = {Fly(direction * 1.2f), FadeOut()};
                                 });
        level._magnet._exploveAnimation.emplace_back(&piece.Get<AnimationTrigger>());
    }

    // The sprite is on the face, the emitter on the field, and the dragger and transform on the
    // root, whose children follow when it is dragged.
    level._magnet.SpriteView = &face.Get<Engine::SpriteRenderer>();
    level._magnet.AreaInteractor = &field.Get<Tools::TriggerEmitter>();
    level._magnet.Dragger = &magnet.Get<Tools::Dragger>();
    level._magnet.MagnetTransform = &magnet.Object().GetTransform();
    level.magnetLoopSFX = "52_Sub_Bass_Loop";
    level.magnetExplodeSFX = "45_Poof_Explosion_Pop";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
