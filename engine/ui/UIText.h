#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/text/TextBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElementInterface.h"

namespace Engine {

class Camera;

// Text on a canvas: the string laid out in its RectTransform's rect, in canvas units (font sizes
// too). The graphic's colour is the text's colour. Like world text, any change makes the layout
// stale until the next read, which lays it out again (also on an inactive object).
class UIText final : public Graphic, public TextBlock, public ILayoutElement {
public:
    UIText() : TextBlock(1.0f, false) {}

    // The visible character under a screen point, or -1 (spaces never match). `camera` is the
    // canvas's event camera; null for an overlay canvas, whose world space is screen pixels.
    int FindCharacterAt(const glm::vec2& screenPoint, const Camera* camera) const;
    // The index into GetTextInfo().links of the link under a screen point, or -1.
    int FindLinkAt(const glm::vec2& screenPoint, const Camera* camera) const;
    // The link's id under a screen point; empty when there is none.
    std::string LinkIdAt(const glm::vec2& screenPoint, const Camera* camera) const;

    // For layout groups: the laid-out size the text asks for; it neither shrinks nor stretches.
    float PreferredWidth() const override { return TextBlock::PreferredWidth(); }
    float PreferredHeight() const override { return TextBlock::PreferredHeight(); }
    float MinWidth() const override { return 0.0f; }
    float MinHeight() const override { return 0.0f; }
    float FlexibleWidth() const override { return -1.0f; }
    float FlexibleHeight() const override { return -1.0f; }

    void PopulateMesh(UiMesh& mesh) const override;
    void PopulateMeshes(std::vector<UiMesh>& meshes) const override;
    std::shared_ptr<const Texture> MainTexture() const override;

protected:
    void OnTextBlockChanged() override;
    void RefreshLayoutInputs() const override;

private:
    bool ScreenToLocal(const glm::vec2& screenPoint, const Camera* camera, glm::vec2& local) const;
};

}  // namespace Engine
