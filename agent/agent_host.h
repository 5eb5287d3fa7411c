// What the notification agent needs of the main window.
#pragma once

#include <string>

class QMenu;

class TAgentHost {
  public:
    virtual ~TAgentHost() = default;

    // The window as the program last showed or hid it.
    virtual bool IsMainWindowShown() const = 0;
    // Shown and in front of the user: the active window (or it was a moment ago, before a click
    // on the icon took the focus). A shown window buried under others or on another workspace
    // is not.
    virtual bool IsMainWindowInFront() const = 0;
    // True while a command runs; the agent starts nothing then.
    virtual bool IsCommandRunning() const = 0;
    virtual void ShowMainWindow() = 0;
    virtual void HideMainWindow() = 0;
    // Changes the desktop to a random picture as one command; false when the change failed.
    virtual bool RunAutomaticChange() = 0;
    // Closes the main window so that it cannot refuse, which ends the program.
    virtual void CloseForGood() = 0;
    // The picture on the desktop with its year and artist; empty when it showed none.
    virtual std::string ShownPictureCaption() const = 0;
    // The icon's popup menu.
    virtual QMenu* AgentMenu() = 0;
};
