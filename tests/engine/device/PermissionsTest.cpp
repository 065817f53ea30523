/*
 * Checks permission states, requests and trips to the settings page on a scripted device. A test
 * sets the current state and scripts the answer to a request along with the number of frames it
 * takes. A request for a decided permission completes at once without a dialog; an undecided one
 * shows a dialog, and its answer becomes the new state. Time moves only when a test runs a frame,
 * so what happens before and after each frame can be told apart.
 */
#include "engine/device/Permissions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/device/Device.h"
#include "engine/device/ScriptedDeviceBackend.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::PermissionKind;
using Engine::Permissions;
using Engine::PermissionState;
using Engine::ScriptedDeviceBackend;

class PermissionsTest : public ::testing::Test {
protected:
    Plumwick::Testing::HeadlessEngine engine;
    Engine::ScriptedDeviceBackend& device = Engine::Device::Scripted();
};

TEST_F(PermissionsTest, EveryKindIsGrantedUntilScripted) {
    for (PermissionKind kind : {PermissionKind::Camera, PermissionKind::Microphone, PermissionKind::Location,
                                PermissionKind::Pedometer, PermissionKind::Notifications}) {
        EXPECT_EQ(Permissions::GetState(kind), PermissionState::Granted);
        auto request = Permissions::RequestAsync(kind);
        // Completed with no frame run. Result is read next, so a request still pending has to end
        // the test here.
        ASSERT_TRUE(request.IsCompleted());
        EXPECT_EQ(request.Result(), PermissionState::Granted);
        EXPECT_EQ(device.RequestCount(kind), 0) << "a decided permission shows no dialog";
    }
}

TEST_F(PermissionsTest, UndecidedRequestAnswersInstantlyWhenScriptedSo) {
    device.SetPermission(PermissionKind::Camera, PermissionState::NotDetermined);
    // The second value is the number of frames until the answer; with 0 the request is already
    // complete when RequestAsync returns.
    device.ScriptRequest(PermissionKind::Camera, {PermissionState::DeniedOrRestricted, 0});
    auto request = Permissions::RequestAsync(PermissionKind::Camera);
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_EQ(request.Result(), PermissionState::DeniedOrRestricted);
    EXPECT_EQ(Permissions::GetState(PermissionKind::Camera), PermissionState::DeniedOrRestricted);

    // Refused once, the system does not ask again.
    auto again = Permissions::RequestAsync(PermissionKind::Camera);
    EXPECT_EQ(again.Result(), PermissionState::DeniedOrRestricted);
    // Still one dialog after two requests: the second is answered from the stored refusal.
    EXPECT_EQ(device.RequestCount(PermissionKind::Camera), 1);
}

TEST_F(PermissionsTest, AnswerOnALaterFrameReachesAnAwaitingCaller) {
    device.SetPermission(PermissionKind::Microphone, PermissionState::NotDetermined);
    device.ScriptRequest(PermissionKind::Microphone, {PermissionState::Granted, 3});
    std::vector<PermissionState> answers;
    // The vector is passed as a parameter rather than captured, because a coroutine lambda's
    // captures live in the lambda object and not in the coroutine's own frame.
    const auto awaitAnswer = [](std::vector<PermissionState>& out) -> Engine::Task<> {
        out.push_back(co_await Permissions::RequestAsync(PermissionKind::Microphone));
    };
    // Nobody awaits this task. It runs up to the co_await and is resumed by a later frame, so
    // answers has to outlive it.
    awaitAnswer(answers).Forget();
    // Two of the three scripted frames: no answer yet, and the state is still undecided. The third
    // frame delivers both.
    engine.Frames(2);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Permissions::GetState(PermissionKind::Microphone), PermissionState::NotDetermined);
    engine.Frame();
    EXPECT_EQ(answers, std::vector<PermissionState>{PermissionState::Granted});
    EXPECT_EQ(Permissions::GetState(PermissionKind::Microphone), PermissionState::Granted);
}

// Notes pauses and resumes in a list shared with the settings subscription, so their order can be
// compared. The pointer must be set before the first pause, as the callback uses it unchecked.
class ResumeProbe final : public Engine::Component {
public:
    std::vector<std::string>* calls = nullptr;

protected:
    void OnApplicationPause(bool paused) override { calls->push_back(paused ? "pause" : "resume"); }
};

// The settings page sends the app away; coming back raises the notice after the resume.
TEST_F(PermissionsTest, ReturnFromSettingsIsNoticedOnceAfterTheResume) {
    std::vector<std::string> calls;
    Engine::SceneObject::Create("probe").AddComponent<ResumeProbe>().calls = &calls;
    Permissions::OnReturnedFromSettings().Subscribe([&] { calls.push_back("returned"); });
    device.SetPermission(PermissionKind::Location, PermissionState::DeniedOrRestricted);

    Permissions::OpenAppSettings();
    EXPECT_EQ(device.OpenSettingsCount(), 1);
    // The engine takes up the move to the background while running a frame, so the pause is
    // checked after one.
    engine.Frame();
    EXPECT_TRUE(Engine::Application::IsPaused());

    device.SetPermission(PermissionKind::Location, PermissionState::Granted);
    // Opening the page put the scripted app in the background. Clearing the flag plays the user
    // coming back, which the next frame picks up.
    device.State().appInBackground = false;
    engine.Frame();
    // The notice comes after the resume, so a listener that reads the permission again runs in an
    // app that is already active.
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "resume", "returned"}));
    EXPECT_EQ(Permissions::GetState(PermissionKind::Location), PermissionState::Granted);

    // A later leave and return is not a return from the settings.
    device.State().appInBackground = true;
    engine.Frame();
    device.State().appInBackground = false;
    engine.Frame();
    // Leaving without opening the settings pauses and resumes the app but adds no notice, so the
    // count stays at one.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "returned"), 1);
}

// The notification side polls its request once a frame while it reads RequestPending.
TEST_F(PermissionsTest, NotificationRequestsReadPendingUntilTheScriptedAnswer) {
    using Engine::NotificationPermissionStatus;
    // pendingFrames is how many frames the request stays open and dialogs how many prompts the
    // case adds. An empty script goes with a state already decided, where no prompt is shown to be
    // answered.
    struct Case {
        const char* name;
        PermissionState before;
        ScriptedDeviceBackend::RequestScript script;
        NotificationPermissionStatus toPostBefore;
        int pendingFrames;
        NotificationPermissionStatus answer;
        int dialogs;
    };
    const Case cases[] = {
        {"already allowed",
         PermissionState::Granted,
         {},
         NotificationPermissionStatus::Allowed,
         0,
         NotificationPermissionStatus::Allowed,
         0},
        {"denied before: no dialog, answered instantly",
         PermissionState::DeniedOrRestricted,
         {},
         NotificationPermissionStatus::Denied,
         0,
         NotificationPermissionStatus::Denied,
         0},
        {"denied instantly",
         PermissionState::NotDetermined,
         {PermissionState::DeniedOrRestricted, 0},
         NotificationPermissionStatus::NotRequested,
         0,
         NotificationPermissionStatus::Denied,
         1},
        {"allowed after two frames",
         PermissionState::NotDetermined,
         {PermissionState::Granted, 2},
         NotificationPermissionStatus::NotRequested,
         2,
         NotificationPermissionStatus::Allowed,
         1},
        {"denied after a frame",
         PermissionState::NotDetermined,
         {PermissionState::DeniedOrRestricted, 1},
         NotificationPermissionStatus::NotRequested,
         1,
         NotificationPermissionStatus::Denied,
         1},
    };
    // The device's request count is never reset between cases, so the expected total is carried
    // along: 0, 0, 1, 2, 3.
    int dialogsSoFar = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        device.SetPermission(PermissionKind::Notifications, c.before);
        device.ScriptRequest(PermissionKind::Notifications, c.script);
        EXPECT_EQ(Permissions::NotificationPermissionToPost(), c.toPostBefore);

        const auto request = Permissions::RequestNotificationPermission();
        // For "allowed after two frames" the status is pending before the first and the second
        // frame, and reads Allowed once both have run. With 0 pending frames the loop is skipped
        // and the answer has to be there already.
        for (int frame = 0; frame < c.pendingFrames; ++frame) {
            EXPECT_EQ(request.Status(), NotificationPermissionStatus::RequestPending) << "frame " << frame;
            // Only the request handle reads RequestPending; the general status keeps its earlier
            // value until the answer arrives.
            EXPECT_EQ(Permissions::NotificationPermissionToPost(), c.toPostBefore);
            engine.Frame();
        }
        EXPECT_EQ(request.Status(), c.answer);
        EXPECT_EQ(Permissions::NotificationPermissionToPost(), c.answer);
        dialogsSoFar += c.dialogs;
        EXPECT_EQ(device.RequestCount(PermissionKind::Notifications), dialogsSoFar);
    }
    // The other kinds are untouched.
    EXPECT_EQ(Permissions::GetState(PermissionKind::Camera), PermissionState::Granted);
}

TEST_F(PermissionsTest, NotificationSettingsAreTheirOwnPageAndTheReturnIsNoticed) {
    int returned = 0;
    Permissions::OnReturnedFromSettings().Subscribe([&] { ++returned; });
    device.SetPermission(PermissionKind::Notifications, PermissionState::DeniedOrRestricted);

    Permissions::OpenNotificationSettings();
    EXPECT_EQ(device.OpenNotificationSettingsCount(), 1);
    // The two pages are counted apart, so opening the wrong one would show here.
    EXPECT_EQ(device.OpenSettingsCount(), 0);
    engine.Frame();
    EXPECT_TRUE(Engine::Application::IsPaused());

    device.SetPermission(PermissionKind::Notifications, PermissionState::Granted);
    device.State().appInBackground = false;
    engine.Frame();
    // The same notice serves both settings pages, and one visit raises it once.
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(Permissions::NotificationPermissionToPost(), Engine::NotificationPermissionStatus::Allowed);
}

}  // namespace
