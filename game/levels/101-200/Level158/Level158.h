#pragma once

#include <memory>
#include <string>
#include <vector>

#include <functional>
#include <utility>

#include <glm/ext/vector_int2.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/async/Task.h"
#include "engine/content/LocalizedString.h"
#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class Sprite;
class SpriteRenderer;
class TextRenderer;
class Transform;
struct TextInfo;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Words of the question lie over the question as objects of their own: a word dragged onto one of
// the two pieces on the grid moves it a cell, recolours it or reshapes it; a red ball and a blue box
// on one cell win, any other meeting or a move off the grid bursts the pieces and starts over.
class Level158 final : public MainLevelBase {
public:
    enum class WordType { Direction = 0, Color = 1, Shape = 2 };
    enum class DirectionType { Right = 0, Left = 1, Up = 2, Down = 3 };
    enum class PieceColor { Red = 0, Blue = 1, Pink = 2 };
    enum class PieceShape { Ball = 0, Box = 1 };

    struct Word {
        // Word Settings
        std::string wordText = "right";
        WordType wordType = WordType::Direction;
        DirectionType direction = DirectionType::Right;
        PieceColor color = PieceColor::Red;
        PieceShape shape = PieceShape::Ball;
        // References
        Engine::Ref<Engine::Transform> wordRoot;
        Engine::Ref<Engine::TextRenderer> wordLabel;
        Engine::Ref<Tools::Dragger> wordDragger;
        Engine::Ref<Tools::TriggerEmitter> wordTrigger;
        glm::vec3 initialPosition{0.0f};
        bool isBeingDragged = false;
    };

    struct GamePiece {
        // Piece Settings
        PieceShape currentShape = PieceShape::Ball;
        PieceColor currentColor = PieceColor::Pink;
        glm::ivec2 gridPosition{0, 0};
        // References
        Engine::Ref<Engine::Transform> pieceRoot;
        Engine::Ref<Engine::SpriteRenderer> pieceRenderer;
        Engine::Ref<Tools::TriggerEmitter> pieceTrigger;
        Engine::Ref<AnimationTrigger> ringAnimation;
        Engine::Ref<Engine::SpriteRenderer> ringRenderer;
        // Shape Sprites
        std::shared_ptr<const Engine::Sprite> ballSprite;
        std::shared_ptr<const Engine::Sprite> boxSprite;
        std::shared_ptr<const Engine::Sprite> circleRingSprite;
        std::shared_ptr<const Engine::Sprite> boxRingSprite;
        glm::vec3 targetWorldPosition{0.0f};
        glm::ivec2 initialGridPosition{0, 0};
        PieceShape initialShape = PieceShape::Ball;
        PieceColor initialColor = PieceColor::Pink;
    };

    struct ParsedWord {
        std::string text;
        int wordIndex = 0;
        int charStartIndex = 0;
        int charEndIndex = 0;
        glm::vec3 worldPosition{0.0f};
    };

    // Seconds after a drop before the checks run, and the pieces' resting scale.
    static constexpr float EFFECT_SETTLE_SECONDS = 0.1f;
    static constexpr float PIECE_REST_SCALE = 0.1f;

    // The words of a laid-out text that are more than blanks and punctuation, with their places in
    // the world through `toWorld` (points of the text's local space); a right-to-left layout boxes
    // its characters mirrored.
    static std::vector<ParsedWord> ParseAllWordsFromTextInfo(
        const Engine::TextInfo& info, const std::function<glm::vec3(const glm::vec3&)>& toWorld, float z,
        bool rightToLeft = false);
    // The trimmed, non-empty runs of the tricky style, in order.
    static std::vector<std::string> ExtractTrickyWordTexts(const std::string& taggedText);
    // For each tricky text in order, the parsed word it binds to (ignoring case) and the word object
    // that takes it: pairs of (word object index, parsed word index).
    static std::vector<std::pair<int, int>> BindTrickyWords(const std::vector<std::string>& trickyTexts,
                                                            const std::vector<ParsedWord>& parsed,
                                                            int wordCount);
    // A red ball and a blue box, in either order.
    static bool IsWinningPair(const GamePiece& a, const GamePiece& b);

    // Level Text (Localization)
    Engine::Ref<Engine::TextRenderer> levelText;
    Engine::LocalizedString levelTextLocalized;
    // Words (Draggable)
    std::vector<Word> words;
    // Game Pieces
    std::vector<GamePiece> pieces;
    // Grid Settings
    glm::vec3 gridOrigin{0.0f};
    float gridCellSize = 1.0f;
    int gridWidth = 5;
    int gridHeight = 3;
    float pieceMoveSpeed = 0.3f;
    Engine::Ease pieceMoveEase = Engine::Ease::OutQuad;
    // Word Animation
    float wordReturnDuration = 0.3f;
    Engine::Ease wordReturnEase = Engine::Ease::OutBack;
    // Shape Morph
    float shapeMorphDuration = 0.5f;
    float shapeMorphMinScale = 0.0f;
    float shapeMorphRotationSquareToCircle = 360.0f;
    float shapeMorphRotationCircleToSquare = 180.0f;
    // Win/Merge Animation
    Engine::Color winColor{0.0f, 1.0f, 0.0f, 1.0f};
    float mergeDuration = 1.0f;
    float mergeScalePunch = 1.2f;
    // Fail/Explosion Animation
    float explosionScale = 1.5f;
    float explosionDuration = 0.3f;
    // Color Palette
    Engine::Color redColor{0.9098039f, 0.47843137f, 0.4392157f, 1.0f};
    Engine::Color blueColor{0.0f, 0.62352943f, 0.85882354f, 1.0f};
    Engine::Color pinkColor{1.0f, 0.5529412f, 0.73333335f, 1.0f};
    // Audio
    std::string moveSfx;
    std::string colorChangeSfx;
    std::string shapeChangeSfx;
    std::string explosionSfx;

    glm::vec3 CellWorldPosition(glm::ivec2 cell) const;
    bool IsInsideGrid(glm::ivec2 cell) const;
    bool HasWon() const { return _hasWon; }
    bool IsProcessing() const { return _isProcessing; }
    // The question is laid out and the words listen.
    bool WordsReady() const { return _wordsReady; }
    // How many word objects the question's tricky runs bound.
    int BoundWordCount() const { return _boundWordCount; }

protected:
    void Start() override;

private:
    void CacheLevelTextStyle();
    void ApplyLevelTextStyle();
    void InitializePieces();
    Engine::Task<> SetupLocalization();
    void ParseAndPositionTrickyWords();
    void SetupWordEvents();
    void UpdatePieceVisual(GamePiece& piece);
    void SetRingSprite(GamePiece& piece);
    void OnWordBeginDrag(int wordIndex);
    void OnWordEndDrag(int wordIndex);
    void OnWordTriggerPiece(int wordIndex, Engine::Collider2D& other);
    GamePiece* FindPieceByCollider(const Engine::Collider2D& other);
    void ApplyWordEffect(Word& word, GamePiece& piece);
    void ApplyDirection(const Word& word, GamePiece& piece);
    void ApplyColor(const Word& word, GamePiece& piece);
    void ApplyShape(const Word& word, GamePiece& piece);
    void PlayShapeMorphAnimation(GamePiece& piece, PieceShape oldShape);
    void CheckWinCondition();
    void CheckFailCondition();
    void HandleWinSequence();
    void HandleFailSequence();
    void ResetLevel();
    Engine::Task<> UpdateLevelText();
    void SetQuestion(const std::string& text);

    bool _hasWon = false;
    bool _isProcessing = false;
    Word* _currentDraggedWord = nullptr;
    float _initialLevelTextFontSize = 0.0f;
    bool _initialLevelTextAutoSize = false;
    float _initialLevelTextFontMin = 0.0f;
    float _initialLevelTextFontMax = 0.0f;
    bool _wordsReady = false;
    int _boundWordCount = 0;
};

}  // namespace Plumwick::Levels
