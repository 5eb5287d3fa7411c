// The About page: the product's labels and links, the help button, the description and the
// featured link, chosen afresh each time the page opens.
#pragma once

#include "right_edge.h"

#include <QObject>

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace Ui {
class TTWMF;
}

// The site's help page, opened by "&Tutorial" and by F1 anywhere in the main window.
void OpenHelpPage();

class TAboutPage : public QObject {
    Q_OBJECT

  public:
    // Completes the page of `ui` (its product labels come from the form) and fills the
    // product's texts.
    explicit TAboutPage(Ui::TTWMF& ui);

    // Chooses and shows a featured link; run each time the page opens.
    void Feature();
    // The pages are `grown` pixels wider than designed: the right half keeps to the right edge.
    void Grow(int grown);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FillProduct();
    void BuildFeatured(QWidget* page);
    void LinkClick(const QLabel* label);
    // Keeps a link label sized to its text, its right edge at `right` (0: its left where it is).
    void FitLink(QLabel* label, int right);

    Ui::TTWMF& ui_;
    RightEdge rightEdge_;
    int grown_ = 0;
    QLabel* LinkHeader = nullptr;
    QLabel* LinkName = nullptr;
    QLabel* LinkLink = nullptr;
    QLabel* LinkLink2 = nullptr;
    QPlainTextEdit* LinkInfo = nullptr;
    QLabel* LinkImage = nullptr;
};
