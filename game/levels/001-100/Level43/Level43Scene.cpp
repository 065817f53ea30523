/*
 * Builds the scene of level 43: three places in a row, three hearts below them, the sounds, and
 * the level component that ties them together. Small builders create one place or heart with its
 * child sprites and hand back the components the level needs. Links between components are set
 * here, and the level, hearts and places work through them at run time. The level object comes
 * first because building a place also registers its plate with the level.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/001-100/Level43/Level43.h"
#include "game/levels/001-100/Level43/Level43_BeatingHearth.h"
#include "game/levels/001-100/Level43/Level43_HearthPlace.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Columns stand at COLUMN_X * (i - 1), which gives -1.8, 0 and 1.8 for places and hearts alike.
constexpr float COLUMN_X = 1.8f;
constexpr float PLACES_Y = 0.9f;
constexpr float HEARTS_Y = -2.6f;
constexpr float PLACE_SIZE = 1.55f;
constexpr float HEART_SIZE = 1.1f;
constexpr float PIP_SIZE = 0.34f;
constexpr float PIP_SPACING = 0.42f;

// Beats per burst, left to right; the places ask for the same counts in another order.
constexpr int HEART_COUNTS[] = {1, 2, 3};
// This has to stay a reordering of HEART_COUNTS, or no arrangement can win. No column matches as
// it stands: heart 1 belongs in place 2, heart 2 in place 3 and heart 3 in place 1.
constexpr int PLACE_COUNTS[] = {3, 1, 2};

const Engine::Color PLACE{0.890f, 0.898f, 0.925f, 1.0f};
const Engine::Color PLACE_HOLDING{0.984f, 0.835f, 0.820f, 1.0f};
const Engine::Color OUTER_HEART{0.957f, 0.600f, 0.560f, 1.0f};

// An outline that widens and fades as it leaves the heart.
std::vector<TweenAnimationParams> Ripple() {
    TweenAnimationParams fade;
    fade.AnimationTypo = AnimationType::Fade;
    fade.fadeValue = 0.0f;
    fade.Duration = 0.5f;
    // OutQuad on both parts makes the outline change fastest at the start and slow down towards
    // its end.
    fade.EaseType = Engine::Ease::OutQuad;
    TweenAnimationParams widen;
    widen.AnimationTypo = AnimationType::Scale;
    widen.endValueV3 = {0.8f * HEART_SIZE, 0.8f * HEART_SIZE, 0.0f};
    widen.Duration = 0.5f;
    widen.EaseType = Engine::Ease::OutQuad;
    return {fade, widen};
}

// The heart component sits on the root object and the renderer on its face child, so both are
// returned for the level's separate lists.
struct BuiltHeart {
    Level43_BeatingHearth* heart;
    Engine::SpriteRenderer* face;
};

// The root carries the tag, collider, dragger and heart component, so dragging it takes the face
// and outlines along as children. The beat count sets both CorrectBeatingAmount and the number of
// outlines.
BuiltHeart BuildHeart(int index, float x, int beats) {
    const std::string name = "Heart" + std::to_string(index + 1);
    SceneBuilder heart =
        SceneBuilder::Object(name)
            .At(x, HEARTS_Y)
            .Tag(Level43_HearthPlace::HEART_TAG)
            .CircleCollider(0.55f * HEART_SIZE, true)
            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); });
    Level43_BeatingHearth& beating = heart.Get<Level43_BeatingHearth>();
    beating.CorrectBeatingAmount = beats;
    beating.hearthDragger = &heart.Get<Tools::Dragger>();
    // Red with zero alpha: the face starts invisible and the level's intro fade has to raise just
    // the alpha to 1.
    Engine::Color clear = Palette::RED;
    clear.a = 0.0f;
    SceneBuilder face = heart.Child(name + "Face")
                            .Scale(HEART_SIZE, HEART_SIZE)
                            .Shape(Engine::SpriteShape::Heart, clear)
                            .Order(6)
                            .With<AnimationTrigger>([](AnimationTrigger& t) {
                                t.animationParams = {Kit::ScaleYoyo(0.22f * HEART_SIZE, 0.12f)};
                            });
    beating.scalingHearth = &face.Get<AnimationTrigger>();
    // Pulse picks the outline by beat index and shows none when the index is out of range, so a
    // heart of 3 beats needs three.
    for (int beat = 0; beat < beats; ++beat) {
        // Outlines start inactive because their colour is opaque and would show through the face
        // before it has faded in. Order 5 keeps them behind the face at 6.
        SceneBuilder outer =
            heart.Child(name + "Outer" + std::to_string(beat + 1))
                .Scale(HEART_SIZE, HEART_SIZE)
                .Shape(Engine::SpriteShape::Heart, OUTER_HEART)
                .Order(5)
                .With<AnimationTrigger>([](AnimationTrigger& t) { t.animationParams = Ripple(); })
                .Active(false);
        beating.outerHearths.push_back(&outer.Get<AnimationTrigger>());
    }
    return {&beating, &face.Get<Engine::SpriteRenderer>()};
}

// The level is passed in because the plate's colour tween is shared with it. The place looks for
// its heart through the trigger emitter, which is why the emitter is linked here before the place
// starts listening.
Level43_HearthPlace& BuildPlace(int index, float x, int beats, Level43& level) {
    const std::string name = "Place" + std::to_string(index + 1);
    SceneBuilder place =
        SceneBuilder::Object(name)
            .At(x, PLACES_Y)
            .BoxCollider({0.7f * PLACE_SIZE, 0.7f * PLACE_SIZE}, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
    Level43_HearthPlace& hearthPlace = place.Get<Level43_HearthPlace>();
    hearthPlace.CorrectBeatingAmount = beats;
    hearthPlace.TriggerEmitter = &place.Get<Tools::TriggerEmitter>();
    SceneBuilder plate =
        place.Child(name + "Plate")
            .Scale(PLACE_SIZE, PLACE_SIZE)
            .Shape(Engine::SpriteShape::RoundedRect, PLACE, Engine::ShapeOptions{.cornerRadius = 0.2f})
            .Order(1)
            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                tween.startColor = PLACE;
                tween.targetColor = PLACE_HOLDING;
            });
    // The same tween goes to three owners: the place plays it when a heart is held or reset, the
    // level gives it winColor, and the success list takes it for the end of the level.
    hearthPlace.placeColorTweens = {&plate.Get<Tools::AutoColorTween>()};
    level.placeTweens.push_back(&plate.Get<Tools::AutoColorTween>());
    level.AddColorItemOnSuccess(&plate.Get<Tools::AutoColorTween>());

    // The count it asks for, as a row of small hearts under the heart's spot; they fill one by one.
    const float firstX = -0.5f * PIP_SPACING * static_cast<float>(beats - 1);
    for (int pip = 0; pip < beats; ++pip) {
        const float pipX = firstX + PIP_SPACING * static_cast<float>(pip);
        const std::string pipName = name + "Pip" + std::to_string(pip + 1);
        place.Child(pipName)
            .At(pipX, -0.52f * PLACE_SIZE + 0.3f)
            .Scale(PIP_SIZE, PIP_SIZE)
            .Shape(Engine::SpriteShape::Heart, Palette::INK_SOFT)
            .Order(2);
        // Same position and size as the soft pip, one order higher, so the red covers it as it
        // fills.
        SceneBuilder fill = place.Child(pipName + "Fill")
                                .At(pipX, -0.52f * PLACE_SIZE + 0.3f)
                                .Scale(PIP_SIZE, PIP_SIZE)
                                .Shape(Engine::SpriteShape::Heart, Palette::RED)
                                .Order(3);
        Engine::SpriteRenderer& fillSprite = fill.Get<Engine::SpriteRenderer>();
        // A clip of 1 hides the red heart and 0 shows it whole. SetHoldingHearth runs the value
        // from 1 to 0.
        fillSprite.GetMaterial().SetFloat(Engine::Material::CLIP_UV_RIGHT, 1.0f);
        // Pushed from left to right, which is also the order in which the place fills them.
        hearthPlace.fillingAnimations.push_back(&fillSprite);
    }
    return hearthPlace;
}

}  // namespace

// Three hearts at the bottom beating once, twice and three times a burst; three places above,
// each showing the count of beats it asks for.
void BuildLevel43Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("43_Heart_Beat",
                        {Engine::SoundSynthesizer::Tone(70.0f, 0.14f, Engine::Waveform::Sine)});
    SceneBuilder::Sound("43_Heart_Rate",
                        {Engine::SoundSynthesizer::Tone(880.0f, 0.12f, Engine::Waveform::Sine)});
    SceneBuilder::Sound("43_Flat_Line",
                        {Engine::SoundSynthesizer::Tone(1000.0f, 1.2f, Engine::Waveform::Sine)});

    Level43& level = SceneBuilder::Object("Level43").With<Level43>().Get<Level43>();
    for (int i = 0; i < 3; ++i) {
        const float x = COLUMN_X * static_cast<float>(i - 1);
        level.hearthPlaces.push_back(&BuildPlace(i, x, PLACE_COUNTS[i], level));
    }
    // The level fades the faces in the order they are pushed here, so the hearts appear from left
    // to right.
    for (int i = 0; i < 3; ++i) {
        const BuiltHeart heart = BuildHeart(i, COLUMN_X * static_cast<float>(i - 1), HEART_COUNTS[i]);
        level.beatingHearths.push_back(heart.heart);
        level.hearthSprites.push_back(heart.face);
    }
    level.winColor = Palette::GREEN;
    // These names must match the sound groups registered above, since the level plays its sounds
    // by name.
    level.hearthBeatSFX = "43_Heart_Beat";
    level.hearthRateSFX = "43_Heart_Rate";
    level.flatLineSFX = "43_Flat_Line";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
