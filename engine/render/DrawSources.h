#pragma once

namespace Engine {

class Renderer;
class SpriteMask;

namespace detail {

// Renderers and masks that exist, so the draw list finds them without walking the scenes. Each
// adds itself when made (or cloned) and takes itself out when freed.
void TrackRenderer(Renderer& renderer);
void UntrackRenderer(Renderer& renderer);
void TrackSpriteMask(SpriteMask& mask);
void UntrackSpriteMask(SpriteMask& mask);

}  // namespace detail
}  // namespace Engine
