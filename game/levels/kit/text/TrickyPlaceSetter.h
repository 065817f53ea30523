#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/text/TextStyleSheet.h"
#include "game/levels/framework/ToolBase.h"

namespace Engine {
struct TextInfo;
class UIText;
}  // namespace Engine

namespace Plumwick::Tools {

// Lays scene objects (a world text, a sprite, or both) over the words of a laid-out question that
// are marked <style="tricky">, so a word of the sentence becomes its own interactive object.
class TrickyPlaceSetter final : public ToolBase {
public:
    // The opening and closing marks of a tricky word; matched without regard to letter case.
    static constexpr const char* TRICKY_OPEN_TAG = "<style=\"tricky\">";
    static constexpr const char* TRICKY_CLOSE_TAG = "</style>";
    static constexpr const char* TRICKY_STYLE_NAME = "tricky";

    // One object to place over one tricky word.
    struct TrickyConfigs final {
        Engine::Ref<Engine::TextRenderer> worldText;
        Engine::Ref<Engine::SpriteRenderer> worldSprite;
        // Size of the placed object relative to the word's box (x, y).
        glm::vec3 sizeMultiplier{1.5f, 1.5f, 1.0f};
        bool activateAfterPlaced = true;
        // True keeps the world text's own colour instead of the question's.
        bool manipulateTextColor = false;
        // Added to the word's centre (x, y); z is the placed object's absolute z.
        glm::vec3 offset{0.0f};
        // Which tricky word: 0 is the first in the text.
        int index = 0;
        float scaleMultiplier = 1.0f;

        TrickyConfigs() = default;
        TrickyConfigs(Engine::Ref<Engine::TextRenderer> text, int wordIndex, float scale = 1.0f)
            : worldText(std::move(text)), index(wordIndex), scaleMultiplier(scale) {}

        const Engine::Ref<Engine::TextRenderer>& WorldText() const { return worldText; }
        const Engine::Ref<Engine::SpriteRenderer>& WorldSprite() const { return worldSprite; }
        const glm::vec3& SizeMultiplier() const { return sizeMultiplier; }
        bool ActivateAfterPlaced() const { return activateAfterPlaced; }
        bool ManipulateTextColor() const { return manipulateTextColor; }
        const glm::vec3& Offset() const { return offset; }
        int Index() const { return index; }
        float ScaleMultiplier() const { return scaleMultiplier; }
    };

    std::vector<TrickyConfigs> trickyConfigs;

    TrickyPlaceSetter() = default;
    TrickyPlaceSetter(const TrickyPlaceSetter& other) = default;
    ~TrickyPlaceSetter() override;

    // Adds the "tricky" style: the marked word keeps its place in the question but is not drawn, so
    // the object laid over it reads as the word. Texts lay out tricky marks only once it is defined.
    static void DefineTrickyStyle(Engine::TextStyleSheet& sheet = Engine::TextStyleSheet::Default());

    // The setter created last; null once that one is destroyed.
    static TrickyPlaceSetter* Current() { return s_current; }

    // The left and right x of the characters first..last of a laid-out text, in its local space; a
    // right-to-left layout boxes its characters mirrored.
    static glm::vec2 HorizontalSpan(const Engine::TextInfo& info, int first, int last, bool rightToLeft);

    // Places the configured objects over the tricky words of a world-space question.
    void Initialize(Engine::TextRenderer& questionText);
    // The same for a question shown as UI text on a canvas.
    void Initialize(Engine::UIText& questionText);

    // Appends a config for `text` with index = the number of configs before it.
    void AddDefaultConfigWithText(Engine::Ref<Engine::TextRenderer> text, float scaleMultiplier = 1.0f);
    // The world texts of the configs that have one, in config order.
    std::vector<Engine::Ref<Engine::TextRenderer>> GetTrickyConfigTexts() const;

    // Placement-finished subscription; once placement has run a new subscriber is called at once.
    void OnPlaced(std::function<void()> handler);
    bool IsPlaced() const { return _isPlaced; }
    // The number of the last tricky word found (-1 before any); never reset.
    int IndexCounter() const { return _indexCounter; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Where one config's object goes over its word, in the world.
    struct WordPlacement {
        glm::vec3 position;
        glm::vec2 size;
        std::string word;
    };

    // Walks the tricky words of the laid-out question (`raw` with its marks), lays each config's
    // sprite and text over its word's box (corners through `toWorld`) with what both overloads share,
    // and hands the rest to `place`.
    void PlaceWords(std::string raw, const Engine::TextInfo& info, bool rightToLeft,
                    const std::function<glm::vec3(const glm::vec3&)>& toWorld,
                    const std::function<void(TrickyConfigs&, const WordPlacement&)>& place);
    void FinishPlacement();

    int _indexCounter = -1;
    std::vector<std::function<void()>> _onPlaced;
    bool _isPlaced = false;

    static TrickyPlaceSetter* s_current;
};

}  // namespace Plumwick::Tools
