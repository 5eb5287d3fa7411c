// Growing controls to their captions.
#include "caption_fit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

#include <algorithm>

int NeededWidth(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        const int margins = label->contentsMargins().left() + label->contentsMargins().right();
        return label->fontMetrics().horizontalAdvance(label->text()) + margins + 1;
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        // The caption with the button's margin and frame; the style's minimum width for any
        // button with text is no need of the caption's.
        const QStyle* style = button->style();
        const int text = button->fontMetrics().horizontalAdvance(
            QString(button->text()).remove(QLatin1Char('&')));
        return text + style->pixelMetric(QStyle::PM_ButtonMargin) +
               2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    }
    return control->sizeHint().width();
}

int NeededHeight(const QWidget* control) {
    const int text = control->fontMetrics().height();
    if (qobject_cast<const QLabel*>(control) != nullptr) {
        return text + control->contentsMargins().top() + control->contentsMargins().bottom();
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(control)) {
        return std::max(text, box->style()->pixelMetric(QStyle::PM_IndicatorHeight));
    }
    // Buttons and lists: the text inside the frame.
    return text + 2 * control->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
}

namespace {

// The control at `x` and `width`, as high as its caption needs, its middle where it was.
void Place(QWidget* control, int x, int width) {
    const int height = std::max(control->height(), NeededHeight(control));
    const int y = control->y() - (height - control->height()) / 2;
    control->setGeometry(x, y, width, height);
}

}  // namespace

int FlowRow(const std::vector<QWidget*>& row, const std::vector<int>& gaps) {
    int x = row.empty() ? 0 : row.front()->x();
    for (std::size_t i = 0; i < row.size(); ++i) {
        QWidget* control = row[i];
        Place(control, x, std::max(control->width(), NeededWidth(control)));
        x = control->geometry().right() + 1 + (i < gaps.size() ? gaps[i] : 0);
    }
    return row.empty() ? 0 : row.back()->geometry().right() + 1;
}

int FlowColumns(const std::vector<std::vector<QWidget*>>& columns, int gap) {
    int x = columns.empty() || columns.front().empty() ? 0 : columns.front().front()->x();
    int right = x;
    for (const std::vector<QWidget*>& column : columns) {
        int width = 0;
        for (const QWidget* control : column) {
            width = std::max({width, control->width(), NeededWidth(control)});
        }
        for (QWidget* control : column) {
            Place(control, x, width);
        }
        right = x + width;
        x = right + gap;
    }
    return right;
}
