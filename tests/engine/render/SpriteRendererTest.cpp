/*
 * Drives SpriteRenderer through its setters and checks the vertices, bounds and sorting keys that
 * come out, without drawing to a screen. Most tests make a renderer through the fixture, change
 * it, and have BuildDrawItem fill a new item whose world-space positions are compared with
 * hand-worked geometry. One test compares a long-lived renderer with a newly made twin after each
 * change, to catch geometry kept too long. Tests about outline detail first add a main camera,
 * since the number of outline points depends on how many pixels a unit covers.
 */
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::DrawItem;
using Engine::SceneObject;
using Engine::SpriteDrawMode;
using Engine::SpriteRenderer;
using Engine::SpriteShape;

// Gives each test its own engine and log, with helpers that go from a shape to a renderer and from
// a renderer to a measured item.
class SpriteRendererTest : public ::testing::Test {
protected:
    SpriteRenderer& Make(SpriteShape shape = SpriteShape::Rect) {
        SpriteRenderer& renderer = SceneObject::Create("sprite").AddComponent<SpriteRenderer>();
        renderer.SetSprite(Engine::Sprite::Shape(shape));
        return renderer;
    }
    // Starts from an empty item on each call, so nothing from an earlier build can hide a missing
    // vertex.
    static DrawItem Built(const SpriteRenderer& renderer) {
        DrawItem item;
        renderer.BuildDrawItem(item);
        return item;
    }
    // Sums the triangles' areas in the xy plane. Absolute values make the winding irrelevant, and
    // writing the condition as i + 2 < size keeps an empty item at 0, where size - 2 would wrap
    // round.
    static float Area(const DrawItem& item) {
        float area = 0.0f;
        for (size_t i = 0; i + 2 < item.indices.size(); i += 3) {
            const glm::vec3 a = item.vertices[item.indices[i]].position;
            const glm::vec3 b = item.vertices[item.indices[i + 1]].position;
            const glm::vec3 c = item.vertices[item.indices[i + 2]].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return area;
    }

    // Declared before the engine, so it is constructed first and destroyed last.
    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A sprite is flat, so its bounds have no depth. The minimum is the centre less half the size: (2
// - 1, 3 - 2, 1).
TEST_F(SpriteRendererTest, WorldBoundsFollowTheTransform) {
    SpriteRenderer& renderer = Make();
    renderer.GetTransform().SetPosition({2, 3, 1});
    renderer.GetTransform().SetLocalScale({2, 4, 1});
    Engine::Bounds bounds = renderer.GetBounds();
    ExpectNear(bounds.center, {2, 3, 1});
    ExpectNear(bounds.Size(), {2, 4, 0});
    ExpectNear(bounds.Min(), {1, 1, 1});
    // Turned by 90 degrees the box swaps its sides.
    renderer.GetTransform().SetEulerAngles({0, 0, 90});
    bounds = renderer.GetBounds();
    ExpectNear(bounds.Size(), {4, 2, 0});
    ExpectNear(bounds.center, {2, 3, 1});
}

// The size acts in place of the sprite's own size, not on the transform: 3 x 0.5 draws an area of
// 1.5 while the local scale stays 1.
TEST_F(SpriteRendererTest, SlicedSizeChangesTheDrawnSizeNotTheScale) {
    SpriteRenderer& renderer = Make();
    EXPECT_EQ(renderer.Size(), glm::vec2(1.0f));
    renderer.SetDrawMode(SpriteDrawMode::Sliced);
    EXPECT_EQ(renderer.Size(), glm::vec2(1.0f));  // starts at the sprite's own size
    renderer.SetSize({3.0f, 0.5f});
    EXPECT_EQ(renderer.GetTransform().LocalScale(), glm::vec3(1.0f));
    ExpectNear(renderer.GetBounds().Size(), {3.0f, 0.5f, 0.0f});
    EXPECT_NEAR(Area(Built(renderer)), 1.5f, 1e-5f);
    // Back in simple mode the sprite's own size draws again.
    renderer.SetDrawMode(SpriteDrawMode::Simple);
    EXPECT_EQ(renderer.Size(), glm::vec2(1.0f));
    EXPECT_NEAR(Area(Built(renderer)), 1.0f, 1e-5f);
    EXPECT_THROW(renderer.SetSize({-1.0f, 1.0f}), std::invalid_argument);
}

// Stretching the whole mesh to 4 x 2 would turn the 0.2 corners into ellipses of 0.8 by 0.4;
// slicing has to leave them round.
TEST_F(SpriteRendererTest, SlicedRoundedRectKeepsItsCorners) {
    SpriteRenderer& renderer = Make(SpriteShape::RoundedRect);
    renderer.SetDrawMode(SpriteDrawMode::Sliced);
    renderer.SetSize({4.0f, 2.0f});
    const DrawItem item = Built(renderer);
    // Corner radius 0.2 units at the sprite's size: every outline point of the top-right corner lies
    // 0.2 from the corner's centre, which sits 0.2 in from the drawn rectangle's corner.
    const glm::vec2 centre(2.0f - 0.2f, 1.0f - 0.2f);
    int cornerPoints = 0;
    for (const Engine::DrawVertex& v : item.vertices) {
        // Points past the corner's centre on both axes belong to the arc. The margin drops the
        // arc's end points, which lie level with the centre.
        if (v.position.x > centre.x + 1e-4f && v.position.y > centre.y + 1e-4f) {
            EXPECT_NEAR(std::hypot(v.position.x - centre.x, v.position.y - centre.y), 0.2f, 1e-4f);
            ++cornerPoints;
        }
    }
    EXPECT_GT(cornerPoints, 3);
}

// Tiles run from the left edge at -1.25: one to -0.25, one to 0.75, and a half tile to 1.25. The
// total area is therefore 2.5, and the last tile's uv stops at 0.5.
TEST_F(SpriteRendererTest, TiledRepeatsTheSpriteAndCutsTheLastTiles) {
    SpriteRenderer& renderer = Make();
    renderer.SetDrawMode(SpriteDrawMode::Tiled);
    renderer.SetSize({2.5f, 1.0f});
    const DrawItem item = Built(renderer);
    EXPECT_NEAR(Area(item), 2.5f, 1e-4f);
    for (const Engine::DrawVertex& v : item.vertices) {
        EXPECT_GE(v.position.x, -1.25f - 1e-4f);
        EXPECT_LE(v.position.x, 1.25f + 1e-4f);
        // The cut tile on the right shows the left half of the sprite.
        if (v.position.x > 0.75f + 1e-4f) {
            EXPECT_LE(v.uv.x, 0.5f + 1e-4f);
        }
    }
}

TEST_F(SpriteRendererTest, FlipMirrorsAboutThePivot) {
    SpriteRenderer& renderer = Make(SpriteShape::Arrow);
    renderer.GetTransform().SetPosition({5, 0, 0});
    // Looks along the shape's centre line, where the tip lies, and rebuilds on each call so that a
    // flip is seen. The unit-wide arrow at x = 5 reaches 5.5, or 4.5 once mirrored.
    const auto maxX = [&] {
        float best = -1e9f;
        for (const Engine::DrawVertex& v : Built(renderer).vertices) {
            if (std::abs(v.position.y) < 1e-4f)
                best = std::max(best, v.position.x);
        }
        return best;
    };
    EXPECT_NEAR(maxX(), 5.5f, 1e-4f);  // the tip points right
    renderer.SetFlipX(true);
    EXPECT_NEAR(maxX(), 4.5f, 1e-4f);  // the tip now points left
    ExpectNear(renderer.GetBounds().center, {5, 0, 0});
}

TEST_F(SpriteRendererTest, ColourTintsEveryVertex) {
    SpriteRenderer& renderer = Make(SpriteShape::Circle);
    renderer.SetColor({0.25f, 0.5f, 0.75f, 0.5f});
    for (const Engine::DrawVertex& v : Built(renderer).vertices) {
        // Exact comparison is possible because these components are exact binary fractions.
        EXPECT_EQ(v.color, (Engine::Color{0.25f, 0.5f, 0.75f, 0.5f}));
    }
}

TEST_F(SpriteRendererTest, SortingLayerByNameOrId) {
    SpriteRenderer& renderer = Make();
    EXPECT_EQ(renderer.SortingLayerName(), "Default");
    renderer.SetSortingLayerName("AfterDefault");
    EXPECT_EQ(renderer.SortingLayerID(), Engine::SortingLayer::AFTER_DEFAULT_ID);
    renderer.SetSortingOrder(7);
    // The key pairs the layer's place relative to the default layer with the order inside it.
    // Changing the layer below turns the 1 into -1 and leaves the order at 7.
    EXPECT_EQ(renderer.GetSortingKey(), (Engine::SortingKey{1, 7}));
    renderer.SetSortingLayerID(Engine::SortingLayer::BEFORE_DEFAULT_ID);
    EXPECT_EQ(renderer.SortingLayerName(), "BeforeDefault");
    EXPECT_EQ(renderer.GetSortingKey(), (Engine::SortingKey{-1, 7}));
    // An unknown name is a warning and changes nothing; an unknown id is a programming error.
    renderer.SetSortingLayerName("Foreground");
    EXPECT_EQ(renderer.SortingLayerName(), "BeforeDefault");
    EXPECT_TRUE(log.Contains("no sorting layer named \"Foreground\""));
    // An id that names no layer throws, whereas the unknown name above only logs.
    EXPECT_THROW(renderer.SetSortingLayerID(3), std::invalid_argument);
}

// The 10-pixel border is 1 unit wide and ends at uv 10 / 40 = 0.25. Drawn 10 units wide, the
// sprite spans -5 to 5, so the border lines belong at -4 and 4 and the middle grows from 2 units
// to 8.
TEST_F(SpriteRendererTest, SlicedTextureStretchesOnlyItsMiddle) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    const auto texture = Engine::Texture::FromSurface(surface);
    // 40 x 20 pixels at 10 per unit, with a 10-pixel border left and right.
    const auto sprite = Engine::Sprite::Create(texture, 10.0f, {10, 0, 10, 0});
    EXPECT_EQ(sprite->Size(), glm::vec2(4.0f, 2.0f));
    SpriteRenderer& renderer = Make();
    renderer.SetSprite(sprite);
    renderer.SetDrawMode(SpriteDrawMode::Sliced);
    renderer.SetSize({10.0f, 2.0f});
    const DrawItem item = Built(renderer);
    EXPECT_EQ(item.texture, texture);
    for (const Engine::DrawVertex& v : item.vertices) {
        // uv 0.25 (the border line) lands 1 unit in from each edge.
        if (std::abs(v.uv.x - 0.25f) < 1e-5f)
            EXPECT_NEAR(v.position.x, -4.0f, 1e-4f);
        if (std::abs(v.uv.x - 0.75f) < 1e-5f)
            EXPECT_NEAR(v.position.x, 4.0f, 1e-4f);
    }
    // Borders of 30 and 20 pixels add up to 50, more than the 40 the texture has.
    EXPECT_THROW(Engine::Sprite::Create(texture, 10.0f, {30, 0, 20, 0}), std::invalid_argument);
}

// The settings are changed before copying, so one that is not carried over differs from the
// original here.
TEST_F(SpriteRendererTest, InstantiatedCopyDrawsLikeTheOriginal) {
    SpriteRenderer& original = Make(SpriteShape::Star);
    original.SetColor({0, 1, 0, 0.5f});
    original.SetFlipY(true);
    original.SetSortingLayerName("AfterDefault");
    original.SetSortingOrder(4);
    original.SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    SpriteRenderer& copy = Engine::Instantiate(original);
    EXPECT_EQ(copy.GetSprite(), original.GetSprite());
    EXPECT_EQ(copy.GetColor(), original.GetColor());
    EXPECT_TRUE(copy.FlipY());
    EXPECT_EQ(copy.GetSortingKey(), original.GetSortingKey());
    EXPECT_EQ(copy.MaskInteraction(), Engine::SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_EQ(Built(copy).vertices.size(), Built(original).vertices.size());
}

// Built from nothing kept: a renderer made afresh with the same settings and transform.
DrawItem BuiltAfresh(const SpriteRenderer& like) {
    SpriteRenderer& fresh = SceneObject::Create("fresh").AddComponent<SpriteRenderer>();
    fresh.SetSprite(like.GetSprite());
    fresh.SetColor(like.GetColor());
    fresh.SetFlipX(like.FlipX());
    fresh.SetFlipY(like.FlipY());
    fresh.SetDrawMode(like.DrawMode());
    // In simple mode Size() reports the sprite's own size, so there is nothing to carry over. The
    // size is set after the mode because a newly sliced renderer starts at the sprite's size.
    if (like.DrawMode() != SpriteDrawMode::Simple) {
        fresh.SetSize(like.Size());
    }
    // The twin has no parent, so it takes the world position, rotation and scale as its own. This
    // matches as long as parents scale evenly; an uneven parent scale over a turned child would
    // shear it, which a single scale cannot express.
    const Engine::Transform& from = like.GetTransform();
    fresh.GetTransform().SetPosition(from.Position());
    fresh.GetTransform().SetRotation(from.Rotation());
    fresh.GetTransform().SetLocalScale(from.LossyScale());
    DrawItem item;
    fresh.BuildDrawItem(item);
    // Two twins are made for each change, so they are removed instead of piling up in the scene.
    Engine::Destroy(fresh.GetSceneObject());
    return item;
}

// The vertex counts are asserted first because the loop reads both lists with one index. Positions
// and uvs get a tolerance, as a transform reached through a parent may round differently from one
// set directly; indices and colours must match exactly.
void ExpectSameItem(const DrawItem& actual, const DrawItem& expected) {
    ASSERT_EQ(actual.vertices.size(), expected.vertices.size());
    EXPECT_EQ(actual.indices, expected.indices);
    for (size_t i = 0; i < actual.vertices.size(); ++i) {
        ExpectNear(actual.vertices[i].position, expected.vertices[i].position);
        EXPECT_EQ(actual.vertices[i].color, expected.vertices[i].color) << i;
        EXPECT_NEAR(actual.vertices[i].uv.x, expected.vertices[i].uv.x, 1e-5f) << i;
        EXPECT_NEAR(actual.vertices[i].uv.y, expected.vertices[i].uv.y, 1e-5f) << i;
    }
}

// Adds the tagged camera that gives the renderer its pixels per unit, and returns it so a test can
// zoom.
Engine::Camera& MainCamera() {
    SceneObject& object = SceneObject::Create("Main Camera");
    object.SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    object.GetTransform().SetPosition({0, 0, -10});
    return object.AddComponent<Engine::Camera>();
}

// Each change is applied on top of those before it, so their order matters: "sized" affects the
// drawing because "sliced" has already left simple mode. When adding a step, place it where the
// state built up so far lets it show.
TEST_F(SpriteRendererTest, EveryChangeIsDrawnTheNextFrame) {
    Engine::Camera& camera = MainCamera();
    SpriteRenderer& renderer = Make(SpriteShape::RoundedRect);
    SceneObject& parent = SceneObject::Create("parent");
    renderer.GetTransform().SetParent(&parent.GetTransform());
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The camera step touches nothing on the renderer. Going from size 5 to size 1 raises the
    // scale from 192 to 960 pixels per unit, so rounded corners may need more points even though
    // the sprite is unchanged.
    const Change changes[] = {
        {"nothing", [] {}},
        {"colour",
         [&] {
             renderer.SetColor({0.2f, 0.4f, 0.6f, 0.8f});
         }},
        {"position",
         [&] {
             renderer.GetTransform().SetPosition({1, 2, 0});
         }},
        {"stretched",
         [&] {
             renderer.GetTransform().SetLocalScale({3, 1, 1});
         }},
        {"turned",
         [&] {
             renderer.GetTransform().SetEulerAngles({0, 0, 40});
         }},
        {"parent moved",
         [&] {
             parent.GetTransform().SetPosition({-2, 1, 0});
         }},
        {"parent scaled",
         [&] {
             parent.GetTransform().SetLocalScale({4, 4, 1});
         }},
        {"camera zoomed", [&] { camera.SetOrthographicSize(1.0f); }},
        {"flipped x", [&] { renderer.SetFlipX(true); }},
        {"flipped y", [&] { renderer.SetFlipY(true); }},
        {"sliced", [&] { renderer.SetDrawMode(SpriteDrawMode::Sliced); }},
        {"sized",
         [&] {
             renderer.SetSize({2.0f, 0.5f});
         }},
        {"tiled", [&] { renderer.SetDrawMode(SpriteDrawMode::Tiled); }},
        {"sprite", [&] { renderer.SetSprite(Engine::Sprite::Shape(SpriteShape::Circle)); }},
        {"simple", [&] { renderer.SetDrawMode(SpriteDrawMode::Simple); }},
        {"another sprite", [&] { renderer.SetSprite(Engine::Sprite::Shape(SpriteShape::Star)); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply();
        // The renderer's first build after the change: geometry kept from before it would differ
        // from the twin.
        ExpectSameItem(Built(renderer), BuiltAfresh(renderer));
        // And again with nothing changed: the kept mesh.
        ExpectSameItem(Built(renderer), BuiltAfresh(renderer));
    }
    // A material's cut shows the next frame too.
    const float whole = Area(Built(renderer));
    // The star is symmetric about its vertical axis, so cutting at half its uv width leaves half
    // the area. Setting the value back to 0 must bring the whole shape back.
    renderer.GetMaterial().SetFloat(Engine::Material::CLIP_UV_RIGHT, 0.5f);
    EXPECT_NEAR(Area(Built(renderer)), whole * 0.5f, whole * 0.01f);
    renderer.GetMaterial().SetFloat(Engine::Material::CLIP_UV_RIGHT, 0.0f);
    EXPECT_NEAR(Area(Built(renderer)), whole, whole * 0.01f);
}

// The pixel scale comes from 1920 pixels over the camera's 10-unit height. Scales go from small to
// large because each vertex count is compared with the previous one.
TEST_F(SpriteRendererTest, LargeCirclesGetMoreOutlinePoints) {
    MainCamera();  // 192 pixels per unit on the 1080 x 1920 screen
    SpriteRenderer& renderer = Make(SpriteShape::Circle);
    size_t previous = 0;
    for (const float scale : {0.5f, 1.0f, 4.0f, 10.0f}) {
        SCOPED_TRACE(scale);
        renderer.GetTransform().SetLocalScale({scale, scale, 1});
        const DrawItem item = Built(renderer);
        EXPECT_GE(item.vertices.size(), previous);
        previous = item.vertices.size();
        // No chord strays from the circle by more than a quarter pixel.
        const float radiusPixels = scale * 0.5f * 192.0f;
        // A circle has one vertex at its centre and one per segment, hence the minus one.
        const float segments = static_cast<float>(item.vertices.size() - 1);
        EXPECT_LE(radiusPixels * (1.0f - std::cos(3.14159265f / segments)), 0.26f);
    }
    // At scale 10 the radius is 960 pixels, where 64 segments (65 vertices) would stray by about
    // 1.2 pixels. The count has to rise beyond that.
    EXPECT_GT(previous, 65u);
}

// The stretch comes from the transform alone; the options name no aspect. Scaling a ready-made
// square mesh by 3 would give elliptical ends 1.5 long and 0.5 high, so the outline has to be
// built for the stretched proportions.
TEST_F(SpriteRendererTest, StretchedCapsuleEndsStayRound) {
    MainCamera();
    SpriteRenderer& renderer = SceneObject::Create("capsule").AddComponent<SpriteRenderer>();
    Engine::ShapeOptions options;
    options.cornerRadius = 0.5f;
    renderer.SetSprite(Engine::Sprite::Shape(SpriteShape::RoundedRect, options));
    renderer.GetTransform().SetLocalScale({3, 1, 1});
    // Half-circle ends of radius 0.5 round the points (+-1, 0).
    int endPoints = 0;
    for (const Engine::DrawVertex& v : Built(renderer).vertices) {
        // Picks the points beyond the half circles' centres, leaving out the seams at x = 1 and x
        // = -1.
        if (std::abs(v.position.x) > 1.0f + 1e-4f) {
            const float centre = v.position.x > 0.0f ? 1.0f : -1.0f;
            EXPECT_NEAR(std::hypot(v.position.x - centre, v.position.y), 0.5f, 1e-3f);
            ++endPoints;
        }
    }
    // Without this, a mesh with no points on its ends would pass the loop unchecked.
    EXPECT_GT(endPoints, 8);
}

}  // namespace
