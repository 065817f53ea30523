/*
 * Applies one colour to images and texts, resolving each reference at call time, so a target
 * destroyed since is passed over.
 */
#include "core/UI/DynamicUIColorSetter.h"

void DynamicUIColorSetter::SetColors(const Engine::Color& color) {
    for (const auto& image : changingImages) {
        if (Engine::Image* live = image.Get()) {
            live->SetColor(color);
        }
    }
    for (const auto& text : changingTexts) {
        if (Engine::UIText* live = text.Get()) {
            live->SetColor(color);
        }
    }
}
