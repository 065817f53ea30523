/*
 * Clears the engine's shared state, one subsystem after another, so that another run can start in
 * the same process. Frame and load hooks go too, so they have to be registered again before the
 * next run relies on them.
 */
#include "engine/app/RunState.h"

#include "engine/app/Application.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/LoadHooks.h"
#include "engine/async/Routine.h"
#include "engine/async/TaskScheduler.h"
#include "engine/content/DataFolder.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/content/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void ResetRunState() {
    SceneManager::ForgetScenes();
    detail::Lifecycle::ForgetComponents();
    detail::RoutineScheduler::StopAll();
    TaskScheduler::Reset();
    FrameLoop::ClearHooks();
    Resources::ForgetReleasers();
    LoadHooks::Clear();
    detail::ApplicationControl::Reset();
    detail::PlayerPrefsControl::Reset();
    DataFolder::SetPath({});
}

}  // namespace Engine
