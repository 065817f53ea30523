/*
 * Checks an effect that turns the characters typed into a field into separate falling text
 * objects. The tests set the field's text, call DropLetters and follow the objects listed by
 * Spawned() while the engine runs, from their start over the typed characters to their
 * destruction. They also cover a second drop during the first and the separate effect for a
 * correct answer. References to letters are kept as Engine::Ref, which reports empty once its
 * object is destroyed.
 */
#include "core/UI/InputFieldDropAnimation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/Animations/AnimationTrigger.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/core/UI/TypedAnswerTestScene.h"

namespace {

using Plumwick::Testing::TypedAnswerTestScene;

class InputFieldDropAnimationTest : public ::testing::Test {
protected:
    InputFieldDropAnimationTest() {
        letters = &scene.Box("Letters", {1080.0f, 1920.0f}, {0.0f, 0.0f}, nullptr, false);
        drop = &scene.fieldRect->GetSceneObject().AddComponent<InputFieldDropAnimation>();
        // The field and the parent for the letters are assigned before scene.Open(), so they are
        // in place by the time the scene runs.
        drop->input = *scene.field;
        drop->spawnParent = *letters;
        scene.Open();
    }
    // The time scale is global and one test sets it to zero; restoring it here also covers a test
    // that ends early on a failed assertion.
    ~InputFieldDropAnimationTest() override { Engine::Time::SetTimeScale(1.0f); }

    std::vector<std::string> SpawnedNames() const {
        std::vector<std::string> names;
        for (const auto& letter : drop->Spawned()) {
            // A destroyed letter leaves an empty reference in the list, which must not be
            // dereferenced; the placeholder keeps the other names at their positions.
            names.push_back(letter ? letter->GetSceneObject().Name() : "<gone>");
        }
        return names;
    }

    // The screen centre of a character of the field's text.
    glm::vec2 CharacterCentre(int index) const {
        const Engine::CharacterInfo& c = scene.text->GetTextInfo().characters[static_cast<size_t>(index)];
        // The mean of two opposite corners is the glyph's centre in the text's local space, which
        // still has to go through the transform to reach the screen.
        const glm::vec3 world =
            scene.text->GetTransform().TransformPoint(glm::vec3((c.bottomLeft + c.topRight) * 0.5f, 0.0f));
        return Engine::RectTransformUtility::WorldToScreenPoint(nullptr, world);
    }

    TypedAnswerTestScene scene;
    Engine::RectTransform* letters = nullptr;
    InputFieldDropAnimation* drop = nullptr;
};

TEST_F(InputFieldDropAnimationTest, ASpaceMakesNoLetterAndLettersAreNamedAfterTheirIndex) {
    scene.field->SetText("a c");
    drop->DropLetters();
    // The space at index 1 yields no object, so list position and text index part ways:
    // Spawned()[1] is "Letter_2", the copy of character 2.
    EXPECT_EQ(SpawnedNames(), (std::vector<std::string>{"Letter_0", "Letter_2"}));
    EXPECT_EQ(scene.field->Text(), "a c") << "the level clears the field, not the drop";
    const Engine::UIText& c = *drop->Spawned()[1];
    EXPECT_EQ(c.Text(), "c");
    EXPECT_EQ(c.GetTransform().Parent(), &letters->GetTransform());
    EXPECT_FALSE(c.RaycastTarget());
    EXPECT_EQ(c.GetTransform().GetSiblingIndex(), letters->GetTransform().ChildCount() - 1);
    // Starts over the typed character, as tall on screen.
    const glm::vec2 start =
        Engine::RectTransformUtility::WorldToScreenPoint(nullptr, c.GetTransform().Position());
    const glm::vec2 expected = CharacterCentre(2);
    EXPECT_NEAR(start.x, expected.x, 0.5f);
    EXPECT_NEAR(start.y, expected.y, 0.5f);
    // Glyph corners are in local units. Multiplying by the world scale makes texts under different
    // parents comparable; the copy holds a single character, hence index 0 against 2.
    const auto height = [](const Engine::UIText& text, int index) {
        const Engine::CharacterInfo& info = text.GetTextInfo().characters[static_cast<size_t>(index)];
        return (info.topRight.y - info.bottomLeft.y) * text.GetTransform().LossyScale().y;
    };
    EXPECT_NEAR(height(c, 0), height(*scene.text, 2), 0.5f);
}

TEST_F(InputFieldDropAnimationTest, LettersFallTurnAndFadeThenAreDestroyed) {
    scene.field->SetText("ab");
    drop->randomRotZ = 20.0f;
    drop->DropLetters();
    ASSERT_EQ(drop->Spawned().size(), 2u);
    const Engine::Ref<Engine::UIText> a = drop->Spawned()[0];
    const float startY = a->GetRectTransform().AnchoredPosition().y;
    // At 0.45 s the letter must still exist, well down and more than half faded; 0.2 s later, at
    // 0.65 s, it must be gone.
    scene.engine.RunFor(0.45);
    EXPECT_LT(a->GetRectTransform().AnchoredPosition().y, startY - 150.0f);
    EXPECT_LT(a->Alpha(), 0.5f);
    scene.engine.RunFor(0.2);
    EXPECT_TRUE(a.IsEmpty());
}

TEST_F(InputFieldDropAnimationTest, WithoutFadeLettersStayOpaqueAndVanishAfterTheDurationOfRealTime) {
    // With scaled time frozen, the letter can expire only if its lifetime runs on unscaled time:
    // present at 0.55 s, gone at 0.65 s.
    Engine::Time::SetTimeScale(0.0f);
    drop->fadeOut = false;
    scene.field->SetText("xy");
    drop->DropLetters();
    const Engine::Ref<Engine::UIText> x = drop->Spawned()[0];
    scene.engine.RunFor(0.55);
    ASSERT_FALSE(x.IsEmpty());
    EXPECT_FLOAT_EQ(x->Alpha(), 1.0f);
    scene.engine.RunFor(0.1);
    EXPECT_TRUE(x.IsEmpty());
}

TEST_F(InputFieldDropAnimationTest, ASecondDropDestroysTheFallingLettersAtOnce) {
    scene.field->SetText("ab");
    drop->DropLetters();
    // A copy, because the second drop replaces the list. No frame runs between that drop and the
    // check, so the old letters have to be destroyed within the call itself.
    const std::vector<Engine::Ref<Engine::UIText>> first = drop->Spawned();
    scene.engine.RunFor(0.2);
    scene.field->SetText("xyz");
    drop->DropLetters();
    for (const auto& letter : first) {
        EXPECT_TRUE(letter.IsEmpty());
    }
    EXPECT_EQ(SpawnedNames(), (std::vector<std::string>{"Letter_0", "Letter_1", "Letter_2"}));

    scene.field->SetText("");
    drop->DropLetters();
    EXPECT_TRUE(drop->Spawned().empty()) << "an empty field clears the last drop and makes none";
}

TEST_F(InputFieldDropAnimationTest, TheCorrectEffectIsActivatedAndPlayed) {
    drop->AnimateCorrectEffect();  // none set: nothing
    Engine::SceneObject& effectObject = Engine::SceneObject::Create("Correct");
    auto& effect = effectObject.AddComponent<AnimationTrigger>();
    TweenAnimationParams grow;
    grow.AnimationTypo = AnimationType::Scale;
    grow.endValueV3 = {1.0f, 1.0f, 0.0f};
    effect.animationParams = {grow};
    // Starts inactive so that the test can see AnimateCorrectEffect switch the object on before
    // playing.
    effectObject.SetActive(false);
    drop->correctEffect = effect;
    drop->AnimateCorrectEffect();
    EXPECT_TRUE(effectObject.ActiveSelf());
    scene.engine.RunFor(1.1);
    // The end value is added to the starting scale: 1 + 1 = 2.
    EXPECT_NEAR(effectObject.GetTransform().LocalScale().x, 2.0f, 1e-3f);
}

}  // namespace
