/*
 * Builds the expression row, the hidden zero with its ring, and the Level121 component that drives
 * them. One pass over TERMS places signs and terms from left to right and pushes them to the level
 * in that same order, which is what pairs operators[i - 1] with term i. The triggers set up here
 * stay idle until the level fires them at the win. The sign discs, the zero and the ring are also
 * handed to the level as colour items for success.
 */
#include "game/levels/BuiltLevels.h"

#include <iterator>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/TextRenderer.h"
#include "game/levels/101-200/Level121/Level121.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// One entry of the row; its coefficient sets the label and the width of its place as well as the
// sum.
struct TermSetup {
    const char* variable;
    int coefficient;
};

// Y + X + X + 2X + 3Y + 2Y: minus signs before 2X and 3Y clear it (or before both single Xs and 3Y).
const TermSetup TERMS[] = {{"Y", 1}, {"X", 1}, {"X", 1}, {"X", 2}, {"Y", 3}, {"Y", 2}};

constexpr float ROW_Y = 0.2f;
constexpr float FONT_SIZE = 4.2f;
// Widths of the row's places: a one-letter term, a term with its number, a sign.
constexpr float SHORT_TERM_WIDTH = 0.34f;
constexpr float LONG_TERM_WIDTH = 0.58f;
constexpr float SIGN_WIDTH = 0.46f;
constexpr float SIGN_DISC = 0.4f;
// Taller than the disc, so a tap a little above or below the sign still counts.
constexpr float SIGN_TOUCH_HEIGHT = 0.9f;
constexpr float ZERO_FONT_SIZE = 14.0f;
constexpr float ZERO_RING = 1.9f;

const Engine::Color SIGN_DISC_COLOR{0.898f, 0.878f, 0.827f, 1.0f};

// A coefficient of 1 is left out of the label: {"X", 1} reads "X" and {"X", 2} reads "2X". The
// layout tests for the same value when it picks the narrow or the wide place.
std::string TermLabel(const TermSetup& term) {
    return term.coefficient == 1 ? std::string(term.variable)
                                 : std::to_string(term.coefficient) + term.variable;
}

// The row's pieces shrink away as they slide into the middle.
AnimationTrigger& Vanishing(SceneBuilder& piece) {
    return piece
        .With<AnimationTrigger>([](AnimationTrigger& trigger) {
            // Target scale 0. ShowZero fires this trigger in the same call that starts the slide,
            // so both run together.
            trigger.animationParams = {Kit::ScaleTo(0.0f, 0.35f, Engine::Ease::InQuad, 0.2f)};
        })
        .Get<AnimationTrigger>();
}

// Expects x as the centre of the term's place. Object names count from 1 while index counts from
// 0, so index 0 becomes "Term1"; the tests find the pieces by these names.
Level121::Term BuildTerm(const TermSetup& setup, size_t index, float x) {
    SceneBuilder term = SceneBuilder::Object("Term" + std::to_string(index + 1))
                            .At(x, ROW_Y)
                            .Text(TermLabel(setup), FONT_SIZE, Palette::INK)
                            .Order(2);
    Level121::Term data;
    data.variable = setup.variable;
    data.coefficient = setup.coefficient;
    data.termText = &term.Get<Engine::TextRenderer>();
    data.termAnimation = &Vanishing(term);
    return data;
}

// Expects x as the centre of the sign's place; index 0 becomes "Sign1". The "+" drawn here agrees
// with the default isPositive of the Operator it returns.
Level121::Operator BuildSign(Level121& level, size_t index, float x) {
    const std::string name = "Sign" + std::to_string(index + 1);
    SceneBuilder sign = SceneBuilder::Object(name)
                            .At(x, ROW_Y)
                            .Text("+", FONT_SIZE, Palette::INK)
                            .Order(2)
                            .BoxCollider({SIGN_WIDTH, SIGN_TOUCH_HEIGHT}, true)
                            .With<Tools::Toucher>([](Tools::Toucher& toucher) {
                                toucher.bounceOnClick = true;
                                toucher.bounceAmount = {0.15f, 0.15f};
                                toucher.SetUpCollider();
                            });
    // A child of the sign, so it slides and shrinks along with it and needs no trigger of its own.
    // Its lower order keeps it behind the text.
    SceneBuilder disc = sign.Child(name + "Disc")
                            .Scale(SIGN_DISC, SIGN_DISC)
                            .Shape(Engine::SpriteShape::Circle, SIGN_DISC_COLOR)
                            .Order(1)
                            .With<Tools::AutoColorTween>(
                                [](Tools::AutoColorTween& tween) { tween.startColor = SIGN_DISC_COLOR; });
    level.AddColorItemOnSuccess(&disc.Get<Tools::AutoColorTween>());
    Level121::Operator data;
    data.operatorToucher = &sign.Get<Tools::Toucher>();
    data.operatorText = &sign.Get<Engine::TextRenderer>();
    data.operatorAnimation = &Vanishing(sign);
    return data;
}

}  // namespace

// The expression in one row across the middle of the screen; its zero waits, shrunk away, behind it.
void BuildLevel121Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    Level121& level = SceneBuilder::Object("Level121").With<Level121>().Get<Level121>();
    // The total width is needed before anything is placed, so that the row can be centred on x =
    // 0. Three short terms, three long ones and five signs give 1.02 + 1.74 + 2.3 = 5.06, so the
    // left edge starts at -2.53.
    float width = 0.0f;
    for (const TermSetup& term : TERMS) {
        width += term.coefficient == 1 ? SHORT_TERM_WIDTH : LONG_TERM_WIDTH;
    }
    width += SIGN_WIDTH * static_cast<float>(std::size(TERMS) - 1);
    float left = -width * 0.5f;
    for (size_t i = 0; i < std::size(TERMS); ++i) {
        if (i > 0) {
            // left is the edge of the next free place, and each piece sits half its width further
            // on. Term1 lands at -2.53 + 0.17 = -2.36, which moves left to -2.19, and Sign1
            // follows at -2.19 + 0.23 = -1.96.
            level.operators.push_back(BuildSign(level, i - 1, left + SIGN_WIDTH * 0.5f));
            left += SIGN_WIDTH;
        }
        const float termWidth = TERMS[i].coefficient == 1 ? SHORT_TERM_WIDTH : LONG_TERM_WIDTH;
        level.terms.push_back(BuildTerm(TERMS[i], i, left + termWidth * 0.5f));
        left += termWidth;
    }

    // Sits where the row slides to and starts at scale 0, so it is invisible until its trigger
    // grows it to 1. Orders 3 and 4 put the ring and the zero in front of the row's pieces.
    SceneBuilder zero =
        SceneBuilder::Object("Zero")
            .At(level.centerXPosition, ROW_Y)
            .Scale(0.0f, 0.0f)
            .Text("0", ZERO_FONT_SIZE, Palette::INK)
            .Order(4)
            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                trigger.animationParams = {Kit::ScaleTo(1.0f, 0.35f, Engine::Ease::OutBack, 0.4f)};
            })
            .With<Tools::AutoColorTween>(
                [](Tools::AutoColorTween& tween) { tween.startColor = Palette::INK; });
    SceneBuilder outline =
        SceneBuilder::Object("ZeroOutline")
            .At(level.centerXPosition, ROW_Y)
            .Scale(0.0f, 0.0f)
            .Shape(Engine::SpriteShape::Ring, Palette::INK, Engine::ShapeOptions{.innerRatio = 0.9f})
            .Order(3)
            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                trigger.animationParams = {Kit::ScaleTo(ZERO_RING, 0.45f, Engine::Ease::OutBack, 0.5f)};
            })
            .With<Tools::AutoColorTween>(
                [](Tools::AutoColorTween& tween) { tween.startColor = Palette::INK; });
    // ShowZero reaches the zero and its ring through these two references.
    level.zeroAnimation = &zero.Get<AnimationTrigger>();
    level.zeroOutlineAnimation = &outline.Get<AnimationTrigger>();
    level.AddColorItemOnSuccess(&zero.Get<Tools::AutoColorTween>());
    level.AddColorItemOnSuccess(&outline.Get<Tools::AutoColorTween>());
    level.plusSfx = "18_Switch_On";
    level.minusSfx = "18_Switch_Off";
    level.winSfx = "26_Correct_Ding_Soft";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
