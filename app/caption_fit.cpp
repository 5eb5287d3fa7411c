// Growing controls to their captions.
#include "caption_fit.h"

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

int FlowRow(const std::vector<QWidget*>& row, const std::vector<int>& gaps) {
    int x = row.empty() ? 0 : row.front()->x();
    for (std::size_t i = 0; i < row.size(); ++i) {
        QWidget* control = row[i];
        control->setGeometry(x, control->y(), std::max(control->width(), NeededWidth(control)),
                             control->height());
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
            control->setGeometry(x, control->y(), width, control->height());
        }
        right = x + width;
        x = right + gap;
    }
    return right;
}
