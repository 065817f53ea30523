#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class ParticleSystem;
class SpriteRenderer;
class TextRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class ToucherMultiTouch;
}

namespace Plumwick::Levels {

// Chapters of numbered objects: every answer of a chapter must be held down together, the presses
// landing within a short window of the first. Then the others fall away and the next chapter slides
// in; a non-answer or a window run out pops the chapter and starts over at the first.
class Level263 final : public MainLevelBase {
public:
    class ClickableObject {
    public:
        Engine::Ref<Engine::Transform> Transform;
        Engine::Ref<Engine::SpriteRenderer> SpriteRenderer;
        Engine::Ref<Tools::ToucherMultiTouch> MultiTouch;
        Engine::Ref<AnimationTrigger> OutlineAnimation;
        Engine::Ref<Engine::ParticleSystem> ExplodeParticle;
        Engine::Ref<Engine::TextRenderer> TextNumber;
        bool isAnswer = false;
        bool isBeingHeld = false;

        void CacheInitialState();
        void ResetState(bool fadeIn, float duration);

    private:
        glm::vec3 initialLocalPos{0.0f};
        glm::quat initialLocalRot{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 initialLocalScale{1.0f};
        Engine::Color initialColor{1.0f, 1.0f, 1.0f, 1.0f};
        Engine::Color initialTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    };
    struct Chapter {
        Engine::Ref<Engine::Transform> chapterRoot;
        std::vector<ClickableObject> clickableObjects;
    };

    // Audio & Haptics
    std::string _correctSFX = "61_Flute_Triumph_Positive";
    std::string _wrongSFX = "45_Poof_Explosion_Pop";
    // Chapters
    std::vector<Chapter> chapters;
    float newChapterStartX = 6.0f;
    float chapterMoveDuration = 0.5f;
    Engine::Ease chapterMoveEase = Engine::Ease::OutQuad;
    // Simultaneous Tap Settings: seconds of unscaled time from the first answer press.
    float simultaneousTapWindow = 0.15f;
    // Fall Animation (Correct Answer)
    float correctWaitDuration = 0.5f;
    float fallDuration = 0.8f;
    float fallDistance = -8.0f;
    glm::vec2 rotationRange{-180.0f, 180.0f};
    float fallDelay = 0.05f;
    // Pop Animation (Wrong Answer & Reset)
    float fastFadeDuration = 0.1f;
    float outlineWaitBeforePop = 0.3f;
    float waitBeforeReset = 1.0f;
    float resetFadeInDuration = 0.5f;

    int CurrentChapterIndex() const { return _currentChapterIndex; }
    bool IsTransitioning() const { return _isTransitioning; }

    // Every answer of the chapter is held; the others play no part.
    static bool AreAllAnswersHeld(const Chapter& chapter);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void InitializeChapters();
    void SetupListeners();
    void OnObjectPressed(ClickableObject& object, Chapter& chapter);
    void HandleCorrectAnswer(Chapter& chapter);
    void HandleWrongAnswer(ClickableObject& object, Chapter& chapter);
    void FallAndFadeObjects(const std::vector<ClickableObject*>& objects, std::function<void()> completion);
    void TransitionToNextChapter();
    void PopAllObjectsAndReset(Chapter& chapter);
    void ResetLevel();
    void HandleWin();
    bool IsLastChapter(const Chapter& chapter) const;

    int _currentChapterIndex = 0;
    bool _isTransitioning = false;
    bool _hasWon = false;
    Engine::Tween _simultaneousTapTimer;
};

}  // namespace Plumwick::Levels
