/*
 * Runs the puzzle from loading to the win. One asynchronous setup fetches the localized answer,
 * copies a letter place per character, has trickyPlaceSetter put the places' letters on the
 * question, and points each matched letter's Snapper at the place for its character.
 * draggingCharacters and letterPlaces run in parallel, so an index found in the first selects the
 * place in the second. Afterwards events take over: a snap reaches OnLetterSnapped, which locks
 * the letter, counts it and checks for the win.
 */
#include "game/levels/001-100/Level2/Level2.h"

#include <algorithm>

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include "core/UI/IngameHorizontalLayout.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/content/CultureInfo.h"
#include "engine/content/Localization.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Utf8.h"
#include "engine/ui/UIText.h"
#include "game/common/Managers/LocalizationHelper.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/text/LetterPlace.h"
#include "game/levels/kit/text/TrickyPlaceSetter.h"
#include "game/levels/kit/trigger/Snapper.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float TRICKY_SCALE_MULTIPLIER = 1.15f;
constexpr float RESET_POSITION_DELAY = 0.2f;

// Lower case, and compatibility forms folded: right-to-left shaping draws the question's letters in
// their joined presentation forms, which must still match the answer's plain letters.
std::string ToLower(const std::string& text) {
    // Both the answer's characters and the question's texts pass through here, so the two sides
    // are lower-cased under the same culture before they are compared.
    const std::string lower = LocalizationHelper::CurrentCulture()->ToLower(text);
    UErrorCode status = U_ZERO_ERROR;
    // ICU owns this shared instance, so it must not be deleted.
    const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
    // If ICU has no normalizer, the lower-cased text still serves for letters that need no
    // folding.
    if (U_FAILURE(status)) {
        return lower;
    }
    // For example, the initial form of Arabic beh, U+FE91, folds to the plain letter U+0628, the
    // one an answer contains.
    const icu::UnicodeString folded = nfkc->normalize(icu::UnicodeString::fromUTF8(lower), status);
    if (U_FAILURE(status)) {
        return lower;
    }
    std::string result;
    folded.toUTF8String(result);
    return result;
}

}  // namespace

void Level2::Start() {
    InitializeAsync().Forget();
}

// An inactive level counts as gone too, so setup stops there and does not pick up again later.
// Callers test their Ref first, because this reads the object and needs it to exist.
bool Level2::IsGone() const {
    return IsDestroyed() || !GetSceneObject().ActiveInHierarchy();
}

Engine::Task<> Level2::InitializeAsync() {
    // The level may be closed during any wait: each resume checks through a handle first.
    const Engine::Ref<Level2> self(this);
    co_await Engine::Localization::InitializeAsync();
    if (!self || self->IsGone()) {
        co_return;
    }

    // Everything from an earlier run is cleared, the copied objects included, so that a second
    // call starts from zero and the two lists stay the same length.
    draggingCharacters.clear();
    snappedCount = 0;
    for (auto it = letterPlaces.rbegin(); it != letterPlaces.rend(); ++it) {
        if (Tools::LetterPlace* place = it->Get()) {
            Engine::Destroy(place->GetSceneObject());
        }
    }
    letterPlaces.clear();

    const std::string answer = co_await answerString.GetLocalizedStringAsync();
    if (!self || self->IsGone()) {
        co_return;
    }
    // The split is by code point, not by byte: three Arabic letters take six bytes in UTF-8 but
    // give three entries.
    for (const char32_t character : Engine::Utf8::Decode(answer)) {
        draggingCharacters.push_back(ToLower(Engine::Utf8::Encode(std::u32string(1, character))));
    }

    co_await Engine::DelayFrames(2);
    if (!self || self->IsGone()) {
        co_return;
    }

    GenerateLetterPlaces();

    // The letters must be registered before Initialize, and the places must exist before that,
    // since the loop below reads back the texts the setter has filled.
    for (const Engine::Ref<Tools::LetterPlace>& place : letterPlaces) {
        trickyPlaceSetter->AddDefaultConfigWithText(place->WorldText, TRICKY_SCALE_MULTIPLIER);
    }
    trickyPlaceSetter->Initialize(*questionText);

    // The texts need not come in answer order, so they are paired by character. With the answer
    // "cat", a text "a" is found at index 1 and gets the emitter of letterPlaces[1].
    for (const Engine::Ref<Engine::TextRenderer>& text : trickyPlaceSetter->GetTrickyConfigTexts()) {
        const std::string character = ToLower(text->Text());
        // The search stops at the first equal entry, so the pairing relies on an answer whose
        // characters all differ.
        const auto found = std::find(draggingCharacters.begin(), draggingCharacters.end(), character);
        if (found == draggingCharacters.end()) {
            Engine::Log::Error("Matching letter place not found for text: " + character);
            continue;
        }
        const auto index = static_cast<std::size_t>(found - draggingCharacters.begin());
        SetTextConfigs(*text, *letterPlaces[index]->TriggerEmitter);
    }

    for (const Engine::Ref<Tools::LetterPlace>& place : letterPlaces) {
        Engine::TextRenderer* letter = place->WorldText.Get();
        Tools::Snapper* snapper = letter != nullptr ? letter->GetComponent<Tools::Snapper>() : nullptr;
        if (snapper == nullptr) {
            continue;
        }
        const Engine::Ref<Engine::TextRenderer> letterRef(letter);
        // The letter is held through a Ref, so a snap reported after it was destroyed does
        // nothing.
        Keep(snapper->onSnapped.Listen([this, letterRef](Tools::TriggerEmitter& emitter) {
            if (Engine::TextRenderer* snapped = letterRef.Get()) {
                OnLetterSnapped(*snapped, emitter);
            }
        }));
    }

    // Once the letters stand in the question, that is where a stray drop sends them back.
    ExtensionMethods::WaitAndDo(*this, RESET_POSITION_DELAY, [this] {
        for (const Engine::Ref<Tools::LetterPlace>& place : letterPlaces) {
            if (Tools::LetterPlace* letterPlace = place.Get()) {
                if (Tools::Dragger* dragger = letterPlace->LetterDragger.Get()) {
                    dragger->UpdateAutoResetPosition();
                }
            }
        }
    });
}

// Expects draggingCharacters to be filled and letterPlaces to be empty; otherwise place i would no
// longer belong to character i.
void Level2::GenerateLetterPlaces() {
    Engine::Transform& row = horizontalLayout->GetTransform();
    std::vector<Engine::Ref<Engine::Transform>> items;
    for (std::size_t i = 0; i < draggingCharacters.size(); ++i) {
        Engine::SceneObject& copy = Engine::Instantiate(letterPlaceTemplate->GetSceneObject(), &row, false);
        copy.SetName("LetterPlace" + std::to_string(i + 1));
        // The template is kept inactive, so a copy has to be switched on.
        copy.SetActive(true);
        Tools::LetterPlace* place = copy.GetComponent<Tools::LetterPlace>();
        letterPlaces.emplace_back(place);
        if (Engine::TextRenderer* letter = place->WorldText.Get()) {
            AddColorItemOnSuccess(letter->GetComponent<Tools::AutoColorTween>());
        }
        if (Engine::SpriteRenderer* indicator = place->PlaceIndicator.Get()) {
            AddColorItemOnSuccess(indicator->GetComponent<Tools::AutoColorTween>());
        }
        items.emplace_back(&copy.GetTransform());
    }
    // A right-to-left answer is read from the right: its first place stands rightmost.
    if (LocalizationHelper::IsCurrentLanguageRTL()) {
        // Just the layout's list is reversed. letterPlaces stays in answer order, which the index
        // lookup in InitializeAsync needs: places 0, 1, 2 are laid out as 2, 1, 0.
        std::reverse(items.begin(), items.end());
    }
    horizontalLayout->SetItems(std::move(items));
    horizontalLayout->Arrange();
}

void Level2::SetTextConfigs(Engine::TextRenderer& text, Tools::TriggerEmitter& emitter) {
    Tools::Snapper* snapper = text.GetComponent<Tools::Snapper>();
    if (snapper == nullptr) {
        Engine::Log::Error("Snapper component not found on the text object.");
        return;
    }
    snapper->SetSnapConfig(emitter, 0);
}

// The place is recognised by the address of its emitter, not by its character. An emitter that
// belongs to no place is ignored and does not count.
void Level2::OnLetterSnapped(Engine::TextRenderer& letter, Tools::TriggerEmitter& emitter) {
    const auto found = std::find_if(letterPlaces.begin(), letterPlaces.end(),
                                    [&emitter](const Engine::Ref<Tools::LetterPlace>& place) {
                                        return place && place->TriggerEmitter.Get() == &emitter;
                                    });
    if (found == letterPlaces.end()) {
        return;
    }
    // With its Snapper and collider off, a placed letter can be neither snapped nor picked up
    // again, so it is counted once.
    if (Tools::Snapper* snapper = letter.GetComponent<Tools::Snapper>()) {
        snapper->isActive = false;
    }
    if (Engine::Collider2D* collider = letter.GetComponent<Engine::Collider2D>()) {
        collider->SetEnabled(false);
    }
    (*found)->MakeDisabled();
    // The count must rise before CheckWin reads it: with three places, the third snap makes 3
    // equal to 3.
    ++snappedCount;
    Engine::Audio::PlaySound(pianoSFX);
    PlayHaptic(HapticPresetType::LightImpact);
    CheckWin();
}

// Called after a snap, not during setup, where a count of 0 would equal an empty list and win at
// once.
void Level2::CheckWin() {
    if (snappedCount == static_cast<int>(letterPlaces.size())) {
        Win(0.5f, 2.0f);
    }
}

}  // namespace Plumwick::Levels
