/*
 * Checks that hint sprites are handed out one after another, starting again at the first, and that
 * the list may be replaced between calls. The helper keeps its position from call to call, so each
 * result depends on how many calls came before.
 */
#include "game/levels/framework/HintImageHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::HintImageHelper;

TEST(HintImageHelper, HandsOutTheSpritesInTurnAndStartsOverAfterTheLast) {
    Plumwick::Testing::HeadlessEngine engine;
    HintImageHelper& helper = Engine::SceneObject::Create("HintImageHelper").AddComponent<HintImageHelper>();
    const std::vector<std::shared_ptr<const Engine::Sprite>> sprites = {
        Engine::Sprite::Shape(Engine::SpriteShape::Circle), Engine::Sprite::Shape(Engine::SpriteShape::Star),
        Engine::Sprite::Shape(Engine::SpriteShape::Heart)};
    helper.hintSprites = sprites;

    std::vector<std::shared_ptr<const Engine::Sprite>> handedOut;
    // Seven calls on three sprites make two full rounds and one more, so the indices run 0, 1, 2,
    // 0, 1, 2, 0.
    for (int i = 0; i < 7; ++i) {
        handedOut.push_back(helper.GetNextHintImage());
    }

    // Compares pointers, so the very same sprite objects must come back, not equal copies.
    EXPECT_EQ(handedOut,
              (std::vector<std::shared_ptr<const Engine::Sprite>>{
                  sprites[0], sprites[1], sprites[2], sprites[0], sprites[1], sprites[2], sprites[0]}));
    EXPECT_EQ(HintImageHelper::Instance(), &helper);
}

TEST(HintImageHelper, AListThatShrankStartsOverAndAnEmptyOneGivesNone) {
    Plumwick::Testing::HeadlessEngine engine;
    HintImageHelper& helper = Engine::SceneObject::Create("HintImageHelper").AddComponent<HintImageHelper>();
    helper.hintSprites = {Engine::Sprite::Shape(Engine::SpriteShape::Circle),
                          Engine::Sprite::Shape(Engine::SpriteShape::Star)};
    // Both sprites are used up here, so the next call must not read index 2, which the one-entry
    // list below does not have.
    helper.GetNextHintImage();
    helper.GetNextHintImage();

    helper.hintSprites = {Engine::Sprite::Shape(Engine::SpriteShape::Ring)};
    EXPECT_EQ(helper.GetNextHintImage(), helper.hintSprites[0]);

    helper.hintSprites.clear();
    // With no entries there is no first sprite to return to, so the result is null.
    EXPECT_EQ(helper.GetNextHintImage(), nullptr);
}

}  // namespace
