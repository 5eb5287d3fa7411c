// Text output: font matching, alignment, spacing arrays, background and clipping.
#include "platform/metafile/canvas.h"

#include <QFontMetricsF>

#include <cmath>

namespace platform::metafile {
namespace {

// Faces that fontconfig knows under other names are left to it; an empty face gets the usual
// proportional sans face.
QString familyOf(const GdiFont& font) {
    return font.face.isEmpty() ? QStringLiteral("Liberation Sans") : font.face;
}

QFont qtFont(const GdiFont& font, double pixels) {
    QFont result(familyOf(font));
    // Glyphs beyond a few thousand pixels only cost time; no picture needs them larger.
    result.setPixelSize(static_cast<int>(std::clamp(std::round(pixels), 1.0, 8192.0)));
    result.setWeight(
        static_cast<QFont::Weight>(std::clamp(font.weight == 0 ? 400 : font.weight, 1, 1000)));
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStrikeOut(font.strikeOut);
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

// The character height in pixels: a positive font height is the cell (ascent plus descent), a
// negative one the em itself.
double emPixels(const GdiFont& font, double pixelsPerUnit) {
    const double height = std::abs(font.height) * pixelsPerUnit;
    if (font.height >= 0) {
        const QFontMetricsF metrics(qtFont(font, 1000));
        const double cell = metrics.ascent() + metrics.descent();
        return font.height == 0 ? 16 : height * 1000 / std::max(cell, 1.0);
    }
    return height;
}

// Glyphs are rendered as bitmaps into the font cache up to this size in target pixels; larger,
// stretched or sheared glyphs are filled as outlines, which the rasteriser clips to the target.
constexpr double kMaxCachedGlyphExtent = 512;

// The largest extent in target pixels of a glyph cell of the font drawn through the frame.
double glyphExtent(const QFont& font, const QTransform& frame) {
    const QRectF cell = frame.mapRect(QRectF(0, 0, font.pixelSize(), font.pixelSize()));
    return std::max(cell.width(), cell.height());
}

QPainterPath textOutline(const QString& text, const QFont& font, QPointF origin,
                         const std::vector<double>& offsets) {
    QPainterPath outline;
    for (qsizetype i = 0; i < text.size(); ++i) {
        outline.addText(origin + QPointF(offsets[static_cast<std::size_t>(i)], 0), font,
                        QString(text[i]));
    }
    return outline;
}

}  // namespace

void Canvas::text(const TextRun& run) {
    if (run.text.isEmpty() && (run.options & kTextOpaque) == 0) {
        return;
    }
    if (!spendCharacters(static_cast<std::uint64_t>(run.text.size()))) {
        return;
    }
    TextRun placed = run;
    if ((state_.textAlign & kAlignUpdateCp) != 0) {
        placed.reference = state_.position;
    }
    drawTextRun(placed);
}

void Canvas::drawTextRun(const TextRun& run) {
    const QTransform toTarget = logicalToTarget();
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if ((run.options & kTextOpaque) != 0 && !inPath_) {
        if (!spendWork(toTarget.mapRect(run.rectangle))) {
            return;
        }
        painter_.setTransform(toTarget);
        painter_.fillRect(run.rectangle.normalized(), state_.backgroundColor);
    }
    if (run.text.isEmpty()) {
        return;
    }
    // A frame at the reference point whose axes follow the mapping but stay upright, in
    // pixels of the target, so that glyphs are neither mirrored nor distorted by rounding.
    const QPointF origin = toTarget.map(run.reference);
    const QPointF xAxis = toTarget.map(run.reference + QPointF(1, 0)) - origin;
    QPointF down = toTarget.map(run.reference + QPointF(0, 1)) - origin;
    if (toTarget.determinant() < 0) {
        down = -down;
    }
    const double k = std::hypot(down.x(), down.y());
    if (k <= 0 || !std::isfinite(k)) {
        return;
    }
    QTransform frame(xAxis.x() / k, xAxis.y() / k, down.x() / k, down.y() / k, origin.x(),
                     origin.y());
    frame = QTransform().rotate(-state_.font.escapement / 10) * frame;

    const QFont font = qtFont(state_.font, emPixels(state_.font, k));
    const QFontMetricsF metrics(font);
    std::vector<double> offsets;
    double advance = 0;
    for (qsizetype i = 0; i < run.text.size(); ++i) {
        offsets.push_back(advance);
        advance += static_cast<std::size_t>(i) < run.advances.size()
                       ? run.advances[static_cast<std::size_t>(i)] * k
                       : metrics.horizontalAdvance(run.text[i]);
    }
    double x = 0;
    switch (state_.textAlign & kAlignHorizontalMask) {
        case kAlignRight:
            x = -advance;
            break;
        case kAlignCenter:
            x = -advance / 2;
            break;
        default:
            break;
    }
    double y = metrics.ascent();
    switch (state_.textAlign & kAlignVerticalMask) {
        case kAlignBaseline:
            y = 0;
            break;
        case kAlignBottom:
            y = -metrics.descent();
            break;
        default:
            break;
    }
    if ((state_.textAlign & kAlignUpdateCp) != 0) {
        const double sign = (state_.textAlign & kAlignHorizontalMask) == kAlignRight    ? -1
                            : (state_.textAlign & kAlignHorizontalMask) == kAlignCenter ? 0
                                                                                        : 1;
        state_.position = toTarget.inverted().map(frame.map(QPointF(sign * advance, 0)));
    }

    if (inPath_) {
        const QPainterPath outline = textOutline(run.text, font, QPointF(x, y), offsets);
        bracket_.addPath((frame * toTarget.inverted()).map(outline));
        return;
    }
    // The glyphs touch the run's line box, each at most a full em square.
    const double em = metrics.ascent() + metrics.descent();
    if (!spendWork(frame.mapRect(QRectF(x, y - metrics.ascent(), advance, em)))) {
        return;
    }
    painter_.setTransform(frame);
    if (state_.backgroundMode == kOpaque) {
        painter_.fillRect(
            QRectF(x, y - metrics.ascent(), advance, metrics.ascent() + metrics.descent()),
            state_.backgroundColor);
    }
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, true);
    if ((run.options & kTextClipped) != 0) {
        painter_.setTransform(toTarget);
        painter_.setClipRect(run.rectangle.normalized(), Qt::IntersectClip);
        painter_.setTransform(frame);
    }
    drawGlyphs(run, font, frame, QPointF(x, y), offsets);
    painter_.restore();
}

void Canvas::drawGlyphs(const TextRun& run, const QFont& font, const QTransform& frame,
                        QPointF origin, const std::vector<double>& offsets) {
    if (glyphExtent(font, frame) > kMaxCachedGlyphExtent) {
        const QPainterPath outline = textOutline(run.text, font, origin, offsets);
        painter_.fillPath(visiblePart(outline, frame, kEdgeMargin, false), state_.textColor);
        return;
    }
    painter_.setFont(font);
    painter_.setPen(state_.textColor);
    if (run.advances.empty()) {
        painter_.drawText(origin, run.text);
        return;
    }
    for (qsizetype i = 0; i < run.text.size(); ++i) {
        painter_.drawText(origin + QPointF(offsets[static_cast<std::size_t>(i)], 0),
                          QString(run.text[i]));
    }
}

}  // namespace platform::metafile
