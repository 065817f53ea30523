/*
 * Checks which UI graphics lie under a screen point, in front-to-back order, and who gets the
 * pointer events there. Some tests ask one canvas's raycaster directly, others go through the
 * pointer router, which merges the hits of several canvases, and the last one follows real presses
 * and clicks past a collider. Hits are compared as lists of object names, so a wrong order fails
 * as well as a wrong set. Scenes are set up first and a frame is run before the first query, so
 * that the UI has been through a pass.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/PointerRouter.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiCoreTestScene.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Canvas;
using Engine::CanvasGroup;
using Engine::Graphic;
using Engine::GraphicRaycaster;
using Engine::Image;
using Engine::PointerRouter;
using Engine::RectTransform;
using Plumwick::Testing::UiCoreTestScene;

// The centre of the default 1080 x 1920 screen.
constexpr glm::vec2 CENTRE{540.0f, 960.0f};

// Keeps the order of the hits, which the tests rely on.
std::vector<std::string> Names(const std::vector<Graphic*>& graphics) {
    std::vector<std::string> names;
    for (const Graphic* graphic : graphics) {
        names.push_back(graphic->GetSceneObject().Name());
    }
    return names;
}

// Goes through the router rather than a single raycaster, so the order between canvases and
// switched-off raycasters count too.
std::vector<std::string> RoutedNames(glm::vec2 screen) {
    std::vector<std::string> names;
    for (const Engine::PointerHit& hit : PointerRouter::RaycastAll(screen)) {
        names.push_back(hit.object->Name());
    }
    return names;
}

// Overlapping images on an overlay canvas: Back, then Front inside a Group, both over the centre.
struct Layers {
    // The initialisers run in the order the members are declared, which matters twice: Front needs
    // the group as its parent, and Back must be created before the group to be the earlier
    // sibling, drawn underneath.
    Layers()
        : canvas(UiCoreTestScene::OverlayCanvas()),
          back(UiCoreTestScene::ImageAt("Back", canvas.GetTransform(), {0, 0}, {300, 300})),
          group(RectTransform::Create("Group", &canvas.GetTransform())),
          front(UiCoreTestScene::ImageAt("Front", group.GetTransform(), {0, 0}, {100, 100})) {}

    // Asks this canvas's own raycaster, leaving the router out.
    std::vector<std::string> Hits(glm::vec2 screen = CENTRE) const {
        return Names(canvas.GetComponent<GraphicRaycaster>()->RaycastGraphics(screen));
    }

    // These are references to objects living in the scene, so the end of a Layers does not remove
    // them.
    Canvas& canvas;
    Image& back;
    RectTransform& group;
    Image& front;
};

class GraphicRaycasterTest : public ::testing::Test {
protected:
    Plumwick::Testing::HeadlessEngine engine;
};

TEST_F(GraphicRaycasterTest, TopmostDrawnLastComesFirst) {
    Layers scene;
    engine.Frame();
    EXPECT_EQ(scene.Hits(), (std::vector<std::string>{"Front", "Back"}));
    // Front reaches 50 units from the centre and Back 150, so 100 to the right is over Back alone
    // and 200 is past both.
    EXPECT_EQ(scene.Hits(CENTRE + glm::vec2(100, 0)), (std::vector<std::string>{"Back"}));
    EXPECT_TRUE(scene.Hits(CENTRE + glm::vec2(200, 0)).empty());
    // Sibling order is drawing order: moving the group first puts Front below Back.
    scene.group.GetTransform().SetAsFirstSibling();
    // No frame runs between the move and this query, yet the new order must already show.
    EXPECT_EQ(scene.Hits(), (std::vector<std::string>{"Back", "Front"}));
}

// One change to a fresh Layers scene and the names expected at the centre, topmost first; an empty
// list means nothing is hit.
struct FilterCase {
    const char* name;
    std::function<void(Layers&)> change;
    std::vector<std::string> expected;
};

TEST_F(GraphicRaycasterTest, FiltersLeaveOutWhatCannotBeHit) {
    const std::vector<std::string> backOnly{"Back"};
    const std::vector<std::string> both{"Front", "Back"};
    const FilterCase cases[] = {
        {"raycast target off", [](Layers& s) { s.front.SetRaycastTarget(false); }, backOnly},
        {"image disabled", [](Layers& s) { s.front.SetEnabled(false); }, backOnly},
        {"object inactive", [](Layers& s) { s.group.GetSceneObject().SetActive(false); }, backOnly},
        {"group blocks raycasts off",
         [](Layers& s) { s.group.GetSceneObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false); },
         backOnly},
        // An invisible group still takes the pointer: only blocks-raycasts lets it through.
        {"group alpha 0 still blocks",
         [](Layers& s) { s.group.GetSceneObject().AddComponent<CanvasGroup>().SetAlpha(0.0f); }, both},
        {"group reaches inactive descendants",
         [](Layers& s) {
             s.group.GetSceneObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
             s.front.GetSceneObject().SetActive(false);
             // The group above must be found even while Front is inactive. Front is then switched
             // on again, so that its absence from the routed hits is due to the group and not to
             // its own state.
             EXPECT_FALSE(CanvasGroup::RaycastsAllowed(s.front.GetTransform()));
             s.front.GetSceneObject().SetActive(true);
         },
         backOnly},
        {"disabled group does not count",
         [](Layers& s) {
             // Blocking is turned off first and then the component itself, so Front is hit again
             // only if a disabled group's setting is ignored.
             auto& g = s.group.GetSceneObject().AddComponent<CanvasGroup>();
             g.SetBlocksRaycasts(false);
             g.SetEnabled(false);
         },
         both},
        {"ignore-parent group under a blocking-off group",
         [](Layers& s) {
             s.group.GetSceneObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
             // Front's own group cuts it off from the parent's setting, and its own blocking is
             // left at the default, so Front takes the pointer again.
             s.front.GetSceneObject().AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
         },
         both},
        {"mask beside the point",
         [](Layers& s) {
             // The mask spans x 175 to 225 from the centre. Front, shifted 200 back, spans -50 to
             // 50 and covers the tested point, but lies wholly outside the mask. Back is not a
             // child of the group, so the mask leaves it alone.
             s.group.SetSizeDelta({50, 50});
             s.group.SetAnchoredPosition({200, 0});
             s.group.GetSceneObject().AddComponent<Engine::RectMask>();
             s.front.GetRectTransform().SetAnchoredPosition({-200, 0});  // back over the centre
         },
         backOnly},
        {"mask around the point",
         [](Layers& s) { s.group.GetSceneObject().AddComponent<Engine::RectMask>(); }, both},
        {"canvas disabled", [](Layers& s) { s.canvas.SetEnabled(false); }, {}},
        {"raycaster disabled",
         [](Layers& s) { s.canvas.GetComponent<GraphicRaycaster>()->SetEnabled(false); },
         {}},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        Layers scene;
        c.change(scene);
        engine.Frame();
        // What pointer routing sees: the registered raycasters' hits.
        EXPECT_EQ(RoutedNames(CENTRE), c.expected);
        // The canvas has to go before the next case builds its own, or its images would turn up in
        // the next case's routed hits.
        Engine::DestroyImmediate(scene.canvas.GetSceneObject());
    }
}

TEST_F(GraphicRaycasterTest, OverlayCanvasesComeBeforeCameraCanvasesThenSortingOrder) {
    Engine::Camera& camera = UiCoreTestScene::MainCamera();
    // Both camera canvases get the same camera and plane distance, so the sorting order is the one
    // setting that tells them apart.
    const auto canvasWithImage = [&](const char* name, Engine::CanvasRenderMode mode, int order) {
        Canvas& canvas = UiCoreTestScene::OverlayCanvas(std::string(name) + " canvas");
        canvas.SetRenderMode(mode);
        canvas.SetWorldCamera(&camera);
        canvas.SetPlaneDistance(5.0f);
        canvas.SetSortingOrder(order);
        UiCoreTestScene::ImageAt(name, canvas.GetTransform(), {0, 0}, {100, 100});
    };
    // The creation order is mixed on purpose of the check: it matches neither expected list.
    // Overlay -3 must come before camera 9, so the render mode outranks the sorting order, which
    // decides within each mode.
    canvasWithImage("camera 5", Engine::CanvasRenderMode::ScreenSpaceCamera, 5);
    canvasWithImage("overlay 0", Engine::CanvasRenderMode::ScreenSpaceOverlay, 0);
    canvasWithImage("camera 9", Engine::CanvasRenderMode::ScreenSpaceCamera, 9);
    canvasWithImage("overlay -3", Engine::CanvasRenderMode::ScreenSpaceOverlay, -3);
    engine.Frame();
    EXPECT_EQ(RoutedNames(CENTRE),
              (std::vector<std::string>{"overlay 0", "overlay -3", "camera 9", "camera 5"}));
    // A later change of the sorting order is picked up by the next UI pass.
    Engine::SceneObject::Find("camera 5 canvas")->GetComponent<Canvas>()->SetSortingOrder(20);
    engine.Frame();
    EXPECT_EQ(RoutedNames(CENTRE),
              (std::vector<std::string>{"overlay 0", "overlay -3", "camera 5", "camera 9"}));
}

TEST_F(GraphicRaycasterTest, WorldCanvasIsHitThroughTheMainCamera) {
    UiCoreTestScene::MainCamera();
    Canvas& canvas = UiCoreTestScene::OverlayCanvas("World canvas");
    canvas.SetRenderMode(Engine::CanvasRenderMode::WorldSpace);
    RectTransform& root = *canvas.GetComponent<RectTransform>();
    root.GetTransform().SetLocalScale(glm::vec3(0.01f));
    root.SetAnchoredPosition({1.0f, 0.0f});
    // 100 canvas units at scale 0.01 are one world unit: 192 pixels, centred one unit right.
    UiCoreTestScene::ImageAt("Sign", canvas.GetTransform(), {0, 0}, {100, 100});
    engine.Frame();
    const glm::vec2 signCentre = CENTRE + glm::vec2(192, 0);
    // Half the sign is 96 pixels. An offset of 90 both ways is still inside, 100 to the right is
    // outside, and the screen centre is 192 pixels from the sign's middle.
    EXPECT_EQ(RoutedNames(signCentre + glm::vec2(90, 90)), (std::vector<std::string>{"Sign"}));
    EXPECT_TRUE(RoutedNames(signCentre + glm::vec2(100, 0)).empty());
    EXPECT_TRUE(RoutedNames(CENTRE).empty());
}

std::vector<std::string> s_events;

// Sits on both the button and the collider's object, so the name in each entry tells which of them
// got the event.
class ClickRecorder : public Engine::Component,
                      public Engine::IPointerClickHandler,
                      public Engine::IPointerDownHandler {
public:
    void OnPointerDown(const Engine::PointerEventData&) override { s_events.push_back(Name() + ".Down"); }
    void OnPointerClick(const Engine::PointerEventData&) override { s_events.push_back(Name() + ".Click"); }
};

TEST_F(GraphicRaycasterTest, UiInFrontOfAColliderTakesTheClick) {
    UiCoreTestScene::MainCamera();
    Engine::SceneObject& piece = Engine::SceneObject::Create("Piece");
    piece.AddComponent<Engine::BoxCollider2D>().SetSize({2, 2});
    piece.AddComponent<ClickRecorder>();
    Canvas& canvas = UiCoreTestScene::OverlayCanvas();
    Image& button = UiCoreTestScene::ImageAt("Button", canvas.GetTransform(), {0, 0}, {100, 100});
    button.GetSceneObject().AddComponent<ClickRecorder>();
    engine.Frame();

    // The hover state is read after a frame has handled the move, with no button pressed yet.
    Engine::InputSource::MouseMove(CENTRE);
    engine.Frame();
    EXPECT_TRUE(PointerRouter::IsPointerOverUI());
    Engine::InputSource::MouseDown(0, CENTRE);
    engine.Frame();
    Engine::InputSource::MouseUp(0, CENTRE);
    engine.Frame();
    EXPECT_EQ(s_events, (std::vector<std::string>{"Button.Down", "Button.Click"}));

    // Beside the button (the collider is 2 units = 384 pixels wide) the collider gets the press.
    s_events.clear();
    // The button ends 50 pixels from the centre and the collider 192, so 100 is over the collider
    // alone.
    const glm::vec2 beside = CENTRE + glm::vec2(100, 0);
    Engine::InputSource::MouseMove(beside);
    engine.Frame();
    // A collider under the pointer does not count as UI.
    EXPECT_FALSE(PointerRouter::IsPointerOverUI());
    Engine::InputSource::MouseDown(0, beside);
    engine.Frame();
    Engine::InputSource::MouseUp(0, beside);
    engine.Frame();
    EXPECT_EQ(s_events, (std::vector<std::string>{"Piece.Down", "Piece.Click"}));

    // Turning raycasts off on the button lets the collider under it take the press.
    s_events.clear();
    button.SetRaycastTarget(false);
    Engine::InputSource::MouseDown(0, CENTRE);
    engine.Frame();
    // Compared before the release, so the list holds just the press. The raycast target was
    // switched off with no frame of its own, and the next press already follows it.
    EXPECT_EQ(s_events, (std::vector<std::string>{"Piece.Down"}));
    Engine::InputSource::MouseUp(0, CENTRE);
    engine.Frame();
}

}  // namespace
