// The Options page: the option controls, the simple/full view and Apply/Cancel. Edits stay on
// the page until Apply or Cancel.
#pragma once

#include "options_form.h"

#include <QObject>

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

class TOptionsPage : public QObject {
    Q_OBJECT

  public:
    struct Hooks {
        std::function<void()> applied;  // after the options took the page's values: the icon
        std::function<void()> leave;    // after Apply and Cancel: back to the Packs page
        std::function<void(const std::string&)> showError;  // a save that failed
    };
    // Builds the controls on `page` and shows `options`.
    TOptionsPage(QWidget* page, TOptions& options, Hooks hooks);

    void OptionsToControls();
    void ControlsToOptions();

  protected:
    // A new font fits the captions again.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Build(QWidget* page);
    void BuildAutoChange(QWidget* box);
    void BuildPicture(QWidget* box);
    void BuildColor(QWidget* box);
    void BuildMonitors(QWidget* box);
    QComboBox* NewList(QWidget* box, const char* name, int x, int y, int width,
                       const QStringList& items);
    QCheckBox* NewCheck(QWidget* box, const char* name, const QString& text, QRect place);
    QLabel* NewHeading(QWidget* box, const char* name, const QString& text, int y);
    void FitCaptions(QWidget* box);

    TOptionsForm Form() const;
    void ShowForm(const TOptionsForm& form);
    // The shared event of the option controls; `byUser` when the user changed one.
    void OptionsChange(bool byUser);
    void ShowApplyCancel(bool visible);
    void OMBClick();
    void OABClick();
    void OCBClick();

    TOptions& options_;
    Hooks hooks_;
    bool full_ = false;  // the simple/full view; not stored
    QCheckBox* ACC = nullptr;
    QComboBox* ACH = nullptr;
    QComboBox* ACI = nullptr;
    QComboBox* PCO = nullptr;
    QComboBox* PCS = nullptr;
    QCheckBox* CCIE = nullptr;
    QCheckBox* CCIN = nullptr;
    QCheckBox* CCIR = nullptr;
    QComboBox* CCLC = nullptr;
    QComboBox* CCSC = nullptr;
    QComboBox* MCM = nullptr;
    QCheckBox* MCLS = nullptr;
    QWidget* box_ = nullptr;
    QList<QWidget*> colorSection_;  // every control of the full view
    std::vector<QWidget*> autoChangeRow_;
    QPushButton* OMB = nullptr;
    QPushButton* OAB = nullptr;
    QPushButton* OCB = nullptr;
};
