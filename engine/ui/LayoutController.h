#pragma once

#include <vector>

namespace Engine {

// Layout components that compute their sizes from their children before anyone reads them
// (layout groups). The rebuild calls these children first.
class ILayoutCalculator {
public:
    virtual ~ILayoutCalculator() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
};

// Layout components that set rect sizes and positions (groups set their children, fitters their
// own rect). The rebuild calls these parents first, widths before heights.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Everything a controller's layout depends on, as numbers: the frame's rebuild skips a layout whose
// inputs are as they were, so rects moved by hand (tweens) stay put until the layout changes.
class ILayoutInputs {
public:
    virtual ~ILayoutInputs() = default;
    virtual void AppendLayoutInputs(std::vector<double>& inputs) const = 0;
};

// A controller of its own rect (content size fitter): runs before the object's other controllers.
class ILayoutSelfController : public ILayoutController {};

// A controller of its children's rects; children of a group are laid out as part of its rebuild.
class ILayoutGroup : public ILayoutController {};

}  // namespace Engine
