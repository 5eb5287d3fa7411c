// Growing the pages' buttons to their captions.
#include "button_fit.h"

#include "caption_fit.h"

#include <QEvent>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <utility>

TButtonFit::TButtonFit(QWidget* page, std::vector<QPushButton*> row,
                       std::vector<QPushButton*> rightAligned)
    : QObject(page), page_(page), row_(std::move(row)), rightAligned_(std::move(rightAligned)) {
    // The gaps are measured from the designed geometry before any fitting. For example, a button
    // at x 8 and width 75 ends at 82, and the next one at 90 leaves a gap of 7.
    for (std::size_t i = 0; i + 1 < row_.size(); ++i) {
        gaps_.push_back(row_[i + 1]->x() - row_[i]->geometry().right() - 1);
    }
    Fit();
    // The filter is installed after the first fit, so only later font changes refit the buttons.
    page->installEventFilter(this);
}

void TButtonFit::Fit() {
    FlowRow(std::vector<QWidget*>(row_.begin(), row_.end()), gaps_);
    for (QPushButton* button : rightAligned_) {
        // The right edge is kept and the button only grows; it never shrinks below its designed
        // width.
        const int right = button->geometry().right();
        const int width = std::max(button->width(), NeededWidth(button));
        button->setGeometry(right + 1 - width, button->y(), width, button->height());
    }
}

bool TButtonFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == page_ && event->type() == QEvent::FontChange) {
        Fit();
    }
    return QObject::eventFilter(watched, event);
}
