#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace Engine {

class Sprite;

// A sprite (or, without one, a white rect) drawn in the rect: stretched, sliced by the sprite's
// border, tiled, or filled part way.
class Image final : public Graphic {
public:
    enum class ImageType { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins, passed to SetFillOrigin as int for the method in use.
    enum class OriginHorizontal : int { Left, Right };
    enum class OriginVertical : int { Bottom, Top };
    enum class OriginRadial90 : int { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class OriginRadial180 : int { Bottom, Left, Top, Right };
    enum class OriginRadial360 : int { Bottom, Right, Top, Left };

    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    ImageType Type() const { return _type; }
    void SetType(ImageType type);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);
    // Clamped to 0..1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise);
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve);
    bool FillCenter() const { return _fillCenter; }
    void SetFillCenter(bool fill);
    float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    // Non-positive values are a programming error.
    void SetPixelsPerUnitMultiplier(float multiplier);
    // Sprite pixels per canvas unit: the sprite's pixels per unit over the canvas's reference
    // pixels per unit (sliced and tiled drawing also multiply by PixelsPerUnitMultiplier).
    float PixelsPerUnit() const;
    // Sizes the rect to the sprite's pixel size over PixelsPerUnit (nothing without a sprite).
    void SetNativeSize();

    void PopulateMesh(UiMesh& mesh) const override;
    std::shared_ptr<const Texture> MainTexture() const override;

protected:
    // The canvas's pixels per unit and the on-screen scale, which the mesh is cut for.
    glm::vec4 MeshInputs() const override;

private:
    // On-screen pixels per local unit along x and y; zero when unknown.
    glm::vec2 ScreenPixelsPerUnit() const;
    // `drawn` receives the area the sprite covers.
    void PopulateSimple(UiMesh& mesh, Rect* drawn) const;
    void PopulateSliced(UiMesh& mesh) const;
    void PopulateTiled(UiMesh& mesh) const;
    void ApplyFill(UiMesh& mesh, const Rect& drawn) const;

    std::shared_ptr<const Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
    bool _fillCenter = true;
    float _pixelsPerUnitMultiplier = 1.0f;
};

}  // namespace Engine
