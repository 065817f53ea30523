#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/content/LocalizedString.h"
#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class SpriteRenderer;
class UIText;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// Chapters of shapes, one word each in the question line: tap the shape the word names, the others
// fall away and the next chapter slides in; the line colours the words done.
class Level141 final : public MainLevelBase {
public:
    struct Shape {
        Engine::Ref<Engine::Transform> shapeRoot;
        Engine::Ref<Engine::SpriteRenderer> shapeRenderer;
        Engine::Ref<Tools::Toucher> shapeToucher;
        Engine::Ref<AnimationTrigger> shapeAnimation;
        Engine::Ref<AnimationTrigger> ringAnimation;
        std::string shapeName;
        bool isCorrectShape = false;
        glm::vec3 initialLocalPosition{0.0f};
    };

    struct Chapter {
        Engine::Ref<Engine::Transform> chapterRoot;
        std::vector<Shape> shapes;
        std::string correctShapeName;
        Engine::LocalizedString targetWord;
    };

    // The chapter's word without the punctuation and blanks a translation may carry at its ends.
    static std::string TrimmedWord(std::string_view word);
    // The question line: every non-blank word in chapter order, each but the last with a comma,
    // the completed ones in a colour tag of `doneColor` (the comma inside the tag).
    static std::string Line(const std::vector<std::string>& words, const std::set<int>& completed,
                            const Engine::Color& doneColor);

    std::vector<Chapter> chapters;
    int startingChapterIndex = 0;
    Engine::Ref<Engine::UIText> levelText;
    Engine::Color normalTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color correctTextColor{0.0f, 1.0f, 0.0f, 1.0f};
    std::string textSeparator = ", ";
    float newChapterStartX = 6.0f;
    float chapterMoveDuration = 0.5f;
    Engine::Ease chapterMoveEase = Engine::Ease::OutQuad;
    float fallDuration = 0.8f;
    float fallDistance = -8.0f;
    glm::vec2 rotationRange{-180.0f, 180.0f};
    float fallDelay = 0.05f;
    std::string correctShapeSfx;
    std::string wrongShapeSfx;

    int CurrentChapterIndex() const { return _currentChapterIndex; }
    bool IsTransitioning() const { return _isTransitioning; }
    const std::string& CachedLevelText() const { return _cachedLevelText; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void InitializeChapters();
    void SetupShapes();
    void ShowChapter(int index);
    void UpdateLevelText();
    std::vector<std::string> TargetWords() const;
    void OnShapeClicked(int chapterIndex, int shapeIndex);
    void HandleCorrectShape(int chapterIndex, int shapeIndex);
    void HandleWrongShape(Shape& shape);
    void FallAndFadeShapes(std::vector<Shape*> shapes, std::function<void()> onAllFallen);
    void TransitionToNextChapter();
    void HandleWin();

    int _currentChapterIndex = 0;
    bool _isTransitioning = false;
    bool _hasWon = false;
    std::set<int> _completedChapterIndices;
    std::string _cachedLevelText;
    // The label's text for _shapedFor: the line itself, or its shaped form right to left.
    std::string _shapedFor;
    std::string _shownLevelText;
};

}  // namespace Plumwick::Levels
