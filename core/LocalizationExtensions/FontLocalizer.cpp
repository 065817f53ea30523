/*
 * Puts a translation on a text block in the font and reading direction of its locale. Work starts
 * from a string event's update or a direct Localize call and narrows through the overloads: the
 * first finds the text and string event, the next resolves translation and locale, the last hands
 * over to Apply. Apply sets the font through UpdateFontInfo before the text, because the font info
 * also decides whether the text must be converted for right-to-left display. Missing font info is
 * logged, yet the text is still set.
 */
#include "core/LocalizationExtensions/FontLocalizer.h"

#include "core/LocalizationExtensions/FontMapRegistry.h"
#include "engine/content/Locale.h"
#include "engine/content/Localization.h"
#include "engine/content/LocalizeStringEvent.h"
#include "engine/content/LocalizedString.h"
#include "engine/log/Log.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/RightToLeftShaper.h"
#include "engine/text/TextBlock.h"
#include "engine/text/Utf8.h"
#include "engine/ui/UIText.h"

namespace KerboStudio::LocalizationExtensions {

namespace {

constexpr size_t FINAL_TEXT_CAPACITY = 2048;

// Shared by every right-to-left conversion; main thread only.
std::string& FinalText() {
    // Reserved once, so conversions that fit in the capacity need no new allocation for the
    // buffer.
    static std::string s_finalText = [] {
        std::string buffer;
        buffer.reserve(FINAL_TEXT_CAPACITY);
        return buffer;
    }();
    return s_finalText;
}

// TextBlock is cast across to the component side of the same object. A null pointer, a block that
// is no component and a destroyed component all come back as null, so callers need a single check.
Engine::Component* ComponentOf(Engine::TextBlock* text) {
    auto* component = dynamic_cast<Engine::Component*>(text);
    return component != nullptr && !component->IsDestroyed() ? component : nullptr;
}

// The scene object's name in double quotes, for the error lines.
std::string At(const Engine::Component* component) {
    return "--> At SceneObject \"" + (component != nullptr ? component->Name() : std::string()) + "\"";
}

// A UIText wins when the object carries both kinds; the result is null when it has neither.
Engine::TextBlock* TextOn(const Engine::Component& component) {
    if (auto* text = component.GetComponent<Engine::UIText>()) {
        return text;
    }
    return component.GetComponent<Engine::TextRenderer>();
}

}  // namespace

void FontLocalizer::OnEnable() {
    if (!followStringEvent) {
        return;
    }
    auto* stringEvent = GetComponent<Engine::LocalizeStringEvent>();
    if (stringEvent == nullptr) {
        return;
    }
    stringEvent->onUpdateString.Subscribe(*this, &FontLocalizer::OnStringUpdated);
    // The string event beside it woke first and has already set this showing's text, before this
    // subscription could hear it.
    if (stringEvent->IsActiveAndEnabled() && !stringEvent->StringReference().IsEmpty() &&
        Engine::Localization::IsInitialized()) {
        // The handler ignores its argument and fetches the string anew, so an empty one will do.
        OnStringUpdated({});
    }
}

void FontLocalizer::OnDisable() {
    // Doesn't look at followStringEvent, so the subscription also ends if the flag was switched
    // off while enabled.
    if (auto* stringEvent = GetComponent<Engine::LocalizeStringEvent>()) {
        stringEvent->onUpdateString.Unsubscribe(*this, &FontLocalizer::OnStringUpdated);
    }
}

void FontLocalizer::OnStringUpdated(const std::string&) {
    // Before the shared map is there the text keeps the default font; the registry's arrival
    // localizes it then.
    if (fontMapSource == FontMapSource::Shared && FontMapRegistry::SharedFontMap() == nullptr) {
        return;
    }
    Localize();
}

void FontLocalizer::LocalizeFollowers() {
    for (FontLocalizer* localizer : Engine::FindObjectsOfType<FontLocalizer>(true)) {
        auto* stringEvent = localizer->GetComponent<Engine::LocalizeStringEvent>();
        if (localizer->followStringEvent && stringEvent != nullptr &&
            !stringEvent->StringReference().IsEmpty()) {
            // Goes through the handler rather than Localize, so a follower of the shared map is
            // still skipped while that map is absent.
            localizer->OnStringUpdated({});
        }
    }
}

// Changes only which string Localize reads; the subscription made in OnEnable stays with the event
// component on this object.
void FontLocalizer::SetStringEvent(Engine::LocalizeStringEvent* stringEvent) {
    _stringEvent = stringEvent;
}

void FontLocalizer::Localize() {
    if (!_text) {
        _text = dynamic_cast<Engine::Component*>(TextOn(*this));
    }
    // An event given through SetStringEvent takes precedence over the one on this object.
    if (!_stringEvent) {
        _stringEvent = GetComponent<Engine::LocalizeStringEvent>();
    }
    auto* stringEvent = dynamic_cast<Engine::LocalizeStringEvent*>(_stringEvent.Get());
    if (stringEvent == nullptr) {
        return;
    }
    Localize(dynamic_cast<Engine::TextBlock*>(_text.Get()), stringEvent->StringReference());
}

void FontLocalizer::Localize(Engine::TextBlock* text, const Engine::LocalizedString& reference) {
    if (ComponentOf(text) == nullptr) {
        Engine::Log::Error("FontLocalizer --> Localize() --> Couldn't find TextLabel text! " + At(nullptr));
        return;
    }
    std::string translation = reference.GetLocalizedString();
    const Engine::Locale* selected = Engine::Localization::SelectedLocale();
    const Engine::Locale* own =
        reference.localeOverride ? Engine::Locale::Find(*reference.localeOverride) : selected;
    // An override that matches no known locale falls back to the selected one.
    if (own == nullptr) {
        own = selected;
    }
    const Engine::Locale* requested = own;
    // With no translation, the font comes from the selected locale's first fallback, even when the
    // reference has an override. If Arabic is selected and its first fallback is English, the
    // English font info is requested.
    if (translation.empty() && selected != nullptr) {
        const std::vector<const Engine::Locale*> fallbacks = Engine::Localization::FallbackLocales(*selected);
        if (!fallbacks.empty() && fallbacks.front() != nullptr) {
            requested = fallbacks.front();
        }
    }
    Localize(text, translation, requested);
}

void FontLocalizer::Localize(Engine::TextBlock* text, std::string_view translation,
                             const Engine::Locale* locale) {
    const Engine::Component* component = ComponentOf(text);
    if (component == nullptr) {
        Engine::Log::Error("FontLocalizer --> Localize() --> Couldn't find TextLabel text! " + At(nullptr));
        return;
    }
    // Only logged: the empty text is still applied below, so the block doesn't keep showing its
    // former string.
    if (translation.empty()) {
        Engine::Log::Error("FontLocalizer --> Localize() --> Translation is null or empty! " + At(component));
    }
    if (locale == nullptr) {
        locale = Engine::Localization::SelectedLocale();
    }
    Apply(*text, std::string(translation), locale);
}

// Without font info the translation is set unconverted, and the block keeps the font and direction
// it had.
void FontLocalizer::Apply(Engine::TextBlock& text, std::string translation, const Engine::Locale* locale) {
    const std::shared_ptr<FontInfoAsset> fontInfo = UpdateFontInfo(text, locale);
    if (fontInfo == nullptr) {
        Engine::Log::Error("FontLocalizer --> Localize() --> Couldn't find font map. " +
                           At(ComponentOf(&text)));
    } else if (fontInfo->RightToLeft()) {
        translation = GetRightToLeftFixedText(translation);
    }
    text.SetText(translation);
}

std::shared_ptr<FontInfoAsset> FontLocalizer::UpdateFontInfo(Engine::TextBlock& text,
                                                             const Engine::Locale* requested) {
    const Engine::Component* component = ComponentOf(&text);
    // The settings come from the localizer on the text's own object, which may differ from the one
    // whose Localize was called.
    FontLocalizer* localizer = component != nullptr ? component->GetComponent<FontLocalizer>() : nullptr;
    if (localizer == nullptr) {
        Engine::Log::Error("FontLocalizer --> UpdateFontInfo() --> FontLocalizer couldn't be found! " +
                           At(component));
        return nullptr;
    }
    const std::shared_ptr<FontMapInfoAsset> fontMap = localizer->fontMapSource == FontMapSource::Shared
                                                          ? FontMapRegistry::SharedFontMap()
                                                          : localizer->_fontMap;
    if (fontMap == nullptr) {
        Engine::Log::Error("FontLocalizer --> UpdateFontInfo() --> fontMap cannot be null! " + At(component));
        return nullptr;
    }
    std::shared_ptr<FontInfoAsset> fontInfo = fontMap->GetFontInfoAsset(requested);
    if (fontInfo == nullptr) {
        Engine::Log::Error("FontLocalizer --> UpdateFontInfo() --> fontInfoAsset cannot be null! " +
                           At(component));
        return nullptr;
    }
    // Reached only after every lookup has succeeded, so a failure never leaves the block with a
    // new font and an old direction.
    text.SetFont(fontInfo->Font());
    text.SetRightToLeft(fontInfo->RightToLeft());
    return fontInfo;
}

std::string FontLocalizer::GetRightToLeftFixedText(std::string_view text) {
    if (text.empty()) {
        return std::string(text);
    }
    std::string& buffer = FinalText();
    buffer.clear();
    Engine::RightToLeftShaper::Options options;
    options.farsi = true;
    options.fixTags = true;
    options.preserveNumbers = true;
    Engine::RightToLeftShaper::Shape(text, buffer, options);
    // Reverses whole characters, not bytes: an Arabic letter takes at least two bytes in UTF-8,
    // and swapping those would make the text invalid.
    Engine::Utf8::ReverseCharacters(buffer);
    // Returned as a copy, since the next conversion overwrites the shared buffer.
    return buffer;
}

}  // namespace KerboStudio::LocalizationExtensions
