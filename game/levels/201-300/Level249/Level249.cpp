/*
 * Runs a level where a number is typed and a wrong try makes the picture fall apart.
 * TypedAnswerLevel handles the typing, while this class compares the text and plays the feedback.
 * Start records the place, turn and renderer of each shape in parallel lists; DropShapes and
 * ReturnShapes walk them by the same index, and a timer leads from one to the other. A right
 * answer reaches Win only after the color change, and a wrong one ends by reopening the field.
 */
#include "game/levels/201-300/Level249/Level249.h"

#include "core/UI/InputFieldDropAnimation.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/answer/AnswerFieldPulse.h"
#include "game/levels/kit/shapes/FallingShapes.h"

namespace Plumwick::Levels {
namespace {

constexpr float WRONG_COLOR_SECONDS = 0.2f;
constexpr float RIGHT_COLOR_SECONDS = 1.0f;
constexpr float COLOR_RETURN_SECONDS = 0.2f;

// Passes null through, so callers can hand over an unset reference and need only check the result.
Tools::AutoColorTween* ColorTweenOf(const Engine::SceneObject* object) {
    return object != nullptr ? object->GetComponent<Tools::AutoColorTween>() : nullptr;
}

}  // namespace

// Judged when the edit ends; the field stays open, and an answer is refused while the last one is shown.
Level249::Level249()
    : TypedAnswerLevel(CORRECT_ANSWER, {},
                       TypedAnswerRules{.judgeAtCharacterLimit = false,
                                        .lock = TypedAnswerRules::FieldLock::None,
                                        .focus = TypedAnswerRules::Focus::LateCaret}) {}

// The comparison is between texts, not numbers: "034114" fails despite its equal value, and "341
// 14" fails because a blank inside is kept.
bool Level249::IsRightAnswer(std::string_view typed) {
    return WithoutOuterBlanks(typed) == CORRECT_ANSWER;
}

void Level249::Start() {
    TypedAnswerLevel::Start();
    // The four lists must grow together. An unset entry is skipped in all of them, so index k
    // means the same shape everywhere; a shape without a sprite still gets a slot, holding a null
    // renderer.
    for (const Engine::Ref<Engine::SceneObject>& shape : dropObjects) {
        if (Engine::SceneObject* present = shape.Get()) {
            _dropShapes.emplace_back(present);
            _dropPositions.push_back(present->GetTransform().Position());
            _dropRotations.push_back(present->GetTransform().Rotation());
            _dropRenderers.emplace_back(present->GetComponentInChildren<Engine::SpriteRenderer>());
        }
    }
}

Engine::Image* Level249::FieldImage() const {
    const Engine::InputField* field = inputField.Get();
    return field != nullptr ? field->GetSceneObject().GetComponent<Engine::Image>() : nullptr;
}

Engine::Image* Level249::BorderImage() const {
    const Engine::SceneObject* border = inputBorder.Get();
    return border != nullptr ? border->GetComponent<Engine::Image>() : nullptr;
}

bool Level249::IsCorrect(const std::string& text) {
    return IsRightAnswer(text);
}

void Level249::TweenFieldColors(const Engine::Color& field, const Engine::Color& border, float seconds) {
    TweenAnswerFieldColors(FieldImage(), field, BorderImage(), border, seconds);
}

void Level249::OnRightAnswer() {
    TweenFieldColors(correctColor, correctColor, RIGHT_COLOR_SECONDS);
    // Waits as long as the color tween lasts, so the field has turned fully to the right color
    // before its tweens get a new initial color and the win begins.
    ExtensionMethods::WaitAndDo(*this, RIGHT_COLOR_SECONDS, [this] {
        const Engine::InputField* field = inputField.Get();
        for (Tools::AutoColorTween* tween :
             {ColorTweenOf(field != nullptr ? &field->GetSceneObject() : nullptr),
              ColorTweenOf(inputBorder.Get())}) {
            if (tween != nullptr) {
                tween->ChangeInitialColor(correctColor, false);
            }
        }
        if (InputFieldDropAnimation* drop = dropAnimation.Get()) {
            drop->AnimateCorrectEffect();
        }
        Win(WIN_COLOR_DELAY, WIN_DELAY);
    });
}

void Level249::OnWrongAnswer() {
    Kit::PlaySoundOnce(wrongSfx);
    PlayHaptic(HapticPresetType::Failure);
    TweenFieldColors(wrongColor, wrongBorderColor, WRONG_COLOR_SECONDS);
    if (InputFieldDropAnimation* drop = dropAnimation.Get()) {
        drop->DropLetters();
    }
    // Comes after DropLetters, which would otherwise find the field already emptied.
    if (Engine::InputField* field = inputField.Get()) {
        field->SetText("");
    }
    DropShapes();
    // The delay has to outlast the whole fall. With 13 shapes the last one starts at 12 * 0.05 =
    // 0.6 s and lands at 1.2 s, well before the default 2 s; more shapes or a longer fallDelay eat
    // into that margin.
    ExtensionMethods::WaitAndDo(*this, resetDelay, [this] { ReturnShapes(); });
}

void Level249::DropShapes() {
    for (size_t k = 0; k < _dropShapes.size(); ++k) {
        Engine::SceneObject* shape = _dropShapes[k].Get();
        if (shape == nullptr) {
            continue;
        }
        // The stagger comes from the slot number: shape 0 starts at once, shape 4 after 0.2 s. A
        // shape that has gone missing leaves its gap in the rhythm.
        const float delay = fallDelay * static_cast<float>(k);
        DropShape(shape->GetTransform(), _dropPositions[k], _dropRotations[k],
                  ShapeFall{.distance = fallDistance,
                            .duration = fallDuration,
                            .delay = delay,
                            .drift = Engine::Random::Range(-randomXJitter, randomXJitter),
                            .turn = Engine::Random::Range(-randomRotZ, randomRotZ),
                            .ease = dropEase});
        Engine::SpriteRenderer* sprite = _dropRenderers[k].Get();
        // Shares the fall's delay and duration, so each shape becomes fully transparent just as
        // its own fall ends.
        if (dropFadeOut && sprite != nullptr) {
            Engine::RendererTweens::Fade(*sprite, 0.0f, fallDuration).SetDelay(delay);
        }
    }
}

void Level249::ReturnShapes() {
    for (size_t k = 0; k < _dropShapes.size(); ++k) {
        if (Engine::SceneObject* shape = _dropShapes[k].Get()) {
            ReturnShape(shape->GetTransform(), _dropPositions[k], _dropRotations[k], _dropRenderers[k].Get(),
                        shapesFadeInDuration);
        }
    }
    const Engine::InputField* field = inputField.Get();
    // The wrong colors were tweened straight onto the images, so both are now led back through
    // their AutoColorTween components.
    for (Tools::AutoColorTween* tween : {ColorTweenOf(field != nullptr ? &field->GetSceneObject() : nullptr),
                                         ColorTweenOf(inputBorder.Get())}) {
        if (tween != nullptr) {
            tween->PlayColorTweenBackward(false, COLOR_RETURN_SECONDS);
        }
    }
    if (Engine::InputField* editable = inputField.Get()) {
        editable->SetText("");
    }
    // Comes last, so the next answer is taken only when the return has been started and the text
    // is empty.
    ReopenField();
}

}  // namespace Plumwick::Levels
