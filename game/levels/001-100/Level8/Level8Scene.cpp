/*
 * Builds the level from code: the looping tune, the speaker, five volume bars and the Level8
 * component that ties them together. The component is created before the bars so that each bar can
 * be added to its indicator list as it is made. The remaining references, colours and the name of
 * the tune are filled in at the end, and Level8 reads them when it starts.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level8/Level8.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The tune is registered under this name and the level plays it by the same name, so both must use
// this constant.
constexpr const char* LOOP_SFX = "8_Music_Loop";

// The bars grow from their bottom-left corner, beside the speaker.
constexpr float BARS_X = -0.45f;
constexpr float BARS_Y = -1.9f;
constexpr float BAR_WIDTH = 0.5f;
constexpr float BAR_GAP = 0.2f;
// Each bar is 0.8 taller than the one before, which gives the row its rising volume-meter shape.
constexpr float BAR_HEIGHTS[] = {1.0f, 1.8f, 2.6f, 3.4f, 4.2f};

void AddLoop() {
    // A bright little tune of eight plucked notes, repeated.
    Engine::SynthSound tune;
    // Frequencies in hertz: C, E, G, E, then D, F, A, F. At 0.18 seconds a note, one round lasts
    // 1.44 seconds.
    const float notes[] = {523.25f, 659.25f, 783.99f, 659.25f, 587.33f, 698.46f, 880.0f, 698.46f};
    constexpr float NOTE_SECONDS = 0.18f;
    float at = 0.0f;
    for (const float frequency : notes) {
        tune.notes.push_back(Engine::SynthNote{.frequency = frequency,
                                               .startSeconds = at,
                                               .seconds = NOTE_SECONDS,
                                               .gain = 0.8f,
                                               .waveform = Engine::Waveform::Triangle});
        // Each note begins where the previous one ends, so changing NOTE_SECONDS keeps the tune
        // free of gaps and overlaps.
        at += NOTE_SECONDS;
    }
    tune.gain = 0.3f;
    SceneBuilder::Sound(LOOP_SFX, {tune}, true);
}

}  // namespace

void BuildLevel8Scene(Engine::Scene&) {
    AddLoop();
    SceneBuilder::Camera(Palette::PAPER);
    ::LevelText& question = SceneBuilder::Question(Palette::INK);
    // The level picks the opening text from the volume it finds.
    question.initializeOnStart = false;

    // Shared by the two parts of the speaker, so that they change colour together and at the same
    // pace.
    const auto inkToGreen = [](Tools::AutoColorTween& tween) {
        tween.startColor = Palette::INK;
        tween.targetColor = Palette::GREEN;
        tween.duration = 0.4f;
    };
    SceneBuilder speaker = SceneBuilder::Object("Speaker").At(-1.35f, -1.1f);
    SceneBuilder body = speaker.Child("SpeakerBody")
                            .At(-0.2f, 0.0f)
                            .Scale(0.45f, 0.6f)
                            .Shape(Engine::SpriteShape::RoundedRect, Palette::INK)
                            .With<Tools::AutoColorTween>(inkToGreen);
    SceneBuilder cone = speaker.Child("SpeakerCone")
                            .At(0.12f, 0.0f)
                            .Rotation(90.0f)
                            .Scale(1.3f, 0.6f)
                            .Shape(Engine::SpriteShape::Triangle, Palette::INK)
                            .With<Tools::AutoColorTween>(inkToGreen);
    // A short punch of the whole speaker on each volume change: two yoyo loops of 0.1 seconds, one
    // out and one back, so it ends at the size it began with. It sits on the parent and carries
    // body and cone along.
    speaker.With<AnimationTrigger>([](AnimationTrigger& trigger) {
        TweenAnimationParams punch;
        punch.AnimationTypo = AnimationType::Scale;
        punch.endValueV3 = {0.15f, 0.15f, 0.0f};
        punch.Duration = 0.1f;
        punch.loops = 2;
        punch.loopType = Engine::LoopType::Yoyo;
        trigger.animationParams = {punch};
    });

    // The parent's origin is the corner the bars grow from. The level scales this parent and not
    // the single bars, so widths, heights and gaps keep their proportions.
    SceneBuilder bars = SceneBuilder::Object("VolumeBars").At(BARS_X, BARS_Y);
    Level8& level = SceneBuilder::Object("Level8").With<Level8>().Get<Level8>();
    int number = 1;
    // x is the centre of a bar, so starting at half a width puts the first left edge on the
    // origin. The centres are then 0.25, 0.95, 1.65, 2.35 and 3.05, and half the height as y puts
    // every lower edge at zero.
    float x = BAR_WIDTH * 0.5f;
    for (const float height : BAR_HEIGHTS) {
        SceneBuilder bar = bars.Child("VolumeBar" + std::to_string(number++))
                               .At(x, height * 0.5f)
                               .Scale(BAR_WIDTH, height)
                               .Shape(Engine::SpriteShape::RoundedRect, Palette::BLUE,
                                      Engine::ShapeOptions{.cornerRadius = 0.3f})
                               .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                   // Only the target is set, since the level gives the bars their
                                   // starting colour once it knows whether the start is quiet or
                                   // loud.
                                   tween.targetColor = Palette::GREEN;
                                   tween.duration = 0.4f;
                               });
        // The level recolours its indicators at the start and plays them itself on the win. The
        // speaker parts below are handed to the common success colouring instead.
        level.volumeIndicators.emplace_back(&bar.Get<Tools::AutoColorTween>());
        x += BAR_WIDTH + BAR_GAP;
    }

    level.AddColorItemOnSuccess(&body.Get<Tools::AutoColorTween>());
    level.AddColorItemOnSuccess(&cone.Get<Tools::AutoColorTween>());
    level.levelText = &question;
    // One entry is enough, as the parent carries all five bars.
    level.volumeTransforms = {&bars.Object().GetTransform()};
    level.volumeChangeAnimations = {&speaker.Get<AnimationTrigger>()};
    level.slientColor = Palette::BLUE;
    level.loudColor = Palette::RED;
    level.loopSFX = LOOP_SFX;
}

}  // namespace Plumwick::Levels
