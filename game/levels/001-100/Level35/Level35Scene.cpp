/*
 * Lays out twelve buttons on a framed board with a lamp above it and wires them to a Level35.
 * IS_DO decides each cell's kind; BuildButton makes the button and hands back its animation
 * triggers. The results go into the level index by index, since its handlers use one index for
 * toucher, frame and pop. The sounds are synthesized here under the same names that the level is
 * given to play. The lists must be filled before the level's Start runs, because that is where it
 * attaches its listeners.
 */
#include "game/levels/BuiltLevels.h"

#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "core/LocalizationExtensions/FontLocalizer.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/content/LocalizeStringEvent.h"
#include "engine/content/LocalizedString.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/001-100/Level35/Level35.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using KerboStudio::LocalizationExtensions::FontLocalizer;
using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr const char* TABLE = "MainLevelsStringTable";
constexpr float BUTTON_WIDTH = 1.4f;
constexpr float BUTTON_HEIGHT = 0.9f;
constexpr float COLUMN_X[] = {-1.6f, 0.0f, 1.6f};
constexpr float ROW_Y[] = {0.8f, -0.35f, -1.5f, -2.65f};
// Midway between the top and bottom rows: (0.8 - 2.65) / 2 = -0.925. The buttons span 4.6 by 4.35,
// so the board leaves 0.15 at the sides and 0.325 above and below.
constexpr float BOARD_Y = -0.925f;
constexpr float BOARD_WIDTH = 4.9f;
constexpr float BOARD_HEIGHT = 5.0f;
constexpr float FRAME = 0.16f;
constexpr float LABEL_SIZE = 3.4f;
constexpr float FALL_DROP = 9.0f;
// The board, row by row: true for a do button.
constexpr bool IS_DO[4][3] = {
    {true, false, true},
    {false, true, false},
    {true, false, false},
    {false, true, true},
};
const char* const PIANO_SFXS[] = {"35_Piano_C", "35_Piano_E", "35_Piano_G", "35_Piano_A", "35_Piano_C2"};
// Pairs with PIANO_SFXS by index; the loop runs over the names, so each name needs a pitch here.
constexpr float PIANO_HZ[] = {523.3f, 659.3f, 784.0f, 880.0f, 1046.5f};

// Sized at a tenth of the plate's scale on each axis, -0.14 and -0.09, to keep the wide plate in
// proportion. Two Yoyo loops go in and back out, ending at the starting size.
TweenAnimationParams Squeeze() {
    TweenAnimationParams press;
    press.AnimationTypo = AnimationType::Scale;
    press.IsUniformScale = false;
    press.endValueV3 = {-0.1f * BUTTON_WIDTH, -0.1f * BUTTON_HEIGHT, 0.0f};
    press.Duration = 0.12f;
    press.loops = 2;
    press.loopType = Engine::LoopType::Yoyo;
    return press;
}

TweenAnimationParams Pop() {
    TweenAnimationParams pop;
    pop.AnimationTypo = AnimationType::Scale;
    pop.IsUniformScale = false;
    pop.endValueV3 = {0.35f, 0.35f, 0.0f};
    pop.Duration = 0.2f;
    pop.loops = 2;
    pop.loopType = Engine::LoopType::Yoyo;
    return pop;
}

// Drop and spin have the same length. InBack first pulls slightly the other way, so a button lifts
// before it falls; even orders turn by 35 and odd ones by -35, so neighbours tilt in opposite
// directions.
std::vector<TweenAnimationParams> Fall(int order) {
    TweenAnimationParams drop;
    drop.AnimationTypo = AnimationType::LocalMove;
    drop.IsRelative = true;
    drop.endValueV3 = {0.0f, -FALL_DROP, 0.0f};
    drop.Duration = 0.9f;
    drop.EaseType = Engine::Ease::InBack;
    TweenAnimationParams spin;
    spin.AnimationTypo = AnimationType::LocalRotate;
    spin.IsRelative = true;
    spin.endValueV3 = {0.0f, 0.0f, order % 2 == 0 ? 35.0f : -35.0f};
    spin.Duration = 0.9f;
    spin.EaseType = Engine::Ease::InQuad;
    return {drop, spin};
}

// Plain pointers to components on the built scene objects: frame is the face's squeeze, pop is the
// label's, and the fall sits on root itself.
struct Button {
    SceneBuilder root;
    ::AnimationTrigger* frame;
    ::AnimationTrigger* pop;
};

// Three objects carry the three animations. The root takes touches and falls, moving its children
// with it; only the face is scaled to the button's size, so the label beside it isn't stretched.
Button BuildButton(const std::string& name, float x, float y, bool isDo, int order) {
    const Engine::Color face = isDo ? Palette::BLUE : Palette::RED;
    SceneBuilder root = SceneBuilder::Object(name)
                            .At(x, y)
                            .BoxCollider({BUTTON_WIDTH, BUTTON_HEIGHT}, true)
                            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
                            .With<AnimationTrigger>([order](AnimationTrigger& t) {
                                t.animationParams = Fall(order);
                                t.useLocalRotationForOrigin = true;
                            });
    SceneBuilder plate =
        root.Child(name + "Face")
            .Scale(BUTTON_WIDTH, BUTTON_HEIGHT)
            .Shape(Engine::SpriteShape::RoundedRect, face, Engine::ShapeOptions{.cornerRadius = 0.2f})
            .Order(5)
            .With<AnimationTrigger>([](AnimationTrigger& t) { t.animationParams = {Squeeze()}; });
    SceneBuilder label =
        root.Child(name + "Label")
            .At(0.0f, 0.0f, -0.05f)
            .Text("", LABEL_SIZE, Palette::WHITE)
            .Order(6)
            .With<AnimationTrigger>([](AnimationTrigger& t) { t.animationParams = {Pop()}; });
    Engine::TextRenderer& text = label.Get<Engine::TextRenderer>();
    // Leaves a margin of 0.1 at the sides and 0.05 above and below; within that 1.2 by 0.8 box
    // longer translations shrink from 3.4 down to 1.6 at the least.
    text.SetRectSize({BUTTON_WIDTH - 0.2f, BUTTON_HEIGHT - 0.1f});
    text.SetAutoSize(true);
    text.SetFontSizeMin(1.6f);
    text.SetFontSizeMax(LABEL_SIZE);
    auto& localized = label.Object().AddComponent<Engine::LocalizeStringEvent>();
    localized.SetTextTarget(&text);
    // Each new text takes its language's font, and right-to-left texts are shaped.
    label.With<FontLocalizer>([](FontLocalizer& fonts) {
        fonts.fontMapSource = FontLocalizer::FontMapSource::Shared;
        fonts.followStringEvent = true;
    });
    localized.SetStringReference(Engine::LocalizedString(TABLE, isDo ? "text_35_2" : "text_35_3"));
    return {root, &plate.Get<AnimationTrigger>(), &label.Get<AnimationTrigger>()};
}

// The from colour has to match the one the object was built with, so that the tween to green
// starts from what is on screen.
Tools::AutoColorTween& Recolor(SceneBuilder& object, const Engine::Color& from) {
    return object
        .With<Tools::AutoColorTween>([&](Tools::AutoColorTween& tween) {
            tween.startColor = from;
            tween.targetColor = Palette::GREEN;
            tween.duration = 0.4f;
        })
        .Get<Tools::AutoColorTween>();
}

}  // namespace

// Twelve buttons on a board, half of them do, half don't, mixed up.
void BuildLevel35Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("35_Wrong",
                        {Engine::SoundSynthesizer::Tone(140.0f, 0.35f, Engine::Waveform::Square)});
    for (size_t i = 0; i < std::size(PIANO_SFXS); ++i) {
        SceneBuilder::Sound(PIANO_SFXS[i],
                            {Engine::SoundSynthesizer::Tone(PIANO_HZ[i], 0.6f, Engine::Waveform::Triangle)});
    }

    // Larger than the board by FRAME on every side, 5.22 by 5.32, and set behind it, so only a rim
    // shows.
    SceneBuilder frame = SceneBuilder::Object("BoardFrame")
                             .At(0.0f, BOARD_Y, 0.2f)
                             .Scale(BOARD_WIDTH + 2.0f * FRAME, BOARD_HEIGHT + 2.0f * FRAME)
                             .Shape(Engine::SpriteShape::RoundedRect, Palette::INK,
                                    Engine::ShapeOptions{.cornerRadius = 0.08f})
                             .Order(0);
    SceneBuilder board = SceneBuilder::Object("Board")
                             .At(0.0f, BOARD_Y, 0.1f)
                             .Scale(BOARD_WIDTH, BOARD_HEIGHT)
                             .Shape(Engine::SpriteShape::RoundedRect, Palette::NIGHT,
                                    Engine::ShapeOptions{.cornerRadius = 0.07f})
                             .Order(1);
    // The lamp over the board: red until the board is solved.
    SceneBuilder lamp = SceneBuilder::Object("BoardLamp")
                            .At(0.0f, BOARD_Y + 0.5f * BOARD_HEIGHT + FRAME + 0.35f)
                            .Scale(0.45f, 0.45f)
                            .Shape(Engine::SpriteShape::Circle, Palette::RED)
                            .Order(2);

    std::vector<Button> dos;
    std::vector<Button> donts;
    std::vector<::AnimationTrigger*> falls;
    int order = 0;
    for (size_t row = 0; row < std::size(ROW_Y); ++row) {
        for (size_t column = 0; column < std::size(COLUMN_X); ++column) {
            const bool isDo = IS_DO[row][column];
            std::vector<Button>& list = isDo ? dos : donts;
            // Numbered per kind from 1, in reading order: the top row becomes DoButton1,
            // DontButton1, DoButton2.
            const std::string name =
                std::string(isDo ? "DoButton" : "DontButton") + std::to_string(list.size() + 1);
            list.push_back(BuildButton(name, COLUMN_X[column], ROW_Y[row], isDo, order++));
            // Falls keep the order of building, row by row, which is the order the board comes
            // down in. The pointer is to the component, not into the list, so the list may grow.
            falls.push_back(&list.back().root.Get<AnimationTrigger>());
        }
    }

    Level35& level = SceneBuilder::Object("Level35").With<Level35>().Get<Level35>();
    // The number of do cells in IS_DO, six, has to equal the level's _correct, or the last count
    // would not fall on the last button.
    for (const Button& button : dos) {
        level._dos.emplace_back(&button.root.Get<Tools::Toucher>());
        level._doFrames.emplace_back(button.frame);
        level._correctBtns.emplace_back(button.pop);
    }
    for (const Button& button : donts) {
        level._donts.emplace_back(&button.root.Get<Tools::Toucher>());
        level._dontFrames.emplace_back(button.frame);
    }
    for (::AnimationTrigger* fall : falls) {
        level._allButtons.emplace_back(fall);
    }
    // Here _redButtons is the board itself, _redText the lamp and _redFrame the rim around the
    // board.
    level._redButtons = &Recolor(board, Palette::NIGHT);
    level._redText = &Recolor(lamp, Palette::RED);
    level._redFrame = &Recolor(frame, Palette::INK);
    level.wrongSFX = "35_Wrong";
    for (const char* piano : PIANO_SFXS) {
        level.pianoSFXs.emplace_back(piano);
    }
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
