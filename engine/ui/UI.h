#pragma once

namespace Engine {

// The UI package: the event system at the input stage, the UI pass and the canvases' draw items.
class UI final {
public:
    static void Install();
};

}  // namespace Engine
