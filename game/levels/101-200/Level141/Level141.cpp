/*
 * Runs a level in which the player taps, chapter by chapter, the shape named in the question line.
 * Start records and hides the chapters, hooks up the shapes' touchers and shows the starting
 * chapter; after that, taps drive everything through OnShapeClicked. A correct tap sets
 * _isTransitioning, colours the word, drops the other shapes and then either slides in the next
 * chapter or wins. _cachedLevelText holds the line that should be on screen, and LateUpdate copies
 * it to the label. Tween callbacks run later, so the flags _isTransitioning and _hasWon keep
 * further taps out in the meantime.
 */
#include "game/levels/101-200/Level141/Level141.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "core/Animations/AnimationTrigger.h"
#include "core/LocalizationExtensions/FontLocalizer.h"
#include "engine/audio/Audio.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIText.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

constexpr const char* WIN_COLOR = "#50C981";
// HandleWin puts this colour on the label at once, then fades it to WIN_COLOR after the delay, so
// the change of colour is complete about one second after the win.
const Engine::Color WIN_FLASH{0.12941177f, 0.9098039f, 0.87058824f, 1.0f};
constexpr float WIN_COLOR_DELAY_SECONDS = 0.5f;
constexpr float WIN_COLOR_SECONDS = 0.5f;

// Comma, full stop, space, the Arabic comma (U+060C) and the ideographic full stop (U+3002).
constexpr std::string_view TRIMMED_MARKS[] = {",", ".", " ", "\xD8\x8C", "\xE3\x80\x82"};

// Six upper-case hex digits without '#', as the colour tag in Line needs them; alpha is dropped.
// Channels are clamped to 0..1 first, so each gives exactly two digits. Adding 0.5 before the cast
// rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, written as 80.
std::string HexRgb(const Engine::Color& color) {
    auto byte = [](float channel) {
        return static_cast<unsigned>(Engine::Mathf::Clamp01(channel) * 255.0f + 0.5f);
    };
    // Six digits and the terminating zero.
    char hex[7];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
    return hex;
}

}  // namespace

// Strips marks from both ends until a whole pass removes nothing, because taking one mark away can
// uncover another. " star, " loses its blanks in the first pass, its comma in the second, and the
// third pass ends the loop. A word made of marks alone comes out empty. Marks are compared as
// whole byte sequences, so a multi-byte character is not cut in half.
std::string Level141::TrimmedWord(std::string_view word) {
    for (bool cut = true; cut;) {
        cut = false;
        for (std::string_view mark : TRIMMED_MARKS) {
            if (word.starts_with(mark)) {
                word.remove_prefix(mark.size());
                cut = true;
            }
            if (word.ends_with(mark)) {
                word.remove_suffix(mark.size());
                cut = true;
            }
        }
    }
    return std::string(word);
}

std::string Level141::Line(const std::vector<std::string>& words, const std::set<int>& completed,
                           const Engine::Color& doneColor) {
    std::string line;
    // The position in words is the chapter index that completed holds. Blank words are therefore
    // skipped here and must not be removed from the list beforehand, or the colours would move to
    // the wrong words.
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i].empty()) {
            continue;
        }
        const bool last = i + 1 == words.size();
        std::string part;
        if (completed.contains(static_cast<int>(i))) {
            part = "<color=#" + HexRgb(doneColor) + ">" + words[i] + (last ? "" : ",") + "</color>";
        } else {
            part = words[i] + (last ? "" : ",");
        }
        // The space goes in front of a part and only once something has been written, so a skipped
        // first word leaves no leading blank.
        if (!line.empty()) {
            line += ' ';
        }
        line += part;
    }
    return line;
}

// Gives one entry per chapter, with an empty string where no word is set, so that positions keep
// matching chapter indices for Line.
std::vector<std::string> Level141::TargetWords() const {
    std::vector<std::string> words;
    words.reserve(chapters.size());
    for (const Chapter& chapter : chapters) {
        words.push_back(chapter.targetWord.IsEmpty() ? std::string()
                                                     : TrimmedWord(chapter.targetWord.GetLocalizedString()));
    }
    return words;
}

// InitializeChapters hides every chapter root, so ShowChapter has to come after it. SetupShapes
// also has to run before the first tap, because it decides which shapes are correct.
void Level141::Start() {
    InitializeChapters();
    SetupShapes();
    _currentChapterIndex = startingChapterIndex;
    ShowChapter(_currentChapterIndex);
    UpdateLevelText();
}

void Level141::LateUpdate() {
    // The level's own line wins over whatever else writes the question label.
    Engine::UIText* label = levelText.Get();
    // With nothing cached, the label keeps whatever text it has.
    if (label == nullptr || _cachedLevelText.empty()) {
        return;
    }
    // A right-to-left label shows its text shaped, as the localizer writes it.
    if (_shapedFor != _cachedLevelText) {
        _shapedFor = _cachedLevelText;
        _shownLevelText = label->RightToLeft()
                              ? KerboStudio::LocalizationExtensions::FontLocalizer::GetRightToLeftFixedText(
                                    _cachedLevelText)
                              : _cachedLevelText;
    }
    // Writing only on a difference spares the label a new text each frame, yet still restores the
    // line when something else has changed it.
    if (label->Text() != _shownLevelText) {
        label->SetText(_shownLevelText);
    }
}

void Level141::InitializeChapters() {
    for (Chapter& chapter : chapters) {
        for (Shape& shape : chapter.shapes) {
            if (Engine::Transform* root = shape.shapeRoot.Get()) {
                shape.initialLocalPosition = root->LocalPosition();
            }
        }
        if (Engine::Transform* root = chapter.chapterRoot.Get()) {
            root->GetSceneObject().SetActive(false);
        }
    }
}

// Marks a shape as correct when its name equals the chapter's correct name; if two shapes shared
// that name, both would count. The listeners capture indices and look the shape up at the tap, so
// the order of chapters and shapes must stay as it is after this call.
void Level141::SetupShapes() {
    for (size_t c = 0; c < chapters.size(); ++c) {
        Chapter& chapter = chapters[c];
        for (size_t s = 0; s < chapter.shapes.size(); ++s) {
            Shape& shape = chapter.shapes[s];
            shape.isCorrectShape = shape.shapeName == chapter.correctShapeName;
            if (Tools::Toucher* toucher = shape.shapeToucher.Get()) {
                const int chapterIndex = static_cast<int>(c);
                const int shapeIndex = static_cast<int>(s);
                Keep(toucher->onClick.Listen(
                    [this, chapterIndex, shapeIndex] { OnShapeClicked(chapterIndex, shapeIndex); }));
            }
        }
    }
}

// An index outside the list is ignored and shows nothing.
void Level141::ShowChapter(int index) {
    if (index < 0 || index >= static_cast<int>(chapters.size())) {
        return;
    }
    if (Engine::Transform* root = chapters[static_cast<size_t>(index)].chapterRoot.Get()) {
        root->GetSceneObject().SetActive(true);
    }
}

// Rebuilds the cached line only; the label itself changes at the next LateUpdate.
void Level141::UpdateLevelText() {
    if (!levelText || chapters.empty()) {
        return;
    }
    _cachedLevelText = Line(TargetWords(), _completedChapterIndices, correctTextColor);
}

void Level141::OnShapeClicked(int chapterIndex, int shapeIndex) {
    // While shapes fall or a chapter slides in, taps are dropped, not queued. After the win they
    // stay dropped.
    if (_isTransitioning || _hasWon) {
        return;
    }
    Shape& shape = chapters[static_cast<size_t>(chapterIndex)].shapes[static_cast<size_t>(shapeIndex)];
    if (shape.isCorrectShape) {
        HandleCorrectShape(chapterIndex, shapeIndex);
    } else {
        HandleWrongShape(shape);
    }
}

void Level141::HandleCorrectShape(int chapterIndex, int shapeIndex) {
    // Set before anything else, so that a second tap cannot count the chapter twice. It stays set
    // through the fall and the slide.
    _isTransitioning = true;
    // The index has to be in the set before the line is rebuilt, or the word would keep its plain
    // colour until the next rebuild.
    _completedChapterIndices.insert(_currentChapterIndex);
    UpdateLevelText();
    Kit::PlaySoundOnce(correctShapeSfx);
    PlayHaptic(HapticPresetType::SoftImpact);
    Chapter& chapter = chapters[static_cast<size_t>(chapterIndex)];
    if (AnimationTrigger* ring = chapter.shapes[static_cast<size_t>(shapeIndex)].ringAnimation.Get()) {
        ring->TriggerAnimation();
    }
    std::vector<Shape*> others;
    for (size_t s = 0; s < chapter.shapes.size(); ++s) {
        if (static_cast<int>(s) != shapeIndex) {
            others.push_back(&chapter.shapes[s]);
        }
    }
    // The index moves on inside this callback, after the last shape has landed. With four
    // chapters, indices 0 to 2 lead to the next chapter and index 3 leads to the win.
    FallAndFadeShapes(std::move(others), [this] {
        if (_currentChapterIndex < static_cast<int>(chapters.size()) - 1) {
            TransitionToNextChapter();
        } else {
            HandleWin();
        }
    });
}

// Changes no progress and does not lock input, so the player can tap again at once.
void Level141::HandleWrongShape(Shape& shape) {
    if (AnimationTrigger* shake = shape.shapeAnimation.Get()) {
        shake->TriggerAnimation();
    }
    if (AnimationTrigger* ring = shape.ringAnimation.Get()) {
        ring->TriggerAnimation();
    }
    Kit::PlaySoundOnce(wrongShapeSfx);
    PlayHaptic(HapticPresetType::Warning);
}

// Drops the shapes one after another, fallDelay apart, and calls onAllFallen once after the last
// has finished. With the default timings and two shapes they start at 0 and 0.05 seconds and the
// second lands at 0.85.
void Level141::FallAndFadeShapes(std::vector<Shape*> shapes, std::function<void()> onAllFallen) {
    // With no shape to fall, nothing would ever reach the counter, so the callback has to run
    // here.
    if (shapes.empty()) {
        onAllFallen();
        return;
    }
    // Each tween holds its own copy of countOne; the shared pointer makes all the copies raise the
    // same counter.
    auto fallen = std::make_shared<size_t>(0);
    const size_t total = shapes.size();
    auto countOne = [fallen, total, onAllFallen = std::move(onAllFallen)] {
        if (++*fallen == total) {
            onAllFallen();
        }
    };
    const Engine::Ref<Level141> self(this);
    for (size_t k = 0; k < shapes.size(); ++k) {
        // References are taken out of the Shape here, so the delayed call does not depend on the
        // Shape pointers staying valid.
        const Engine::Ref<Engine::Transform> root = shapes[k]->shapeRoot;
        const Engine::Ref<Engine::SpriteRenderer> sprite = shapes[k]->shapeRenderer;
        Engine::Tweens::DelayedCall(
            fallDelay * static_cast<float>(k),
            [self, root, sprite, countOne] {
                Level141* level = self.Get();
                Engine::Transform* transform = root.Get();
                if (level == nullptr || transform == nullptr) {
                    countOne();
                    return;
                }
                const float angle = Engine::Random::Range(level->rotationRange.x, level->rotationRange.y);
                Engine::Sequence fall =
                    Engine::Tweens::CreateSequence()
                        .Append(Engine::TransformTweens::Move(
                                    *transform,
                                    transform->Position() + glm::vec3(0.0f, level->fallDistance, 0.0f),
                                    level->fallDuration)
                                    .SetEase(Engine::Ease::InQuad))
                        .Join(Engine::TransformTweens::Rotate(*transform, {0.0f, 0.0f, angle},
                                                              level->fallDuration,
                                                              Engine::RotateMode::FastBeyond360));
                // A shape without a renderer still falls and turns, just without fading.
                if (Engine::SpriteRenderer* renderer = sprite.Get()) {
                    fall.Join(Engine::RendererTweens::Fade(*renderer, 0.0f, level->fallDuration));
                }
                fall.OnComplete(countOne);
            },
            true);
    }
}

// The index goes up first, so the chapter to hide is the one at index - 1. CurrentChapterIndex
// therefore names the new chapter while it is still sliding in.
void Level141::TransitionToNextChapter() {
    ++_currentChapterIndex;
    if (_currentChapterIndex >= static_cast<int>(chapters.size())) {
        HandleWin();
        return;
    }
    if (Engine::Transform* old = chapters[static_cast<size_t>(_currentChapterIndex - 1)].chapterRoot.Get()) {
        old->GetSceneObject().SetActive(false);
    }
    Engine::Transform* next = chapters[static_cast<size_t>(_currentChapterIndex)].chapterRoot.Get();
    if (next == nullptr) {
        // No slide will run to clear the flag, so it is cleared here; otherwise taps would stay
        // blocked.
        _isTransitioning = false;
        return;
    }
    next->GetSceneObject().SetActive(true);
    glm::vec3 start = next->LocalPosition();
    // Only x is changed, so the chapter keeps its own height and depth and slides along a level
    // path to x = 0.
    start.x = newChapterStartX;
    next->SetLocalPosition(start);
    const Engine::Ref<Level141> self(this);
    Engine::TransformTweens::LocalMoveX(*next, 0.0f, chapterMoveDuration)
        .SetEase(chapterMoveEase)
        .OnComplete([self] {
            if (Level141* level = self.Get()) {
                level->_isTransitioning = false;
            }
        });
}

void Level141::HandleWin() {
    if (_hasWon) {
        return;
    }
    _hasWon = true;
    Engine::UIText* label = levelText.Get();
    const std::optional<Engine::Color> winColor = Engine::Mathf::ParseHtmlColor(WIN_COLOR);
    if (label != nullptr && winColor) {
        std::string line;
        for (const std::string& word : TargetWords()) {
            if (word.empty()) {
                continue;
            }
            if (!line.empty()) {
                line += textSeparator;
            }
            line += word;
        }
        // The cached line has to be replaced too, or LateUpdate would bring the coloured tags
        // back. Without tags, the label's own colour shows on all the words.
        _cachedLevelText = line;
        label->SetColor(WIN_FLASH);
        const Engine::Ref<Engine::UIText> text = levelText;
        Engine::Tweens::To<Engine::Color>(
            *label, [text] { return text ? text->GetColor() : Engine::Color{}; },
            [text](const Engine::Color& color) {
                // The label may be destroyed during the fade, so it is looked up again at each
                // step.
                if (Engine::UIText* alive = text.Get()) {
                    alive->SetColor(color);
                }
            },
            *winColor, WIN_COLOR_SECONDS)
            .SetDelay(WIN_COLOR_DELAY_SECONDS);
    }
    Win(0.5f, 2.0f);
}

}  // namespace Plumwick::Levels
