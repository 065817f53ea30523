/*
 * Plays the level through simulated touches on a headless engine, and separately checks the texts
 * of the listed languages. Level2Play opens the level, finds which letter belongs to a place and
 * drags it there in small steps. One play test fills the places in order up to the win, the other
 * drops a letter in wrong spots and expects it back. The content test needs no level: it compares
 * the answer with the question's tricky spans straight from the string table.
 */
#include "game/levels/001-100/Level2/Level2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/content/CultureInfo.h"
#include "engine/content/Localization.h"
#include "engine/content/StringTable.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Utf8.h"
#include "game/levels/kit/text/LetterPlace.h"
#include "game/levels/kit/trigger/Snapper.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"
#include "tests/engine/content/LocalizationTestSupport.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level2;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Tools::LetterPlace;

constexpr int LEVEL_ID = 2;

// Opens the level and waits until its letters stand on the question.
class Level2Play {
public:
    explicit Level2Play(const std::string& locale) : harness(LevelHarness::Level(LEVEL_ID, locale)) {
        // One second covers the level's setup and the 0.2 delay after which the letters' return
        // points are taken. If the level did not open, the pointer stays null, which the tests
        // check before using it.
        harness.RunFor(1.0);
        level = Engine::FindObjectOfType<Level2>();
    }

    // The letter whose snap target is place `placeIndex`.
    Engine::TextRenderer* LetterFor(std::size_t placeIndex) const {
        // The letter is found by its snap target, because the letter that belongs to place i need
        // not be the one copied with place i: the setter decides which text gets which character.
        // Null means that no letter targets this place. The index must be within letterPlaces.
        const Plumwick::Tools::TriggerEmitter* target = level->letterPlaces[placeIndex]->TriggerEmitter.Get();
        for (const Engine::Ref<LetterPlace>& place : level->letterPlaces) {
            Engine::TextRenderer* letter = place->WorldText.Get();
            const auto* snapper = letter->GetComponent<Plumwick::Tools::Snapper>();
            for (const auto& config : snapper->snapConfigs) {
                if (config.TriggerEmitter() == target) {
                    return letter;
                }
            }
        }
        return nullptr;
    }

    // Pressed where no other letter's box reaches, as a careful finger would (the boxes of narrow,
    // joined letters overlap their neighbours), then moved through `via` to `to`.
    void DragLetter(Engine::TextRenderer& letter, glm::vec2 to, std::optional<glm::vec2> via = std::nullopt) {
        const Engine::Bounds box = letter.GetComponent<Engine::Collider2D>()->GetBounds();
        glm::vec2 press = glm::vec2(box.center);
        // The fractions run from the middle outwards, and the first free point is taken. For a box
        // from x = 1 to x = 2 the tries are 1.5, 1.4, 1.6, 1.3 and so on. If none is free, the
        // press stays at the centre.
        for (const float t : {0.5f, 0.4f, 0.6f, 0.3f, 0.7f, 0.2f, 0.8f}) {
            const glm::vec2 point{box.Min().x + (box.Max().x - box.Min().x) * t, box.center.y};
            if (!OverlapsOtherLetter(letter, point)) {
                press = point;
                break;
            }
        }
        // The harness takes screen points, while the collider box is in world space.
        glm::vec2 from = ScreenPointOfWorld(press);
        harness.Press(from);
        // With a waypoint the path has two legs, and the second starts where the first ended
        // because `from` is moved on after each leg.
        for (const glm::vec2 point : via ? std::vector<glm::vec2>{*via, to} : std::vector<glm::vec2>{to}) {
            constexpr int STEPS = 12;
            for (int i = 1; i <= STEPS; ++i) {
                // The cast matters: with whole numbers, i / STEPS would be 0 for steps 1 to 11. At
                // i = 12 the factor is exactly 1, so the leg ends on its point.
                harness.MoveTo(from + (point - from) * (static_cast<float>(i) / STEPS));
            }
            from = point;
        }
        harness.Release(to);
    }
    glm::vec2 ScreenPointOfWorld(glm::vec2 world) const {
        return glm::vec2(Engine::Camera::Main()->WorldToScreenPoint(glm::vec3(world, 0.0f)));
    }
    glm::vec2 ScreenPointOfPlace(std::size_t placeIndex) const {
        return harness.ScreenPointOf(level->letterPlaces[placeIndex]->GetSceneObject());
    }

    LevelHarness harness;
    // Points to an object inside the scene that the harness runs, so it must not be used after the
    // harness is gone.
    Level2* level = nullptr;

private:
    bool OverlapsOtherLetter(const Engine::TextRenderer& letter, glm::vec2 point) const {
        for (const Engine::Ref<LetterPlace>& place : level->letterPlaces) {
            const Engine::TextRenderer* other = place->WorldText.Get();
            // The letter's own box contains the point by construction, so it has to be left out of
            // the test.
            if (other != &letter && other->GetComponent<Engine::Collider2D>()->OverlapPoint(point)) {
                return true;
            }
        }
        return false;
    }
};

class Level2Test : public ::testing::TestWithParam<const char*> {};

// Arabic also covers the right-to-left question, whose shaped letters must still find their places.
INSTANTIATE_TEST_SUITE_P(Locales, Level2Test, ::testing::Values("en", "ar", "ja"));

TEST_P(Level2Test, DraggingEachQuestionLetterOntoItsPlaceSpellsTheAnswerAndWins) {
    Level2Play play(GetParam());
    ASSERT_TRUE(play.harness.LevelOpen());
    ASSERT_NE(play.level, nullptr);
    const std::size_t count = play.level->letterPlaces.size();
    // At least two places are needed, since with a single one the first and last positions are
    // equal and the direction check below would say nothing.
    ASSERT_GE(count, 2u);
    ASSERT_EQ(play.level->draggingCharacters.size(), count);
    const float firstX = play.level->letterPlaces.front()->GetTransform().Position().x;
    const float lastX = play.level->letterPlaces.back()->GetTransform().Position().x;
    // Both sides are truth values: for "ar" the first place must be to the right of the last, for
    // the other languages it must not.
    EXPECT_EQ(firstX > lastX, std::string(GetParam()) == "ar") << "the row reads in the language's direction";

    for (std::size_t i = 0; i < count; ++i) {
        SCOPED_TRACE("place " + std::to_string(i));
        Engine::TextRenderer* letter = play.LetterFor(i);
        ASSERT_NE(letter, nullptr) << "every place has its letter in the question";
        EXPECT_TRUE(letter->GetSceneObject().ActiveInHierarchy());
        EXPECT_FALSE(letter->Text().empty());
        play.DragLetter(*letter, play.ScreenPointOfPlace(i));
        // The snap gets time to finish before the letter's distance from its place is measured.
        play.harness.RunFor(0.4);
        EXPECT_EQ(play.level->snappedCount, static_cast<int>(i + 1));
        EXPECT_LT(glm::distance(glm::vec2(letter->GetTransform().Position()),
                                glm::vec2(play.level->letterPlaces[i]->GetTransform().Position())),
                  0.05f)
            << "the letter sits in its place";
        EXPECT_FALSE(letter->GetComponent<Engine::Collider2D>()->Enabled()) << "a placed letter stays put";
    }
    // The wait is bounded, so a level that does not finish fails here instead of hanging the run.
    EXPECT_EQ(play.harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
}

TEST_P(Level2Test, ALetterDroppedAnywhereElseGlidesBackToItsSpotInTheQuestion) {
    Level2Play play(GetParam());
    ASSERT_NE(play.level, nullptr);
    Engine::TextRenderer* first = play.LetterFor(0);
    ASSERT_NE(first, nullptr);
    // Taken before the first drag, when the level has already stored the letter's return point.
    const glm::vec3 spot = first->GetTransform().Position();

    // Onto another letter's place, coming from straight above it, then onto empty paper.
    const std::size_t other = play.level->letterPlaces.size() - 1;
    const glm::vec2 otherPlace = play.ScreenPointOfPlace(other);
    // The difference of the two projected points is two world units upwards, expressed in screen
    // units, so the waypoint is right whichever way the screen's y axis runs. A direct path from
    // the question could cross the letter's own place and snap there.
    play.DragLetter(
        *first, otherPlace,
        otherPlace + (play.ScreenPointOfWorld({0.0f, 2.0f}) - play.ScreenPointOfWorld({0.0f, 0.0f})));
    // One second is well beyond the 0.3 that the scene sets for the glide back.
    play.harness.RunFor(1.0);
    EXPECT_EQ(play.level->snappedCount, 0);
    EXPECT_LT(glm::distance(first->GetTransform().Position(), spot), 0.01f);
    play.DragLetter(*first, play.ScreenPointOfWorld({2.2f, 1.0f}));
    play.harness.RunFor(1.0);
    EXPECT_LT(glm::distance(first->GetTransform().Position(), spot), 0.01f);
    // An empty result means the level was still unfinished after the two seconds.
    EXPECT_EQ(play.harness.RunUntilFinished(2.0), std::nullopt) << "a stray drop does not win";
}

// The texts of every language must keep the level solvable: one place per answer character, all
// different, and each one standing in the question as exactly one tricky span.
class Level2ContentTest : public ::testing::TestWithParam<std::string> {
protected:
    // A fatal failure in SetUp makes googletest skip the test body, so no test reads tables that
    // did not load.
    void SetUp() override { ASSERT_TRUE(Plumwick::Testing::FramesUntilLocalized(_engine)); }
    // Localization is static state that outlives the fixture, so it is reset to keep one language
    // from leaking into the next test.
    void TearDown() override { Engine::Localization::ResetForTests(); }

    Plumwick::Testing::HeadlessEngine _engine;
};

INSTANTIATE_TEST_SUITE_P(AllLocales, Level2ContentTest,
                         ::testing::Values("en", "ar", "cs", "de", "es", "fr", "hu", "id", "it", "ja", "ko",
                                           "pl", "pt", "ro", "ru", "th", "tr", "vi", "zh", "zh-TW"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // Test names may not contain a hyphen, so "zh-TW" becomes "zh_TW".
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST_P(Level2ContentTest, TheAnswerHasDistinctCharactersEachStandingInTheQuestionAsOneTrickySpan) {
    const Engine::StringTable* table = Engine::Localization::GetTable("MainLevelsStringTable", GetParam());
    ASSERT_NE(table, nullptr);
    const std::string* answer = table->GetEntry("answer_2");
    const std::string* question = table->GetEntry("text_2_1");
    ASSERT_NE(answer, nullptr);
    ASSERT_NE(question, nullptr);
    const auto culture = Engine::CultureInfo::GetCulture(GetParam());
    ASSERT_NE(culture, nullptr);

    // The answer and the spans are lower-cased by the same culture, so a capital at the start of
    // the question does not count as a difference.
    const std::u32string answerCharacters = Engine::Utf8::Decode(culture->ToLower(*answer));
    ASSERT_GE(answerCharacters.size(), 2u);
    // A multiset keeps repeats: for the answer "cat", spans c, a, t, t would differ from it, while
    // a plain set would hide the extra t.
    const std::multiset<char32_t> expected(answerCharacters.begin(), answerCharacters.end());
    EXPECT_EQ(std::set<char32_t>(answerCharacters.begin(), answerCharacters.end()).size(),
              answerCharacters.size())
        << "a repeated character could never be placed";

    // The group is non-greedy, so a match ends at the nearest closing tag; a greedy one would
    // swallow the text between two spans.
    const std::regex span("<style=\"tricky\">(.*?)</style>", std::regex::icase);
    std::multiset<char32_t> spans;
    for (auto it = std::sregex_iterator(question->begin(), question->end(), span);
         it != std::sregex_iterator(); ++it) {
        const std::u32string characters = Engine::Utf8::Decode(culture->ToLower((*it)[1].str()));
        // This also stops an empty span before front() is called on it.
        ASSERT_EQ(characters.size(), 1u) << "span \"" << (*it)[1].str() << "\" holds one character";
        spans.insert(characters.front());
    }
    // Order plays no part, since the question may hold the answer's letters in any sequence.
    EXPECT_EQ(spans, expected);
}

}  // namespace
