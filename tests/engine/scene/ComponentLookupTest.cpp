#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Component;
using Engine::Renderer;
using Engine::SceneObject;

struct Plain : Component {};
// A type derived from another user type, looked up by its base without a cached answer.
struct Base : Component {};
struct Derived final : Base {};

class ComponentLookupTest : public ::testing::Test {
protected:
    Plumwick::Testing::HeadlessEngine engine;
};

// Lookups compare stored types or cache a type's answer; they must answer as a cast would, for
// every object of a type, for copies, and never with a destroyed component.
TEST_F(ComponentLookupTest, LookupsAnswerAsACastWouldForOriginalsAndCopies) {
    SceneObject& plain = SceneObject::Create("Plain");
    plain.AddComponent<Plain>();
    SceneObject& sprite = SceneObject::Create("Sprite");
    auto& spriteRenderer = sprite.AddComponent<Engine::SpriteRenderer>();
    SceneObject& line = SceneObject::Create("Line");
    line.AddComponent<Plain>();
    auto& lineRenderer = line.AddComponent<Engine::LineRenderer>();
    SceneObject& derived = SceneObject::Create("Derived");
    auto& derivedComponent = derived.AddComponent<Derived>();

    // A type that is not a renderer is asked first; the cached answer must not leak to others.
    EXPECT_EQ(plain.GetComponent<Renderer>(), nullptr);
    EXPECT_EQ(sprite.GetComponent<Renderer>(), &spriteRenderer);
    EXPECT_EQ(line.GetComponent<Renderer>(), &lineRenderer);
    EXPECT_EQ(line.GetComponent<Engine::SpriteRenderer>(), nullptr);
    EXPECT_EQ(plain.GetComponent<Renderer>(), nullptr);
    EXPECT_EQ(derived.GetComponent<Base>(), &derivedComponent);
    EXPECT_EQ(derived.GetComponent<Derived>(), &derivedComponent);
    EXPECT_EQ(line.GetComponents<Renderer>(), (std::vector<Renderer*>{&lineRenderer}));
    EXPECT_EQ(sprite.GetComponent<Engine::Transform>(), &sprite.GetTransform());

    SceneObject& copy = Engine::Instantiate(line);
    ASSERT_NE(copy.GetComponent<Engine::LineRenderer>(), nullptr);
    EXPECT_NE(copy.GetComponent<Engine::LineRenderer>(), &lineRenderer);
    EXPECT_EQ(copy.GetComponent<Renderer>(), copy.GetComponent<Engine::LineRenderer>());
    EXPECT_NE(copy.GetComponent<Plain>(), nullptr);

    Engine::Destroy(lineRenderer);
    EXPECT_EQ(line.GetComponent<Renderer>(), nullptr);
    EXPECT_NE(copy.GetComponent<Renderer>(), nullptr);
}

TEST_F(ComponentLookupTest, TheRectTransformKeptAtHandFollowsDestroyAndReplace) {
    Engine::RectTransform& rect = Engine::RectTransform::Create("Panel");
    SceneObject& object = rect.GetSceneObject();
    EXPECT_EQ(object.GetComponent<Engine::RectTransform>(), &rect);
    SceneObject& copy = Engine::Instantiate(object);
    ASSERT_NE(copy.GetComponent<Engine::RectTransform>(), nullptr);
    EXPECT_NE(copy.GetComponent<Engine::RectTransform>(), &rect);

    Engine::Destroy(rect);
    EXPECT_EQ(object.GetComponent<Engine::RectTransform>(), nullptr) << "at once, not at the frame's end";
    // A new one in the same frame is found, and still after the old one is gone.
    auto& replacement = object.AddComponent<Engine::RectTransform>();
    EXPECT_EQ(object.GetComponent<Engine::RectTransform>(), &replacement);
    engine.Frame();
    EXPECT_EQ(object.GetComponent<Engine::RectTransform>(), &replacement);
    EXPECT_EQ(object.GetComponents<Engine::RectTransform>(),
              (std::vector<Engine::RectTransform*>{&replacement}));
}

}  // namespace
