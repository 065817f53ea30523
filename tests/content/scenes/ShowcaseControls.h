#pragma once

namespace Engine {
class RectTransform;
}

namespace Plumwick::Testing {

// The showcase's overlay controls: a button that counts its clicks, a toggle and a slider, each
// showing its state in a label, so a person can see the pointer reach the UI widgets.
class ShowcaseControls final {
public:
    // Under `canvasRoot`, in the lower part of a 1080 x 1920 reference canvas.
    static void Build(Engine::RectTransform& canvasRoot);
};

}  // namespace Plumwick::Testing
