/*
 * Tests the level on two levels of depth. The Level158Rules cases call the static functions on
 * hand-made data, with no scene; the Level158Test cases open the real level through Level158Play,
 * drag word objects onto pieces and read the outcome from the level's state, the transforms and
 * the sounds played. Each play opens a level of its own, and the sound counts rely on starting
 * from zero with it. Time moves on only when the harness runs, so a check must follow enough run
 * time for the effect it looks at.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "core/LocalizationExtensions/FontLocalizer.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextInfo.h"
#include "engine/text/Utf8.h"
#include "game/levels/101-200/Level158/Level158.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using KerboStudio::LocalizationExtensions::FontLocalizer;
using Plumwick::Levels::Level158;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 158;
constexpr const char* BURST = "158_Burst";
constexpr const char* SHAPE = "158_Shape";
constexpr const char* COLOR = "158_Color";
constexpr const char* MOVE = "158_Move";

// Counts how often a sound group was played, from the record of the silent audio backend. The
// tests use it to tell which effect ran, and how many times.
size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

// Fills in the text and the layout index alone; binding is tested on these, so the character range
// and the position keep their defaults.
Level158::ParsedWord Parsed(const char* text, int wordIndex) {
    Level158::ParsedWord word;
    word.text = text;
    word.wordIndex = wordIndex;
    return word;
}

TEST(Level158Rules, TrickyRunsAreReadInOrderTrimmedAndNonEmpty) {
    // Three runs go in and two come out: " up " loses its blanks, the empty run is dropped, and
    // "Red" keeps its capital, since case is ignored only later, in binding.
    EXPECT_EQ(
        Level158::ExtractTrickyWordTexts(
            "Go <style=\"tricky\"> up </style>, <style=\"tricky\"></style><style=\"tricky\">Red</style>."),
        (std::vector<std::string>{"up", "Red"}));
    // A match reaching for the last closing tag would return "a</style> b" instead.
    EXPECT_EQ(Level158::ExtractTrickyWordTexts("<style=\"tricky\">a</style> b </style>"),
              (std::vector<std::string>{"a"}))
        << "each run ends at its own closing tag";
    EXPECT_TRUE(Level158::ExtractTrickyWordTexts("no runs").empty());
}

// Pins down how binding walks both lists. Each pair holds the index of the word object and the
// index in `parsed`, which is not the layout's word index: the second "red" has layout index 6 but
// is bound as 5.
TEST(Level158Rules, EachTrickyRunBindsTheNextWordObjectToTheFirstMatchingWordAfterTheLast) {
    // Layout words: "Paint" 0, "it" 1, "RED" 2, "or" 3, "blue" 4, "," 5 (skipped), "red" 6.
    const std::vector<Level158::ParsedWord> parsed = {Parsed("Paint", 0), Parsed("it", 1),
                                                      Parsed("RED", 2),   Parsed("or", 3),
                                                      Parsed("blue", 4),  Parsed("red", 6)};
    struct Case {
        const char* what;
        std::vector<std::string> tricky;
        int wordCount;
        std::vector<std::pair<int, int>> bound;
    };
    // A run is compared whole, so "or blue" equals no single word and uses up neither a word
    // object nor a place in the search; "blue" then still gets object 0. In the fifth case the
    // search stands past index 4 when "paint" comes, so "Paint" at 0 is out of reach.
    const Case cases[] = {
        {"case is ignored", {"red", "blue"}, 2, {{0, 2}, {1, 4}}},
        {"a run of several words binds nothing", {"or blue", "blue"}, 2, {{0, 4}}},
        {"an unmatched run leaves the word object for the next", {"green", "red"}, 2, {{0, 2}}},
        {"the search goes on after the last match", {"red", "red"}, 2, {{0, 2}, {1, 5}}},
        {"a match before the last is not taken again", {"blue", "paint"}, 2, {{0, 4}}},
        {"no more runs bind than there are word objects", {"red", "blue", "red"}, 1, {{0, 2}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Level158::BindTrickyWords(c.tricky, parsed, c.wordCount), c.bound) << c.what;
    }
}

TEST(Level158Rules, OnlyARedBallWithABlueBoxIsTheWinningPair) {
    using Color = Level158::PieceColor;
    using Shape = Level158::PieceShape;
    struct Case {
        Color colorA;
        Shape shapeA;
        Color colorB;
        Shape shapeB;
        bool wins;
    };
    // The third case has the right colours on the wrong shapes, and the last has the right shapes
    // with one piece still pink; colour and shape must both fit on the same piece.
    const Case cases[] = {
        {Color::Red, Shape::Ball, Color::Blue, Shape::Box, true},
        {Color::Blue, Shape::Box, Color::Red, Shape::Ball, true},
        {Color::Red, Shape::Box, Color::Blue, Shape::Ball, false},
        {Color::Red, Shape::Ball, Color::Red, Shape::Ball, false},
        {Color::Blue, Shape::Box, Color::Blue, Shape::Box, false},
        {Color::Pink, Shape::Ball, Color::Blue, Shape::Box, false},
    };
    // The pieces refer to no scene objects; colour and shape are all that is set. A failure prints
    // the four values as digits, so 0011 is a red ball with a blue box.
    for (const Case& c : cases) {
        Level158::GamePiece a;
        a.currentColor = c.colorA;
        a.currentShape = c.shapeA;
        Level158::GamePiece b;
        b.currentColor = c.colorB;
        b.currentShape = c.shapeB;
        EXPECT_EQ(Level158::IsWinningPair(a, b), c.wins)
            << static_cast<int>(c.colorA) << static_cast<int>(c.shapeA) << static_cast<int>(c.colorB)
            << static_cast<int>(c.shapeB);
    }
}

// Opens the level in a locale and gives the tests short ways to drag words and look at the pieces.
class Level158Play {
public:
    explicit Level158Play(const std::string& locale = "en") : harness(LevelHarness::Level(LEVEL_ID, locale)) {
        EXPECT_TRUE(harness.LevelOpen());
        // The question is localized in a task, so the words cannot be dragged right after opening.
        // Half a second lets it finish, and WordsReady confirms it.
        harness.RunFor(0.5);
        EXPECT_TRUE(level().WordsReady());
    }

    Level158& level() { return TheComponent<Level158>(); }
    glm::vec3 PositionOf(const std::string& name) { return harness.Get(name).GetTransform().Position(); }
    const Level158::GamePiece& piece(int index) { return level().pieces[static_cast<size_t>(index)]; }

    // Drags the word from its place onto the piece and lets the effect and the checks run.
    void Drop(const std::string& word, int piece) {
        // Both places are read at the time of the drag, so the drop follows a piece that has moved
        // to another cell. The word must already be back at its place from the drop before.
        harness.DragThrough({PositionOf("Word_" + word), PositionOf("Piece" + std::to_string(piece))}, 0.1f);
        // Even placed end to end, the 0.1 s of settling and the 0.5 s shape morph, the longest of
        // the effects on a single piece, take 0.6 s.
        harness.RunFor(0.7);
    }

    LevelHarness harness;
};

TEST(Level158Test, EveryWordObjectLiesOverItsHiddenWordOfTheQuestion) {
    Level158Play play;
    const Engine::TextRenderer& question =
        *play.harness.Get("Level158Question").GetComponent<Engine::TextRenderer>();
    const Engine::TextInfo& info = question.GetTextInfo();
    const Engine::Transform& transform = question.GetTransform();
    // Kept across the names on purpose: the search for each word begins after the match of the
    // last, so the test also proves that the question has the words in this order.
    size_t from = 0;
    for (const char* name : {"red", "blue", "ball", "box", "left", "right", "up", "down"}) {
        const Engine::TextRenderer& label =
            *play.harness.Get(std::string("Word_") + name).GetComponent<Engine::TextRenderer>();
        EXPECT_EQ(label.Text(), name);
        // The question sizes itself to its box, so the label is compared with the size after
        // layout.
        EXPECT_FLOAT_EQ(label.FontSize(), question.LaidOutFontSize()) << name;
        const glm::vec3 at = label.GetTransform().Position();
        bool found = false;
        // When a word matches, `from` is still stepped once before the loop ends, so the next name
        // cannot match the same word again.
        for (; from < info.words.size() && !found; ++from) {
            const Engine::WordInfo& word = info.words[from];
            std::u32string characters;
            for (int c = word.firstCharacterIndex; c <= word.lastCharacterIndex; ++c) {
                characters.push_back(info.characters[static_cast<size_t>(c)].character);
            }
            if (Engine::Utf8::Encode(characters) != name) {
                continue;
            }
            found = true;
            const Engine::CharacterInfo& first =
                info.characters[static_cast<size_t>(word.firstCharacterIndex)];
            const Engine::CharacterInfo& last = info.characters[static_cast<size_t>(word.lastCharacterIndex)];
            // The label is centred between the left edge of the first character and the right edge
            // of the last. Its height is checked more loosely, between the descender and ascender
            // of the first character.
            EXPECT_NEAR(at.x,
                        transform.TransformPoint({(first.bottomLeft.x + last.topRight.x) * 0.5f, 0, 0}).x,
                        1e-3f)
                << name;
            EXPECT_GT(at.y, transform.TransformPoint({0, first.descender, 0}).y) << name;
            EXPECT_LT(at.y, transform.TransformPoint({0, first.ascender, 0}).y) << name;
        }
        EXPECT_TRUE(found) << name << " is a word of the laid-out question";
    }
}

TEST(Level158Test, ARedBallAndABlueBoxBroughtTogetherWin) {
    Level158Play play;
    // Colour and shape are settled while the pieces are still apart, because a meeting in any
    // other form would burst them.
    play.Drop("red", 0);
    EXPECT_EQ(play.piece(0).currentColor, Level158::PieceColor::Red);
    play.Drop("blue", 1);
    play.Drop("box", 1);
    EXPECT_EQ(play.piece(1).currentShape, Level158::PieceShape::Box);
    EXPECT_EQ(Plays(SHAPE), 1u);
    const glm::vec3 wordHome = play.PositionOf("Word_right");
    // Piece 0 starts in column 0 and piece 1 waits in column 4 of the same row, so the fourth step
    // to the right puts both on (4, 1) and triggers the win.
    for (int step = 1; step <= 4; ++step) {
        play.Drop("right", 0);
        EXPECT_EQ(play.piece(0).gridPosition, glm::ivec2(step, 1));
        EXPECT_NEAR(glm::distance(play.PositionOf("Word_right"), wordHome), 0.0f, 1e-3f)
            << "the word went back";
    }
    EXPECT_TRUE(play.level().HasWon());
    EXPECT_EQ(Plays(BURST), 0u);
    // The win is known as soon as the pieces meet, but the level finishes after its closing
    // animation, hence the longer wait.
    EXPECT_EQ(play.harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level158Test, DropsChangeThePieceTheWordLandsOn) {
    // The drops of one case, in order, and the state expected of piece 0 afterwards. It starts as
    // a pink ball on (0, 1).
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, int>> drops;
        glm::ivec2 cell;
        Level158::PieceColor color;
        Level158::PieceShape shape;
        size_t colorSounds;
        size_t shapeSounds;
        size_t moveSounds;
    };
    using Color = Level158::PieceColor;
    using Shape = Level158::PieceShape;
    // In the first case the row goes from 1 to 2, back to 1 and down to 0, with a sound for each
    // move. Colour and shape differ on a repeat: red on red sounds again, while a ball dropped on
    // a ball stays silent.
    const Case cases[] = {
        {"up and down move a row",
         {{"up", 0}, {"down", 0}, {"down", 0}},
         {0, 0},
         Color::Pink,
         Shape::Ball,
         0,
         0,
         3},
        {"the same colour again still punches and sounds",
         {{"red", 0}, {"red", 0}},
         {0, 1},
         Color::Red,
         Shape::Ball,
         2,
         0,
         0},
        {"the piece's own shape changes nothing", {{"ball", 0}}, {0, 1}, Color::Pink, Shape::Ball, 0, 0, 0},
        {"a box turns back into a ball",
         {{"box", 0}, {"ball", 0}},
         {0, 1},
         Color::Pink,
         Shape::Ball,
         0,
         2,
         0},
    };
    for (const Case& c : cases) {
        // A new level for each case, so that neither the pieces nor the sound counts carry over.
        Level158Play play;
        for (const auto& [word, piece] : c.drops) {
            play.Drop(word, piece);
        }
        EXPECT_EQ(play.piece(0).gridPosition, c.cell) << c.what;
        EXPECT_EQ(play.piece(0).currentColor, c.color) << c.what;
        EXPECT_EQ(play.piece(0).currentShape, c.shape) << c.what;
        EXPECT_EQ(play.piece(1).gridPosition, glm::ivec2(4, 1)) << c.what << ": the other piece stays";
        EXPECT_EQ(Plays(COLOR), c.colorSounds) << c.what;
        EXPECT_EQ(Plays(SHAPE), c.shapeSounds) << c.what;
        EXPECT_EQ(Plays(MOVE), c.moveSounds) << c.what;
        EXPECT_EQ(Plays(BURST), 0u) << c.what;
        // A level still processing here would not be ready for the next drop.
        EXPECT_FALSE(play.level().IsProcessing()) << c.what;
    }
}

TEST(Level158Test, AMoveOffTheGridBurstsThePiecesAndTheLevelStartsOver) {
    Level158Play play;
    play.Drop("red", 0);
    play.Drop("left", 0);  // from the first column
    EXPECT_EQ(Plays(BURST), 1u);
    // The piece would land in column -1, so the move is refused before its sound plays and the
    // burst is heard instead.
    EXPECT_EQ(Plays(MOVE), 0u);
    // The drop has already run 0.7 s; this adds time for the explosion and for the reset that
    // follows it.
    play.harness.RunFor(0.5);
    EXPECT_EQ(play.piece(0).gridPosition, glm::ivec2(0, 1));
    EXPECT_EQ(play.piece(0).currentColor, Level158::PieceColor::Pink) << "the reset undoes the colour";
    // The burst changes the scale of the pieces, so the reset has to bring both back to the rest
    // scale, the untouched piece 1 included.
    EXPECT_NEAR(play.harness.Get("Piece0").GetTransform().LocalScale().x, Level158::PIECE_REST_SCALE, 1e-4f);
    EXPECT_NEAR(play.harness.Get("Piece1").GetTransform().LocalScale().x, Level158::PIECE_REST_SCALE, 1e-4f);
    // A burst starts the level over from within and does not count as finishing it.
    EXPECT_EQ(play.harness.FinishStatus(), std::nullopt);

    play.Drop("up", 0);
    EXPECT_EQ(play.piece(0).gridPosition, glm::ivec2(0, 2)) << "playable after the reset";
}

TEST(Level158Test, PiecesMeetingInAnyOtherFormBurst) {
    Level158Play play;
    play.Drop("red", 0);
    play.Drop("blue", 1);  // a blue ball, not a box
    for (int step = 0; step < 4; ++step) {
        play.Drop("right", 0);
    }
    EXPECT_FALSE(play.level().HasWon());
    // Both pieces burst, yet the sound plays once for the pair.
    EXPECT_EQ(Plays(BURST), 1u);
    play.harness.RunFor(0.5);
    EXPECT_EQ(play.piece(0).gridPosition, glm::ivec2(0, 1));
    // Piece 1 was the blue one, so this shows that the reset reaches both pieces and not just the
    // one that moved.
    EXPECT_EQ(play.piece(1).currentColor, Level158::PieceColor::Pink);
    EXPECT_EQ(play.harness.FinishStatus(), std::nullopt);
    play.Drop("right", 0);
    EXPECT_EQ(play.piece(0).gridPosition, glm::ivec2(1, 1)) << "playable after the reset";
}

// Every language writes each word of the list as one word of its laid-out question, in the list's
// order, so every word object finds its place.
TEST(Level158Test, EveryLanguageBindsAllEightWordObjects) {
    for (const char* locale : {"en", "ar", "cs", "de", "es", "fr", "hu", "id", "it", "ja",
                               "ko", "pl", "pt", "ro", "ru", "th", "tr", "vi", "zh", "zh-TW"}) {
        Level158Play play(locale);
        // A run that matches no single laid-out word, or comes out of order, leaves a word object
        // without a place, and the count falls below the eight entries of the scene's word list.
        EXPECT_EQ(play.level().BoundWordCount(), 8) << locale;
    }
}

TEST(Level158Test, RightToLeftTheWordObjectsTakeTheirShapedWordsInTheListsOrder) {
    Level158Play play("ar");
    const std::pair<const char*, const char*> words[] = {
        {"red", "\xD8\xA3\xD8\xAD\xD9\x85\xD8\xB1"},
        {"ball", "\xD9\x83\xD8\xB1\xD8\xA9"},
        {"down", "\xD9\x84\xD9\x84\xD8\xA3\xD8\xB3\xD9\x81\xD9\x84"},
    };
    for (const auto& [name, arabic] : words) {
        // The label must hold the text in the form prepared for right-to-left drawing, as the
        // question does, so the expected word goes through the same conversion first.
        EXPECT_EQ(play.harness.Get(std::string("Word_") + name).GetComponent<Engine::TextRenderer>()->Text(),
                  FontLocalizer::GetRightToLeftFixedText(arabic))
            << name;
    }
    // The label now reads differently, but the effect comes from the word object's own colour and
    // not from its text.
    play.Drop("red", 0);
    EXPECT_EQ(play.piece(0).currentColor, Level158::PieceColor::Red);
}

}  // namespace
