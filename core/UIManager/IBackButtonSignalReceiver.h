#pragma once

namespace KerboStudio::Core::UI {

// What the navigation stack holds: the UI manager sends the back key to the one on top.
class IBackButtonSignalReceiver {
public:
    virtual ~IBackButtonSignalReceiver() = default;

    virtual void OnBackButtonSignalReceived() = 0;

protected:
    IBackButtonSignalReceiver() = default;
    IBackButtonSignalReceiver(const IBackButtonSignalReceiver&) = default;
    IBackButtonSignalReceiver& operator=(const IBackButtonSignalReceiver&) = default;
};

}  // namespace KerboStudio::Core::UI
