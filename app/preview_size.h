// The size of the Packs page's preview: about the same area for every picture, at most 2.8
// times as tall as wide, and as wide as the picture needs.
#pragma once

#include <QSize>

// `picture` is the picture's own size (an empty size for no picture); `clientHeight` is the
// main window's client height, whose 0.4 gives the side of a square picture's preview.
QSize PreviewSize(QSize picture, int clientHeight);
