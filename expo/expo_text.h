// The texts an exposition draws: captions from the picture's record, the signature's pieces.
#pragma once

#include "packs/pic.h"

#include <QFont>
#include <QString>

// The title, followed by ", " and the year when there is one.
QString TitleLine(const TPic& record);
// "© " and the author, or nothing when there is no author.
QString AuthorLine(const TPic& record);
// Every character followed by `blanks` blanks, then blanks and control characters trimmed from
// both ends.
QString SpacedText(const QString& text, int blanks);
// The signature's suffix: the top-level part of the product's web domain, with its dot.
QString SignatureSuffix();

// The font for a face of the design at a pixel height (already in device pixels). Where "Impact"
// is missing a condensed bold face stands in; other faces go through the system's font matching.
QFont ExpoFont(const QString& face, int pixelHeight, bool bold);
