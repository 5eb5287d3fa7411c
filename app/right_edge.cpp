// Designed places plus the growth.
#include "right_edge.h"

void RightEdge::keep(QWidget* control, Follow follow) {
    kept_.push_back({control, control->geometry(), follow});
}

void RightEdge::grow(int grown) const {
    for (const Kept& item : kept_) {
        if (item.control.isNull()) {
            continue;
        }
        // Only across: heights that change with the content stay as they are.
        QWidget& control = *item.control;
        if (item.follow == Follow::Move) {
            // Its right edge moves: a control grown for its caption keeps the growth on its left.
            control.move(item.designed.right() + 1 + grown - control.width(), control.y());
        } else {
            control.resize(item.designed.width() + grown, control.height());
        }
    }
}
