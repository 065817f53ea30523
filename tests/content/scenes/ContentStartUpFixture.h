#pragma once

#include "content/scenes/StartUp.h"
#include "tests/game/shell/StartUp/StartUpFixture.h"

namespace Plumwick::Testing::StartUp {

// The splash wired the way the app wires it: one call in the first scene's builder.
class ContentStartUpFixture : public StartUpFixture {
protected:
    void BuildSplash(Engine::Scene& splash) override { Plumwick::Content::BuildStartUp(splash); }
};

}  // namespace Plumwick::Testing::StartUp
