// Windows metafile records that draw: lines, shapes, text and bitmaps.
#include "platform/metafile/wmf_player.h"

#include "platform/metafile/dib.h"
#include "platform/metafile/wmf_records.h"

namespace platform::metafile {
namespace {

// A record starts with a 32-bit size in words and a 16-bit function, three words in all.
constexpr std::size_t kRecordHeaderWords = 3;

// The block transfers have a second, shorter form without a bitmap; the function's high byte
// gives that form's parameter count in words.
bool hasBitmap(std::uint16_t function, std::uint32_t words) {
    // A record whose length equals the header plus the short form's parameter count has no bitmap.
    // For a high byte of 8, an 11-word record is the short form, and any other length is taken to
    // carry a bitmap.
    return words != kRecordHeaderWords + (function >> 8);
}

}  // namespace

bool WmfPlayer::readPoints(ByteCursor& in, std::size_t count, QPolygonF& points) {
    // Each point is two 16-bit values, so count points need count x 4 bytes. The canvas's point
    // budget is spent before any point is read, and an earlier failed read stops the record here.
    if (!in.ok() || count * 4 > in.remaining() || !canvas_.spendPoints(count)) {
        return false;
    }
    points.reserve(static_cast<qsizetype>(count));
    for (std::size_t i = 0; i < count; ++i) {
        // x is read in its own statement so that it is taken before y, because the order in which
        // constructor arguments are evaluated is unspecified.
        const double x = in.i16();
        points.append(QPointF(x, in.i16()));
    }
    return in.ok();
}

bool WmfPlayer::playShapes(std::uint16_t function, ByteCursor& in, std::uint32_t) {
    switch (function) {
        case wmr::kLineTo: {
            const QPointF point = readReversedPoint(in);
            if (!in.ok()) {
                return false;
            }
            canvas_.lineTo(point);
            return true;
        }
        case wmr::kPolygon:
        case wmr::kPolyline: {
            QPolygonF points;
            // readPoints vets the count read here, since its first check is in.ok().
            if (!readPoints(in, in.u16(), points)) {
                return false;
            }
            function == wmr::kPolygon ? canvas_.polygon(points) : canvas_.polyline(points);
            return true;
        }
        case wmr::kPolyPolygon: {
            const std::uint16_t count = in.u16();
            // The per-polygon counts need two bytes each, and all of them come before any point.
            if (!in.ok() || std::size_t{count} * 2 > in.remaining()) {
                return false;
            }
            std::vector<std::uint16_t> counts(count);
            for (auto& pointCount : counts) {
                pointCount = in.u16();
            }
            std::vector<QPolygonF> polygons(count);
            for (std::size_t i = 0; i < counts.size(); ++i) {
                // A single short polygon fails the whole record, and nothing of the record is
                // drawn.
                if (!readPoints(in, counts[i], polygons[i])) {
                    return false;
                }
            }
            canvas_.polyPolygon(polygons);
            return true;
        }
        case wmr::kRectangle:
        case wmr::kEllipse: {
            const QRectF box = readReversedBox(in);
            if (!in.ok()) {
                return false;
            }
            function == wmr::kRectangle ? canvas_.rectangle(box) : canvas_.ellipse(box);
            return true;
        }
        case wmr::kRoundRect: {
            // The record stores the corner height before the width, and both come before the box.
            const double height = in.i16();
            const double width = in.i16();
            const QRectF box = readReversedBox(in);
            if (!in.ok()) {
                return false;
            }
            canvas_.roundRect(box, QSizeF(width, height));
            return true;
        }
        case wmr::kArc:
        case wmr::kChord:
        case wmr::kPie: {
            // The parameters come in reverse order: end point, start point, then the bounding box.
            const QPointF end = readReversedPoint(in);
            const QPointF start = readReversedPoint(in);
            const QRectF box = readReversedBox(in);
            if (!in.ok()) {
                return false;
            }
            const ArcKind kind = function == wmr::kArc     ? ArcKind::Arc
                                 : function == wmr::kChord ? ArcKind::Chord
                                                           : ArcKind::Pie;
            canvas_.arc(kind, box, start, end);
            return true;
        }
        case wmr::kSetPixel: {
            // The colour reference comes first, ahead of the point.
            const QColor color = colorFromRef(in.u32());
            const QPointF point = readReversedPoint(in);
            if (!in.ok()) {
                return false;
            }
            canvas_.setPixel(point, color);
            return true;
        }
        default:
            // An unhandled function is reported through fail with this text.
            return fail("unknown kind");
    }
}

bool WmfPlayer::playText(std::uint16_t function, ByteCursor& in, std::uint32_t) {
    switch (function) {
        case wmr::kTextOut:
            return textOut(in);
        case wmr::kExtTextOut:
            return extTextOut(in);
        default:
            return fail("unknown kind");
    }
}

bool WmfPlayer::textOut(ByteCursor& in) {
    const std::uint16_t length = in.u16();
    const auto text = in.take(length);
    // Strings are padded to a whole word: a length of 5 takes 5 bytes of text and skips 1.
    in.skip(length % 2);
    TextRun run;
    run.reference = readReversedPoint(in);
    if (!in.ok()) {
        return false;
    }
    // Each byte becomes one character through Latin-1.
    run.text = QString::fromLatin1(reinterpret_cast<const char*>(text.data()),
                                   static_cast<qsizetype>(text.size()));
    canvas_.text(run);
    return true;
}

bool WmfPlayer::extTextOut(ByteCursor& in) {
    TextRun run;
    run.reference = readReversedPoint(in);
    const std::uint16_t length = in.u16();
    run.options = in.u16();
    // The rectangle is present only when the opaque or clipped option is set. It is stored left,
    // top, right, bottom.
    if ((run.options & (kTextOpaque | kTextClipped)) != 0) {
        const double left = in.i16();
        const double top = in.i16();
        const double right = in.i16();
        const double bottom = in.i16();
        run.rectangle = QRectF(QPointF(left, top), QPointF(right, bottom));
    }
    const auto text = in.take(length);
    in.skip(length % 2);
    if (!in.ok()) {
        return false;
    }
    run.text = QString::fromLatin1(reinterpret_cast<const char*>(text.data()),
                                   static_cast<qsizetype>(text.size()));
    // The spacing array is optional; when present it holds one advance per character.
    if (in.remaining() >= std::size_t{length} * 2) {
        // Advances are taken only when all of them fit. A shorter tail leaves the advances empty
        // rather than partly filled.
        for (std::uint16_t i = 0; i < length; ++i) {
            run.advances.push_back(in.i16());
        }
    }
    canvas_.text(run);
    return true;
}

bool WmfPlayer::drawPackedDib(std::span<const std::uint8_t> packed, QRectF source,
                              const QRectF& box, std::uint32_t rop, bool sourceFromBottom) {
    // The canvas's pixel budget bounds what decodePackedDib may produce. An unsupported
    // compression and a damaged or oversized bitmap give different failure texts.
    const DecodedDib dib = decodePackedDib(packed, canvas_.pixelBudget());
    if (dib.result == DibResult::Unsupported) {
        return fail("bitmap compression not read");
    }
    if (dib.result == DibResult::Damaged) {
        return fail("bitmap damaged or over the pixel caps");
    }
    if (dib.bottomUp && sourceFromBottom) {
        // In a bottom-up image the source y counts from the bottom row: with an image height of
        // 100, a source y of 10 and a height of 20, the top moves to 70.
        source.moveTop(dib.image.height() - source.y() - source.height());
    }
    canvas_.drawImage(dib.image, source, box, rop);
    return true;
}

bool WmfPlayer::playBitmaps(std::uint16_t function, ByteCursor& in, std::uint32_t words) {
    switch (function) {
        case wmr::kPatBlt: {
            // The raster operation comes first, then the placement; no bitmap is involved.
            const std::uint32_t rop = in.u32();
            const QRectF box = readReversedPlacement(in);
            if (!in.ok()) {
                return false;
            }
            canvas_.patternBlt(box, rop);
            return true;
        }
        case wmr::kDibBitBlt:
        case wmr::kDibStretchBlt: {
            const bool stretch = function == wmr::kDibStretchBlt;
            const bool bitmap = hasBitmap(function, words);
            const std::uint32_t rop = in.u32();
            const double sourceHeight = stretch ? in.i16() : 0;
            const double sourceWidth = stretch ? in.i16() : 0;
            const QPointF source = readReversedPoint(in);
            // The short form carries two bytes here that the bitmap form does not. They are
            // skipped so that the placement is read from the right offset.
            if (!bitmap) {
                in.skip(2);
            }
            const QRectF box = readReversedPlacement(in);
            if (!in.ok()) {
                return false;
            }
            if (!bitmap) {
                // Without a bitmap, the record only fills its box by the raster operation.
                canvas_.patternBlt(box, rop);
                return true;
            }
            // A plain transfer copies at one to one, so its source is as large as its box.
            const QSizeF sourceSize = stretch ? QSizeF(sourceWidth, sourceHeight) : box.size();
            // The rest of the record is passed on as the packed bitmap.
            return drawPackedDib(in.take(in.remaining()), QRectF(source, sourceSize), box, rop,
                                 false);
        }
        case wmr::kStretchDib:
        case wmr::kSetDibToDev: {
            const bool stretch = function == wmr::kStretchDib;
            // Setting bits to the device has no raster operation of its own and copies the source.
            const std::uint32_t rop = stretch ? in.u32() : kRopSourceCopy;
            in.u16();  // colour usage
            if (!stretch) {
                in.skip(4);  // scan count and first scan
            }
            const double sourceHeight = stretch ? in.i16() : 0;
            const double sourceWidth = stretch ? in.i16() : 0;
            const QPointF source = readReversedPoint(in);
            const QRectF box = readReversedPlacement(in);
            if (!in.ok()) {
                return false;
            }
            const QSizeF sourceSize = stretch ? QSizeF(sourceWidth, sourceHeight) : box.size();
            // Only these two records count the source from the bottom of a bottom-up bitmap.
            return drawPackedDib(in.take(in.remaining()), QRectF(source, sourceSize), box, rop,
                                 true);
        }
        default:
            return fail("unknown kind");
    }
}

}  // namespace platform::metafile
