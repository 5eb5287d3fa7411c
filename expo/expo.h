// One exposition: the screen-sized picture built around an art picture, and its output.
#pragma once

#include "agent/options.h"
#include "app/foundation/round_half_up.h"
#include "expo/color_model.h"
#include "expo/expo_text.h"
#include "platform/desktop/wallpaper.h"
#include "platform/pictures/picture.h"
#include "platform/system/screen.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QSizeF>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// Rectangles of the exposition are half-open, in bitmap pixels.
using ExpoRect = platform::ScreenRect;

// Progress reports: -100 at creation, 0 while painting the background, 0..99 while toning, 100
// once the file is written.
using ExpoProgressCallback = void (*)(void* context, std::int32_t value);

// The user's settings an exposition reads, copied when it is created.
struct ExpoSettings {
    int PictureOrientation = kDefaultOptions.PictureOrientation;
    int PictureSize = kDefaultOptions.PictureSize;
    int ColorInfluence = kDefaultOptions.ColorInfluence;
    int ColorLightness = kDefaultOptions.ColorLightness;
    int ColorSaturation = kDefaultOptions.ColorSaturation;
};

ExpoSettings ExpoSettingsFrom(const TOptionValues& options);

// Raised when the exposition file cannot be written; the old file stays as it was.
class FileCreateError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Writes `bitmap` as the BMP file `name` in the data folder, replacing it atomically; returns the
// path. Raises FileCreateError when it cannot be written.
std::string WriteExpositionFile(const QImage& bitmap, const std::string& name);

// A step of the composition, recorded so that callers can show or check where things went.
struct ExpoEvent {
    enum Kind { Backdrop, Corner, Main, Frame };
    Kind kind = Main;
    ExpoRect rect;
    int f = 0;      // frame only: how far the band reaches out
    int inner = 0;  // frame only: how far it reaches in
};

// The size of the largest copy of a picture an exposition for `screen` draws (the backdrop,
// which reaches a thirtieth beyond each edge): decoding a picture larger than that gains nothing.
QSize LargestCopySize(const platform::ScreenGeometry& screen);

class TExpo {
  public:
    // Copies the settings, sizes the bitmap for the screen and draws the palette.
    TExpo(const platform::Picture* picture, const TPic* record, ExpoProgressCallback progress,
          void* context, const ExpoSettings& settings, const platform::ScreenGeometry& screen);

    // Draws the whole exposition into the bitmap.
    void Compose();
    // Writes "tintwall.bmp" into the data folder (and reports 100); returns the path written.
    std::string WriteWallpaperFile();

    // The steps of Compose, for callers that time or check them one by one.
    Color RowColor(int y) const;
    void PaintBackground();
    void PlacePicture(int size, int orientation);
    void DrawPicture();
    void TonePicture(int minL, int minS);
    // DrawPicture and TonePicture in one pass over a raster picture's rows: each band of rows is
    // toned on the thread that drew it as soon as it is drawn (while the decoder may still be
    // writing the picture's later rows), with the same pixels and progress reports.
    void DrawTonedPicture(int minL, int minS);
    void FramePicture(bool wide);
    void DrawCaptions(const QString& title, const QString& author);
    void DrawSignature();

    const QImage& bitmap() const { return bitmap_; }
    const ExpoRect& workArea() const { return workArea_; }
    const ExpoRect& placement() const { return placement_; }
    const ExpoPalette& palette() const { return palette_; }
    bool isRaster() const { return raster_; }
    const std::vector<ExpoEvent>& events() const { return events_; }

  private:
    // The bitmap's rows for bands on other threads, taken once so that no thread detaches it.
    struct Rows {
        uchar* bits;
        qsizetype stride;
        QRgb* operator[](int y) const { return reinterpret_cast<QRgb*>(bits + y * stride); }
    };
    // Runs `work(rows, first, last)` over the bitmap rows inside [from, to) on every core, in a
    // few slices; before each slice, each of its rows that is a multiple of `every` reports
    // `progress(row)`, as a pass row by row would.
    void ForRows(int from, int to, int every, const std::function<std::int32_t(int)>& progress,
                 const std::function<void(const Rows&, int, int)>& work);
    // The progress reports of ForRows without its work.
    void ReportRows(int from, int to, int every,
                    const std::function<std::int32_t(int)>& progress) const;
    struct Toning;
    Toning MakeToning(int minL, int minS) const;
    void ToneRows(const Toning& toning, const Rows& rows, int first, int last) const;
    std::function<std::int32_t(int)> ToningProgress() const;
    void DrawAndTonePicture(int minL, int minS);
    // The size of a copy for size code 0..2 (steps 2 to 7 of the placement); `optimalFactor` is
    // the random factor Optimal copies get.
    QSizeF CopySize(int s, double optimalFactor) const;
    ExpoRect CopyRect(QSizeF size, int orientation) const;
    // The area the main copy of a "Both" exposition will cover, with its frame and captions, at
    // the largest its random choices can make it.
    std::vector<ExpoRect> MainCopyArea(const QString& title, const QString& author) const;
    // Places the corner copy as designed, or smaller where that would reach into `keepOut`;
    // false when even half its designed width would.
    bool PlaceCorner(const std::vector<ExpoRect>& keepOut);
    // A caption beside the main copy: where its text starts, the text and its angle.
    struct Caption {
        QPoint origin;
        QString text;
        int angle;
    };
    std::vector<Caption> Captions(const ExpoRect& main, const QString& title,
                                  const QString& author) const;
    // The rectangle a caption's text covers.
    ExpoRect CaptionCell(const Caption& caption) const;
    QRect PlacementRect() const;
    void Report(std::int32_t value) const;
    void Record(ExpoEvent::Kind kind, int f = 0, int inner = 0);
    // Loads the faces of captions and signature before they are drawn, while a picture that is
    // still being decoded leaves this thread waiting anyway.
    void LoadFonts() const;
    void SelectFont(const QString& face, int height, Color color, bool bold, int angle);
    void TextOut(int x, int y, const QString& text);
    QSize TextExtent(const QString& text) const;
    QSize SignatureText(const QString& face, int height, Color first, Color second, bool draw);
    int DesignPixels(int pixels) const;

    const platform::Picture* picture_;
    const TPic* record_;
    ExpoProgressCallback progress_;
    void* context_;
    bool raster_;
    int orientation_;
    int size_;
    QImage bitmap_;
    ExpoRect workArea_;
    ExpoRect placement_;
    ExpoPalette palette_;
    double pixelRatio_;
    std::vector<QRgb> rowColors_;
    std::vector<ExpoEvent> events_;
    QPoint pen_;
    QFont font_;
    Color fontColor_ = 0;
    int fontAngle_ = 0;
};
