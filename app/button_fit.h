// The Packs and About pages' buttons grown to their captions (a longer translation, a larger
// font), at the start and whenever the page's font changes.
#pragma once

#include <QObject>

#include <vector>

class QPushButton;
class QWidget;

class TButtonFit : public QObject {
  public:
    // `row`: buttons from left to right that keep their designed gaps; `rightAligned`: buttons
    // that grow to the left, their right edge staying where it is.
    TButtonFit(QWidget* page, std::vector<QPushButton*> row,
               std::vector<QPushButton*> rightAligned);

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Fit();

    QWidget* page_;
    std::vector<QPushButton*> row_;
    std::vector<int> gaps_;
    std::vector<QPushButton*> rightAligned_;
};
