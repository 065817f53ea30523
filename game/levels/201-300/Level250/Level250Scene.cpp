/*
 * Builds the scene of the level: the question, three synthesized sounds, a proximity reader and
 * four tappable objects. BuildObject turns each layout entry into a root with a picture, an
 * outline and a burst beneath it, and returns the references through which the level drives them.
 * The level must exist before the objects, because each picture registers its color tween with it.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/201-300/Level250/Level250.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/readers/ProximityReader.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// World units.
constexpr float OBJECT_SIZE = 1.3f;
// Slightly larger than the picture, 0.1 more on each side. The objects stand 2.4 apart across and
// 2.2 down, so the tap areas don't overlap.
constexpr float TAP_SIZE = 1.5f;
// At full size the ring's hole is 1.65 * 0.88, about 1.45 wide, and so clears the 1.3 picture.
constexpr float OUTLINE_SIZE = 1.65f;
// Each way.
constexpr float OUTLINE_SECONDS = 0.12f;

// The position is the object's center, and isBox decides both the look and the tapping rule: one
// tap for a box, two for the others.
struct ObjectLayout {
    const char* name;
    Engine::SpriteShape shape;
    Engine::Color color;
    float x;
    float y;
    bool isBox;
};

// Two boxes mixed in among a ball and a star, so the order is not the one they stand in.
const std::array<ObjectLayout, 4> OBJECTS = {{
    {"Ball", Engine::SpriteShape::Circle, Palette::BLUE, -1.2f, 0.6f, false},
    {"Box1", Engine::SpriteShape::RoundedRect, Palette::ORANGE, 1.2f, 0.6f, true},
    {"Box2", Engine::SpriteShape::RoundedRect, Palette::ORANGE, -1.2f, -1.6f, true},
    {"Star", Engine::SpriteShape::Star, Palette::PURPLE, 1.2f, -1.6f, false},
}};

Level250::InteractiveObject BuildObject(Level250& level, const ObjectLayout& layout) {
    const std::string name = layout.name;
    // The root holds the collider and stays unscaled, so TAP_SIZE is in world units. The picture
    // and the outline are scaled as children, which keeps the outline's animation from changing
    // the tap area.
    SceneBuilder root = SceneBuilder::Object(name)
                            .At(layout.x, layout.y)
                            .BoxCollider({TAP_SIZE, TAP_SIZE}, true)
                            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    SceneBuilder picture = root.Child(name + "Picture")
                               .Scale(OBJECT_SIZE, OBJECT_SIZE)
                               .Shape(layout.shape, layout.color, {.cornerRadius = 0.12f})
                               .Order(2);
    // Every object turns green at the end.
    picture.With<Tools::AutoColorTween>([&layout](Tools::AutoColorTween& tween) {
        // Starts from the object's own color, so the change to green begins without a jump.
        tween.startColor = layout.color;
        tween.targetColor = Palette::GREEN;
    });
    level.AddColorItemOnSuccess(&picture.Get<Tools::AutoColorTween>());
    if (layout.isBox) {
        // The lid's seam, so a box reads as a box.
        picture.Child(name + "Seam")
            .At(0.0f, 0.2f)
            .Scale(1.0f, 0.06f)
            .Shape(Engine::SpriteShape::Rect, Palette::Faded(Palette::NIGHT, 0.35f))
            .Order(3);
    }
    // Grows from nothing and back, so a flash started again halfway still ends hidden.
    SceneBuilder outline = root.Child(name + "Outline")
                               .Scale(0.0f, 0.0f)
                               .Shape(Engine::SpriteShape::Ring, Palette::GREEN, {.innerRatio = 0.88f})
                               .Order(1)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = {Kit::ScaleYoyo(OUTLINE_SIZE, OUTLINE_SECONDS)};
                               });
    Level250::InteractiveObject object;
    object.Toucher = &root.Get<Tools::Toucher>();
    object.SpriteRenderer = &picture.Get<Engine::SpriteRenderer>();
    object.OutlineAnimation = &outline.Get<AnimationTrigger>();
    // Takes the object's color and hangs on the root, so the burst appears where the object
    // stands.
    object.ExplodeParticle =
        &Kit::BuildBurst(name + "Burst", &root.Object().GetTransform(), layout.color, 0.3f);
    object.IsBox = layout.isBox;
    return object;
}

}  // namespace

// Two boxes, a ball and a star under a question that first says nothing useful.
void BuildLevel250Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    ::LevelText& question = SceneBuilder::Question(Palette::INK);
    question.initializeOnStart = true;
    // The three names repeat the defaults of Level250's sound fields, which this scene leaves as
    // they are; a name changed in one place has to change in the other.
    SceneBuilder::Sound("250_Mystery_Reveal",
                        {Engine::SoundSynthesizer::Sweep(300.0f, 900.0f, 0.5f, Engine::Waveform::Sine)});
    SceneBuilder::Sound("93_Thud_Place_Set",
                        {Engine::SoundSynthesizer::Tone(140.0f, 0.1f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound("45_Poof_Explosion_Pop", {Engine::SoundSynthesizer::Noise(0.2f, 0.3f)});

    Level250& level = SceneBuilder::Object("Level250").With<Level250>().Get<Level250>();
    level.SetLevelTextColor(Palette::INK);
    level._levelText = &question;
    // The level's Start listens only if this is set; without it neither the signal nor the
    // fallback for devices lacking a sensor would reveal the question.
    level.proximityReader =
        &SceneBuilder::Object("ProximityReader").With<ProximityReader>().Get<ProximityReader>();
    for (const ObjectLayout& layout : OBJECTS) {
        // The order in the list has no effect on the puzzle, since the level's checks look at all
        // objects and go by IsBox.
        level._objects.push_back(BuildObject(level, layout));
    }
}

}  // namespace Plumwick::Levels
