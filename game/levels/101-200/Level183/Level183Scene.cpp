/*
 * Builds the level's objects and hands references to them to the Level183 component, which runs
 * the play. The level object is made before the balls so that the loop can append each one to its
 * list; the question, the setter, the letter's place and the empty slot are linked at the end,
 * once they all exist. LetterPlace is wired in the same way, to the emitter on its own object and
 * to the letter's text and dragger.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level183/Level183.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/text/LetterPlace.h"
#include "game/levels/kit/text/TrickyPlaceSetter.h"
#include "game/levels/kit/text/WorldQuestion.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// One id for both uses: the sound is registered under it and the level gets it as subBassDropSfx,
// so the two can't drift apart.
constexpr const char* SUB_BASS_DROP_SFX = "183_Sub_Bass_Drop";

constexpr float QUESTION_Y = 2.5f;
constexpr float QUESTION_SIZE = 4.0f;
// Shared by the text and by the letter's place, so resizing the question also moves the border the
// letter has to cross.
constexpr glm::vec2 QUESTION_RECT{5.0f, 2.4f};
constexpr float ROW_Y = -1.0f;
constexpr float BALL_STEP = 1.05f;
constexpr float BALL_SIZE = 0.8f;
constexpr int BALLS = 4;
// Indexed by the ball loop, so a larger BALLS needs another colour here.
const Engine::Color BALL_COLORS[BALLS] = {Palette::RED, Palette::BLUE, Palette::YELLOW, Palette::GREEN};

// Centres BALLS + 1 slots on x = 0, the last of them free. With 4 balls, slots 0 to 3 stand at
// -2.1, -1.05, 0 and 1.05, and slot 4, the empty one, at 2.1.
float SlotX(int slot) {
    return (static_cast<float>(slot) - static_cast<float>(BALLS) / 2.0f) * BALL_STEP;
}

}  // namespace

// The question at the top, a row of four balls with room for a fifth, and the question's loose
// letter, whose place covers the whole question.
void BuildLevel183Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Sound(SUB_BASS_DROP_SFX, {Engine::SoundSynthesizer::Sweep(160.0f, 40.0f, 0.6f)});
    Engine::TextRenderer& question =
        Kit::BuildWorldQuestion("text_183_1", 0.0f, QUESTION_Y, QUESTION_RECT, QUESTION_SIZE, Palette::INK);
    Tools::TrickyPlaceSetter& setter = SceneBuilder::Object("QuestionLetter")
                                           .With<Tools::TrickyPlaceSetter>()
                                           .Get<Tools::TrickyPlaceSetter>();

    Level183& level = SceneBuilder::Object("Level183").With<Level183>().Get<Level183>();
    for (int i = 0; i < BALLS; ++i) {
        SceneBuilder ball =
            SceneBuilder::Object("Ball" + std::to_string(i + 1))
                .At(SlotX(i), ROW_Y)
                .Scale(BALL_SIZE, BALL_SIZE)
                .Shape(Engine::SpriteShape::Circle, BALL_COLORS[i])
                .Order(2)
                .CircleCollider(0.5f, true)
                .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
        ball.Child("Shine")
            .At(-0.18f, 0.18f)
            .Scale(0.28f, 0.28f)
            .Shape(Engine::SpriteShape::Circle, Palette::Faded(Palette::WHITE, 0.55f))
            .Order(3)
            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                trigger.animationParams = {Kit::ScaleYoyo(0.2f, 0.15f, 2)};
            });
        // Appended from left to right, so the list's order is the row's order.
        level.balls.emplace_back(&ball.Object());
    }
    // Only a mark and a landing point: it has no collider, and its order of 1 keeps it under the
    // balls at 2 and their shines at 3.
    SceneBuilder slot = SceneBuilder::Object("EmptySlot")
                            .At(SlotX(BALLS), ROW_Y)
                            .Scale(BALL_SIZE, BALL_SIZE)
                            .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::INK_SOFT, 0.5f),
                                   Engine::ShapeOptions{.innerRatio = 0.9f})
                            .Order(1);

    // The place covers the whole question, so the letter leaves it only once it is out of the text.
    SceneBuilder place =
        SceneBuilder::Object("LetterPlace")
            .At(0.0f, QUESTION_Y)
            .BoxCollider(QUESTION_RECT, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); })
            .With<Tools::LetterPlace>();
    // Shown by the setter once it stands on its letter of the question.
    SceneBuilder letter =
        SceneBuilder::Object("Letter")
            .Text("", QUESTION_SIZE, Palette::INK)
            .BoxCollider({0.5f, 0.5f}, true)
            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); })
            .Active(false);
    // The place watches through the emitter on its own object, but the text and the dragger belong
    // to the letter, so these links can be made only after both objects are built.
    Tools::LetterPlace& letterPlace = place.Get<Tools::LetterPlace>();
    letterPlace.TriggerEmitter = place.Get<Tools::TriggerEmitter>();
    letterPlace.WorldText = letter.Get<Engine::TextRenderer>();
    letterPlace.LetterDragger = letter.Get<Tools::Dragger>();

    level._questionText = question;
    level._trickyPlaceSetter = setter;
    level._letterPlace = letterPlace;
    // The level gets the ring's transform as the flight's target, so moving the ring moves the
    // landing point with it.
    level._letterTarget = &slot.Object().GetTransform();
    level.subBassDropSfx = SUB_BASS_DROP_SFX;
}

}  // namespace Plumwick::Levels
