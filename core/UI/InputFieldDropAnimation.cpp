/*
 * Makes a falling copy of each visible character in an input field. DropLetters measures the
 * laid-out source text, clears the letters of the previous run, then builds, size-matches and
 * tweens one text object per character, each of which destroys itself when its time is up. Screen
 * space is the common ground between the source text and the spawn parent, so both may sit in
 * different places of the hierarchy. AnimateCorrectEffect is separate and only plays a ready-made
 * effect.
 */
#include "core/UI/InputFieldDropAnimation.h"

#include <array>
#include <cmath>
#include <string>

#include <glm/vec2.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Utf8.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

struct ScreenBox {
    glm::vec2 bottomLeft{0.0f};
    glm::vec2 topRight{0.0f};
};

// Character corners are local to the text, so they go through world space to reach the screen.
ScreenBox ToScreen(const Engine::Transform& space, const Engine::CharacterInfo& character,
                   const Engine::Camera* camera) {
    const glm::vec3 bottomLeft = space.TransformPoint(glm::vec3(character.bottomLeft, 0.0f));
    const glm::vec3 topRight = space.TransformPoint(glm::vec3(character.topRight, 0.0f));
    return {Engine::RectTransformUtility::WorldToScreenPoint(camera, bottomLeft),
            Engine::RectTransformUtility::WorldToScreenPoint(camera, topRight)};
}

// The screen height of a text's first character; 0 when it has none or it is invisible.
float FirstCharacterScreenHeight(const Engine::UIText& text, const Engine::Camera* camera) {
    // The layout must be current before the character data is read, since the caller has just
    // changed the text and font size.
    text.ForceMeshUpdate();
    const Engine::TextInfo& info = text.GetTextInfo();
    if (info.CharacterCount() < 1 || !info.characters[0].isVisible) {
        return 0.0f;
    }
    const ScreenBox box = ToScreen(text.GetTransform(), info.characters[0], camera);
    return std::abs(box.topRight.y - box.bottomLeft.y);
}

// Text and font size are left to the caller. Wrapping is off and overflow allowed because the
// letter's rectangle has zero size; centring puts the glyph around the rectangle's position.
void CopyStyle(const Engine::UIText& source, Engine::UIText& letter) {
    letter.SetFont(source.GetFont());
    letter.SetFontStyle(source.GetFontStyle());
    letter.SetColor(source.GetColor());
    letter.SetOutlineWidth(source.OutlineWidth());
    letter.SetOutlineColor(source.OutlineColor());
    letter.SetKerning(source.Kerning());
    letter.SetExtraPadding(source.ExtraPadding());
    letter.SetRichText(source.RichText());
    letter.SetCharacterSpacing(source.CharacterSpacing());
    letter.SetWordSpacing(source.WordSpacing());
    letter.SetLineSpacing(source.LineSpacing());
    letter.SetParagraphSpacing(source.ParagraphSpacing());
    letter.SetWordWrap(false);
    letter.SetHorizontalAlignment(Engine::HorizontalAlignment::Center);
    letter.SetVerticalAlignment(Engine::VerticalAlignment::Middle);
    letter.SetOverflow(Engine::TextOverflow::Overflow);
    letter.SetRaycastTarget(false);
}

}  // namespace

void InputFieldDropAnimation::DropLetters() {
    Engine::InputField* field = input.Get();
    Engine::UIText* source = field != nullptr ? field->TextComponent() : nullptr;
    Engine::RectTransform* parent = spawnParent.Get();
    if (source == nullptr || parent == nullptr) {
        return;
    }
    // Looked up once and then kept in the field, so later calls reuse it until the reference goes
    // empty.
    if (!targetCanvas) {
        targetCanvas = Engine::Canvas::FindFor(parent->GetTransform());
    }
    const Engine::Canvas* canvas = targetCanvas.Get();
    // The camera stays null for an overlay canvas or when no canvas is found; every conversion
    // below must use this same choice for the positions to agree.
    const Engine::Camera* camera =
        canvas != nullptr && canvas->RenderMode() != Engine::CanvasRenderMode::ScreenSpaceOverlay
            ? canvas->WorldCamera()
            : nullptr;

    // Brings pending layout up to date first, so the corners read below match the field's current
    // text.
    Engine::Canvas::ForceUpdateCanvases();
    source->ForceMeshUpdate();
    const Engine::TextInfo& info = source->GetTextInfo();
    const int count = info.CharacterCount();

    // Done before the empty check, so dropping an empty field still removes letters left from the
    // last run.
    ClearSpawned();
    if (count < 1) {
        return;
    }
    // Copied: building letters lays texts out again.
    const std::vector<Engine::CharacterInfo> characters = info.characters;
    for (int n = 0; n < count; ++n) {
        const Engine::CharacterInfo& character = characters[static_cast<size_t>(n)];
        // Characters with nothing to draw, such as spaces, get no object; n still advances, so
        // letter names keep the character's index and may have gaps.
        if (!character.isVisible) {
            continue;
        }
        const ScreenBox box = ToScreen(source->GetTransform(), character, camera);
        const glm::vec2 centre = (box.bottomLeft + box.topRight) * 0.5f;
        glm::vec2 local{0.0f};
        // Turns the character's screen centre into the parent's own coordinates, the start point
        // of the fall.
        Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, centre, camera, local);

        Engine::RectTransform& rect = Engine::RectTransform::Create("Letter_" + std::to_string(n));
        rect.GetTransform().SetParent(&parent->GetTransform(), false);
        if (bringLettersToFront) {
            rect.GetTransform().SetAsLastSibling();
        }
        rect.SetAnchorMin({0.5f, 0.5f});
        rect.SetAnchorMax({0.5f, 0.5f});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta({0.0f, 0.0f});
        rect.SetAnchoredPosition(local);
        rect.GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        rect.GetTransform().SetLocalScale(startScale);

        Engine::UIText& letter = rect.GetSceneObject().AddComponent<Engine::UIText>();
        CopyStyle(*source, letter);
        letter.SetText(Engine::Utf8::Encode(std::u32string(1, character.character)));
        letter.SetAutoSize(false);
        // A first estimate from the source size; a character scale of zero or less counts as 1.
        letter.SetFontSize(source->FontSize() * (character.scale > 0.0f ? character.scale : 1.0f));

        const float sourceHeight = std::abs(box.topRight.y - box.bottomLeft.y);
        const float letterHeight = FirstCharacterScreenHeight(letter, camera);
        // Corrects for scale differences between the two hierarchies and for startScale: a source
        // glyph 40 high against a letter measuring 30 at size 36 gives size 48. Near-zero heights
        // keep the estimate and avoid dividing by zero.
        if (sourceHeight > 0.001f && letterHeight > 0.001f) {
            letter.SetFontSize(letter.FontSize() * sourceHeight / letterHeight);
            letter.ForceMeshUpdate();
        }

        const float dx = Engine::Random::Range(-randomXJitter, randomXJitter);
        const float rz = Engine::Random::Range(-randomRotZ, randomRotZ);
        // The absolute value makes the move go downwards whatever the sign: from y 20, a
        // fallDistance of 300 or -300 ends at -280.
        Engine::UiTweens::AnchorPos(rect, {local.x + dx, local.y - std::abs(fallDistance)}, duration)
            .SetEase(ease);
        Engine::TransformTweens::Rotate(rect.GetTransform(), {0.0f, 0.0f, rz}, duration,
                                        Engine::RotateMode::Fast);

        // Holds a reference that can go empty, because ClearSpawned may destroy the letter before
        // the callback runs.
        const Engine::Ref<Engine::SceneObject> letterObject(rect.GetSceneObject());
        const auto destroyLetter = [letterObject] {
            if (Engine::SceneObject* object = letterObject.Get()) {
                Engine::Destroy(*object);
            }
        };
        if (fadeOut) {
            Engine::UiTweens::Fade(letter, 0.0f, duration).OnComplete(destroyLetter);
        } else {
            // Without a fade there is no tween whose end removes the letter, so a delayed call of
            // the same length does it.
            Engine::Tweens::DelayedCall(duration, destroyLetter, true).SetTarget(rect.GetSceneObject());
        }
        spawned.emplace_back(letter);
    }
}

void InputFieldDropAnimation::ClearSpawned() {
    for (const auto& letter : spawned) {
        if (Engine::UIText* live = letter.Get()) {
            // Letters that finished on their own are already gone and resolve to null; the rest
            // are removed at once, before new ones are built.
            Engine::DestroyImmediate(live->GetSceneObject());
        }
    }
    spawned.clear();
}

void InputFieldDropAnimation::AnimateCorrectEffect() {
    AnimationTrigger* effect = correctEffect.Get();
    if (effect == nullptr) {
        return;
    }
    // Activated first, so the trigger acts on an active object even if the effect was hidden until
    // now.
    effect->GetSceneObject().SetActive(true);
    effect->TriggerAnimation();
}
