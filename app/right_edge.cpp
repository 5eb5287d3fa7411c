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
            control.move(item.designed.x() + grown, control.y());
        } else {
            control.resize(item.designed.width() + grown, control.height());
        }
    }
}
