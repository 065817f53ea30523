/*
 * Checks the snapshot against a small built scene by changing objects the way play does,
 * restoring, and comparing. VaseScene builds the objects and fills the snapshot at the end of its
 * constructor, so each test starts from a recorded state. Picture turns the live objects into
 * comparable values, and the CHANGES table supplies the edits that a restore has to undo. Marker
 * colours are tested separately, because they return at alpha 0 and so never match their starting
 * look. The remaining tests cover what gets recorded, running tweens and destroyed objects.
 */
#include "game/levels/201-300/Level229/Level229_SceneSnapshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/engine/ui/WidgetTestScene.h"

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Transform;
using Plumwick::Levels::Level229_SceneSnapshot;
using Plumwick::Testing::WidgetTestScene;
using Plumwick::Tools::Dragger;
using Plumwick::Tools::Toucher;

constexpr const char* BREAKABLE = "CustomTag1";
// The alpha is neither 0 nor 1, so a restore that kept the old alpha could not pass for one that
// clears it.
const Color MARKER_START{0.2f, 0.4f, 0.6f, 0.7f};
const Color RED{1.0f, 0.0f, 0.0f, 1.0f};

glm::quat TurnedZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
}

// What a player could see of one object, and whether its tool is switched on.
struct Look {
    // Empty for an object at the root. Parents are compared by name, so the names in a scene need
    // to be distinct.
    std::string parent;
    glm::vec3 localPos;
    glm::quat localRot;
    glm::vec3 localScale;
    bool active;
    // Empty when the object has no such component, which keeps a missing colour distinct from a
    // black or transparent one.
    std::optional<Color> sprite;
    std::optional<Color> graphic;
    std::optional<bool> toolEnabled;
    // Compares floats exactly. That works because a restore writes back the recorded values
    // themselves rather than recomputing them.
    bool operator==(const Look&) const = default;
};

// A small level's worth of objects: two tappable objects (a sprite and a UI image) with markers, a
// breakable vase whose halves carry a subtree with both kinds of colour, a cup with too few children
// to break, the tool, and a second dragger that starts switched off on a shelf. Taken at the end.
struct VaseScene {
    // The order of creation matters twice: a parent must exist before its children, and the order
    // of the vase's children decides which of them count as halves.
    VaseScene() {
        Object("Ball").GetSceneObject().AddComponent<Toucher>();
        Sprite("Ball", {0.9f, 0.3f, 0.2f, 1.0f});
        Object("BallMarker", "Ball");
        Sprite("BallMarker", MARKER_START);
        Ui("Button").SetColor({0.1f, 0.8f, 0.3f, 0.9f});
        Get("Button").GetSceneObject().AddComponent<Toucher>();
        Ui("ButtonMarker", "Button").SetColor(MARKER_START);

        Transform& vase = Object("Vase");
        vase.GetSceneObject().SetTag(BREAKABLE);
        vase.SetPosition({1.0f, 2.0f, 0.0f});
        // These two take child indices 0 and 1, so the halves made next land on 2 and 3, where the
        // snapshot looks for them.
        Object("VaseShadow", "Vase");
        Object("VaseLabel", "Vase");
        for (const std::string half : {"VaseHalfA", "VaseHalfB"}) {
            Transform& piece = Object(half, "Vase");
            // Half A sits at x -0.25 and half B at 0.25, so mixing up the two on a restore would
            // show.
            piece.SetLocalPosition({half.back() == 'A' ? -0.25f : 0.25f, 0.0f, 0.0f});
            piece.SetLocalScale({0.5f, 1.0f, 1.0f});
            Object(half + "Spark", half);
            Sprite(half + "Spark", {1.0f, 1.0f, 0.0f, 0.0f});
            // A turn other than the identity, so a restore that merely reset rotations would be
            // noticed.
            Object(half + "Board", half).SetLocalRotation(TurnedZ(10.0f));
            Sprite(half + "Board", {0.6f, 0.4f, 0.2f, 1.0f});
            Ui(half + "Chip", half + "Board").SetColor({0.3f, 0.3f, 0.3f, 1.0f});
            // The halves start hidden and a break shows them, so a restore has to hide them again.
            piece.GetSceneObject().SetActive(false);
        }
        Transform& cup = Object("Cup");
        cup.GetSceneObject().SetTag(BREAKABLE);
        // Three children end at index 2, one short of the second half's index 3, so the tagged cup
        // must not be recorded.
        for (const char* child : {"CupA", "CupB", "CupC"}) {
            Object(child, "Cup");
        }

        Object("Tool").SetPosition({0.0f, -3.0f, 0.0f});
        Get("Tool").GetSceneObject().AddComponent<Dragger>();
        Object("Shelf");
        Transform& lid = Object("Lid", "Shelf");
        lid.SetLocalPosition({2.0f, 0.5f, 0.0f});
        lid.SetLocalScale({1.5f, 1.5f, 1.0f});
        // Starts switched off, unlike the tool, so a restore that enabled every dragger would fail
        // here.
        lid.GetSceneObject().AddComponent<Dragger>().SetEnabled(false);
        Object("Elsewhere");

        // Must follow all the building above: anything changed later would count as a change of
        // play and be undone.
        snapshot.CacheRootVisualOriginals({Get("Ball").GetSceneObject().GetComponent<Toucher>(),
                                           Get("Button").GetSceneObject().GetComponent<Toucher>()});
        snapshot.CacheBreakables(BREAKABLE);
        snapshot.CacheDraggers({Get("Tool").GetSceneObject().GetComponent<Dragger>(),
                                Get("Lid").GetSceneObject().GetComponent<Dragger>()});
    }

    // Creates the object and registers it under its name. A parent that is not registered yet
    // makes Get throw.
    Transform& Object(const std::string& name, const std::string& parent = "") {
        Transform& t = parent.empty() ? SceneObject::Create(name).GetTransform()
                                      : SceneObject::Create(name, Get(parent)).GetTransform();
        byName.emplace_back(name, &t);
        return t;
    }
    Engine::Image& Ui(const std::string& name, const std::string& parent = "") {
        Engine::RectTransform& rect =
            ui.Box(name, {100.0f, 100.0f}, {}, parent.empty() ? nullptr : &Get(parent));
        // UI objects are made by the widget scene, so they are registered here to be found by Get
        // and included in Picture.
        byName.emplace_back(name, &rect.GetTransform());
        return *rect.GetSceneObject().GetComponent<Engine::Image>();
    }
    void Sprite(const std::string& name, const Color& color) {
        Get(name).GetSceneObject().AddComponent<Engine::SpriteRenderer>().SetColor(color);
    }
    // Found by name, active or not.
    Transform& Get(const std::string& name) const {
        // Returns the first match, so a repeated name would hide the later object.
        for (const auto& [known, t] : byName) {
            if (known == name) {
                return *t;
            }
        }
        throw std::logic_error("no object " + name);
    }
    Engine::SpriteRenderer& SpriteOf(const std::string& name) const {
        // The object must have the component, as the pointer is dereferenced without a check;
        // ImageOf has the same condition.
        return *Get(name).GetSceneObject().GetComponent<Engine::SpriteRenderer>();
    }
    Engine::Image& ImageOf(const std::string& name) const {
        return *Get(name).GetSceneObject().GetComponent<Engine::Image>();
    }

    // Every live object but the markers, whose colours come back at alpha 0 by design.
    std::vector<Look> Picture() const {
        std::vector<Look> looks;
        for (const auto& [name, ref] : byName) {
            const Transform* t = ref.Get();
            // A destroyed object is left out altogether, so two pictures taken before and after a
            // destruction differ in length.
            if (t == nullptr || name.ends_with("Marker")) {
                continue;
            }
            const SceneObject& o = t->GetSceneObject();
            Look look{t->Parent() != nullptr ? t->Parent()->GetSceneObject().Name() : "",
                      t->LocalPosition(),
                      t->LocalRotation(),
                      t->LocalScale(),
                      o.ActiveSelf(),
                      std::nullopt,
                      std::nullopt,
                      std::nullopt};
            if (const auto* sprite = o.GetComponent<Engine::SpriteRenderer>()) {
                look.sprite = sprite->GetColor();
            }
            if (const auto* image = o.GetComponent<Engine::Image>()) {
                look.graphic = image->GetColor();
            }
            // One field serves both tools, with the toucher taking precedence; no object in this
            // scene carries both.
            if (const auto* toucher = o.GetComponent<Toucher>()) {
                look.toolEnabled = toucher->Enabled();
            } else if (const auto* dragger = o.GetComponent<Dragger>()) {
                look.toolEnabled = dragger->Enabled();
            }
            looks.push_back(look);
        }
        return looks;
    }

    // Declared first, so it is constructed before the members below and destroyed after them.
    WidgetTestScene ui;
    std::vector<std::pair<std::string, Engine::Ref<Transform>>> byName;
    Level229_SceneSnapshot snapshot;
};

// A half moved out as a break does: to the root at its world place, then apart, turned and shown.
void BreakOut(VaseScene& scene, const std::string& half, float dx) {
    Transform& piece = scene.Get(half);
    // Passing true keeps the world place while the vase stops being the parent, so the shift below
    // starts from where the half was seen.
    piece.SetParent(nullptr, true);
    piece.GetSceneObject().SetActive(true);
    // For half A with dx -0.5: the vase at (1, 2, 0) and the local x of -0.25 give (0.75, 2, 0),
    // which moves to (0.25, 2.3, 0). The turn below is then -0.5 * 40 = -20 degrees.
    piece.SetPosition(piece.Position() + glm::vec3(dx, 0.3f, 0.0f));
    piece.SetLocalRotation(TurnedZ(dx * 40.0f));
}

struct Change {
    const char* what;
    std::function<void(VaseScene&)> make;
};

// Each entry has to alter something Picture reads, or the check that the change shows fails.
// Marker edits therefore do not belong in this table.
const Change CHANGES[] = {
    {"a tapped sprite turns red and its toucher goes off",
     [](VaseScene& scene) {
         scene.SpriteOf("Ball").SetColor(RED);
         scene.Get("Ball").GetSceneObject().GetComponent<Toucher>()->SetEnabled(false);
     }},
    {"a tapped UI image turns red and its toucher goes off",
     [](VaseScene& scene) {
         scene.ImageOf("Button").SetColor(RED);
         scene.Get("Button").GetSceneObject().GetComponent<Toucher>()->SetEnabled(false);
     }},
    {"the vase breaks: halves out to the root, apart, turned, shown; the vase hidden",
     [](VaseScene& scene) {
         BreakOut(scene, "VaseHalfA", -0.5f);
         BreakOut(scene, "VaseHalfB", 0.5f);
         // Hidden only after both halves have left it, so they stay in view while the vase is
         // gone.
         scene.Get("Vase").GetSceneObject().SetActive(false);
     }},
    {"under the halves: a board moved, turned, grown, hidden and recoloured, a spark and a UI chip "
     "recoloured",
     [](VaseScene& scene) {
         Transform& board = scene.Get("VaseHalfABoard");
         board.SetLocalPosition({0.3f, -0.2f, 0.0f});
         board.SetLocalRotation(TurnedZ(-30.0f));
         board.SetLocalScale({2.0f, 2.0f, 1.0f});
         board.GetSceneObject().SetActive(false);
         scene.SpriteOf("VaseHalfABoard").SetColor(RED);
         scene.ImageOf("VaseHalfBChip").SetColor(RED);
         // Only the alpha differs from the start, 0 to 1, so this checks that alpha is restored
         // along with the hue.
         scene.SpriteOf("VaseHalfBSpark").SetColor({1.0f, 1.0f, 0.0f, 1.0f});
     }},
    {"a half moved under another parent without breaking",
     [](VaseScene& scene) { scene.Get("VaseHalfB").SetParent(&scene.Get("Elsewhere"), false); }},
    {"the tool dragged away, turned and switched off",
     [](VaseScene& scene) {
         Transform& tool = scene.Get("Tool");
         // Also changes z, so all three coordinates have to come back.
         tool.SetPosition({1.5f, 0.5f, -9.0f});
         tool.SetLocalRotation(TurnedZ(45.0f));
         tool.GetSceneObject().GetComponent<Dragger>()->SetEnabled(false);
     }},
    {"the lid moved off its shelf, hidden, shrunk and switched on",
     [](VaseScene& scene) {
         Transform& lid = scene.Get("Lid");
         lid.SetParent(&scene.Get("Elsewhere"), true);
         lid.SetLocalScale({0.5f, 0.5f, 1.0f});
         lid.GetSceneObject().SetActive(false);
         // The opposite of the tool's case: the recorded state is off, so the restore must switch
         // this dragger off.
         lid.GetSceneObject().GetComponent<Dragger>()->SetEnabled(true);
     }},
};

// The same scene runs through the whole table, so this also shows that one set-up record serves
// many restores.
TEST(Level229SceneSnapshot, EachChangeOfPlayIsUndoneByTheRestore) {
    VaseScene scene;
    const std::vector<Look> start = scene.Picture();
    for (const Change& change : CHANGES) {
        SCOPED_TRACE(change.what);
        change.make(scene);
        // Guards against an empty pass: if the change were invisible, the comparison after the
        // restore would prove nothing.
        ASSERT_NE(scene.Picture(), start) << "the change shows";
        scene.snapshot.Restore();
        EXPECT_EQ(scene.Picture(), start);
    }
    // Now the changes pile up with no restore between them. Half A ends at the root and half B
    // under Elsewhere, since the later entry moves it on from where the break left it.
    for (const Change& change : CHANGES) {
        change.make(scene);
    }
    scene.snapshot.Restore();
    EXPECT_EQ(scene.Picture(), start) << "all changes at once";
}

TEST(Level229SceneSnapshot, OnlyTaggedObjectsWithMoreThanThreeChildrenAreRecordedWithTheirHalves) {
    VaseScene scene;
    // Both the vase and the cup carry the tag, so a size of 1 means the cup was turned down for
    // its child count.
    ASSERT_EQ(scene.snapshot.BreakStates().size(), 1u);
    const Level229_SceneSnapshot::BreakState& vase = scene.snapshot.BreakStates().begin()->second;
    EXPECT_EQ(vase.parent.Get(), &scene.Get("Vase").GetSceneObject());
    EXPECT_EQ(vase.pieceA.Get(), &scene.Get("VaseHalfA"));
    EXPECT_EQ(vase.pieceB.Get(), &scene.Get("VaseHalfB"));
    EXPECT_FALSE(vase.pieceAActive);
    EXPECT_EQ(scene.snapshot.DraggerStates().size(), 2u);

    // Root first, then everything below it once.
    const auto subtree = Level229_SceneSnapshot::CaptureSubtree(scene.Get("VaseHalfA"));
    // The four are the half, its spark, its board and the chip, which sits one level deeper below
    // the board.
    ASSERT_EQ(subtree.size(), 4u);
    EXPECT_EQ(subtree.front().t.Get(), &scene.Get("VaseHalfA"));
    for (const char* below : {"VaseHalfASpark", "VaseHalfABoard", "VaseHalfAChip"}) {
        const Transform* node = &scene.Get(below);
        // Counts matches instead of checking positions, so the order among siblings is left open
        // while a missed or repeated node still fails.
        EXPECT_EQ(
            std::count_if(subtree.begin(), subtree.end(), [&](const auto& n) { return n.t.Get() == node; }),
            1)
            << below;
    }
}

TEST(Level229SceneSnapshot, RunningMovesOfTheHalvesAndDraggersAreStoppedSoTheRestoreHolds) {
    VaseScene scene;
    // Read before the break, while the half is still under the vase, so it is the local position
    // (-0.25, 0, 0).
    const glm::vec3 home = scene.Get("VaseHalfA").LocalPosition();
    BreakOut(scene, "VaseHalfA", -0.5f);
    Engine::TransformTweens::Move(scene.Get("VaseHalfA"), {-3.0f, 0.0f, 0.0f}, 1.0f);
    Engine::TransformTweens::Move(scene.Get("Tool"), {2.0f, 2.0f, 0.0f}, 1.0f);
    // The restore falls in the middle of both moves, 0.2 into a length of 1.
    scene.ui.engine.RunFor(0.2);
    scene.snapshot.Restore();
    // Gives a surviving tween the chance to act: 0.2 + 0.5 = 0.7 is still short of 1, so a move
    // that had not been stopped would be pulling its object away from home.
    scene.ui.engine.RunFor(0.5);
    EXPECT_EQ(scene.Get("VaseHalfA").LocalPosition(), home);
    EXPECT_EQ(scene.Get("VaseHalfA").Parent(), &scene.Get("Vase"));
    // The tool has no parent, so its world position equals the recorded local one.
    EXPECT_EQ(scene.Get("Tool").Position(), glm::vec3(0.0f, -3.0f, 0.0f));
}

// The markers as a wrong tap leaves them: kept, then red at whatever alpha the flash is at.
void TintMarkers(VaseScene& scene) {
    for (const char* marker : {"BallMarker", "ButtonMarker"}) {
        // Remembering has to come before the tint below, otherwise red would be the colour kept.
        scene.snapshot.RememberMarkerColor(scene.Get(marker).GetSceneObject());
    }
    scene.SpriteOf("BallMarker").SetColor({RED.r, RED.g, RED.b, 0.5f});
    scene.ImageOf("ButtonMarker").SetColor({RED.r, RED.g, RED.b, 0.5f});
}

TEST(Level229SceneSnapshot, MarkersGetTheirColourBackAtAlphaZeroAndAreForgottenAtEachRestore) {
    VaseScene scene;
    TintMarkers(scene);
    // One entry comes from the ball marker's sprite and one from the button marker's image.
    EXPECT_EQ(scene.snapshot.MarkerColorsKept(), 2u);
    // A second colouring in the same window keeps the first colour to go back to.
    TintMarkers(scene);
    scene.snapshot.Restore();
    const Color clear{MARKER_START.r, MARKER_START.g, MARKER_START.b, 0.0f};
    EXPECT_EQ(scene.SpriteOf("BallMarker").GetColor(), clear);
    EXPECT_EQ(scene.ImageOf("ButtonMarker").GetColor(), clear);
    EXPECT_EQ(scene.snapshot.MarkerColorsKept(), 0u);

    // After a restore the colour on screen then is the one kept.
    scene.SpriteOf("BallMarker").SetColor({0.0f, 0.0f, 1.0f, 0.3f});
    // Only the ball marker is remembered in this round, so the restore below may touch that one
    // alone.
    scene.snapshot.RememberMarkerColor(scene.Get("BallMarker").GetSceneObject());
    scene.SpriteOf("BallMarker").SetColor(RED);
    scene.ImageOf("ButtonMarker").SetColor(RED);
    scene.snapshot.Restore();
    // Blue at alpha 0.3 was on screen when it was remembered, so blue at alpha 0 comes back and
    // not the colour from set-up.
    EXPECT_EQ(scene.SpriteOf("BallMarker").GetColor(), (Color{0.0f, 0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(scene.ImageOf("ButtonMarker").GetColor(), RED) << "not kept this time: left alone";
}

TEST(Level229SceneSnapshot, ARestoreSkipsWhatNoLongerExists) {
    VaseScene scene;
    BreakOut(scene, "VaseHalfA", -0.5f);
    BreakOut(scene, "VaseHalfB", 0.5f);
    scene.Get("Vase").GetSceneObject().SetActive(false);
    scene.Get("Tool").SetPosition({2.0f, 2.0f, 0.0f});
    // Removes one half after the break, so the vase's record can no longer be restored as a whole.
    Engine::DestroyImmediate(scene.Get("VaseHalfB").GetSceneObject());
    Engine::DestroyImmediate(scene.Get("Lid").GetSceneObject());
    scene.snapshot.Restore();
    // The vase was hidden by hand above and recorded as active, so finding it still hidden shows
    // that its record was skipped before any write.
    EXPECT_FALSE(scene.Get("Vase").GetSceneObject().ActiveSelf()) << "a vase missing a half stays broken";
    // The surviving half also stays at the root where the break put it, rather than returning to
    // the vase alone.
    EXPECT_EQ(scene.Get("VaseHalfA").Parent(), nullptr);
    // The lid's destroyed dragger is skipped without ending the loop, so the tool's own record is
    // still applied.
    EXPECT_EQ(scene.Get("Tool").Position(), glm::vec3(0.0f, -3.0f, 0.0f))
        << "the other dragger still goes home";
}

}  // namespace
