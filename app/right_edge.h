// Controls placed against a page's right edge, kept there when the pages grow wider than
// designed: each either moves with the edge or stretches to it.
#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

class RightEdge {
  public:
    enum class Follow { Move, Stretch };

    // Remembers the control's designed left edge and width; call before the first grow.
    void keep(QWidget* control, Follow follow);
    // Places every kept control for pages `grown` pixels wider than designed (0: as designed).
    void grow(int grown) const;

  private:
    struct Kept {
        QPointer<QWidget> control;
        QRect designed;
        Follow follow;
    };
    std::vector<Kept> kept_;
};
