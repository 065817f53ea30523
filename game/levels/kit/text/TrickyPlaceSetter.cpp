/*
 * Finds the marked words of a laid-out question, measures their boxes and lays the configured
 * sprites and texts over them. Both Initialize overloads refresh the layout, then give PlaceWords
 * a mapping from text space to the world and a callback for the settings that differ between world
 * and UI questions. PlaceWords takes words one by one from TakeNextWord, matches their running
 * number against the configs and ends by calling the OnPlaced handlers. Configs must therefore be
 * in the list before Initialize runs.
 */
#include "game/levels/kit/text/TrickyPlaceSetter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <glm/geometric.hpp>

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIText.h"
#include "game/common/Managers/LocalizationHelper.h"

namespace Plumwick::Tools {

TrickyPlaceSetter* TrickyPlaceSetter::s_current = nullptr;

namespace {

constexpr std::string_view OPEN_TAG = TrickyPlaceSetter::TRICKY_OPEN_TAG;
constexpr std::string_view CLOSE_TAG = TrickyPlaceSetter::TRICKY_CLOSE_TAG;

// Returns a byte offset, or npos when nothing matches. A start past the end is clamped to the end.
std::size_t FindIgnoringCase(const std::string& text, std::string_view needle, std::size_t from) {
    const auto it = std::search(text.begin() + static_cast<std::ptrdiff_t>(std::min(from, text.size())),
                                text.end(), needle.begin(), needle.end(), [](char a, char b) {
                                    // tolower is undefined for negative values, which a plain char
                                    // can hold for UTF-8 bytes, hence the casts.
                                    return std::tolower(static_cast<unsigned char>(a)) ==
                                           std::tolower(static_cast<unsigned char>(b));
                                });
    return it == text.end() ? std::string::npos : static_cast<std::size_t>(it - text.begin());
}

// Layout data is indexed by character while string searches give bytes: "né" is three bytes but
// two characters.
int CharacterCountOf(std::string_view bytes) {
    return static_cast<int>(Engine::Utf8::Decode(bytes).size());
}

// One tricky word: its characters (in the text without the marks) and its box's corners in the
// text's local space.
struct TrickyWord {
    int first = 0;
    // Inclusive, so an empty word has last = first - 1.
    int last = 0;
    std::string text;
    glm::vec3 rightTop{0.0f};
    glm::vec3 leftBottom{0.0f};
};

// The next tricky word of `raw` (its marks taken out of `raw`), or none when no mark is left.
// `valid` is false for a word whose characters are not laid out (empty, or cut off).
std::optional<TrickyWord> TakeNextWord(std::string& raw, const Engine::TextInfo& info, bool rightToLeft,
                                       bool& valid) {
    const std::size_t open = FindIgnoringCase(raw, OPEN_TAG, 0);
    if (open == std::string::npos) {
        return std::nullopt;
    }
    // With the opening mark gone, `open` is the byte where the word itself starts. Earlier words
    // have already lost their marks, so the text before it adds no mark characters to the count.
    // For `A <style="tricky">cat</style> sat`, open is 2, close becomes 5, and the word covers
    // characters 2 to 4.
    raw.erase(open, OPEN_TAG.size());
    std::size_t close = FindIgnoringCase(raw, CLOSE_TAG, open);
    if (close == std::string::npos) {
        // An unclosed mark runs to the end of the text.
        Engine::Log::Warning("TrickyPlaceSetter: a tricky word has no closing tag");
        close = raw.size();
    } else {
        raw.erase(close, CLOSE_TAG.size());
    }

    TrickyWord word;
    word.first = CharacterCountOf(std::string_view(raw).substr(0, open));
    word.last = CharacterCountOf(std::string_view(raw).substr(0, close)) - 1;
    // An empty word at character 2 gives first 2 and last 1 and fails the first test. The second
    // test keeps the loops below inside info.characters.
    valid = word.first <= word.last && word.last < info.CharacterCount();
    if (!valid) {
        // The word is still returned, not nullopt, because nullopt would end the caller's loop
        // before the remaining words.
        return word;
    }

    // The box takes the highest ascender and lowest descender of the whole word, so one tall
    // letter raises the top for all of it.
    float top = info.characters[word.first].ascender;
    float bottom = info.characters[word.first].descender;
    std::u32string characters;
    for (int i = word.first; i <= word.last; ++i) {
        const Engine::CharacterInfo& character = info.characters[i];
        top = std::max(top, character.ascender);
        bottom = std::min(bottom, character.descender);
        characters.push_back(character.character);
    }
    word.text = Engine::Utf8::Encode(characters);

    // x of the span is the left edge and y the right edge, which is why they go to opposite
    // corners.
    const glm::vec2 span = TrickyPlaceSetter::HorizontalSpan(info, word.first, word.last, rightToLeft);
    word.rightTop = {span.y, top, 0.0f};
    word.leftBottom = {span.x, bottom, 0.0f};
    return word;
}

void SetColliderSize(Engine::SceneObject& object, const glm::vec2& size) {
    if (auto* collider = object.GetComponent<Engine::BoxCollider2D>()) {
        collider->SetSize(size);
    }
}

}  // namespace

glm::vec2 TrickyPlaceSetter::HorizontalSpan(const Engine::TextInfo& info, int first, int last,
                                            bool rightToLeft) {
    // Both indices must lie inside info.characters; TakeNextWord checks this before it calls. The
    // two edges are not sorted, and PlaceWords takes absolute differences, so a reversed pair
    // still gives a positive width.
    const Engine::CharacterInfo& firstCharacter = info.characters[static_cast<std::size_t>(first)];
    const Engine::CharacterInfo& lastCharacter = info.characters[static_cast<std::size_t>(last)];
    const float left = rightToLeft ? firstCharacter.bottomRight.x : firstCharacter.bottomLeft.x;
    const float right = rightToLeft ? lastCharacter.topLeft.x : lastCharacter.topRight.x;
    return {left, right};
}

TrickyPlaceSetter::~TrickyPlaceSetter() {
    // A setter that woke later may have taken over the pointer, and that one must stay current.
    // The same test in OnDestroy covers the component's normal end.
    if (s_current == this) {
        s_current = nullptr;
    }
}

void TrickyPlaceSetter::DefineTrickyStyle(Engine::TextStyleSheet& sheet) {
    // Awake calls this for every setter, so the lookup keeps the style from being added again.
    if (sheet.Find(TRICKY_STYLE_NAME) == nullptr) {
        sheet.Add(TRICKY_STYLE_NAME, "<alpha=#00>", "</alpha>");
    }
}

void TrickyPlaceSetter::Awake() {
    s_current = this;
    DefineTrickyStyle();
}

void TrickyPlaceSetter::OnDestroy() {
    if (s_current == this) {
        s_current = nullptr;
    }
}

// `raw` is taken by value because TakeNextWord strips its marks as the walk goes on.
void TrickyPlaceSetter::PlaceWords(std::string raw, const Engine::TextInfo& info, bool rightToLeft,
                                   const std::function<glm::vec3(const glm::vec3&)>& toWorld,
                                   const std::function<void(TrickyConfigs&, const WordPlacement&)>& place) {
    bool valid = false;
    while (std::optional<TrickyWord> word = TakeNextWord(raw, info, rightToLeft, valid)) {
        // Counted before the validity test, so a word that cannot be placed still uses up its
        // number and later words keep theirs. The count carries on across calls: after a question
        // with two words, the next one starts at 2.
        ++_indexCounter;
        if (!valid) {
            continue;
        }
        const glm::vec3 a = toWorld(word->rightTop);
        const glm::vec3 b = toWorld(word->leftBottom);
        // Corners (4, 2) and (1, 1) give the centre (2.5, 1.5) and a box of 3 by 1; with the
        // default multiplier the object becomes 4.5 by 1.5.
        const glm::vec2 centre = (glm::vec2(a) + glm::vec2(b)) * 0.5f;
        const glm::vec2 box{std::abs(a.x - b.x), std::abs(a.y - b.y)};

        // The loop does not stop at a match, so several configs with the same index are all placed
        // over that word.
        for (TrickyConfigs& config : trickyConfigs) {
            if (config.index != _indexCounter) {
                continue;
            }
            WordPlacement placement{{centre.x + config.offset.x, centre.y + config.offset.y, config.offset.z},
                                    {box.x * config.sizeMultiplier.x, box.y * config.sizeMultiplier.y},
                                    word->text};
            if (Engine::SpriteRenderer* sprite = config.worldSprite.Get()) {
                sprite->SetDrawMode(Engine::SpriteDrawMode::Sliced);
                sprite->GetTransform().SetPosition(placement.position);
                sprite->SetSize(placement.size);
                SetColliderSize(sprite->GetSceneObject(), placement.size);
            }
            if (Engine::TextRenderer* text = config.worldText.Get()) {
                text->SetRightToLeft(rightToLeft);
                text->SetHorizontalAlignment(Engine::HorizontalAlignment::Center);
                text->SetVerticalAlignment(Engine::VerticalAlignment::Middle);
                text->SetWordWrap(false);
                // Auto-sizing would override the font size that `place` sets below to match the
                // question.
                text->SetAutoSize(false);
                text->GetTransform().SetPosition(placement.position);
                text->SetRectSize(placement.size);
                text->SetText(placement.word);
                SetColliderSize(text->GetSceneObject(), placement.size);
            }
            // Comes last, so position, size and text are already set when the callback switches
            // the object on.
            place(config, placement);
        }
    }
    // Reached even when no word was found, so subscribers are not left waiting.
    FinishPlacement();
}

void TrickyPlaceSetter::Initialize(Engine::TextRenderer& questionText) {
    // The text info read below must describe the current text, so the layout is rebuilt first.
    questionText.ForceMeshUpdate();
    const Engine::Transform& textTransform = questionText.GetTransform();
    PlaceWords(
        questionText.Text(), questionText.GetTextInfo(), LocalizationHelper::IsCurrentLanguageRTL(),
        [&](const glm::vec3& local) { return textTransform.TransformPoint(local); },
        [&](TrickyConfigs& config, const WordPlacement&) {
            if (Engine::SpriteRenderer* sprite = config.worldSprite.Get()) {
                sprite->GetSceneObject().SetActive(config.activateAfterPlaced);
            }
            if (Engine::TextRenderer* text = config.worldText.Get()) {
                text->SetFont(questionText.GetFont());
                text->SetFontSize(questionText.LaidOutFontSize());
                if (!config.manipulateTextColor) {
                    text->SetColor(questionText.GetColor());
                }
                text->GetSceneObject().SetActive(config.activateAfterPlaced);
                const float scale = config.scaleMultiplier;
                text->GetTransform().SetLocalScale({scale, scale, scale});
            }
        });
}

void TrickyPlaceSetter::Initialize(Engine::UIText& questionText) {
    questionText.ForceMeshUpdate();
    const Engine::Transform& textTransform = questionText.GetTransform();
    Engine::Canvas* canvas = questionText.GetCanvas();
    const Engine::Camera* canvasCamera = canvas != nullptr ? canvas->WorldCamera() : nullptr;
    Engine::Camera* mainCamera = MainCamera();

    // A point of the text's local space through the canvas to the screen, then out through the main
    // camera onto the level's world plane.
    const auto toWorld = [&](const glm::vec3& local) -> glm::vec3 {
        // Without a main camera each corner maps to the origin and logs an error, but the words
        // are still counted and the handlers still run.
        if (mainCamera == nullptr) {
            Engine::Log::Error("MainCamera is null!");
            return glm::vec3(0.0f);
        }
        const glm::vec2 screen = Engine::RectTransformUtility::WorldToScreenPoint(
            canvasCamera, textTransform.TransformPoint(local));
        glm::vec3 world = mainCamera->ScreenToWorldPoint(screen);
        world.z = 0.0f;
        return world;
    };

    // World units per canvas unit, so the placed text is as big as the question's.
    const float worldPerCanvasUnit =
        mainCamera != nullptr ? glm::length(glm::vec2(toWorld({1.0f, 0.0f, 0.0f}) - toWorld(glm::vec3(0.0f))))
                              : 0.0f;

    PlaceWords(questionText.Text(), questionText.GetTextInfo(), LocalizationHelper::IsCurrentLanguageRTL(),
               toWorld, [&](TrickyConfigs& config, const WordPlacement&) {
                   if (Engine::SpriteRenderer* sprite = config.worldSprite.Get()) {
                       if (canvas != nullptr) {
                           sprite->SetSortingLayerID(canvas->SortingLayerID());
                           // One below the canvas in the same layer, so the canvas draws over the
                           // placed object.
                           sprite->SetSortingOrder(canvas->SortingOrder() - 1);
                       }
                       // False leaves the active state as it was, whereas the world-space overload
                       // switches the object off.
                       if (config.activateAfterPlaced) {
                           sprite->GetSceneObject().SetActive(true);
                       }
                   }
                   if (Engine::TextRenderer* text = config.worldText.Get()) {
                       text->SetFont(questionText.GetFont());
                       text->SetFontSize(questionText.LaidOutFontSize() * worldPerCanvasUnit /
                                         Engine::TextRenderer::WORLD_UNITS_PER_POINT);
                       if (!config.manipulateTextColor) {
                           text->SetColor(questionText.GetColor());
                       }
                       if (canvas != nullptr) {
                           text->SetSortingLayerID(canvas->SortingLayerID());
                           text->SetSortingOrder(canvas->SortingOrder() - 1);
                       }
                       if (config.activateAfterPlaced) {
                           text->GetSceneObject().SetActive(true);
                       }
                   }
               });
}

void TrickyPlaceSetter::AddDefaultConfigWithText(Engine::Ref<Engine::TextRenderer> text,
                                                 float scaleMultiplier) {
    // Read before the append: the first config added to an empty list gets 0, the first tricky
    // word.
    const int index = static_cast<int>(trickyConfigs.size());
    trickyConfigs.emplace_back(std::move(text), index, scaleMultiplier);
}

std::vector<Engine::Ref<Engine::TextRenderer>> TrickyPlaceSetter::GetTrickyConfigTexts() const {
    std::vector<Engine::Ref<Engine::TextRenderer>> texts;
    for (const TrickyConfigs& config : trickyConfigs) {
        if (config.worldText) {
            texts.push_back(config.worldText);
        }
    }
    return texts;
}

void TrickyPlaceSetter::OnPlaced(std::function<void()> handler) {
    // Calling an empty std::function throws, so it is never stored.
    if (!handler) {
        return;
    }
    if (_isPlaced) {
        handler();
        return;
    }
    _onPlaced.push_back(std::move(handler));
}

void TrickyPlaceSetter::FinishPlacement() {
    // Set before the handlers run, so a handler that calls OnPlaced gets its new callback at once
    // and the list does not grow.
    _isPlaced = true;
    // The stored list is not cleared, so another Initialize calls these handlers again. A handler
    // passed in after placement has run is called once and not kept.
    const std::vector<std::function<void()>> handlers = _onPlaced;
    for (const std::function<void()>& handler : handlers) {
        handler();
    }
}

}  // namespace Plumwick::Tools
