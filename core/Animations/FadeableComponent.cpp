/*
 * Saves and restores one alpha through the first source found on the object. Both methods search
 * afresh in the same order, so the value returns to the component it came from as long as the
 * object's components stay the same.
 */
#include "core/Animations/FadeableComponent.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Graphic.h"

void FadeableComponent::SetOriginAlpha() {
    if (const auto* graphic = GetComponent<Engine::Graphic>()) {
        originAlpha = graphic->Alpha();
    } else if (const auto* text = GetComponent<Engine::TextRenderer>()) {
        originAlpha = text->Alpha();
    } else if (const auto* sprite = GetComponent<Engine::SpriteRenderer>()) {
        originAlpha = sprite->GetColor().a;
    }
}

// If no origin was ever taken or set, originAlpha is still 1 and the source becomes fully opaque.
void FadeableComponent::BackToOriginAlpha() {
    if (auto* graphic = GetComponent<Engine::Graphic>()) {
        graphic->SetAlpha(originAlpha);
    } else if (auto* text = GetComponent<Engine::TextRenderer>()) {
        text->SetAlpha(originAlpha);
    } else if (auto* sprite = GetComponent<Engine::SpriteRenderer>()) {
        // The sprite's alpha is set through its whole colour, so the current colour is read and
        // only its alpha replaced.
        Engine::Color color = sprite->GetColor();
        color.a = originAlpha;
        sprite->SetColor(color);
    }
}
