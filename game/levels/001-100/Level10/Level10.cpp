/*
 * Runs level 10, where shakes empty the question of its tricky letters until the answer is left to
 * drop and a button wins. Set-up loads the localised strings, makes a letter for each tricky span
 * and splits the letters into two lists, droppingTexts and answerDroppingTexts. OnShakeDetected
 * works through the first list, and the next shake hands over to DropAnswerTexts for the second.
 * The shake and button listeners are connected last, so no event can arrive while the lists are
 * being built.
 */
#include "game/levels/001-100/Level10/Level10.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <string_view>

#include <unicode/unistr.h>
#include <unicode/ushape.h>

#include "core/LocalizationExtensions/FontLocalizer.h"
#include "core/UI/IngameHorizontalLayout.h"
#include "core/Utilities/ExtensionMethods.h"
#include "core/Utilities/LogInfo.h"
#include "engine/audio/Audio.h"
#include "engine/content/CultureInfo.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Utf8.h"
#include "game/common/Managers/LocalizationHelper.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/readers/ShakeDetector.h"
#include "game/levels/kit/text/DroppingText.h"
#include "game/levels/kit/text/TrickyPlaceSetter.h"

namespace Plumwick::Levels {
namespace {

using KerboStudio::Core::Utilities::LogInfo;

constexpr float FALL_OFFSET_X = 0.2f;
constexpr float FALL_HEIGHT_MIN = -3.2f;
constexpr float FALL_HEIGHT_MAX = -3.0f;
constexpr float FALL_ROTATION_DEGREES = 20.0f;
constexpr float BUTTON_DELAY = 1.0f;
constexpr float TUTORIAL_SHOWN_SECONDS = 3.0f;
constexpr float TUTORIAL_HIDDEN_SECONDS = 2.0f;

// Counts matches that do not overlap, since the search resumes after the whole needle. The needle
// must not be empty, or the search would never move on.
size_t CountOccurrences(std::string_view text, std::string_view needle) {
    size_t count = 0;
    for (size_t at = text.find(needle); at != std::string_view::npos;
         at = text.find(needle, at + needle.size())) {
        ++count;
    }
    return count;
}

// Gives an empty string when the letter or its text no longer exists, so callers can compare
// without checking for null.
std::string LetterOf(const Engine::Ref<Tools::DroppingText>& letter) {
    const Tools::DroppingText* dropping = letter.Get();
    const Engine::TextRenderer* text = dropping != nullptr ? dropping->WorldText.Get() : nullptr;
    return text != nullptr ? text->Text() : std::string();
}

// A right-to-left question is shaped before it is laid out, so its letters stand there in their
// joined forms; the answer is written in plain letters.
std::string Unshaped(const std::string& text) {
    const icu::UnicodeString source = icu::UnicodeString::fromUTF8(text);
    // Unshaping can lengthen the text, because a lam-alef ligature is one unit that turns back
    // into two letters. Doubling covers the worst case, and the extra unit keeps the buffer
    // non-empty for empty text: 3 units in gives room for 7.
    std::vector<UChar> plain(static_cast<size_t>(source.length()) * 2 + 1);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        u_shapeArabic(source.getBuffer(), source.length(), plain.data(), static_cast<int32_t>(plain.size()),
                      U_SHAPE_LETTERS_UNSHAPE, &status);
    // Falls back to the text as given, so a conversion error costs at most a match and does not
    // stop set-up.
    if (U_FAILURE(status)) {
        return text;
    }
    std::string result;
    icu::UnicodeString(plain.data(), length).toUTF8String(result);
    return result;
}

bool IsLetter(const Engine::Ref<Tools::DroppingText>& letter, const std::string& character) {
    // The plain comparison settles unshaped scripts, and the second one catches joined Arabic
    // forms. Just the answer's character has been lower-cased, so a tricky letter must be written
    // in lower case in the question to match.
    const std::string text = LetterOf(letter);
    return text == character || Unshaped(text) == character;
}

}  // namespace

void Level10::Start() {
    // Start cannot wait for the strings to load, so the task is let go and carries on by itself.
    SetUpAsync().Forget();
}

Engine::Task<> Level10::SetUpAsync() {
    // The level may be destroyed while the coroutine waits. This reference lives in the
    // coroutine's own frame, so it can be asked after each co_await whether the level still exists
    // before any member is touched.
    const Engine::Ref<Level10> self(this);
    try {
        if (::LevelText* text = levelText.Get()) {
            co_await text->InitializeAsync(0);
        }
        if (self.Get() == nullptr) {
            co_return;
        }
        const std::string answer = co_await answerString.GetLocalizedStringAsync();
        if (self.Get() == nullptr) {
            co_return;
        }
        const std::string question = co_await questionString.GetLocalizedStringAsync();
        if (self.Get() == nullptr) {
            co_return;
        }

        const std::shared_ptr<const Engine::CultureInfo> culture = Engine::CultureInfo::CurrentCulture();
        answerCharacters.clear();
        // Goes by code point and not by byte, so characters outside ASCII stay whole: "Yes"
        // becomes "y", "e", "s". Without a culture the characters are kept as they are.
        for (const char32_t character : Engine::Utf8::Decode(answer)) {
            const std::string one = Engine::Utf8::Encode(std::u32string(1, character));
            answerCharacters.push_back(culture != nullptr ? culture->ToLower(one) : one);
        }

        // Has to come before the place setter is initialised below, because that works from the
        // text held by this renderer.
        ShowQuestion(question);
        // With unbalanced tags set-up ends here: the question stays visible, but no shake, button
        // or hint is connected.
        if (!GenerateLetterPlaces(question)) {
            co_return;
        }
        // The copies start with the template's empty text. They must have their characters before
        // PickAnswerLetters compares them, so this step cannot move below it.
        if (Tools::TrickyPlaceSetter* setter = trickyPlaceSetter.Get()) {
            for (const Engine::Ref<Tools::DroppingText>& letter : droppingTexts) {
                setter->AddDefaultConfigWithText(letter->WorldText, 1.0f);
            }
            if (Engine::TextRenderer* text = questionText.Get()) {
                setter->Initialize(*text);
            }
        }
        PickAnswerLetters();
        // Keeps the two lists apart. PickAnswerLetters leaves its finds in droppingTexts, and
        // without this removal early shakes would drop answer letters: of eight letters with three
        // in the answer, five remain here.
        for (const Engine::Ref<Tools::DroppingText>& letter : answerDroppingTexts) {
            std::erase(droppingTexts, letter);
        }
        if (IngameHorizontalLayout* row = horizontalLayout.Get()) {
            // The row lines its items up left to right; a right-to-left answer starts on the right.
            std::vector<Engine::Ref<Tools::DroppingText>> rowOrder = answerDroppingTexts;
            // Just the copy is reversed; answerDroppingTexts itself stays in answer order.
            if (LocalizationHelper::IsCurrentLanguageRTL()) {
                std::reverse(rowOrder.begin(), rowOrder.end());
            }
            for (const Engine::Ref<Tools::DroppingText>& letter : rowOrder) {
                // Moves the letters' drop targets under the row first, because
                // SetItemsFromChildren then collects whatever children the row has.
                letter->SetTargetParent(row->GetTransform());
            }
            row->SetItemsFromChildren();
            row->Arrange();
        }

        if (Tools::ShakeDetector* detector = shakeDetector.Get()) {
            _shake = detector->onShake.Listen([this] { OnShakeDetected(); });
        }
        if (Tools::Toucher* button = noButtonToucher.Get()) {
            _answer = button->onClick.Listen([this] { OnAnswerClicked(); });
        }
        // Ends any earlier loop first, so two can never switch the same hint on and off.
        StopCoroutine(tutorialRoutine);
        tutorialRoutine = StartCoroutine(TutorialLoop());
    } catch (const std::exception& error) {
        std::cout << LogInfo("Level10", "Start", error.what()).ToString() << std::endl;
        throw;
    }
}

void Level10::ShowQuestion(const std::string& question) {
    // In the language's font, shaped when it reads right to left.
    if (Engine::TextRenderer* text = questionText.Get()) {
        KerboStudio::LocalizationExtensions::FontLocalizer::Localize(text, question, nullptr);
    }
}

bool Level10::GenerateLetterPlaces(const std::string& question) {
    // Compares totals before anything is changed, so a broken question leaves the letters already
    // standing untouched.
    const size_t opening = CountOccurrences(question, TRICKY_OPEN_TAG);
    if (opening != CountOccurrences(question, TRICKY_CLOSE_TAG)) {
        Engine::Log::Error(UNBALANCED_TAGS_ERROR);
        return false;
    }
    droppingTexts.clear();
    Tools::DroppingText* original = droppingTextTemplate.Get();
    // No template means no letters, but the tags were balanced, so this still counts as success.
    if (original == nullptr) {
        return true;
    }
    for (size_t i = 0; i < opening; ++i) {
        Tools::DroppingText& letter = Engine::Instantiate(*original, droppingTextParent.Get());
        // The template waits inactive in the scene; a letter runs its own timers.
        letter.GetSceneObject().SetActive(true);
        droppingTexts.emplace_back(&letter);
        // Random spread, so that no two letters need fall alike: up to 0.2 to either side, between
        // 3.0 and 3.2 down, and tilted by up to 20 degrees either way.
        const glm::vec3 target{Engine::Random::Range(-FALL_OFFSET_X, FALL_OFFSET_X),
                               Engine::Random::Range(FALL_HEIGHT_MIN, FALL_HEIGHT_MAX), 0.0f};
        const glm::vec3 rotation{0.0f, 0.0f,
                                 Engine::Random::Range(-FALL_ROTATION_DEGREES, FALL_ROTATION_DEGREES)};
        letter.SetAnimations(target, rotation);
        AddColorItemOnSuccess(letter.AutoColorTween.Get());
    }
    return true;
}

void Level10::PickAnswerLetters() {
    answerDroppingTexts.clear();
    for (const std::string& character : answerCharacters) {
        // Takes the first matching letter and leaves it in the list, so a repeated character finds
        // the same letter again and the check below drops the repeat: "noon" would yield "n", "o".
        const auto match = std::find_if(droppingTexts.begin(), droppingTexts.end(),
                                        [&character](const Engine::Ref<Tools::DroppingText>& letter) {
                                            return IsLetter(letter, character);
                                        });
        if (match == droppingTexts.end()) {
            // Content without the letter must not stop the level: it is playable without it.
            Engine::Log::Error(
                LogInfo("Level10", "Start",
                        "The answer character '" + character + "' has no tricky letter in the question.")
                    .ToString());
            continue;
        }
        if (std::find(answerDroppingTexts.begin(), answerDroppingTexts.end(), *match) ==
            answerDroppingTexts.end()) {
            answerDroppingTexts.push_back(*match);
            (*match)->MakeAsCorrectLetter();
        }
    }
}

void Level10::OnShakeDetected() {
    Tools::ShakeDetector* detector = shakeDetector.Get();
    if (detector != nullptr) {
        // Off at once, so one long shake cannot count several times.
        detector->isActive = false;
    }
    // Returns without restarting the detector, so this is the last shake the level reacts to.
    if (droppingTexts.empty()) {
        DropAnswerTexts();
        return;
    }
    // Shrinks the count to what is left: five letters at two per shake go 2, 2, 1. This keeps the
    // range below inside the list, and the max with 0 does the same for a negative setting.
    if (static_cast<int>(droppingTexts.size()) < droppingLetterCountPerShake) {
        droppingLetterCountPerShake = static_cast<int>(droppingTexts.size());
    }
    const auto dropped = droppingTexts.begin() + std::max(droppingLetterCountPerShake, 0);
    for (auto it = droppingTexts.begin(); it != dropped; ++it) {
        if (Tools::DroppingText* letter = it->Get()) {
            letter->DropText();
        }
    }
    // Removes the whole range, including letters that no longer exist, so the list is sure to run
    // empty.
    droppingTexts.erase(droppingTexts.begin(), dropped);

    Engine::Audio::PlaySound(shakeSFX);
    PlayHaptic(HapticPresetType::LightImpact);
    ExtensionMethods::WaitAndDo(*this, shakeDetectorCooldown, [this] {
        if (Tools::ShakeDetector* detector = shakeDetector.Get()) {
            detector->isActive = true;
        }
    });
    // Ends the loop without touching the hint object, so a hint on screen at that moment stays
    // there.
    StopCoroutine(tutorialRoutine);
}

void Level10::DropAnswerTexts() {
    for (const Engine::Ref<Tools::DroppingText>& letter : answerDroppingTexts) {
        if (Tools::DroppingText* dropping = letter.Get()) {
            dropping->DropText();
        }
    }
    // Lets the letters land before the button shows. The reference is looked up again when the
    // wait ends, since the button may be gone by then.
    ExtensionMethods::WaitAndDo(*this, BUTTON_DELAY, [this] {
        if (Tools::Toucher* button = noButtonToucher.Get()) {
            button->GetSceneObject().SetActive(true);
        }
    });
    answerDroppingTexts.clear();
}

void Level10::OnAnswerClicked() {
    Engine::Audio::PlaySound(chimeSFX);
    Win(0.5f, 1.0f);
}

void Level10::SetTutorialVisible(bool visible) {
    if (Engine::SceneObject* tutorial = tutorialObject.Get()) {
        tutorial->SetActive(visible);
    }
}

// With the default delay the hint shows from 15 to 18 s, hides until 20 s, shows again until 23 s,
// and so on. IsOver is asked once per five-second round, not during the waits.
Engine::Routine Level10::TutorialLoop() {
    SetTutorialVisible(false);
    co_yield Engine::Wait::Seconds(tutorialDelay);
    while (!IsOver()) {
        SetTutorialVisible(true);
        co_yield Engine::Wait::Seconds(TUTORIAL_SHOWN_SECONDS);
        SetTutorialVisible(false);
        co_yield Engine::Wait::Seconds(TUTORIAL_HIDDEN_SECONDS);
    }
    SetTutorialVisible(false);
}

}  // namespace Plumwick::Levels
