/*
 * Checks how the float properties and the main texture of a material change the mesh a
 * SpriteRenderer builds. The tests set a property on the renderer's material, build a draw item
 * and look at its vertices, colours and area. The effects are part of the geometry itself:
 * clipping cuts triangles away, fading changes vertex alpha, and the shine splits triangles and
 * lightens some of them. The renderer's sprite and colour are only inputs, so each build starts
 * from them afresh.
 */
#include "engine/render/MaterialEffects.h"

#include <gtest/gtest.h>

#include <cmath>

#include <SDL.h>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::DrawItem;
using Engine::DrawVertex;
using Engine::Material;
using Engine::MaterialEffects;
using Engine::SceneObject;
using Engine::SpriteRenderer;
using Engine::SpriteShape;

constexpr float EPS = 1e-4f;

class MaterialEffectsTest : public ::testing::Test {
protected:
    // A one-unit sprite centred on the origin: local x and y run -0.5..0.5 as u and v run 0..1.
    SpriteRenderer& Make(SpriteShape shape = SpriteShape::Rect) {
        // Position and uv are tied together by this one-unit size: at scale 1, x is the object's x
        // - 0.5 + u. Several tests below rely on it.
        SpriteRenderer& renderer = SceneObject::Create("sprite").AddComponent<SpriteRenderer>();
        renderer.SetSprite(Engine::Sprite::Shape(shape));
        return renderer;
    }
    static DrawItem Built(const SpriteRenderer& renderer) {
        DrawItem item;
        renderer.BuildDrawItem(item);
        return item;
    }
    // Here i is the place in the index list where the triangle starts, not the triangle's number,
    // so callers step by 3.
    static float TriangleArea(const DrawItem& item, size_t i) {
        const glm::vec3 a = item.vertices[item.indices[i]].position;
        const glm::vec3 b = item.vertices[item.indices[i + 1]].position;
        const glm::vec3 c = item.vertices[item.indices[i + 2]].position;
        return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    static float Area(const DrawItem& item) {
        float area = 0.0f;
        for (size_t i = 0; i + 2 < item.indices.size(); i += 3) {
            area += TriangleArea(item, i);
        }
        return area;
    }

    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;
};

// One row of the clip table. The right and up values are the shares cut off from the right and
// from the top; 0.5 for both leaves a quarter of the rectangle.
struct ClipCase {
    const char* name;
    SpriteShape shape;
    float right;
    float up;
    float visibleFraction;  // of the unclipped area
};

TEST_F(MaterialEffectsTest, ClipUvValuesHideTheFarPartOfTheSprite) {
    const ClipCase cases[] = {
        {"nothing clipped", SpriteShape::Rect, 0.0f, 0.0f, 1.0f},
        {"a quarter from the right", SpriteShape::Rect, 0.25f, 0.0f, 0.75f},
        {"half from the top", SpriteShape::Rect, 0.0f, 0.5f, 0.5f},
        {"both axes", SpriteShape::Rect, 0.5f, 0.5f, 0.25f},
        {"almost all from the right", SpriteShape::Rect, 0.9f, 0.0f, 0.1f},
        {"right 1 hides everything", SpriteShape::Rect, 1.0f, 0.0f, 0.0f},
        {"up 1 hides everything", SpriteShape::Rect, 0.0f, 1.0f, 0.0f},
        {"below 0 counts as 0", SpriteShape::Rect, -2.0f, 0.0f, 1.0f},
        {"above 1 counts as 1", SpriteShape::Rect, 0.0f, 3.0f, 0.0f},
        {"a circle halved", SpriteShape::Circle, 0.5f, 0.0f, 0.5f},
        {"a triangle's upper half", SpriteShape::Triangle, 0.0f, 0.5f, 0.75f},
    };
    // Half of a triangle's height still shows three quarters of it: the tip cut off is half as
    // wide and half as high, a quarter of the area.
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteRenderer& renderer = Make(c.shape);
        renderer.GetTransform().SetPosition({3.0f, -1.0f, 2.0f});
        // Measured before any property is set, so shapes that do not fill their unit square are
        // compared with their own full area.
        const float whole = Area(Built(renderer));
        renderer.GetMaterial().SetFloat(Material::CLIP_UV_RIGHT, c.right);
        renderer.GetMaterial().SetFloat(Material::CLIP_UV_UP, c.up);
        const DrawItem item = Built(renderer);
        EXPECT_NEAR(Area(item), whole * c.visibleFraction, whole * 0.01f);
        // An area near 0 could also come from collapsed triangles, so a fully hidden sprite must
        // have none at all.
        if (c.visibleFraction == 0.0f) {
            EXPECT_EQ(item.TriangleCount(), 0u);
        }
        // The limits follow the range the effect accepts: -2 counts as 0 and 3 as 1.
        const float right = std::clamp(c.right, 0.0f, 1.0f);
        const float up = std::clamp(c.up, 0.0f, 1.0f);
        for (const DrawVertex& v : item.vertices) {
            // Positions stay where the sprite is; uvs and positions agree after the cut.
            EXPECT_LE(v.uv.x, 1.0f - right + EPS);
            EXPECT_LE(v.uv.y, 1.0f - up + EPS);
            // Cutting 0.25 from the right ends the sprite at u 0.75, x 3.25. Squeezing the sprite
            // instead of cutting it would break this relation.
            EXPECT_NEAR(v.position.x, 3.0f - 0.5f + v.uv.x, EPS);
            EXPECT_NEAR(v.position.y, -1.0f - 0.5f + v.uv.y, EPS);
            EXPECT_NEAR(v.position.z, 2.0f, EPS);
        }
    }
}

TEST_F(MaterialEffectsTest, ClipUvRightFollowsTheTransform) {
    SpriteRenderer& renderer = Make();
    renderer.GetTransform().SetLocalScale({4.0f, 2.0f, 1.0f});
    renderer.GetTransform().SetEulerAngles({0.0f, 0.0f, 90.0f});
    renderer.GetMaterial().SetFloat(Material::CLIP_UV_RIGHT, 0.75f);
    const DrawItem item = Built(renderer);
    // The full sprite is 4 x 2 = 8 units, of which a quarter stays visible.
    EXPECT_NEAR(Area(item), 2.0f, 1e-3f);
    // Turned a quarter to the left, the sprite's right runs up: only the lowest quarter shows.
    for (const DrawVertex& v : item.vertices) {
        // The visible local x runs from -0.5 to -0.25; scaled by 4 and turned upwards, that is
        // world y from -2 to -1.
        EXPECT_LE(v.position.y, -2.0f + 1.0f + EPS);
    }
}

TEST_F(MaterialEffectsTest, FadeAmountScalesAlphaAndKeepsRgb) {
    const struct {
        float fade;
        float alpha;  // drawn, for a colour alpha of 0.8
    } cases[] = {{0.0f, 0.8f}, {0.25f, 0.6f}, {0.5f, 0.4f}, {-1.0f, 0.8f}, {1.0f, 0.0f}, {2.0f, 0.0f}};
    SpriteRenderer& renderer = Make();
    renderer.SetColor({0.2f, 0.4f, 0.6f, 0.8f});
    // One renderer serves all the cases, so a fade must not build on the one before it. The fade
    // is limited to 0..1 and alpha is multiplied by what remains: 0.8 * (1 - 0.25) = 0.6.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fade);
        renderer.GetMaterial().SetFloat(Material::FADE_AMOUNT, c.fade);
        const DrawItem item = Built(renderer);
        // At alpha 0 nothing is drawn, so there are no vertices left to compare.
        if (c.alpha == 0.0f) {
            EXPECT_EQ(item.TriangleCount(), 0u);
            continue;
        }
        EXPECT_NEAR(Area(item), 1.0f, EPS);
        for (const DrawVertex& v : item.vertices) {
            EXPECT_NEAR(v.color.a, c.alpha, EPS);
            EXPECT_NEAR(v.color.r, 0.2f, EPS);
            EXPECT_NEAR(v.color.g, 0.4f, EPS);
            EXPECT_NEAR(v.color.b, 0.6f, EPS);
        }
    }
    // The renderer's own colour is not touched.
    EXPECT_FLOAT_EQ(renderer.GetColor().a, 0.8f);
}

TEST_F(MaterialEffectsTest, ShineIsALighterBandInsideTheSpriteOnly) {
    const Engine::Color tint{0.5f, 0.25f, 0.0f, 1.0f};
    // Each channel moves towards white by the same share of its remaining distance: green 0.25 has
    // 0.75 to go, blue 0 the full 1.
    const Engine::Color lifted{0.5f + 0.5f * MaterialEffects::SHINE_STRENGTH,
                               0.25f + 0.75f * MaterialEffects::SHINE_STRENGTH,
                               MaterialEffects::SHINE_STRENGTH, 1.0f};
    SpriteRenderer& renderer = Make(SpriteShape::Circle);
    renderer.SetColor(tint);
    const float whole = Area(Built(renderer));
    // Lower than any possible x, so the first location passes the comparison at the end of the
    // loop.
    float previousBandX = -1e9f;
    // The order matters, as each band must lie to the right of the previous one.
    for (const float location : {0.2f, 0.5f, 0.8f}) {
        SCOPED_TRACE(location);
        renderer.GetMaterial().SetFloat(Material::SHINE_LOCATION, location);
        const DrawItem item = Built(renderer);
        // The band splits the sprite's triangles: the drawn area stays the sprite's, nothing is added
        // outside it.
        EXPECT_NEAR(Area(item), whole, whole * 1e-3f);
        const float center = MaterialEffects::ShineCenter(location);
        float bandArea = 0.0f;
        float bandX = 0.0f;
        for (size_t i = 0; i + 2 < item.indices.size(); i += 3) {
            const DrawVertex& first = item.vertices[item.indices[i]];
            // The first vertex decides which side a triangle is on, and the loop below holds all
            // three to it. Triangles on the two sides of a band edge therefore cannot share
            // vertices, since the colour is stored per vertex.
            const bool inBand = std::abs(first.color.g - lifted.g) < EPS;
            for (int k = 0; k < 3; ++k) {
                const DrawVertex& v = item.vertices[item.indices[i + k]];
                // The circle has radius 0.5; a band drawn as its own quad would stick out of it.
                EXPECT_LE(std::hypot(v.position.x, v.position.y), 0.5f + EPS);
                // The position across the slanted band. At mid height it equals u, and above or
                // below that it shifts with the slant, so a band edge is a line of constant p.
                const float p = v.uv.x + MaterialEffects::SHINE_SLANT * (v.uv.y - 0.5f);
                if (inBand) {
                    EXPECT_NEAR(v.color.r, lifted.r, EPS);
                    EXPECT_NEAR(v.color.b, lifted.b, EPS);
                    EXPECT_LE(std::abs(p - center), MaterialEffects::SHINE_HALF_WIDTH + EPS);
                } else {
                    EXPECT_NEAR(v.color.g, tint.g, EPS);
                    // A vertex on the edge belongs to triangles of both sides, so both checks
                    // allow for EPS.
                    EXPECT_GE(std::abs(p - center), MaterialEffects::SHINE_HALF_WIDTH - EPS);
                }
            }
            if (inBand) {
                bandArea += TriangleArea(item, i);
                // Weighted by area, so that thin slivers at the circle's rim hardly move the mean.
                // The first vertex stands in for the triangle's centre, which is close enough to
                // compare bands this far apart.
                bandX += TriangleArea(item, i) * first.position.x;
            }
        }
        // Stops the test before the division below if there is no band to speak of.
        ASSERT_GT(bandArea, 0.02f);
        // The band moves from left to right as the location grows.
        EXPECT_GT(bandX / bandArea, previousBandX);
        previousBandX = bandX / bandArea;
    }
}

TEST_F(MaterialEffectsTest, ShineAtEitherEndShowsNoBand) {
    SpriteRenderer& renderer = Make();
    // A grey sprite is used because a white one could not get any lighter and would hide a band.
    renderer.SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    // Values outside 0..1 must behave like the nearest end.
    for (const float location : {0.0f, 1.0f, -0.5f, 1.5f}) {
        SCOPED_TRACE(location);
        renderer.GetMaterial().SetFloat(Material::SHINE_LOCATION, location);
        const DrawItem item = Built(renderer);
        EXPECT_NEAR(Area(item), 1.0f, 1e-3f);
        for (const DrawVertex& v : item.vertices) {
            EXPECT_NEAR(v.color.r, 0.5f, EPS);
        }
    }
}

TEST_F(MaterialEffectsTest, UnknownPropertyDrawsTheSameAsNone) {
    SpriteRenderer& renderer = Make(SpriteShape::Star);
    renderer.SetColor({0.1f, 0.2f, 0.3f, 0.9f});
    // Built before the properties are set, as the reference for an exact comparison: the indices,
    // positions and uvs must be equal, not merely close.
    const DrawItem plain = Built(renderer);
    renderer.GetMaterial().SetFloat("_OutlineWidth", 0.7f);
    renderer.GetMaterial().SetFloat("_clipuvright", 1.0f);  // names are case-sensitive
    const DrawItem item = Built(renderer);
    // The material still stores a name no effect uses, so it can be read back.
    EXPECT_FLOAT_EQ(renderer.GetMaterial().GetFloat("_OutlineWidth"), 0.7f);
    ASSERT_EQ(item.vertices.size(), plain.vertices.size());
    EXPECT_EQ(item.indices, plain.indices);
    for (size_t i = 0; i < item.vertices.size(); ++i) {
        EXPECT_EQ(item.vertices[i].position, plain.vertices[i].position);
        EXPECT_EQ(item.vertices[i].uv, plain.vertices[i].uv);
        EXPECT_EQ(item.vertices[i].color.a, plain.vertices[i].color.a);
    }
}

TEST_F(MaterialEffectsTest, PropertiesReadBackAndUnsetOnesReadZero) {
    Material material("Gold");
    EXPECT_EQ(material.Name(), "Gold");
    EXPECT_FALSE(material.HasProperty(Material::SHINE_LOCATION));
    // A missing property and one set to 0 read alike; HasProperty tells them apart.
    EXPECT_EQ(material.GetFloat(Material::SHINE_LOCATION), 0.0f);
    material.SetFloat(Material::SHINE_LOCATION, 0.3f);
    // The second write replaces the first value.
    material.SetFloat(Material::SHINE_LOCATION, 0.6f);
    EXPECT_TRUE(material.HasProperty(Material::SHINE_LOCATION));
    EXPECT_FLOAT_EQ(material.GetFloat("_ShineLocation"), 0.6f);
    // Each renderer owns its instance: changing one leaves the other as it was.
    SpriteRenderer& a = Make();
    SpriteRenderer& b = Make();
    a.GetMaterial().SetFloat(Material::FADE_AMOUNT, 1.0f);
    EXPECT_FALSE(b.GetMaterial().HasProperty(Material::FADE_AMOUNT));
    // A fade of 1 hides the first sprite, while the second, built from the same shape, still
    // draws.
    EXPECT_EQ(Built(a).TriangleCount(), 0u);
    EXPECT_GT(Built(b).TriangleCount(), 0u);
}

TEST_F(MaterialEffectsTest, MainTextureOffsetAndScaleMoveTheUvs) {
    // The test looks at the texture pointer and the uvs, so the surface's pixels are left as
    // created.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
    const auto sheet = Engine::Texture::FromSurface(surface);
    SpriteRenderer& renderer = Make();
    renderer.GetMaterial().SetMainTexture(sheet);
    renderer.GetMaterial().SetMainTextureOffset({0.5f, 0.25f});
    renderer.GetMaterial().SetMainTextureScale({0.25f, 0.5f});
    const DrawItem item = Built(renderer);
    // The material's main texture takes the place of the sprite's own.
    EXPECT_EQ(item.texture, sheet);
    ASSERT_FALSE(item.vertices.empty());
    for (const DrawVertex& v : item.vertices) {
        // The result is offset + scale * own uv, so u runs from 0.5 to 0.75 and v from 0.25 to
        // 0.75.
        EXPECT_NEAR(v.uv.x, 0.5f + 0.25f * (v.position.x + 0.5f), EPS);
        EXPECT_NEAR(v.uv.y, 0.25f + 0.5f * (v.position.y + 0.5f), EPS);
    }
    // A clip still cuts by the sprite's own uvs, not the moved ones.
    renderer.GetMaterial().SetFloat(Material::CLIP_UV_RIGHT, 0.5f);
    // Judged by the moved uvs, which begin at u 0.5, a cut at 0.5 would leave nothing instead of
    // half.
    EXPECT_NEAR(Area(Built(renderer)), 0.5f, 1e-3f);
}

}  // namespace
