// The message boxes the main window shows, behind one interface so that tests can answer them.
#pragma once

#include <string>

class QWidget;

class TUserDialogs {
  public:
    virtual ~TUserDialogs() = default;
    // "Are you sure you want to exit the application?"; true on OK.
    virtual bool ConfirmExit() = 0;
    // An error that ended a command, or a problem to report (a warning box).
    virtual void ShowError(const std::string& text) = 0;
    // A system code's text, captioned "Problem" (a warning box).
    virtual void ShowProblem(const std::string& text) = 0;
    // "Are you sure you want to remove the pack "NAME"?" naming its file; true on OK.
    virtual bool ConfirmRemovePack(const std::string& name, const std::string& file) = 0;
    // The archive to install, chosen by the user; empty when cancelled.
    virtual std::string ChoosePackToInstall(QWidget* owner) = 0;
    // The folder whose pictures make a new pack; empty when cancelled. Dialogs that do not ask
    // (a test's, a tool's) cancel.
    virtual std::string ChooseFolderForPack(QWidget* /*owner*/) { return {}; }
    // The new pack's name, offered as `suggested`; empty when cancelled or left empty.
    virtual std::string AskPackName(QWidget* /*owner*/, const std::string& /*suggested*/) {
        return {};
    }
};

// Qt message boxes captioned with the product's name.
class TMessageBoxDialogs : public TUserDialogs {
  public:
    bool ConfirmExit() override;
    void ShowError(const std::string& text) override;
    void ShowProblem(const std::string& text) override;
    bool ConfirmRemovePack(const std::string& name, const std::string& file) override;
    std::string ChoosePackToInstall(QWidget* owner) override;
    std::string ChooseFolderForPack(QWidget* owner) override;
    std::string AskPackName(QWidget* owner, const std::string& suggested) override;
};
