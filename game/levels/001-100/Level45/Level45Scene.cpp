/*
 * Builds the level 45 scene: two word objects to lie over the question, three places at the bottom
 * and three boxes that wait hidden under the question. Each box is a small hierarchy, with a
 * parent that is thrown, a draggable child, and a face and an outline below that. The builder
 * creates the words and their setter first, then the level, then the places and boxes that are
 * added to the level's lists. At the end it hands the level its remaining references and sound
 * names.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/TextRenderer.h"
#include "game/levels/001-100/Level45/Level45.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/text/TrickyPlaceSetter.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float BOX_SIZE = 1.0f;
// A place is 0.2 wider than a box, and with centres 1.8 apart neighbouring places have 0.6 between
// them.
constexpr float PLACE_SIZE = 1.2f;
constexpr float PLACES_Y = -2.8f;
constexpr float PLACE_SPACING = 1.8f;
// Where the boxes come out: just under the question.
constexpr float OUT_X = 0.0f;
constexpr float OUT_Y = 2.2f;
constexpr float THROW_SECONDS = 0.45f;
// Tricky words of the question, in text order.
constexpr int BOXES_WORD = 0;
constexpr int MORE_WORD = 1;
constexpr glm::vec2 DROP_SPOT{0.4f, 0.16f};

// Where one box comes to rest, and its colour.
struct Landing {
    float x;
    float y;
    Engine::Color color;
};

// Landings are 1.6 apart sideways and boxes 1.0 wide, so landed boxes do not overlap. The lowest
// box edge is at -0.8, well above the places at -2.8, so no box lands on a place by itself.
const Landing LANDINGS[] = {
    {-1.6f, -0.3f, Palette::ORANGE},
    {0.0f, 0.3f, Palette::PURPLE},
    {1.6f, -0.3f, Palette::BLUE},
};

// The target is absolute: the parent ends at the landing itself, not at the landing added to its
// start at y 2.2. OutBack carries it slightly past the landing before it settles.
TweenAnimationParams Fall(const Landing& landing) {
    TweenAnimationParams fall;
    fall.AnimationTypo = AnimationType::Move;
    fall.IsRelative = false;
    fall.endValueV3 = {landing.x, landing.y, 0.0f};
    fall.Duration = THROW_SECONDS;
    fall.EaseType = Engine::Ease::OutBack;
    return fall;
}

// The thrown parent carries the draggable box: a drag stops the animations of its own object, so
// the throw must live one level up.
Level45::UnitBox BuildBox(int index, const Landing& landing, Level45& level) {
    const std::string name = "Box" + std::to_string(index + 1);
    SceneBuilder parent =
        SceneBuilder::Object(name + "Parent")
            .At(OUT_X, OUT_Y)
            .With<AnimationTrigger>([&landing](AnimationTrigger& t) { t.animationParams = {Fall(landing)}; });
    SceneBuilder box = parent.Child(name)
                           .Tag(Level45::BOX_TAG)
                           .BoxCollider({BOX_SIZE, BOX_SIZE}, true)
                           .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                               dragger.autoResetPositionOnRelease = true;
                               dragger.SetUpComponents();
                           });
    SceneBuilder face = box.Child(name + "Face")
                            .Scale(BOX_SIZE, BOX_SIZE)
                            .Shape(Engine::SpriteShape::RoundedRect, landing.color,
                                   Engine::ShapeOptions{.cornerRadius = 0.18f})
                            .Order(5)
                            .With<Tools::AutoColorTween>([&landing](Tools::AutoColorTween& tween) {
                                tween.startColor = landing.color;
                                tween.targetColor = Palette::GREEN;
                            });
    // Registers the face with the level for the success colouring, which takes it from its own
    // colour to green.
    level.AddColorItemOnSuccess(&face.Get<Tools::AutoColorTween>());
    // The outline is 0.25 larger than the face, so 0.125 shows on each side, and order 4 keeps it
    // behind the face at order 5.
    SceneBuilder outline = box.Child(name + "Outline")
                               .Scale(BOX_SIZE + 0.25f, BOX_SIZE + 0.25f)
                               .Shape(Engine::SpriteShape::RoundedRect, Palette::YELLOW,
                                      Engine::ShapeOptions{.cornerRadius = 0.2f})
                               .Order(4)
                               .With<AnimationTrigger>([](AnimationTrigger& t) {
                                   t.animationParams = {Kit::ScaleYoyo(0.2f, 0.15f)};
                               });
    // The whole subtree is hidden through the parent. Level45 activates the parent just before it
    // triggers the throw.
    parent.Active(false);

    // The references span three objects: the parent gives the transform and the throw, the box its
    // dragger, and the outline its landing pulse.
    Level45::UnitBox unit;
    unit.boxParent = &parent.Object().GetTransform();
    unit.boxDragger = &box.Get<Tools::Dragger>();
    unit.boxAnimation = &parent.Get<AnimationTrigger>();
    unit.BoxOuterAnimation = &outline.Get<AnimationTrigger>();
    return unit;
}

}  // namespace

// The question names the boxes and asks for more of them; the two words become objects, and three
// empty places wait at the bottom.
void BuildLevel45Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    ::LevelText& question = SceneBuilder::Question(Palette::INK);
    // The level refers to these sounds by name, so a changed name must also change in poofSFX and
    // chimeSFX below.
    SceneBuilder::Sound("45_Poof", {Engine::SoundSynthesizer::Noise(0.3f, 12.0f)});
    SceneBuilder::Sound("45_Chime", {Engine::SoundSynthesizer::Arpeggio({1046.5f, 1318.5f}, 0.09f)});

    // Both words start empty and inactive. Their text and position come from the setter once
    // Level45 has loaded the question in the player's language.
    SceneBuilder boxesWord = SceneBuilder::Object("BoxesWord").Text("", 1.0f, Palette::INK).Active(false);
    // Only the word's middle takes the drop: the word's whole box may touch a word on the next line.
    SceneBuilder boxesSpot =
        boxesWord.Child("BoxesWordSpot")
            .BoxCollider(DROP_SPOT, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
    SceneBuilder moreWord = SceneBuilder::Object("MoreWord")
                                .Tag(Level45::WORD_TAG)
                                .Text("", 1.0f, Palette::INK)
                                .BoxCollider({1.0f, 0.5f}, true)
                                .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                                    dragger.autoResetPositionOnRelease = true;
                                    dragger.SetUpComponents();
                                })
                                .Active(false);
    SceneBuilder setterObject = SceneBuilder::Object("TrickyPlaceSetter");
    setterObject.With<Tools::TrickyPlaceSetter>([&](Tools::TrickyPlaceSetter& setter) {
        // Each text object is paired with the index of a tricky word in the question. The order of
        // those words in the text must therefore match: 0 is the word that gets hit, 1 the word
        // that is dragged.
        setter.trickyConfigs.emplace_back(&boxesWord.Get<Engine::TextRenderer>(), BOXES_WORD);
        setter.trickyConfigs.emplace_back(&moreWord.Get<Engine::TextRenderer>(), MORE_WORD);
        for (Tools::TrickyPlaceSetter::TrickyConfigs& config : setter.trickyConfigs) {
            config.sizeMultiplier = {1.0f, 1.0f, 1.0f};
        }
    });

    Level45& level = SceneBuilder::Object("Level45").With<Level45>().Get<Level45>();
    for (int i = 0; i < 3; ++i) {
        // Subtracting 1 centres the row, which gives x of -1.8, 0 and 1.8.
        const float x = PLACE_SPACING * static_cast<float>(i - 1);
        // The trigger is much smaller than the visible place. The gap between neighbouring
        // triggers stays wider than a box, so one box cannot touch two places at once.
        SceneBuilder place =
            SceneBuilder::Object("Place" + std::to_string(i + 1))
                .At(x, PLACES_Y)
                .Scale(PLACE_SIZE, PLACE_SIZE)
                .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT,
                       Engine::ShapeOptions{.cornerRadius = 0.2f})
                .Order(1)
                .BoxCollider({0.4f, 0.4f}, true)
                .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); })
                .With<AnimationTrigger>(
                    [](AnimationTrigger& t) { t.animationParams = {Kit::ScaleYoyo(0.15f, 0.12f)}; });
        // Drawn in the paper colour one order above the place, so that only a rim of the place
        // stays visible.
        place.Child("Place" + std::to_string(i + 1) + "Hollow")
            .Scale(0.82f, 0.82f)
            .Shape(Engine::SpriteShape::RoundedRect, Palette::PAPER,
                   Engine::ShapeOptions{.cornerRadius = 0.2f})
            .Order(2);
        // Both lists grow together because Level45 looks them up with the same index. The length
        // of boxPlaces is also the number of boxes needed to win.
        level.boxPlaces.push_back(&place.Get<Tools::TriggerEmitter>());
        level.boxPlaceAnimations.push_back(&place.Get<AnimationTrigger>());
    }
    int index = 0;
    // The array order sets both the names and the throw order: Box1 goes left, Box2 to the middle,
    // Box3 right. There must be at least as many landings as places, since a place takes one box
    // and every place must be filled.
    for (const Landing& landing : LANDINGS) {
        level.boxTouchers.push_back(BuildBox(index++, landing, level));
    }
    level.trickyPlaceSetter = &setterObject.Get<Tools::TrickyPlaceSetter>();
    level.questionTextLevelText = &question;
    level.questionText = question.text;
    level.boxesTextTriggerEmitter = &boxesSpot.Get<Tools::TriggerEmitter>();
    level.moreTextDragger = &moreWord.Get<Tools::Dragger>();
    level.poofSFX = "45_Poof";
    level.chimeSFX = "45_Chime";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
