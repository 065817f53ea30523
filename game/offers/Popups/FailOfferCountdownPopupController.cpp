/*
 * Runs a cancellable countdown in a popup whose text can change with the language while it is on
 * screen. Enabling subscribes to the localized text and stores its pattern, disabling drops both,
 * and each tick formats the number into the pattern or shows it bare. PlayCountdownAsync drives
 * one whole run: it starts the show animation, counts beside it, waits for it to end and then
 * hides. Both animations pass through PlayWithTriggerAsync, which joins the base animation with
 * the designer's tweens.
 */
#include "game/offers/Popups/FailOfferCountdownPopupController.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/LogInfo.h"
#include "engine/content/CultureInfo.h"
#include "engine/content/SmartFormat.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIText.h"
#include "game/purchase/ShopTexts.h"

namespace Plumwick {
namespace {

constexpr int TICK_MILLISECONDS = 1000;

bool IsBlank(std::string_view text) {
    // An empty text counts as blank, since all_of is true for an empty range. The parameter is
    // unsigned char because std::isspace is undefined for negative values, which the bytes of
    // UTF-8 text can give where char is signed.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The count's text with `value` in its place; the bare number when the text does not format.
std::string FormatCount(const std::string& pattern, int32_t value) {
    try {
        return Engine::SmartFormat::Format(*ShopTexts::Culture(), pattern,
                                           {Engine::FormatArgument(static_cast<int64_t>(value))});
    } catch (const std::exception&) {
        return std::to_string(value);
    }
}

void LogFormatted(const char* method, const std::exception& error) {
    // "{0} -> {1} Exception: {2}"
    Engine::Log::Error(std::string(FailOfferCountdownPopupController::SCRIPT_NAME) + " -> " + method +
                       " Exception: " + Engine::Log::FullText(error));
}

}  // namespace

// The prefix and the subscription token are left out on purpose of ownership: a copy starts with
// neither and gets its own in OnEnable, so it never unsubscribes the listener of the popup it was
// copied from.
FailOfferCountdownPopupController::FailOfferCountdownPopupController(
    const FailOfferCountdownPopupController& other)
    : PopupControllerBase(other),
      countdownText(other.countdownText),
      showAnimationTrigger(other.showAnimationTrigger),
      hideAnimationTrigger(other.hideAnimationTrigger),
      countdownLocalizedText(other.countdownLocalizedText) {}

void FailOfferCountdownPopupController::OnInit() {
    PopupControllerBase::OnInit();
    // Made on first request with its object on: it is off screen until its first show.
    GetSceneObject().SetActive(false);
}

void FailOfferCountdownPopupController::OnEnable() {
    if (!countdownLocalizedText.IsEmpty()) {
        // The listener holds a plain `this`, so the token has to be kept for OnDisable to end the
        // subscription.
        _textChangedToken = countdownLocalizedText.SubscribeStringChanged(
            [this](const std::string& text) { OnCountdownLocalizedTextChanged(text); });
    }
    RefreshLocalizedCountdownText();
}

void FailOfferCountdownPopupController::OnDisable() {
    if (_textChangedToken.IsValid()) {
        countdownLocalizedText.UnsubscribeStringChanged(_textChangedToken);
        _textChangedToken = {};
    }
    _localizedCountdownPrefix.clear();
    if (Engine::UIText* text = countdownText.Get()) {
        text->SetText("");
    }
}

void FailOfferCountdownPopupController::OnCountdownLocalizedTextChanged(const std::string& text) {
    // A missing translation is stored as an empty prefix, which HasUsablePrefix rejects, so the
    // count falls back to the bare number.
    _localizedCountdownPrefix = ShopTexts::IsMissing(text) ? std::string() : text;
}

void FailOfferCountdownPopupController::RefreshLocalizedCountdownText() {
    if (!countdownLocalizedText.IsEmpty()) {
        OnCountdownLocalizedTextChanged(countdownLocalizedText.GetLocalizedString());
    }
}

bool FailOfferCountdownPopupController::HasUsablePrefix() const {
    // "Offer in {0}" is usable; "Offer in" is not, because it would show the same text at every
    // tick.
    return !IsBlank(_localizedCountdownPrefix) && _localizedCountdownPrefix.find("{0}") != std::string::npos;
}

void FailOfferCountdownPopupController::ResetCountdownText() {
    if (Engine::UIText* text = countdownText.Get()) {
        // The tweens are stopped before the scale is set; one still running would overwrite the
        // scale on its next update.
        Engine::Tweens::Kill(text->GetSceneObject().GetTransform());
        text->GetSceneObject().GetTransform().SetLocalScale(glm::vec3(1.0f));
    }
}

void FailOfferCountdownPopupController::SetCountdownText(int32_t value) {
    Engine::UIText* text = countdownText.Get();
    if (text == nullptr) {
        return;
    }
    ResetCountdownText();
    // The pattern is checked at every tick, so a text that arrives or changes during the count is
    // used from the next number on.
    text->SetText(HasUsablePrefix() ? FormatCount(_localizedCountdownPrefix, value) : std::to_string(value));
    text->GetSceneObject().SetActive(true);
}

Engine::Task<> FailOfferCountdownPopupController::PlayCountdownAsync(int32_t seconds,
                                                                     Engine::CancellationToken token) {
    if (seconds < 1 || token.IsCancellationRequested()) {
        co_return;
    }
    // The popup can be destroyed during any of the waits below, so after each one it is reached
    // through this reference and not through `this`.
    Engine::Ref<FailOfferCountdownPopupController> self(this);
    RefreshLocalizedCountdownText();
    // One more request for the text when the refresh brought no usable pattern. An empty answer is
    // ignored, so it does not replace what is already stored.
    if (!HasUsablePrefix() && !countdownLocalizedText.IsEmpty()) {
        const std::string again = countdownLocalizedText.GetLocalizedString();
        if (!again.empty()) {
            OnCountdownLocalizedTextChanged(again);
        }
    }
    SetCountdownText(seconds);
    // Last guard before the popup appears: if the placeholder itself is still in the text, the
    // plain number is shown instead.
    if (Engine::UIText* text = countdownText.Get();
        text != nullptr && text->Text().find("{0}") != std::string::npos) {
        text->SetText(std::to_string(seconds));
    }
    // The task is kept and not awaited here, so the first second runs alongside the show animation
    // and not after it.
    Engine::Task<> showing = SetActivationStateAsync(true);
    if (token.IsCancellationRequested()) {
        // Even with no count to run, the show is awaited first, so that the hide does not start on
        // top of it.
        co_await showing;
        if (FailOfferCountdownPopupController* popup = self.Get()) {
            co_await popup->HideAsync();
        }
        co_return;
    }
    std::string failure;
    try {
        // For 3 seconds the text goes 3, 2, 1, 0 with a delay after 3, 2 and 1. The 0 has no delay
        // of its own, so the run lasts about three seconds and then moves on to the hide.
        for (int32_t i = seconds; i >= 0; --i) {
            token.ThrowIfCancellationRequested();
            FailOfferCountdownPopupController* popup = self.Get();
            if (popup == nullptr) {
                co_return;
            }
            popup->SetCountdownText(i);
            if (i >= 1) {
                co_await Engine::Delay(TICK_MILLISECONDS, token);
            }
        }
    } catch (const Engine::OperationCanceledException&) {
    } catch (const std::exception& error) {
        // A cancellation is caught before this and leaves `failure` empty, so ending the count
        // early is not logged as an error.
        failure = Engine::Log::FullText(error);
    }
    if (!failure.empty()) {
        Engine::Log::Error(
            KerboStudio::Core::Utilities::LogInfo(SCRIPT_NAME, "PlayCountdownAsync", failure).ToString());
    }
    // A count broken off early still lets the short display animation end before the hide.
    try {
        co_await showing;
    } catch (const std::exception&) {
    }
    // Something else may have hidden or destroyed the popup by now, in which case there is nothing
    // left to hide.
    if (FailOfferCountdownPopupController* popup = self.Get(); popup != nullptr && popup->IsVisible()) {
        co_await popup->HideAsync();
    }
}

Engine::Task<> FailOfferCountdownPopupController::HideAsync() {
    if (!IsVisible()) {
        co_return;
    }
    try {
        if (countdownText) {
            ResetCountdownText();
        }
        co_await SetActivationStateAsync(false);
    } catch (const std::exception& error) {
        LogFormatted("HideAsync", error);
    }
}

Engine::Task<> FailOfferCountdownPopupController::PlayWithTriggerAsync(AnimationTrigger* trigger,
                                                                       bool display) {
    Engine::Task<> base = display ? PopupControllerBase::PlayDisplayAnimationAsync()
                                  : PopupControllerBase::PlayHideAnimationAsync();
    if (trigger == nullptr) {
        co_await base;
        co_return;
    }
    // The base animation is in the list before the trigger is touched. If the trigger throws, the
    // error is logged and the tasks collected so far are still awaited, so the popup's state
    // change can finish.
    std::vector<Engine::Task<>> running{base};
    try {
        trigger->TriggerAnimation([] {});
        // Waits on the tweens themselves: a tick stops the text's tweens, and a stopped tween
        // never calls its completion, which would hold the count forever.
        for (const std::optional<Engine::Tween>& tween : trigger->Tweeners().value()) {
            if (tween.has_value()) {
                running.push_back(tween->WaitForCompletionAsync());
            }
        }
    } catch (const std::exception& error) {
        LogFormatted(display ? "PlayDisplayAnimationAsync" : "PlayHideAnimationAsync", error);
    }
    co_await Engine::WhenAll(std::move(running));
}

Engine::Task<> FailOfferCountdownPopupController::PlayDisplayAnimationAsync() {
    return PlayWithTriggerAsync(showAnimationTrigger.Get(), true);
}

Engine::Task<> FailOfferCountdownPopupController::PlayHideAnimationAsync() {
    return PlayWithTriggerAsync(hideAnimationTrigger.Get(), false);
}

}  // namespace Plumwick
