/*
 * Builds the question, two overlapping rings, a tagged target where they meet and the loose word,
 * then wires them into the level component. The word is one object carrying label, dragger,
 * trigger and snapper, so the level's dragger references all lead to it. LetterPlace ties that
 * word to its spot over the question, and the setter reaches it through the level. The level
 * object comes last because it needs references to everything before it.
 */
#include "game/levels/BuiltLevels.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level171/Level171.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/text/LetterPlace.h"
#include "game/levels/kit/text/TrickyPlaceSetter.h"
#include "game/levels/kit/text/WorldQuestion.h"
#include "game/levels/kit/trigger/Snapper.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float QUESTION_Y = 2.5f;
constexpr float QUESTION_SIZE = 4.0f;
constexpr float CIRCLES_Y = -0.9f;
// The rings have radius 1.3 and centres at -0.85 and 0.85, so they overlap from x = -0.45 to 0.45.
// A target radius of 0.4 just fits inside; changing the gap or the size means checking it again.
constexpr float CIRCLE_GAP = 0.85f;
constexpr float CIRCLE_SIZE = 2.6f;
constexpr float TARGET_RADIUS = 0.4f;

// Returns the ring's animation trigger, which the level fires once the word has settled.
AnimationTrigger& BuildCircle(const char* name, float x) {
    SceneBuilder circle = SceneBuilder::Object(name)
                              .At(x, CIRCLES_Y)
                              .Scale(CIRCLE_SIZE, CIRCLE_SIZE)
                              .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::WHITE, 0.85f),
                                     Engine::ShapeOptions{.innerRatio = 0.94f})
                              .Order(1)
                              .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                  trigger.animationParams = {Kit::ScaleYoyo(0.25f, 0.2f, 4)};
                              });
    return circle.Get<AnimationTrigger>();
}

}  // namespace

// The question in the middle of the sky, two overlapping circles below it, and where they meet, the
// one spot that takes the question's word.
void BuildLevel171Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::NIGHT);
    Engine::TextRenderer& question =
        Kit::BuildWorldQuestion("text_171_1", 0.0f, QUESTION_Y, {5.0f, 2.4f}, QUESTION_SIZE, Palette::WHITE);
    Tools::TrickyPlaceSetter& setter =
        SceneBuilder::Object("QuestionWord").With<Tools::TrickyPlaceSetter>().Get<Tools::TrickyPlaceSetter>();

    AnimationTrigger& left = BuildCircle("LeftCircle", -CIRCLE_GAP);
    AnimationTrigger& right = BuildCircle("RightCircle", CIRCLE_GAP);
    // The tag is what the level's enter and exit handlers look for; the LetterPlace collider below
    // doesn't carry it, so passing over that one changes nothing.
    SceneBuilder::Object("Target")
        .At(0.0f, CIRCLES_Y)
        .Tag(Level171::TARGET_TAG)
        .CircleCollider(TARGET_RADIUS, true);
    // Shares the target's x and y, so a word released near the rim still ends up at the centre.
    // The level moves the word to this whole position, z included.
    SceneBuilder pivot = SceneBuilder::Object("LetterPivot").At(0.0f, CIRCLES_Y, -0.1f);

    // The place itself takes no snaps: a snap there would lock the word before its release.
    SceneBuilder place = SceneBuilder::Object("LetterPlace")
                             .At(0.0f, QUESTION_Y)
                             .BoxCollider({0.2f, 0.2f}, true)
                             .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) {
                                 // The collider is set up even though the emitter is then switched
                                 // off, since the word's snapper is still given this emitter as
                                 // its snap target.
                                 emitter.SetUpCollider();
                                 emitter.isActive = false;
                             })
                             .With<Tools::LetterPlace>();
    // Shown by the setter once it stands on its word of the question.
    SceneBuilder word =
        SceneBuilder::Object("Word")
            .Text("", QUESTION_SIZE, Palette::WHITE)
            .BoxCollider({0.5f, 0.5f}, true)
            .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                dragger.SetUpComponents();
                // A word sent back on release would work against the tween that carries it to the
                // pivot.
                dragger.autoResetPositionOnRelease = false;
            })
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); })
            .With<Tools::Snapper>()
            .Active(false);

    // WorldText is the label the level passes to the setter, and TriggerEmitter is what it gives
    // to the snappers, so both must be filled in before the level's set-up runs.
    Tools::LetterPlace& letterPlace = place.Get<Tools::LetterPlace>();
    letterPlace.TriggerEmitter = place.Get<Tools::TriggerEmitter>();
    letterPlace.WorldText = word.Get<Engine::TextRenderer>();
    letterPlace.LetterDragger = word.Get<Tools::Dragger>();

    Level171& level = SceneBuilder::Object("Level171").With<Level171>().Get<Level171>();
    level.questionText = question;
    level.trickyPlaceSetter = setter;
    level.letterPlace = letterPlace;
    level._letterPivot = &pivot.Object().GetTransform();
    // This is the word's own emitter, not the inactive one on the place: the level has to hear
    // when the word itself meets the target.
    level._draggerTriggerEmitter = word.Get<Tools::TriggerEmitter>();
    level._dragger = word.Get<Tools::Dragger>();
    // The same label as letterPlace.WorldText, so recolouring it over the target changes the very
    // word being dragged.
    level._draggerText = word.Get<Engine::TextRenderer>();
    level._leftCircleOutline = left;
    level._rightCircleOutline = right;
}

}  // namespace Plumwick::Levels
