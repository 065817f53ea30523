/*
 * Builds level 10's scene: the question text, a hidden letter template, the row for the answer,
 * the answer button and the shaking hint. The helpers each make one object with its components and
 * return what the level needs, and BuildLevel10Scene stores those references in the Level10
 * component. The template, the button and the hint are left inactive, and Level10 brings them or
 * their copies into view as play goes on. The texts start empty because the level fills them from
 * the string table.
 */
#include "game/levels/BuiltLevels.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/LocalizationExtensions/FontLocalizer.h"
#include "core/UI/IngameHorizontalLayout.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level10/Level10.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/readers/ShakeDetector.h"
#include "game/levels/kit/text/DroppingText.h"
#include "game/levels/kit/text/TrickyPlaceSetter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
using Kit::Palette::GREEN;
using Kit::Palette::INK;
using Kit::Palette::INK_SOFT;
using Kit::Palette::PAPER;
using Kit::Palette::WHITE;

constexpr const char* TABLE = "MainLevelsStringTable";
constexpr float QUESTION_FONT_SIZE = 5.2f;
constexpr float FALL_SECONDS = 0.7f;

Engine::TextRenderer& BuildQuestion() {
    SceneBuilder question =
        SceneBuilder::Object("TrickyQuestion").At(0.0f, 0.6f).Text("", QUESTION_FONT_SIZE, INK);
    Engine::TextRenderer& text = question.Get<Engine::TextRenderer>();
    // A fixed box makes the wrapping predictable, and the letters are placed over the words
    // wherever these wrap.
    text.SetRectSize({4.9f, 2.6f});
    text.SetWordWrap(true);
    // The question marks its tricky letters with style tags, which would appear as plain text
    // without rich text.
    text.SetRichText(true);
    question.With<KerboStudio::LocalizationExtensions::FontLocalizer>([](auto& localizer) {
        localizer.fontMapSource = KerboStudio::LocalizationExtensions::FontLocalizer::FontMapSource::Shared;
    });
    return text;
}

// One falling letter; the level makes one copy per tricky letter of the question.
Tools::DroppingText& BuildLetterTemplate() {
    // Uses the question's font size and ink, so a letter standing in the question looks like part
    // of it until it falls. The higher order draws it on top.
    SceneBuilder letter = SceneBuilder::Object("DroppingLetter").Text("", QUESTION_FONT_SIZE, INK).Order(5);
    // As a child, the target point is copied along with the letter, which gives every copy a
    // landing place of its own.
    SceneBuilder point = letter.Child("DropPoint");
    letter.With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
        tween.startColor = INK;
        tween.targetColor = GREEN;
    });
    letter.With<AnimationTrigger>([&point](AnimationTrigger& trigger) {
        trigger.animationParams = Kit::DropOnto(point.Object().GetTransform(), FALL_SECONDS);
    });
    // Has to follow the tween and the trigger, because it fetches both from the same object.
    letter.With<Tools::DroppingText>([&letter, &point](Tools::DroppingText& dropping) {
        dropping.WorldText = letter.Get<Engine::TextRenderer>();
        dropping.AutoColorTween = letter.Get<Tools::AutoColorTween>();
        dropping.animationTrigger = letter.Get<AnimationTrigger>();
        dropping.DroppingTextPoint = &point.Object().GetTransform();
    });
    // The template itself never plays. GenerateLetterPlaces switches each copy on after making it.
    letter.Active(false);
    return letter.Get<Tools::DroppingText>();
}

// The answer button: a green disc with a white tick.
Tools::Toucher& BuildAnswerButton(Level10& level) {
    // The local collider radius of 0.5 is that of the disc, so the pressable area matches what is
    // drawn: 0.5 * 0.95 = 0.475 units in the world.
    SceneBuilder button =
        SceneBuilder::Object("AnswerButton")
            .At(0.0f, -2.35f)
            .Scale(0.95f, 0.95f)
            .Shape(Engine::SpriteShape::Circle, GREEN)
            .CircleCollider(0.5f, true)
            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.bounceOnClick = true; })
            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                tween.startColor = GREEN;
                tween.targetColor = INK;
            });
    const Engine::ShapeOptions rounded{.cornerRadius = 0.5f};
    // The tick is two rounded bars. Turned by -45 and 50 degrees, their lower ends meet near
    // (-0.05, -0.15) in the button's own space, so moving or resizing one bar means adjusting the
    // other.
    button.Child("TickShort")
        .At(-0.13f, -0.04f)
        .Rotation(-45.0f)
        .Scale(0.3f, 0.12f)
        .Shape(Engine::SpriteShape::RoundedRect, WHITE, rounded)
        .Order(1);
    button.Child("TickLong")
        .At(0.08f, 0.04f)
        .Rotation(50.0f)
        .Scale(0.52f, 0.12f)
        .Shape(Engine::SpriteShape::RoundedRect, WHITE, rounded)
        .Order(1);
    level.AddColorItemOnSuccess(&button.Get<Tools::AutoColorTween>());
    // Stays hidden until DropAnswerTexts switches it on a second after the answer falls.
    button.Active(false);
    return button.Get<Tools::Toucher>();
}

// A phone that rocks from side to side while it shows.
Engine::SceneObject& BuildShakeHint() {
    // An empty root for the level to switch on and off, while the rocking is applied to the phone
    // below it.
    SceneBuilder hint = SceneBuilder::Object("ShakeHint").At(0.0f, -1.5f);
    SceneBuilder phone =
        hint.Child("Phone").Scale(0.6f, 1.05f).Shape(Engine::SpriteShape::RoundedRect, INK_SOFT);
    phone.Child("Screen").Scale(0.82f, 0.8f).Shape(Engine::SpriteShape::RoundedRect, PAPER).Order(1);
    phone.With<AnimationTrigger>([](AnimationTrigger& trigger) {
        TweenAnimationParams rock;
        rock.AnimationTypo = AnimationType::LocalRotate;
        rock.endValueV3 = {0.0f, 0.0f, 18.0f};
        rock.IsRelative = false;
        rock.Duration = 0.18f;
        rock.EaseType = Engine::Ease::InOutSine;
        // Repeats without end. With the yoyo loop one swing out and back takes 2 * 0.18 = 0.36 s.
        rock.loops = -1;
        rock.loopType = Engine::LoopType::Yoyo;
        trigger.animationParams = {rock};
        // The level only shows and hides the hint and never fires this trigger, so the animation
        // has to start by itself.
        trigger.autoPlayOnStart = true;
    });
    hint.Active(false);
    return hint.Object();
}

}  // namespace

void BuildLevel10Scene(Engine::Scene&) {
    SceneBuilder::Camera(PAPER);
    ::LevelText& levelText = SceneBuilder::Question(INK);

    SceneBuilder root = SceneBuilder::Object("Level10");
    // Fetched before the other pieces are built, because BuildAnswerButton registers its colour
    // tween with the level.
    Level10& level = root.With<Level10>().Get<Level10>();
    root.With<Tools::TrickyPlaceSetter>();
    root.With<Tools::ShakeDetector>();

    Engine::TextRenderer& question = BuildQuestion();
    Tools::DroppingText& letterTemplate = BuildLetterTemplate();
    // An empty parent that receives the letter copies made during set-up.
    SceneBuilder letters = SceneBuilder::Object("Letters");
    // Spacing of 0.62 puts three letters across 1.24 units between the outer centres, one unit
    // above the answer button at -2.35.
    SceneBuilder row =
        SceneBuilder::Object("AnswerRow")
            .At(0.0f, -1.35f)
            .With<IngameHorizontalLayout>([](IngameHorizontalLayout& layout) { layout.spacing = 0.62f; });

    level.questionString = Engine::LocalizedString(TABLE, "question_10");
    level.answerString = Engine::LocalizedString(TABLE, "answer_10");
    level.questionText = question;
    level.levelText = levelText;
    level.droppingTextTemplate = letterTemplate;
    level.droppingTextParent = &letters.Object().GetTransform();
    level.trickyPlaceSetter = root.Get<Tools::TrickyPlaceSetter>();
    level.shakeDetector = root.Get<Tools::ShakeDetector>();
    level.horizontalLayout = row.Get<IngameHorizontalLayout>();
    level.noButtonToucher = BuildAnswerButton(level);
    level.tutorialObject = &BuildShakeHint();
    level.shakeSFX = "10_Shake";
    level.chimeSFX = "20_Positive_Bell";
}

}  // namespace Plumwick::Levels
