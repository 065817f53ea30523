/*
 * Lets the player drag words of the question onto pieces on a grid, where a word changes a piece's
 * shape, colour or cell. Start prepares the pieces, then an asynchronous setup loads the question,
 * lays the draggable words over its tagged ones and wires their events. After an effect has
 * settled, the first two pieces are compared: a red ball and a blue box in one cell win, while
 * another pair in one cell bursts and resets, as does a step off the grid. _isProcessing turns
 * further words away meanwhile, and _hasWon closes the level.
 */
#include "game/levels/101-200/Level158/Level158.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iostream>
#include <regex>

#include <unicode/uchar.h>

#include "core/Animations/AnimationTrigger.h"
#include "core/LocalizationExtensions/FontLocalizer.h"
#include "core/Utilities/ExtensionMethods.h"
#include "core/Utilities/LogInfo.h"
#include "engine/content/CultureInfo.h"
#include "engine/content/Localization.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextInfo.h"
#include "engine/text/Utf8.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/text/TrickyPlaceSetter.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using KerboStudio::Core::Utilities::LogInfo;
using KerboStudio::LocalizationExtensions::FontLocalizer;

// Strength, seconds, vibrato and elasticity of the scale punch that ApplyColor gives a piece.
constexpr float COLOR_PUNCH = 0.025f;
constexpr float COLOR_PUNCH_SECONDS = 0.3f;
constexpr int COLOR_PUNCH_VIBRATO = 5;
constexpr float COLOR_PUNCH_ELASTICITY = 0.5f;
// The first delay holds back the tint of the winning pieces in HandleWinSequence; the other two
// are handed to Win.
constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY_FOR_COLOR_CHANGE = 0.5f;
constexpr float WIN_DELAY = 1.5f;

// Goes by the Unicode White_Space property, so a no-break space counts as blank and a zero-width
// space does not.
bool IsBlank(char32_t c) {
    return u_isUWhiteSpace(static_cast<UChar32>(c)) != 0;
}

// Text made of blanks alone ends with first equal to last and comes back empty.
std::u32string Trimmed(const std::u32string& text) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && IsBlank(text[first])) {
        ++first;
    }
    while (last > first && IsBlank(text[last - 1])) {
        --last;
    }
    return text.substr(first, last - first);
}

// Empty, blank, or punctuation and blanks only.
bool CarriesNoWord(const std::u32string& text) {
    // u_ispunct covers punctuation but not symbols, so a lone plus or dollar sign still counts as
    // a word.
    return std::all_of(text.begin(), text.end(),
                       [](char32_t c) { return IsBlank(c) || u_ispunct(static_cast<UChar32>(c)) != 0; });
}

// fmod keeps the sign of its input, hence the added turn for negative results: -90 becomes 270,
// and 725 becomes 5.
float WrapTo360(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

}  // namespace

// Takes the layout and the local-to-world mapping as arguments, so it needs no renderer or level.
// Each returned entry carries the word's trimmed text, its place in the layout and a world
// position at the middle of the word.
std::vector<Level158::ParsedWord> Level158::ParseAllWordsFromTextInfo(
    const Engine::TextInfo& info, const std::function<glm::vec3(const glm::vec3&)>& toWorld, float z,
    bool rightToLeft) {
    std::vector<ParsedWord> parsed;
    const int count = info.CharacterCount();
    for (size_t i = 0; i < info.words.size(); ++i) {
        const Engine::WordInfo& word = info.words[i];
        std::u32string characters;
        // An index outside the laid-out text is read as U+0000, which is neither blank nor
        // punctuation, so a word made of those is kept.
        for (int c = word.firstCharacterIndex; c <= word.lastCharacterIndex; ++c) {
            characters.push_back(c >= 0 && c < count ? info.characters[static_cast<size_t>(c)].character
                                                     : U'\0');
        }
        // Skipped words leave gaps: wordIndex keeps the layout's own numbering, so it can differ
        // from the entry's place in the returned list. BindTrickyWords depends on that difference.
        if (CarriesNoWord(characters)) {
            continue;
        }
        ParsedWord entry;
        entry.text = Engine::Utf8::Encode(Trimmed(characters));
        entry.wordIndex = static_cast<int>(i);
        entry.charStartIndex = word.firstCharacterIndex;
        entry.charEndIndex = word.lastCharacterIndex;
        // A word whose first character lies outside the text is still returned, but no position is
        // computed for it.
        if (word.firstCharacterIndex >= 0 && word.firstCharacterIndex < count) {
            const Engine::CharacterInfo& first =
                info.characters[static_cast<size_t>(word.firstCharacterIndex)];
            // A word that claims to run past the end of the text is measured up to the last
            // character there is.
            const int lastIndex = std::clamp(word.lastCharacterIndex, 0, count - 1);
            const Engine::CharacterInfo& last = info.characters[static_cast<size_t>(lastIndex)];
            // In right-to-left text the first character is not the leftmost one, so the edges come
            // from the span helper, which is told the reading direction, and not from the two
            // characters' own x values.
            const glm::vec2 span = Tools::TrickyPlaceSetter::HorizontalSpan(info, word.firstCharacterIndex,
                                                                            lastIndex, rightToLeft);
            const float left = toWorld({span.x, first.bottomLeft.y, 0.0f}).x;
            const float right = toWorld({span.y, last.topRight.y, 0.0f}).x;
            float middle = 0.0f;
            if (first.lineNumber >= 0 && first.lineNumber < info.LineCount()) {
                // The height comes from the line and not from the letters, so words on one line
                // sit level whether or not they have tall or hanging letters. With an ascender of
                // 0.8 and a descender of -0.2 the middle is 0.3.
                const Engine::LineInfo& line = info.lines[static_cast<size_t>(first.lineNumber)];
                middle = (line.ascender + line.descender) * 0.5f;
            }
            // The x is taken from the word's edges and the y from a point at local x = 0, which
            // fits the word only while the text is not rotated about the depth axis.
            entry.worldPosition = {(left + right) * 0.5f, toWorld({0.0f, middle, 0.0f}).y, z};
        }
        parsed.push_back(std::move(entry));
    }
    return parsed;
}

// Works on the raw text with its style tags, not on the layout, and returns the tagged runs in
// reading order. A run that is blank after trimming is dropped, so it takes no slot in the binding
// that follows.
std::vector<std::string> Level158::ExtractTrickyWordTexts(const std::string& taggedText) {
    // The lazy group stops at the nearest closing tag, so two tagged words in one sentence stay
    // two runs. The dot does not match a line break, so a run split over two lines of the string
    // is not found. Being static, the pattern is compiled once.
    static const std::regex tricky("<style=\"tricky\">(.*?)</style>");
    std::vector<std::string> texts;
    for (auto it = std::sregex_iterator(taggedText.begin(), taggedText.end(), tricky);
         it != std::sregex_iterator(); ++it) {
        const std::u32string run = Trimmed(Engine::Utf8::Decode((*it)[1].str()));
        if (!run.empty()) {
            texts.push_back(Engine::Utf8::Encode(run));
        }
    }
    return texts;
}

// Pairs an index into the level's words with an index into the parsed list, going left to right. A
// tagged text without a match uses up no slot: the next one that matches takes it. Take parsed
// words red, box, red with layout indices 0, 1 and 3, and red tagged twice. The first binds as (0,
// 0) and moves the start to 1; the second then passes over the first red and binds as (1, 2).
std::vector<std::pair<int, int>> Level158::BindTrickyWords(const std::vector<std::string>& trickyTexts,
                                                           const std::vector<ParsedWord>& parsed,
                                                           int wordCount) {
    std::vector<std::pair<int, int>> bound;
    int k = 0;
    int from = 0;
    for (const std::string& tricky : trickyTexts) {
        if (k >= wordCount) {
            break;
        }
        // `from` counts the layout's words; the parsed list skips some of them.
        for (size_t m = 0; m < parsed.size(); ++m) {
            if (parsed[m].wordIndex < from ||
                !Engine::CultureInfo::EqualsOrdinalIgnoreCase(parsed[m].text, tricky)) {
                continue;
            }
            bound.emplace_back(k, static_cast<int>(m));
            ++k;
            // Continuing after the matched word makes a repeated word bind to its next occurrence
            // instead of the same one again.
            from = parsed[m].wordIndex + 1;
            break;
        }
    }
    return bound;
}

// The order of the two pieces does not matter, but both colour and shape must fit: a red box with
// a blue ball does not win.
bool Level158::IsWinningPair(const GamePiece& a, const GamePiece& b) {
    const auto redBall = [](const GamePiece& p) {
        return p.currentColor == PieceColor::Red && p.currentShape == PieceShape::Ball;
    };
    const auto blueBox = [](const GamePiece& p) {
        return p.currentColor == PieceColor::Blue && p.currentShape == PieceShape::Box;
    };
    return (redBall(a) && blueBox(b)) || (redBall(b) && blueBox(a));
}

// gridOrigin is where cell (0, 0) puts its piece, not a corner of the grid. With a cell size of 2,
// cell (3, 1) lies 6 units right of it and 2 units up.
glm::vec3 Level158::CellWorldPosition(glm::ivec2 cell) const {
    return {gridOrigin.x + gridCellSize * static_cast<float>(cell.x),
            gridOrigin.y + gridCellSize * static_cast<float>(cell.y), gridOrigin.z};
}

// The upper bounds are exclusive: a width of 4 accepts columns 0 to 3.
bool Level158::IsInsideGrid(glm::ivec2 cell) const {
    return cell.x >= 0 && cell.x < gridWidth && cell.y >= 0 && cell.y < gridHeight;
}

void Level158::Start() {
    // The text style is recorded first, because the setup started below changes the question's
    // text and font. That setup is left to run on its own and logs its own exceptions.
    CacheLevelTextStyle();
    InitializePieces();
    SetupLocalization().Forget();
}

void Level158::CacheLevelTextStyle() {
    if (Engine::TextRenderer* text = levelText.Get()) {
        _initialLevelTextFontSize = text->FontSize();
        _initialLevelTextAutoSize = text->AutoSize();
        _initialLevelTextFontMin = text->FontSizeMin();
        _initialLevelTextFontMax = text->FontSizeMax();
    }
}

// Run after SetQuestion, so that the size settings recorded at the start win over whatever the
// font change did to them. The minimum and maximum matter only with automatic sizing, so they are
// left alone without it.
void Level158::ApplyLevelTextStyle() {
    Engine::TextRenderer* text = levelText.Get();
    if (text == nullptr) {
        return;
    }
    text->SetAutoSize(_initialLevelTextAutoSize);
    text->SetFontSize(_initialLevelTextFontSize);
    if (_initialLevelTextAutoSize) {
        text->SetFontSizeMin(_initialLevelTextFontMin);
        text->SetFontSizeMax(_initialLevelTextFontMax);
    }
}

// Records the starting shape, colour and cell that ResetLevel goes back to, then draws each piece
// and places it.
void Level158::InitializePieces() {
    for (GamePiece& piece : pieces) {
        piece.initialShape = piece.currentShape;
        piece.initialColor = piece.currentColor;
        // Clamped before it is recorded, so a reset also lands inside the grid: with a width of 4,
        // column 7 becomes 3. The inner max keeps the upper bound from dropping below the lower
        // one when the grid has no columns or rows, which std::clamp does not allow.
        piece.gridPosition = {std::clamp(piece.gridPosition.x, 0, std::max(0, gridWidth - 1)),
                              std::clamp(piece.gridPosition.y, 0, std::max(0, gridHeight - 1))};
        piece.initialGridPosition = piece.gridPosition;
        UpdatePieceVisual(piece);
        piece.targetWorldPosition = CellWorldPosition(piece.gridPosition);
        if (Engine::Transform* root = piece.pieceRoot.Get()) {
            root->SetPosition(piece.targetWorldPosition);
        }
        if (Engine::SpriteRenderer* ring = piece.ringRenderer.Get()) {
            Engine::Color color = ring->GetColor();
            // The ring starts fully transparent and keeps its other colour channels.
            color.a = 0.0f;
            ring->SetColor(color);
        }
    }
}

void Level158::SetQuestion(const std::string& text) {
    // In the language's font, and shaped where it reads right to left.
    if (Engine::TextRenderer* label = levelText.Get()) {
        FontLocalizer::Localize(label, text, Engine::Localization::SelectedLocale());
    }
}

// Order matters after the waits: the question must be set and laid out before the words can be
// measured, and the measured positions must exist before the draggers are told where to return. If
// a step throws, the error is logged and _wordsReady is not set here.
Engine::Task<> Level158::SetupLocalization() {
    const Engine::Ref<Level158> self(this);
    try {
        co_await Engine::Localization::InitializeAsync();
        // The level may be destroyed while the coroutine waits, so the reference is asked before a
        // member is touched again, here and after the next wait.
        if (self.Get() == nullptr) {
            co_return;
        }
        const std::string question = co_await levelTextLocalized.GetLocalizedStringAsync();
        if (self.Get() == nullptr) {
            co_return;
        }
        if (Engine::TextRenderer* text = levelText.Get()) {
            SetQuestion(question);
            ApplyLevelTextStyle();
            // Lays the text out now; the parsing below reads character and line positions from
            // that result.
            text->ForceMeshUpdate();
        }
        ParseAndPositionTrickyWords();
        SetupWordEvents();
        _wordsReady = true;
    } catch (const std::exception& error) {
        std::cout << LogInfo("Level158", "SetupLocalization", error.what()).ToString() << std::endl;
    }
}

// Matches the tagged words of the question to the level's words and moves each matched one, with
// its collider and label, over its place in the text. Words beyond the matches are not touched.
void Level158::ParseAndPositionTrickyWords() {
    Engine::TextRenderer* text = levelText.Get();
    if (text == nullptr || words.empty()) {
        return;
    }
    const Engine::Transform& transform = text->GetTransform();
    const Engine::TextInfo& info = text->GetTextInfo();
    const std::vector<ParsedWord> parsed = ParseAllWordsFromTextInfo(
        info, [&transform](const glm::vec3& local) { return transform.TransformPoint(local); },
        transform.Position().z, text->RightToLeft());
    const std::vector<std::string> tricky = ExtractTrickyWordTexts(text->Text());
    const std::vector<std::pair<int, int>> bound =
        BindTrickyWords(tricky, parsed, static_cast<int>(words.size()));
    _boundWordCount = static_cast<int>(bound.size());
    for (const auto& [k, m] : bound) {
        Word& word = words[static_cast<size_t>(k)];
        const ParsedWord& match = parsed[static_cast<size_t>(m)];
        if (Engine::Transform* root = word.wordRoot.Get()) {
            root->SetPosition(match.worldPosition);
            // The word's own box, so a finger on it takes this word and not its neighbour.
            if (auto* collider = root->GetSceneObject().GetComponent<Engine::BoxCollider2D>()) {
                const Engine::CharacterInfo& first =
                    info.characters[static_cast<size_t>(match.charStartIndex)];
                const Engine::LineInfo& line = info.lines[static_cast<size_t>(first.lineNumber)];
                const glm::vec2 span = Tools::TrickyPlaceSetter::HorizontalSpan(
                    info, match.charStartIndex, match.charEndIndex, text->RightToLeft());
                // The box runs from the line's descender to its ascender, so words on one line get
                // the same height. The size is measured in world units, so it fits as long as the
                // word's root is not scaled. The absolute values keep it positive whichever way
                // the corners are ordered.
                const glm::vec3 a = transform.TransformPoint({span.x, line.descender, 0.0f});
                const glm::vec3 b = transform.TransformPoint({span.y, line.ascender, 0.0f});
                collider->SetSize({std::abs(b.x - a.x), std::abs(b.y - a.y)});
            }
        }
        // SetupWordEvents hands this to the dragger as the place to return to after a release.
        word.initialPosition = match.worldPosition;
        if (Engine::TextRenderer* label = word.wordLabel.Get()) {
            // Automatic sizing goes off before the size is set, or the label could pick a size of
            // its own. The size copied is the one the question was laid out with, which can differ
            // from its nominal size when the question sizes itself.
            label->SetAutoSize(false);
            label->SetText(match.text);
            label->SetFontSize(text->LaidOutFontSize());
            label->SetHorizontalAlignment(text->GetHorizontalAlignment());
            label->SetVerticalAlignment(text->GetVerticalAlignment());
            label->SetFont(text->GetFont());
            label->SetFontStyle(text->GetFontStyle());
            // A right-to-left question holds its words in the order it lays them out from the right.
            label->SetRightToLeft(text->RightToLeft());
            label->ForceMeshUpdate();
        }
        word.isBeingDragged = false;
    }
}

// Meant to run once, after the words are placed: a second run would add a second set of listeners
// and handle each event twice. The handlers carry an index and look the word up when they are
// called.
void Level158::SetupWordEvents() {
    for (size_t i = 0; i < words.size(); ++i) {
        Word& word = words[i];
        const int index = static_cast<int>(i);
        if (Tools::Dragger* dragger = word.wordDragger.Get()) {
            Keep(dragger->onDragStarted.Listen([this, index] { OnWordBeginDrag(index); }));
            Keep(dragger->onDragEnded.Listen([this, index] { OnWordEndDrag(index); }));
            dragger->autoResetPositionOnRelease = true;
            dragger->autoResetDuration = wordReturnDuration;
            dragger->UpdateAutoResetPosition(word.initialPosition);
        }
        if (Tools::TriggerEmitter* trigger = word.wordTrigger.Get()) {
            Keep(trigger->onTriggerEnter2D.Listen(
                [this, index](Engine::Collider2D& other) { OnWordTriggerPiece(index, other); }));
        }
    }
}

// Shows currentShape and currentColor on the renderer. If the sprite for the shape is missing, the
// method returns before the colour, so the piece keeps its old look entirely. A colour outside the
// three named cases is drawn white.
void Level158::UpdatePieceVisual(GamePiece& piece) {
    Engine::SpriteRenderer* renderer = piece.pieceRenderer.Get();
    if (renderer == nullptr) {
        return;
    }
    const std::shared_ptr<const Engine::Sprite>& sprite =
        piece.currentShape == PieceShape::Box ? piece.boxSprite : piece.ballSprite;
    if (sprite == nullptr) {
        return;
    }
    renderer->SetSprite(sprite);
    switch (piece.currentColor) {
        case PieceColor::Red:
            renderer->SetColor(redColor);
            break;
        case PieceColor::Blue:
            renderer->SetColor(blueColor);
            break;
        case PieceColor::Pink:
            renderer->SetColor(pinkColor);
            break;
        default:
            renderer->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
            break;
    }
}

void Level158::SetRingSprite(GamePiece& piece) {
    if (Engine::SpriteRenderer* ring = piece.ringRenderer.Get()) {
        ring->SetSprite(piece.currentShape == PieceShape::Box ? piece.boxRingSprite : piece.circleRingSprite);
    }
}

// A drag begun while an effect is still settling is not registered. The word can still follow the
// finger, but isBeingDragged stays false and OnWordTriggerPiece ignores it until a new drag
// starts.
void Level158::OnWordBeginDrag(int wordIndex) {
    if (_hasWon || _isProcessing) {
        return;
    }
    Word& word = words[static_cast<size_t>(wordIndex)];
    // Points into words, so that vector must not grow or shrink while a drag is on.
    _currentDraggedWord = &word;
    word.isBeingDragged = true;
}

// Unlike the start of a drag, the end is also accepted while an effect is settling, so the flag
// does not stay set after a release.
void Level158::OnWordEndDrag(int wordIndex) {
    if (_hasWon) {
        return;
    }
    words[static_cast<size_t>(wordIndex)].isBeingDragged = false;
    _currentDraggedWord = nullptr;
}

void Level158::OnWordTriggerPiece(int wordIndex, Engine::Collider2D& other) {
    Word& word = words[static_cast<size_t>(wordIndex)];
    // A word gliding back to its place is no longer being dragged, so brushing a piece on the way
    // has no effect.
    if (_hasWon || _isProcessing || !word.isBeingDragged) {
        return;
    }
    if (GamePiece* piece = FindPieceByCollider(other)) {
        ApplyWordEffect(word, *piece);
    }
}

// A piece is recognised by the collider on the object that holds its trigger, compared by address.
// Contacts with other colliders, such as another word's, give null.
Level158::GamePiece* Level158::FindPieceByCollider(const Engine::Collider2D& other) {
    for (GamePiece& piece : pieces) {
        Tools::TriggerEmitter* trigger = piece.pieceTrigger.Get();
        if (trigger != nullptr && trigger->GetSceneObject().GetComponent<Engine::Collider2D>() == &other) {
            return &piece;
        }
    }
    return nullptr;
}

// Runs one word's effect on one piece and ends the drag, so a drag gives at most one effect. The
// checks for winning and failing wait until the effect has settled.
void Level158::ApplyWordEffect(Word& word, GamePiece& piece) {
    // Set before the effect, so a second contact in the same frame is turned away.
    _isProcessing = true;
    switch (word.wordType) {
        case WordType::Shape:
            ApplyShape(word, piece);
            break;
        case WordType::Color:
            ApplyColor(word, piece);
            break;
        case WordType::Direction:
            ApplyDirection(word, piece);
            break;
    }
    if (Tools::Dragger* dragger = word.wordDragger.Get()) {
        // Ends the drag at once; the player has to pick the word up again for another effect.
        dragger->CancelDrag(true);
    }
    if (Engine::SpriteRenderer* ring = piece.ringRenderer.Get()) {
        // Read after the effect, so the ring takes the colour the piece has now. Alpha goes to
        // zero before the ring's animation is triggered.
        Engine::Color color = piece.pieceRenderer ? piece.pieceRenderer->GetColor() : ring->GetColor();
        color.a = 0.0f;
        ring->SetColor(color);
    }
    if (AnimationTrigger* ring = piece.ringAnimation.Get()) {
        ring->TriggerAnimation();
    }
    word.isBeingDragged = false;
    _currentDraggedWord = nullptr;

    // Real time: when this drop started the fail sequence, this call still clears the flag before
    // the reset, as the level always did.
    const Engine::Ref<Level158> self(this);
    Engine::Tweens::DelayedCall(
        EFFECT_SETTLE_SECONDS,
        [self] {
            if (Level158* level = self.Get()) {
                // Must be cleared before the two checks, since both return while it is set. When
                // the first check wins, _hasWon makes the second one return.
                level->_isProcessing = false;
                level->CheckWinCondition();
                level->CheckFailCondition();
            }
        },
        true);
}

void Level158::ApplyDirection(const Word& word, GamePiece& piece) {
    // Indexed by the numeric value of the word's direction, so the order is part of the contract:
    // 0 steps right, 1 left, 2 up and 3 down.
    static const glm::ivec2 offsets[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const glm::ivec2 next = piece.gridPosition + offsets[static_cast<int>(word.direction)];
    // In a grid 4 wide, a step right from column 3 gives 4 and fails the attempt. The piece's cell
    // is left as it was.
    if (!IsInsideGrid(next)) {
        HandleFailSequence();
        return;
    }
    // The cell changes at once while the picture still travels. The win and fail checks compare
    // cells, so they do not depend on the tween having arrived.
    piece.gridPosition = next;
    piece.targetWorldPosition = CellWorldPosition(next);
    if (Engine::Transform* root = piece.pieceRoot.Get()) {
        Engine::TransformTweens::Move(*root, piece.targetWorldPosition, pieceMoveSpeed)
            .SetEase(pieceMoveEase);
    }
    Kit::PlaySoundOnce(moveSfx);
    PlayHaptic(HapticPresetType::SoftImpact);
}

// A word with the colour the piece already has still gives the punch, sound and haptic, whereas
// ApplyShape returns early in the matching case.
void Level158::ApplyColor(const Word& word, GamePiece& piece) {
    piece.currentColor = word.color;
    UpdatePieceVisual(piece);
    if (Engine::Transform* root = piece.pieceRoot.Get()) {
        Engine::TransformTweens::PunchScale(*root, glm::vec3(COLOR_PUNCH), COLOR_PUNCH_SECONDS,
                                            COLOR_PUNCH_VIBRATO, COLOR_PUNCH_ELASTICITY);
    }
    Kit::PlaySoundOnce(colorChangeSfx);
    PlayHaptic(HapticPresetType::SoftImpact);
}

void Level158::ApplyShape(const Word& word, GamePiece& piece) {
    // A word naming the present shape changes nothing, but ApplyWordEffect has still ended the
    // drag and plays the ring.
    if (word.shape == piece.currentShape) {
        return;
    }
    const PieceShape oldShape = piece.currentShape;
    // Stored before the morph starts: the callback halfway through draws whatever shape is
    // current, and SetRingSprite reads it as well.
    piece.currentShape = word.shape;
    PlayShapeMorphAnimation(piece, oldShape);
    SetRingSprite(piece);
    Kit::PlaySoundOnce(shapeChangeSfx);
    PlayHaptic(HapticPresetType::SoftImpact);
}

// Shrinks and turns the piece, swaps the picture at the smallest point, then grows it back while
// the turn finishes. The swap is thereby hidden in the middle of the movement.
void Level158::PlayShapeMorphAnimation(GamePiece& piece, PieceShape oldShape) {
    Engine::Transform* root = piece.pieceRoot.Get();
    if (root == nullptr || piece.pieceRenderer.Get() == nullptr) {
        return;
    }
    // Older tweens on the root go first, so they cannot write the scale or rotation that this
    // sequence drives.
    Engine::Tweens::Kill(*root);
    const glm::vec3 scale = root->LocalScale();
    const glm::quat rotation = root->LocalRotation();
    const float z0 = WrapTo360(root->LocalEulerAngles().z);
    const bool boxToBall = oldShape == PieceShape::Box;
    // Box to ball turns one way and ball to box the other. From 30 degrees with a turn of 180, the
    // first passes 120 and ends at 210, while the second passes -60 and ends at -150.
    const float sign = boxToBall ? 1.0f : -1.0f;
    const float turn = boxToBall ? shapeMorphRotationSquareToCircle : shapeMorphRotationCircleToSquare;
    const Engine::RotateMode mode = boxToBall ? Engine::RotateMode::FastBeyond360 : Engine::RotateMode::Fast;
    const float half = shapeMorphDuration * 0.5f;

    // Points into pieces, which must therefore keep its size while the sequence runs.
    GamePiece* target = &piece;
    const Engine::Ref<Engine::Transform> rootRef(root);
    Engine::Sequence morph = Engine::Tweens::CreateSequence();
    // The target lets a later Kill on the root stop the whole sequence, as ResetLevel does. The
    // swap may then not have happened, which is why ResetLevel redraws the piece itself.
    morph.SetTarget(*root);
    morph.SetUpdate(true);
    morph.Append(Engine::TransformTweens::Scale(*root, scale * shapeMorphMinScale, half)
                     .SetEase(Engine::Ease::InSine));
    morph.Join(Engine::TransformTweens::LocalRotate(*root, {0.0f, 0.0f, z0 + sign * turn * 0.5f}, half, mode)
                   .SetEase(Engine::Ease::InSine));
    morph.AppendCallback([this, target] { UpdatePieceVisual(*target); });
    morph.Append(Engine::TransformTweens::Scale(*root, scale, half).SetEase(Engine::Ease::OutSine));
    morph.Join(Engine::TransformTweens::LocalRotate(*root, {0.0f, 0.0f, z0 + sign * turn}, half, mode)
                   .SetEase(Engine::Ease::OutSine));
    // The turn is just for show: the rotation from before the morph is put back, so repeated
    // changes do not add up.
    morph.AppendCallback([rootRef, rotation] {
        if (Engine::Transform* alive = rootRef.Get()) {
            alive->SetLocalRotation(rotation);
        }
    });
    if (AnimationTrigger* ring = piece.ringAnimation.Get()) {
        ring->TriggerAnimation();
    }
}

// Looks at the first two pieces, and with fewer than two there is nothing to compare. Sharing a
// cell is not enough; the pair must also fit.
void Level158::CheckWinCondition() {
    if (_hasWon || _isProcessing || pieces.size() < 2) {
        return;
    }
    if (pieces[0].gridPosition == pieces[1].gridPosition && IsWinningPair(pieces[0], pieces[1])) {
        HandleWinSequence();
    }
}

// The counterpart of the win check: the same cell with a pair that does not fit, such as a red
// ball on a red box, costs the attempt. Pieces in different cells pass both checks and play goes
// on.
void Level158::CheckFailCondition() {
    if (_hasWon || _isProcessing || pieces.size() < 2) {
        return;
    }
    if (pieces[0].gridPosition == pieces[1].gridPosition && !IsWinningPair(pieces[0], pieces[1])) {
        HandleFailSequence();
    }
}

void Level158::HandleWinSequence() {
    // Both flags stay set from here on, so no further word takes effect during the win.
    _hasWon = true;
    _isProcessing = true;
    Engine::Sequence merge = Engine::Tweens::CreateSequence();
    merge.SetDelay(WIN_COLOR_DELAY);
    // The fixed bound of two relies on the size check in CheckWinCondition, the caller.
    for (size_t i = 0; i < 2; ++i) {
        GamePiece& piece = pieces[i];
        if (AnimationTrigger* ring = piece.ringAnimation.Get()) {
            if (Engine::SpriteRenderer* ringSprite = piece.ringRenderer.Get();
                ringSprite && piece.pieceRenderer) {
                // Here the ring gets the piece's full colour, alpha included, and gets it before
                // the delayed tint has changed the piece.
                ringSprite->SetColor(piece.pieceRenderer->GetColor());
            }
            ring->TriggerAnimation();
        }
        if (Engine::SpriteRenderer* sprite = piece.pieceRenderer.Get()) {
            // Joined instead of appended, so the pieces change to winColor together after the
            // delay.
            merge.Join(Engine::RendererTweens::ToColor(*sprite, winColor, mergeDuration));
        }
    }
    Win(WIN_DELAY_FOR_COLOR_CHANGE, WIN_DELAY);
}

// Bursts every piece that has a root, not just the one that caused the failure. It is reached from
// a step off the grid and from CheckFailCondition.
void Level158::HandleFailSequence() {
    _isProcessing = true;
    for (GamePiece& piece : pieces) {
        Engine::Transform* root = piece.pieceRoot.Get();
        if (root == nullptr) {
            continue;
        }
        // The two halves add up to the wait before ResetLevel: with a duration of 0.6, the piece
        // grows for 0.3 seconds and shrinks to nothing for 0.3.
        const float half = explosionDuration * 0.5f;
        Engine::Sequence burst = Engine::Tweens::CreateSequence();
        // The target lets ResetLevel find and kill this sequence through the piece's root.
        burst.SetTarget(*root);
        burst.Append(Engine::TransformTweens::Scale(*root, glm::vec3(explosionScale), half)
                         .SetEase(Engine::Ease::OutQuad));
        burst.Append(
            Engine::TransformTweens::Scale(*root, glm::vec3(0.0f), half).SetEase(Engine::Ease::InQuad));
    }
    Kit::PlaySoundOnce(explosionSfx);
    PlayHaptic(HapticPresetType::Failure);
    ExtensionMethods::WaitAndDo(*this, explosionDuration, [this] { ResetLevel(); });
}

// Puts the pieces back to what InitializePieces recorded and opens the level for input again. The
// words keep their places and listeners from the first setup.
void Level158::ResetLevel() {
    _hasWon = false;
    _isProcessing = false;
    _currentDraggedWord = nullptr;
    for (GamePiece& piece : pieces) {
        piece.currentShape = piece.initialShape;
        piece.currentColor = piece.initialColor;
        piece.gridPosition = piece.initialGridPosition;
        piece.targetWorldPosition = CellWorldPosition(piece.gridPosition);
        UpdatePieceVisual(piece);
        SetRingSprite(piece);
        if (Engine::Transform* root = piece.pieceRoot.Get()) {
            // The burst ends in the same frame as the wait: its last step must not undo the reset.
            Engine::Tweens::Kill(*root);
            // The burst has shrunk the piece to zero, so the scale must be restored or the piece
            // would stay invisible.
            root->SetLocalScale(glm::vec3(PIECE_REST_SCALE));
            root->SetPosition(piece.targetWorldPosition);
        }
    }
    UpdateLevelText().Forget();
}

// Loads and styles the question again after a failed attempt and tints it with pinkColor. It does
// not place the words again or wire their events, so the listeners are not doubled.
Engine::Task<> Level158::UpdateLevelText() {
    if (levelText.Get() == nullptr) {
        co_return;
    }
    const Engine::Ref<Level158> self(this);
    const std::string question = co_await levelTextLocalized.GetLocalizedStringAsync();
    // As in SetupLocalization, the level may have gone during the wait.
    if (self.Get() == nullptr) {
        co_return;
    }
    if (Engine::TextRenderer* text = levelText.Get()) {
        SetQuestion(question);
        text->SetColor(pinkColor);
        ApplyLevelTextStyle();
        text->ForceMeshUpdate();
    }
}

}  // namespace Plumwick::Levels
