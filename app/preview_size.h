// The size of the Packs page's preview: about the same area for every picture, at most 2.8
// times as tall as wide, and as wide as the picture needs.
#pragma once

#include <QSize>

// `picture` is the picture's own size (an empty size for no picture); `clientHeight` is the
// main window's client height, whose 0.4 gives the side of a square picture's preview.
QSize PreviewSize(QSize picture, int clientHeight);

// A size that every picture's preview in a window of `clientHeight` fits in, by both sides, once
// the picture is scaled to cover it: a preview keeps the area of the square one (a side of 0.4 of
// the client height), so a picture that covers that square covers its own preview too. Pictures
// are decoded only this large for the preview.
QSize PreviewCover(int clientHeight);
