/*
 * Builds a wrapped, rich-text question object whose text comes from the localisation table by key,
 * and tells whether a text holds anything besides whitespace.
 */
#include "game/levels/kit/text/WorldQuestion.h"

#include <algorithm>
#include <cctype>

#include "core/LocalizationExtensions/FontLocalizer.h"
#include "engine/content/LocalizeStringEvent.h"
#include "engine/content/LocalizedString.h"
#include "engine/render/TextRenderer.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels::Kit {

Engine::TextRenderer& BuildWorldQuestion(const std::string& key, float x, float y, glm::vec2 rect, float size,
                                         const Engine::Color& color) {
    using KerboStudio::LocalizationExtensions::FontLocalizer;
    SceneBuilder question = SceneBuilder::Object("WorldQuestion").At(x, y).Text("", size, color);
    Engine::TextRenderer& text = question.Get<Engine::TextRenderer>();
    text.SetRectSize(rect);
    text.SetWordWrap(true);
    text.SetRichText(true);
    auto& localized = question.Object().AddComponent<Engine::LocalizeStringEvent>();
    localized.SetTextTarget(&text);
    question.With<FontLocalizer>([](FontLocalizer& fonts) {
        fonts.fontMapSource = FontLocalizer::FontMapSource::Shared;
        fonts.followStringEvent = true;
    });
    // Set last, once the text target and the font localizer are in place, so that the string
    // arrives at a fully wired object.
    localized.SetStringReference(Engine::LocalizedString("MainLevelsStringTable", key));
    return text;
}

// Null, empty and blank texts all give false. Markup characters count as visible, since the raw
// string is tested and not the layout.
bool HasVisibleText(const Engine::TextRenderer* text) {
    return text != nullptr && std::any_of(text->Text().begin(), text->Text().end(), [](char c) {
               return !std::isspace(static_cast<unsigned char>(c));
           });
}

}  // namespace Plumwick::Levels::Kit
