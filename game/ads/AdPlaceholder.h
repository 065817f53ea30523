#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ScalableButton;

namespace Plumwick::Ads {

// What the local ad network stand-ins put on screen for a shown advertisement: a plain full-screen
// panel over everything with its format's name and a close button, so the flows can be played by
// hand. Headless runs draw it too; their stand-ins close it after the scripted time. Main thread.
class AdPlaceholder final : public Engine::Component {
public:
    using Closed = std::function<void()>;

    static constexpr const char* OBJECT_NAME = "AdPlaceholder";
    // Above the shell's screens and the debug console.
    static constexpr int SORTING_ORDER = 2000;

    // `closed` runs once, when the close button is pressed or Close is called.
    static AdPlaceholder& Show(const std::string& title, Closed closed);

    // Takes the panel away and runs the close action; later calls do nothing.
    void Close();
    bool IsClosed() const { return _closed; }
    ScalableButton* CloseButton() const;

protected:
    void OnDestroy() override;

private:
    void Build(const std::string& title);

    Closed _onClosed;
    bool _closed = false;
    Engine::Ref<ScalableButton> _closeButton;
};

}  // namespace Plumwick::Ads
