/*
 * Builds the level's scene in code: camera, sound, question, the setter for its letters, an empty
 * row and one inactive letter place as a pattern. The Level2 component comes last, because its
 * fields are filled with references to those parts. At run time Level2 copies the pattern into the
 * row and does the wiring between letters and places.
 */
#include "game/levels/BuiltLevels.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/UI/IngameHorizontalLayout.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/common/Managers/LocalizationHelper.h"
#include "game/levels/001-100/Level2/Level2.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/text/LetterPlace.h"
#include "game/levels/kit/text/LetterText.h"
#include "game/levels/kit/text/TrickyPlaceSetter.h"
#include "game/levels/kit/trigger/Snapper.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
using Kit::Palette::GREEN;
using Kit::Palette::INK;
using Kit::Palette::INK_SOFT;
using Kit::Palette::PAPER;

// The sound is registered under this name and the level plays it by the same name, so both uses
// must share the constant.
constexpr const char* PIANO_SFX = "2_Piano_Note";
// Wide enough for the longest answer (six letters) inside the puzzle area.
constexpr float PLACE_SPACING = 0.78f;
// Width and height size both the trigger box and the drawn slot, so the area that accepts a letter
// is the one the player sees.
constexpr float PLACE_WIDTH = 0.66f;
constexpr float PLACE_HEIGHT = 0.9f;
// Below the letters, which are drawn just under the question's canvas.
constexpr int SLOT_ORDER = -16;
// One above SLOT_ORDER, so the mark is drawn over its slot.
constexpr int MARK_ORDER = -15;

void AddPianoSound() {
    // A soft plucked C major triad, one note per variation.
    std::vector<Engine::SynthSound> notes;
    for (const float frequency : {523.25f, 659.25f, 783.99f}) {
        Engine::SynthSound note =
            Engine::SoundSynthesizer::Tone(frequency, 0.45f, Engine::Waveform::Triangle);
        note.decayPerSecond = 7.0f;
        notes.push_back(note);
    }
    // All notes go under one name, so the level asks for the sound without choosing a note.
    SceneBuilder::Sound(PIANO_SFX, notes);
}

// The template the level copies once per answer character: the slot (its trigger area), its mark
// and the letter that the question's tricky span hands over.
Tools::LetterPlace& BuildLetterPlaceTemplate() {
    // The box comes before the emitter in the chain, so the object already has its collider when
    // SetUpCollider is called.
    SceneBuilder place =
        SceneBuilder::Object("LetterPlaceTemplate")
            .BoxCollider({PLACE_WIDTH, PLACE_HEIGHT}, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); })
            .With<Tools::LetterPlace>();
    // The slot is a child because its scale would otherwise stretch the trigger box, the mark and
    // the letter as well.
    place.Child("Slot")
        .Scale(PLACE_WIDTH, PLACE_HEIGHT)
        .Shape(Engine::SpriteShape::RoundedRect, Engine::Color{INK_SOFT.r, INK_SOFT.g, INK_SOFT.b, 0.12f},
               Engine::ShapeOptions{.cornerRadius = 0.18f})
        .Order(SLOT_ORDER);

    // The mark lies just inside the slot's lower edge: its centre is at -0.9 * 0.5 + 0.08 = -0.37,
    // while the slot ends at -0.45. Its width is 0.66 * 0.7 = 0.462.
    SceneBuilder mark =
        place.Child("Indicator")
            .At(0.0f, -PLACE_HEIGHT * 0.5f + 0.08f)
            .Scale(PLACE_WIDTH * 0.7f, 0.07f)
            .Shape(Engine::SpriteShape::RoundedRect, INK_SOFT, Engine::ShapeOptions{.cornerRadius = 0.5f})
            .Order(MARK_ORDER)
            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                // The tween starts from the colour the mark is drawn in, so the change to green
                // begins without a jump.
                tween.startColor = INK_SOFT;
                tween.targetColor = GREEN;
            })
            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                // A filled slot's mark shrinks to a short dash.
                TweenAnimationParams shrink;
                shrink.AnimationTypo = AnimationType::Scale;
                // The end value is an absolute scale, not a factor. The width goes from 0.462 to
                // 0.66 * 0.3 = 0.198, and the height has to be repeated as 0.07 or the mark would
                // change thickness.
                shrink.IsRelative = false;
                shrink.endValueV3 = {PLACE_WIDTH * 0.3f, 0.07f, 1.0f};
                shrink.Duration = 0.25f;
                shrink.EaseType = Engine::Ease::OutBack;
                trigger.animationParams.push_back(shrink);
            });

    // Shown by the setter once it stands on its span of the question.
    SceneBuilder letter = place.Child("Letter")
                              .Text("", 4.0f, INK)
                              .BoxCollider({0.5f, 0.5f})
                              .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                                  dragger.SetUpComponents();
                                  // A stray drop sends the letter back, but the return point is
                                  // not known yet: Level2 sets it through UpdateAutoResetPosition
                                  // once the letter stands in the question.
                                  dragger.autoResetPositionOnRelease = true;
                                  dragger.autoResetDuration = 0.3f;
                              })
                              .With<Tools::Snapper>()
                              .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                  tween.startColor = INK;
                                  tween.targetColor = GREEN;
                              })
                              .With<Tools::LetterText>()
                              .Active(false);

    // Level2 reaches a copy's emitter, letter, mark and dragger through these references. It
    // dereferences the emitter without a test when it pairs letters, so that one must be set.
    Tools::LetterPlace& letterPlace = place.Get<Tools::LetterPlace>();
    letterPlace.TriggerEmitter = place.Get<Tools::TriggerEmitter>();
    letterPlace.WorldText = letter.Get<Engine::TextRenderer>();
    letterPlace.PlaceIndicator = mark.Get<Engine::SpriteRenderer>();
    letterPlace.indicatorTweenAnimationTrigger = mark.Get<AnimationTrigger>();
    letterPlace.LetterDragger = letter.Get<Tools::Dragger>();
    // The pattern itself must neither show nor catch letters; Level2 activates its copies.
    place.Active(false);
    return letterPlace;
}

}  // namespace

void BuildLevel2Scene(Engine::Scene&) {
    SceneBuilder::Camera(PAPER);
    AddPianoSound();
    ::LevelText& question = SceneBuilder::Question(INK);
    // Level2 does not load the question's text itself, so the text has to do so on its own start.
    question.initializeOnStart = true;

    Tools::TrickyPlaceSetter& setter = SceneBuilder::Object("QuestionLetters")
                                           .With<Tools::TrickyPlaceSetter>()
                                           .Get<Tools::TrickyPlaceSetter>();
    // The copied places become children of this object, so its position moves the whole row.
    SceneBuilder row = SceneBuilder::Object("LetterPlaces")
                           .At(0.0f, -1.2f)
                           .With<IngameHorizontalLayout>(
                               [](IngameHorizontalLayout& layout) { layout.spacing = PLACE_SPACING; });
    Tools::LetterPlace& placeTemplate = BuildLetterPlaceTemplate();

    // The fields below must be set before Level2::InitializeAsync passes its first wait, since it
    // then reads answerString and later the other references.
    Level2& level = SceneBuilder::Object("Level2").With<Level2>().Get<Level2>();
    level.answerString =
        Engine::LocalizedString(LocalizationHelper::Tables::MAIN_LEVELS_STRING_TABLE, "answer_2");
    level.questionText = question.text;
    level.trickyPlaceSetter = setter;
    level.letterPlaceTemplate = placeTemplate;
    level.horizontalLayout = row.Get<IngameHorizontalLayout>();
    level.pianoSFX = PIANO_SFX;
}

}  // namespace Plumwick::Levels
