// Colour references and the stock objects every device context starts from.
#include "platform/metafile/gdi_objects.h"

namespace platform::metafile {

// Blue is in the third byte, and the top byte is dropped. For example, 0x00FF8000 gives red 0x00,
// green 0x80 and blue 0xFF.
QColor colorFromRef(std::uint32_t ref) {
    return QColor(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF);
}

namespace {

GdiBrush solidBrush(int grey) {
    return GdiBrush{BrushKind::Solid, QColor(grey, grey, grey), 0, {}};
}

GdiPen solidPen(QColor color, std::uint32_t style = kPenSolid) {
    return GdiPen{style, 0, color, {}};
}

// Fixed fonts get character height 13 at weight 400. The others get height 16 at weight 700. The
// height is negative because, under GdiFont's rule, it then means the character height rather than
// the cell.
GdiFont stockFont(const char* face, bool fixed) {
    GdiFont font;
    font.height = fixed ? -13 : -16;
    font.weight = fixed ? 400 : 700;
    font.face = QString::fromLatin1(face);
    return font;
}

}  // namespace

// Number 9 and anything above 19 give an empty object. Numbers 18 and 19 build the same white
// brush and black pen as 0 and 7.
GdiObject stockObject(std::uint32_t number) {
    switch (number) {
        case 0:
            return solidBrush(255);
        case 1:
            return solidBrush(192);
        case 2:
            return solidBrush(128);
        case 3:
            return solidBrush(64);
        case 4:
            return solidBrush(0);
        case 5:
            return GdiBrush{BrushKind::Null, Qt::black, 0, {}};
        case 6:
            return solidPen(Qt::white);
        case 7:
            return solidPen(Qt::black);
        case 8:
            return solidPen(Qt::black, kPenNull);
        case 10:
        case 11:
        case 16:
            return stockFont("Monospace", true);
        case 12:
        case 13:
        case 14:
        case 17:
            return stockFont("Sans Serif", false);
        case 15:
            return GdiInert{};
        case 18:
            return solidBrush(255);
        case 19:
            return solidPen(Qt::black);
        default:
            return std::monostate{};
    }
}

}  // namespace platform::metafile
