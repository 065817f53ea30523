/*
 * Decides which layouts are out of date and rebuilds them. Changes arrive in two ways:
 * RunFramePass polls the registered controllers for changed inputs, and MarkLayoutForRebuild
 * queues roots in s_pending. The pass reduces both to distinct layout roots, sorts them by depth
 * and gives them to ForceRebuildLayoutImmediate. The lists are shared by the whole program without
 * a lock, so calls must come from one thread; they hold Refs, which are checked before use because
 * objects may be gone by then.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutElementInterface.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFrame.h"

namespace Engine {

namespace {

// An enabled layout controller and its inputs as the last frame pass saw them.
struct Tracked {
    Ref<Component> controller;
    std::vector<double> inputs;
    // False until a pass has stored the inputs, and again once a pass finds the controller
    // disabled; while false, the next enabled pass rebuilds whatever the inputs are.
    bool seen = false;
};

std::vector<Tracked> s_controllers;
// Roots as they were when marked; the pass looks up the root again, as the hierarchy may have
// changed since.
std::vector<Ref<RectTransform>> s_pending;
bool s_installed = false;

// The layout interfaces do not derive from Component, so the enabled state is reached by a
// cross-cast. An item that is no Component counts as enabled.
template <class T>
std::vector<T*> EnabledComponents(const SceneObject& object) {
    std::vector<T*> result;
    for (T* item : object.GetComponents<T>()) {
        const auto* component = dynamic_cast<const Component*>(item);
        if (component == nullptr || component->IsActiveAndEnabled()) {
            result.push_back(item);
        }
    }
    return result;
}

bool HasEnabledLayoutGroup(const SceneObject& object) {
    return !EnabledComponents<ILayoutGroup>(object).empty();
}

// Visits direct children only; a child without a rect is passed over together with everything
// below it.
template <class Call>
void ForEachRectChild(const RectTransform& rect, Call call) {
    // A copy: laying out may not re-parent, but a listener could.
    const std::vector<Transform*> children = rect.GetTransform().Children();
    for (Transform* child : children) {
        if (RectTransform* childRect = child->GetSceneObject().GetComponent<RectTransform>();
            childRect != nullptr) {
            call(*childRect);
        }
    }
}

// Children first, so a group reads sizes its child groups have just computed.
void PerformCalculation(RectTransform& rect, void (ILayoutCalculator::*step)()) {
    const SceneObject& object = rect.GetSceneObject();
    // Ends the descent at an object that takes no part in layout. Disabled components still count
    // here, so the walk goes on through a disabled group to its children.
    if (object.GetComponents<ILayoutElement>().empty() && object.GetComponents<ILayoutGroup>().empty()) {
        return;
    }
    ForEachRectChild(rect, [step](RectTransform& child) { PerformCalculation(child, step); });
    for (ILayoutCalculator* calculator : EnabledComponents<ILayoutCalculator>(object)) {
        (calculator->*step)();
    }
}

// Parents first, own-rect controllers before the rest, so children are placed in the final rect.
void PerformControl(RectTransform& rect, void (ILayoutController::*step)()) {
    const SceneObject& object = rect.GetSceneObject();
    const auto controllers = EnabledComponents<ILayoutController>(object);
    // Stricter than the calculation: the first object without an enabled controller ends the walk.
    // A group further down is not reached from here and needs a rebuild from its own root.
    if (controllers.empty()) {
        return;
    }
    for (ILayoutController* controller : controllers) {
        if (dynamic_cast<ILayoutSelfController*>(controller) != nullptr) {
            (controller->*step)();
        }
    }
    for (ILayoutController* controller : controllers) {
        if (dynamic_cast<ILayoutSelfController*>(controller) == nullptr) {
            (controller->*step)();
        }
    }
    ForEachRectChild(rect, [step](RectTransform& child) { PerformControl(child, step); });
}

// Climbs only while each parent has an enabled group. With group A over group B over plain C over
// group D, the root for B and C is A, but D is its own root because C breaks the chain.
RectTransform& LayoutRootFor(RectTransform& rect) {
    RectTransform* root = &rect;
    for (RectTransform* parent = rect.ParentRectTransform(); parent != nullptr;
         parent = parent->ParentRectTransform()) {
        if (!HasEnabledLayoutGroup(parent->GetSceneObject())) {
            break;
        }
        root = parent;
    }
    return *root;
}

// Counts the ancestors, so a transform without a parent has depth 0.
int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* t = transform.Parent(); t != nullptr; t = t->Parent()) {
        ++depth;
    }
    return depth;
}

}  // namespace

// The order of the four steps matters: widths are final before heights are calculated, so a height
// that depends on the width, as with wrapped text, is read correctly.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) {
    PerformCalculation(layoutRoot, &ILayoutCalculator::CalculateLayoutInputHorizontal);
    PerformControl(layoutRoot, &ILayoutController::SetLayoutHorizontal);
    PerformCalculation(layoutRoot, &ILayoutCalculator::CalculateLayoutInputVertical);
    PerformControl(layoutRoot, &ILayoutController::SetLayoutVertical);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    EnsureInstalled();
    RectTransform& root = LayoutRootFor(rect);
    // A rect outside any group and without a controller of its own has nothing to lay out.
    if (&root == &rect && EnabledComponents<ILayoutController>(rect.GetSceneObject()).empty()) {
        return;
    }
    const Ref<RectTransform> ref(root);
    if (std::find(s_pending.begin(), s_pending.end(), ref) == s_pending.end()) {
        s_pending.push_back(ref);
    }
}

void LayoutRebuilder::Register(Component& controller) {
    EnsureInstalled();
    const Component* target = &controller;
    const bool known =
        std::any_of(s_controllers.begin(), s_controllers.end(),
                    [target](const Tracked& tracked) { return tracked.controller.Get() == target; });
    // Registering again keeps the existing entry and its stored inputs, so it forces no rebuild.
    if (!known) {
        s_controllers.push_back(Tracked{Ref<Component>(controller), {}, false});
    }
}

void LayoutRebuilder::Unregister(Component& controller) {
    const Component* target = &controller;
    // A controller that goes away changes the layout it was part of.
    if (RectTransform* rect = controller.GetComponent<RectTransform>(); rect != nullptr) {
        MarkLayoutForRebuild(*rect);
    }
    std::erase_if(s_controllers,
                  [target](const Tracked& tracked) { return tracked.controller.Get() == target; });
}

void LayoutRebuilder::RunFramePass() {
    std::erase_if(s_controllers, [](const Tracked& tracked) { return tracked.controller.Get() == nullptr; });
    std::vector<std::pair<int, Ref<RectTransform>>> roots;
    auto addRoot = [&roots](RectTransform& rect) {
        if (!rect.GetSceneObject().ActiveInHierarchy()) {
            return;
        }
        // Several changed controllers under one root lead to a single rebuild of it.
        RectTransform& root = LayoutRootFor(rect);
        const Ref<RectTransform> ref(root);
        for (const auto& entry : roots) {
            if (entry.second == ref) {
                return;
            }
        }
        roots.emplace_back(Depth(root.GetTransform()), ref);
    };
    std::vector<double> inputs;
    for (Tracked& tracked : s_controllers) {
        Component* controller = tracked.controller.Get();
        if (controller == nullptr || !controller->IsActiveAndEnabled()) {
            // Coming back later counts as a change.
            tracked.seen = false;
            continue;
        }
        // A controller without ILayoutInputs leaves this empty, so polling rebuilds it only when
        // it is new or back from being disabled; otherwise it depends on being marked.
        inputs.clear();
        if (const auto* source = dynamic_cast<const ILayoutInputs*>(controller); source != nullptr) {
            source->AppendLayoutInputs(inputs);
        }
        // Kept from before the rebuild: what the rebuild itself changes shows as a change next frame,
        // which lays out the layouts nested in it once more, in their new rects.
        if (tracked.seen && inputs == tracked.inputs) {
            continue;
        }
        tracked.inputs = inputs;
        tracked.seen = true;
        if (RectTransform* rect = controller->GetComponent<RectTransform>(); rect != nullptr) {
            addRoot(*rect);
        }
    }
    // Emptied before any rebuild runs, so marks made by the rebuilds themselves wait for the next
    // pass and cannot disturb this loop.
    const auto pending = std::exchange(s_pending, {});
    for (const Ref<RectTransform>& ref : pending) {
        if (RectTransform* rect = ref.Get(); rect != nullptr) {
            addRoot(*rect);
        }
    }
    // Outer layouts first: an inner root is laid out in the rect its parents gave it.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : roots) {
        // Checked again because an earlier rebuild in this loop may have led to the root's
        // destruction.
        if (RectTransform* root = entry.second.Get(); root != nullptr) {
            ForceRebuildLayoutImmediate(*root);
        }
    }
}

void LayoutRebuilder::EnsureInstalled() {
    if (s_installed) {
        return;
    }
    // Set before the hooks are added, so a nested call returns at once and the pass is added only
    // once.
    s_installed = true;
    UiFrame::AddLayoutPass([] { RunFramePass(); });
    UiFrame::SetLayoutDirtyHandler([](RectTransform& rect) { MarkLayoutForRebuild(rect); });
}

}  // namespace Engine
