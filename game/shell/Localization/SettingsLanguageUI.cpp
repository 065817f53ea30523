/*
 * Offers the default language and the device's own, and fills in a level count for each. Enabling
 * resolves the device locale, sets up the buttons, then starts a routine that waits for
 * localization and the level count source before a task writes the counts. A click sets the
 * override and refreshes at once; the change event brings another refresh a frame later. The
 * routines and the task test _isEnabled again after their waits, since stopping a routine does not
 * stop a task it has already started.
 */
#include "game/shell/Localization/SettingsLanguageUI.h"

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/LocalizationExtensions/FontLocalizerExtensions.h"
#include "core/UI/ScalableButton.h"
#include "engine/content/CultureInfo.h"
#include "engine/content/Locale.h"
#include "engine/content/Localization.h"
#include "engine/content/LocalizeStringEvent.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "game/common/Managers/LocalizationHelper.h"
#include "game/shell/Localization/ILevelCountSource.h"
#include "game/shell/Managers/LocalizationStartupApplier.h"

namespace Plumwick {

namespace {

using KerboStudio::LocalizationExtensions::FontLocalizerExtensions;

void SetAlpha(Engine::UIText* text, float alpha) {
    if (text == nullptr) {
        return;
    }
    Engine::Color color = text->GetColor();
    color.a = alpha;
    text->SetColor(color);
}

// "Deutsch (Schweiz)" shows as "Deutsch"; a name that opens with "(" stays whole.
std::string ShortNativeName(std::string name) {
    const size_t open = name.find('(');
    if (open != std::string::npos && open > 0) {
        name = name.substr(0, open);
    }
    // Cutting "Deutsch (Schweiz)" at index 8 leaves a trailing space, which this trim removes; a
    // name of spaces alone becomes empty.
    const size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    const size_t last = name.find_last_not_of(' ');
    return name.substr(first, last - first + 1);
}

}  // namespace

// The source is static, so one call serves every instance, and a routine already waiting for it
// notices on its next frame. Passing null clears it.
void SettingsLanguageUI::SetLevelCountSource(std::shared_ptr<ILevelCountSource> source) {
    s_levelCountSource = std::move(source);
}

void SettingsLanguageUI::Awake() {
    // The count text is set here with its argument, not by the automatic string update.
    if (Engine::UIText* const text = globalsLevelText.Get()) {
        if (auto* const update = text->GetSceneObject().GetComponent<Engine::LocalizeStringEvent>()) {
            update->SetEnabled(false);
        }
    }
}

void SettingsLanguageUI::OnEnable() {
    // Set before RefreshView, because StartLevelTextRoutine does nothing while the flag is false.
    _isEnabled = true;
    BindListeners();
    RefreshView();
}

void SettingsLanguageUI::OnDisable() {
    // Stopping the routines below does not reach a running ApplyLevelTextsLocalized; this flag is
    // what makes it give up after its next await.
    _isEnabled = false;
    StopCoroutine(_refreshRoutine);
    StopCoroutine(_forceRoutine);
    _refreshRoutine = {};
    _forceRoutine = {};
}

void SettingsLanguageUI::BindListeners() {
    if (Engine::Button* const button = continueEnglishButton.Get()) {
        ListenWhileEnabled(button->onClick, &SettingsLanguageUI::OnContinueEnglishClicked);
    }
    if (Engine::Button* const button = switchToNativeButton.Get()) {
        ListenWhileEnabled(button->onClick, &SettingsLanguageUI::OnSwitchToNativeClicked);
    }
    ListenWhileEnabled(LocalizationHelper::OnLanguageChanged(), &SettingsLanguageUI::OnLanguageChanged);
}

// The device locale comes first, because RefreshButtons reads both the code and the locale pointer
// it sets.
void SettingsLanguageUI::RefreshView() {
    ResolveDeviceLocale();
    RefreshButtons();
    StartLevelTextRoutine();
}

void SettingsLanguageUI::ResolveDeviceLocale() {
    deviceLanguageCode = LocalizationStartupApplier::GetDeviceLanguageCode(normalizeChineseToZhTW);
    deviceLocale = Engine::Localization::GetLocale(deviceLanguageCode);
}

void SettingsLanguageUI::RefreshButtons() {
    Engine::SceneObject* const parent = languageButtonsParent.Get();
    // A device already in the default language has no second choice to offer, so the row is hidden
    // and the captions, alphas and button states stay untouched.
    if (deviceLanguageCode == defaultLanguageCode) {
        if (parent != nullptr) {
            parent->SetActive(false);
        }
        return;
    }
    if (parent != nullptr) {
        parent->SetActive(true);
    }

    if (Engine::UIText* const label = englishButtonLabel.Get()) {
        const auto culture = Engine::CultureInfo::GetCulture(defaultLanguageCode);
        label->SetText(culture ? culture->EnglishName() : defaultLanguageCode);
    }
    // Without a locale the device code still gives the button a caption, though nativeSelectable
    // below then keeps it from being pressed.
    const std::string nativeCode = deviceLocale != nullptr ? deviceLocale->code : deviceLanguageCode;
    if (Engine::UIText* const label = nativeButtonLabel.Get()) {
        const auto culture = Engine::CultureInfo::GetCulture(nativeCode);
        const std::string caption = culture ? ShortNativeName(culture->NativeName()) : nativeCode;
        FontLocalizerExtensions::Localize(label, caption, deviceLocale);
    }

    const std::string current = LocalizationHelper::CurrentLanguageCode();
    // Any language other than the default highlights the native side. With device "de" and current
    // "fr", the native texts get the full alpha, yet both buttons can be pressed, as "fr" is
    // neither "en" nor "de".
    const bool englishSelected = current == defaultLanguageCode;
    const float englishAlpha = englishSelected ? SelectedAlpha : UnselectedAlpha;
    const float nativeAlpha = englishSelected ? UnselectedAlpha : SelectedAlpha;
    SetAlpha(englishButtonLabel.Get(), englishAlpha);
    SetAlpha(englishLevelText.Get(), englishAlpha);
    SetAlpha(nativeButtonLabel.Get(), nativeAlpha);
    SetAlpha(globalsLevelText.Get(), nativeAlpha);

    if (Engine::Button* const button = continueEnglishButton.Get()) {
        button->SetInteractable(!englishSelected);
    }
    if (ScalableButton* const scalable = continueEnglishScalableButton.Get()) {
        scalable->SetEnabled(!englishSelected);
    }
    const bool nativeSelectable = deviceLocale != nullptr && current != deviceLocale->code;
    if (Engine::Button* const button = switchToNativeButton.Get()) {
        button->SetInteractable(nativeSelectable);
    }
    if (ScalableButton* const scalable = switchToNativeScalableButton.Get()) {
        scalable->SetEnabled(nativeSelectable);
    }
}

void SettingsLanguageUI::StartLevelTextRoutine() {
    if (!_isEnabled) {
        return;
    }
    // A refresh during the wait restarts the routine instead of adding a second one.
    StopCoroutine(_forceRoutine);
    _forceRoutine = StartCoroutine(ForceApplyLevelTextRoutine());
}

// The change is asynchronous, so this refresh still shows the old choice; the change event fixes it.
void SettingsLanguageUI::OnContinueEnglishClicked() {
    LocalizationHelper::SetLanguageOverride(defaultLanguageCode);
    RefreshView();
}

void SettingsLanguageUI::OnSwitchToNativeClicked() {
    // Without a locale there is no content language to switch to.
    if (deviceLocale == nullptr) {
        return;
    }
    LocalizationHelper::SetLanguageOverride(deviceLocale->code);
    RefreshView();
}

void SettingsLanguageUI::OnLanguageChanged(const std::string&) {
    if (!_isEnabled) {
        return;
    }
    // Several changes in quick succession end in one refresh, a frame after the last.
    StopCoroutine(_refreshRoutine);
    _refreshRoutine = StartCoroutine(RefreshAfterFrameRoutine());
}

Engine::Routine SettingsLanguageUI::RefreshAfterFrameRoutine() {
    co_yield Engine::Wait::NextFrame();
    if (_isEnabled) {
        RefreshView();
    }
}

Engine::Routine SettingsLanguageUI::ForceApplyLevelTextRoutine() {
    co_yield Engine::Wait::Until([] { return Engine::Localization::IsInitialized(); });
    co_yield Engine::Wait::NextFrame();
    co_yield Engine::Wait::NextFrame();
    if (!_isEnabled) {
        co_return;
    }
    // The level flow may come up a little after the screen; a second is enough.
    float waited = 0.0f;
    // Unscaled time keeps this wait ending even when game time is paused. A source that is already
    // set skips the loop; if none comes within the second, the task below returns without writing
    // either count.
    while (waited < 1.0f && !s_levelCountSource) {
        co_yield Engine::Wait::NextFrame();
        waited += Engine::Time::UnscaledDeltaTime();
    }
    if (_isEnabled) {
        ApplyLevelTextsLocalized().Forget();
    }
    // The routine is finished, so its handle is cleared and a later stop has nothing to act on.
    _forceRoutine = {};
}

Engine::Task<> SettingsLanguageUI::ApplyLevelTextsLocalized() {
    // The component can be destroyed while the task is suspended. After each await this reference
    // has to be tested before any member is read, which is why it stands first in the conditions
    // below.
    const Engine::Ref<SettingsLanguageUI> self = this;
    try {
        // An unset label or empty format ends the task before anything is written, the English
        // count included.
        if (!_isEnabled || !globalsLevelText.Get() || levelCountLocalizedText.IsEmpty()) {
            co_return;
        }
        if (!Engine::Localization::IsInitialized()) {
            Engine::Task<> initialize = Engine::Localization::InitializeAsync();
            co_await initialize;
        }
        if (self.Get() == nullptr || !_isEnabled || !s_levelCountSource) {
            co_return;
        }
        // Both counts are read before the next await, so clearing the source during it does no
        // harm.
        const int englishCount = s_levelCountSource->TotalLevelCountEn();
        const int globalCount = s_levelCountSource->TotalLevelCountGlobal();

        Engine::UIText* const englishText = englishLevelText.Get();
        if (englishText == nullptr) {
            // The catch below logs this, and the localized count is not written either.
            throw std::logic_error("englishLevelText is not set");
        }
        englishText->SetText(std::to_string(englishCount) + " level");

        // The argument has to be in place before the string is requested, as the request formats
        // with it.
        levelCountLocalizedText.arguments = {Engine::FormatArgument(globalCount)};
        Engine::Task<std::string> localized = levelCountLocalizedText.GetLocalizedStringAsync();
        const std::string text = co_await localized;
        // The English count is already written by now; leaving here keeps just the other label as
        // it was.
        if (self.Get() == nullptr || !_isEnabled) {
            co_return;
        }
        if (Engine::UIText* const globals = globalsLevelText.Get()) {
            // The font follows the selected locale here, whereas the native button's caption uses
            // the device's.
            FontLocalizerExtensions::Localize(globals, text, Engine::Localization::SelectedLocale());
        }
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
    }
}

}  // namespace Plumwick
