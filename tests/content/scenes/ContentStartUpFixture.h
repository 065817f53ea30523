#pragma once

#include "content/scenes/EngineShowcase.h"
#include "content/scenes/ScreenDemo.h"
#include "content/scenes/StartUp.h"
#include "tests/game/shell/StartUp/StartUpFixture.h"

namespace Plumwick::Testing::StartUp {

// The splash wired the way the app wires it: one call in the first scene's builder.
class ContentStartUpFixture : public StartUpFixture {
protected:
    void BuildSplash(Engine::Scene& splash) override {
        // The app's other scenes hold their build indices first.
        if (!Engine::SceneManager::IsRegistered(Plumwick::Content::EngineShowcase::NAME)) {
            Plumwick::Content::EngineShowcase::Register();
            Plumwick::Content::ScreenDemo::Register(2);
        }
        Plumwick::Content::BuildStartUp(splash);
    }
};

}  // namespace Plumwick::Testing::StartUp
