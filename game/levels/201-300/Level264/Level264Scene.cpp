/*
 * Builds the scene of level 264: camera, question, tap sound, the level component and a row of
 * four cards. Each card is an unscaled parent with a glow, an edge, a face and two tappable
 * numbers as children, and BuildCard hands references to the parts the level needs back in a
 * Level264::Card. The level has to exist before the cards, because each card registers its face
 * with it for the success colour.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/TextRenderer.h"
#include "game/levels/201-300/Level264/Level264.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float ROW_Y = 0.2f;
// Cards are 1.16 wide and their edges 1.22, so a step of 1.32 leaves a gap of 0.1 between
// neighbouring edges.
constexpr float CARD_STEP = 1.32f;
constexpr float CARD_WIDTH = 1.16f;
constexpr float CARD_HEIGHT = 1.9f;
constexpr float EDGE = 0.06f;
constexpr float CORNER = 0.12f;
constexpr float NUMBER_Y = 0.45f;
constexpr float NUMBER_FONT_SIZE = 7.0f;
// The green glow behind a card grows by this much on each side as it fades.
constexpr float OUTLINE_SWELL = 0.35f;
constexpr float OUTLINE_SECONDS = 0.5f;
const glm::vec2 NUMBER_AREA{CARD_WIDTH, CARD_HEIGHT / 2.0f};
const Engine::Color PALE_GREEN{0.780f, 0.950f, 0.840f, 1.0f};

// Each card's value and the colours its two numbers start in; black-red-black-red and red-black-
// red-black are both a few taps away, and no card is already in its place for both.
struct CardLayout {
    const char* value;
    bool isTopBlack;
    bool isBottomBlack;
};
// The first pattern takes Card0Bottom, both numbers of Card1 and Card2Top; the second takes
// Card0Top, Card2Bottom and both numbers of Card3. The tap lists in the tests rest on these
// values.
constexpr std::array<CardLayout, 4> CARDS = {{
    {"7", true, false},
    {"3", true, true},
    {"4", false, true},
    {"5", false, false},
}};

// The text is made in INK and takes its black or red when Card::InitNumbers colours it after the
// flags. The collider is added ahead of the toucher, so it is there when SetUpCollider runs.
SceneBuilder Number(SceneBuilder& card, const std::string& name, const char* value, float y, float turn) {
    return card.Child(name)
        .At(0.0f, y)
        .Rotation(turn)
        .Text(value, NUMBER_FONT_SIZE, Palette::INK)
        .Order(4)
        .BoxCollider(NUMBER_AREA, true)
        .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
        .With<Tools::AutoColorTween>();
}

Level264::Card BuildCard(int index, const CardLayout& layout, Level264& level) {
    const std::string name = "Card" + std::to_string(index);
    // Centres the row on x = 0: with four cards the middle index is 1.5, so they stand at -1.98,
    // -0.66, 0.66 and 1.98. The division is done in float, as an integer 3 / 2 would shift the row
    // by half a step.
    const float x = CARD_STEP * (static_cast<float>(index) - static_cast<float>(CARDS.size() - 1) / 2.0f);
    SceneBuilder card = SceneBuilder::Object(name).At(x, ROW_Y);
    card.Child(name + "Edge")
        .Scale(CARD_WIDTH + EDGE, CARD_HEIGHT + EDGE)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT,
               Engine::ShapeOptions{.cornerRadius = CORNER})
        .Order(1);
    SceneBuilder face = card.Child(name + "Face")
                            .Scale(CARD_WIDTH, CARD_HEIGHT)
                            .Shape(Engine::SpriteShape::RoundedRect, Palette::WHITE,
                                   Engine::ShapeOptions{.cornerRadius = CORNER})
                            .Order(2)
                            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                tween.startColor = Palette::WHITE;
                                tween.targetColor = PALE_GREEN;
                            });
    // The face belongs to the level's success colours, so it goes from white to pale green on a
    // win and not on a tap.
    level.AddColorItemOnSuccess(&face.Get<Tools::AutoColorTween>());
    SceneBuilder outline =
        card.Child(name + "Outline")
            .Scale(CARD_WIDTH, CARD_HEIGHT)
            .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::GREEN, 0.0f),
                   Engine::ShapeOptions{.cornerRadius = CORNER})
            .Order(0)
            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                trigger.animationParams = Kit::SwellAndFade(0.0f, OUTLINE_SECONDS);
                // A card is not square: the glow grows by the same margin on both axes instead.
                trigger.animationParams[0].IsRelative = true;
                // Added to the scale: 0.7 on each axis takes the glow from 1.16 by 1.9 to 1.86 by
                // 2.6, which is 0.35 further out on every side.
                trigger.animationParams[0].endValueV3 = {2.0f * OUTLINE_SWELL, 2.0f * OUTLINE_SWELL, 0.0f};
            });
    // The bottom number is printed upside down, as on a playing card.
    SceneBuilder top = Number(card, name + "Top", layout.value, NUMBER_Y, 0.0f);
    SceneBuilder bottom = Number(card, name + "Bottom", layout.value, -NUMBER_Y, 180.0f);

    Level264::Card built;
    built.TopToucher = &top.Get<Tools::Toucher>();
    built.TopNumberText = &top.Get<Engine::TextRenderer>();
    built.TopAutoColorTween = &top.Get<Tools::AutoColorTween>();
    built.BottomToucher = &bottom.Get<Tools::Toucher>();
    built.BottomNumberText = &bottom.Get<Engine::TextRenderer>();
    built.BottomAutoColorTween = &bottom.Get<Tools::AutoColorTween>();
    built.IsTopBlack = layout.isTopBlack;
    built.IsBottomBlack = layout.isBottomBlack;
    built.OutlineAnimation = &outline.Get<AnimationTrigger>();
    return built;
}

}  // namespace

// The question over a row of four cards.
void BuildLevel264Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The name has to equal Level264::_cardTouchSFX, which this scene leaves at its default.
    SceneBuilder::Sound("264_Card_Touch_Place",
                        {Engine::SoundSynthesizer::Noise(0.08f, 40.0f),
                         Engine::SoundSynthesizer::Tone(520.0f, 0.05f, Engine::Waveform::Triangle)});

    Level264& level = SceneBuilder::Object("Level264").With<Level264>().Get<Level264>();
    for (int i = 0; i < static_cast<int>(CARDS.size()); ++i) {
        // Pushed from left to right, since IsSolved compares each card with the one before it in
        // the vector.
        level._cards.push_back(BuildCard(i, CARDS[static_cast<size_t>(i)], level));
    }
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
