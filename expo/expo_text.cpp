// Captions beside the main copy and the signature in the corner of the work area.
#include "expo/expo.h"

#include "app/foundation/product.h"
#include "platform/system/random.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QUrl>

#include <cmath>

namespace {

// Caption and signature faces. LoadFonts loads both in advance.
const QString kImpact = QStringLiteral("Impact");
const QString kArial = QStringLiteral("Arial");
constexpr Color kCaptionGrey = MakeColor(224, 224, 224);
constexpr Color kSilver = MakeColor(192, 192, 192);
constexpr Color kWhite = MakeColor(255, 255, 255);
constexpr Color kNearWhite = MakeColor(240, 240, 240);
constexpr int kCaptionHeight = 10;
constexpr int kSignatureHeight = 23;

// True for the space and for every code point below it, the control characters.
bool IsBlankOrControl(char32_t c) {
    return c <= U' ';
}

}  // namespace

// A year of 0 means there is none.
QString TitleLine(const TPic& record) {
    QString line = QString::fromStdString(record.Title);
    if (record.Year != 0) {
        line += QStringLiteral(", ") + QString::number(record.Year);
    }
    return line;
}

QString AuthorLine(const TPic& record) {
    if (record.Author.empty()) {
        return {};
    }
    return QStringLiteral("\u00A9 ") + QString::fromStdString(record.Author);
}

// "Ab" with 1 blank becomes "A b " and then, trimmed, "A b". A negative count adds no blanks.
// Blanks and controls at the text's own ends are trimmed too.
QString SpacedText(const QString& text, int blanks) {
    std::u32string spaced;
    for (char32_t c : text.toStdU32String()) {
        spaced += c;
        spaced.append(static_cast<std::size_t>(std::max(0, blanks)), U' ');
    }
    std::size_t first = 0;
    while (first < spaced.size() && IsBlankOrControl(spaced[first])) {
        ++first;
    }
    std::size_t last = spaced.size();
    while (last > first && IsBlankOrControl(spaced[last - 1])) {
        --last;
    }
    return QString::fromStdU32String(spaced.substr(first, last - first));
}

// A host a.b.c gives ".c".
QString SignatureSuffix() {
    QString domain = QUrl(QString::fromStdString(Product.Site)).host();
    if (domain.isEmpty()) {
        // A site on the disk has no host; the mail address still names the product's domain.
        const QString mail = QString::fromStdString(Product.SupportEmail);
        // Without an '@', lastIndexOf gives -1, so the whole address is kept.
        domain = mail.mid(mail.lastIndexOf(QLatin1Char('@')) + 1);
    }
    const qsizetype dot = domain.lastIndexOf(QLatin1Char('.'));
    // A domain without a dot gives an empty suffix.
    return dot < 0 ? QString() : domain.mid(dot);
}

QFont ExpoFont(const QString& face, int pixelHeight, bool bold) {
    QFont font;
    if (face == kImpact && !QFontDatabase::hasFamily(kImpact)) {
        font.setFamilies({QStringLiteral("Open Sans Condensed"),
                          QStringLiteral("Liberation Sans Narrow"),
                          QStringLiteral("DejaVu Sans Condensed")});
        font.setWeight(QFont::Bold);
    } else {
        font.setFamily(face);
        font.setWeight(bold ? QFont::Bold : QFont::Normal);
    }
    font.setPixelSize(std::max(1, pixelHeight));
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Measuring a string forces each face and weight to load. The result is discarded.
void TExpo::LoadFonts() const {
    for (const QString& face : {kImpact, kArial}) {
        for (const bool bold : {false, true}) {
            QFontMetrics(ExpoFont(face, DesignPixels(kCaptionHeight), bold))
                .horizontalAdvance(QStringLiteral("Ag"));
        }
    }
}

// Scales a design size by the screen's pixel ratio and rounds: 23 at ratio 1.5 is 34.5, which
// gives 35.
int TExpo::DesignPixels(int pixels) const {
    return static_cast<int>(std::lround(pixels * pixelRatio_));
}

// Sets the font, colour and angle that TextOut and TextExtent read.
void TExpo::SelectFont(const QString& face, int height, Color color, bool bold, int angle) {
    font_ = ExpoFont(face, DesignPixels(height), bold);
    fontColor_ = color;
    fontAngle_ = angle;
}

QSize TExpo::TextExtent(const QString& text) const {
    const QFontMetrics metrics(font_);
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

// Text is placed by the top-left corner of its cell and turned counter-clockwise about it; the
// pen then stands one text width further along the unturned line.
void TExpo::TextOut(int x, int y, const QString& text) {
    // The painter is local, so each call draws and finishes on its own.
    QPainter painter(&bitmap_);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font_);
    painter.setPen(QColor(RedOf(fontColor_), GreenOf(fontColor_), BlueOf(fontColor_)));
    painter.translate(x, y);
    painter.rotate(-fontAngle_);
    // The baseline sits one ascent below the origin, which puts (x, y) at the cell's top-left
    // corner.
    painter.drawText(QPointF(0, QFontMetrics(font_).ascent()), text);
    // The pen ignores the angle.
    pen_ = QPoint(x + TextExtent(text).width(), y);
}

// The author line (the title line for Bottom-right) reads upward along the outside of the right
// edge, starting just above the bottom corner; the title line, except for Bottom-right, runs under
// the picture.
std::vector<TExpo::Caption> TExpo::Captions(const ExpoRect& main, const QString& title,
                                            const QString& author) const {
    const int bw = bitmap_.width();
    // The first caption is raised a 250th of the bitmap width (7 pixels at 1920) above the copy's
    // bottom-right corner. At angle 90 it reads upward.
    std::vector<Caption> captions{Caption{QPoint(main.right, main.bottom - bw / 250),
                                          SpacedText(orientation_ == 1 ? title : author, 1), 90}};
    // Bottom-right has only one caption, and that one is the title.
    if (orientation_ != 1) {
        captions.push_back(
            Caption{QPoint(main.left + bw / 250, main.bottom), SpacedText(title, 1), 0});
    }
    return captions;
}

// The cell a caption's text fills, one pixel wider all round for the smoothed edges.
ExpoRect TExpo::CaptionCell(const Caption& caption) const {
    // Measured with the same face and height DrawCaptions selects. At angle 90 the cell reaches up
    // from the origin by the text length and right by one line height.
    const QFontMetrics metrics(ExpoFont(kImpact, DesignPixels(kCaptionHeight), false));
    const int along = metrics.horizontalAdvance(caption.text);
    const int across = metrics.height();
    const QPoint o = caption.origin;
    const ExpoRect cell = caption.angle == 90
                              ? ExpoRect{o.x(), o.y() - along, o.x() + across, o.y()}
                              : ExpoRect{o.x(), o.y(), o.x() + along, o.y() + across};
    return ExpoRect{cell.left - 1, cell.top - 1, cell.right + 1, cell.bottom + 1};
}

void TExpo::DrawCaptions(const QString& title, const QString& author) {
    // Reads `placement_`, so it must come after the main copy is placed.
    for (const Caption& caption : Captions(placement_, title, author)) {
        SelectFont(kImpact, kCaptionHeight, kCaptionGrey, false, caption.angle);
        TextOut(caption.origin.x(), caption.origin.y(), caption.text);
    }
}

// With `draw` false it only measures, so DrawSignature can position the signature first. The width
// is that of "tintwall" as one word, plus the suffix and 2 design pixels. The height is the name's
// line.
QSize TExpo::SignatureText(const QString& face, int height, Color first, Color second, bool draw) {
    SelectFont(face, height, first, false, 0);
    const QSize name = TextExtent(QStringLiteral("tintwall"));
    int width = name.width();
    const int line = pen_.y();
    if (draw) {
        TextOut(pen_.x(), line, QStringLiteral("tint"));
        SelectFont(face, height, second, false, 0);
        // "wall" starts one design pixel after "tint", at the pen TextOut left behind.
        TextOut(pen_.x() + DesignPixels(1), line, QStringLiteral("wall"));
    }
    const QString suffix = SignatureSuffix();
    // The suffix is set in bold Arial at two thirds of the height.
    SelectFont(kArial, static_cast<int>(height * 0.66), ColorAdjustLuma(second, -7), true, 0);
    const QSize suffixSize = TextExtent(suffix);
    width += suffixSize.width() + DesignPixels(2);
    if (draw) {
        // Lowered so the bottom of the suffix's cell sits one design pixel above the bottom of the
        // name's cell.
        pen_.setY(line + name.height() - suffixSize.height() - DesignPixels(1));
        TextOut(pen_.x() + DesignPixels(1), pen_.y(), suffix);
    }
    return QSize(width, name.height());
}

void TExpo::DrawSignature() {
    const int bw = bitmap_.width();
    const int bh = bitmap_.height();
    const QString face = RandomInt(3) != 0 ? kImpact : kArial;
    const QSize extent = SignatureText(face, kSignatureHeight, kSilver, kWhite, false);
    // By default the signature's cell ends a fortieth of the bitmap width inside the work area's
    // right edge and a seventieth of its height above the bottom.
    int x = workArea_.right - bw / 40 - extent.width();
    int y = workArea_.bottom - bh / 70 - extent.height();
    // For a bottom-right copy, the signature moves to start at the copy's left edge when that edge
    // lies left of the default position. Its top moves up to just above the copy's bottom edge.
    if (orientation_ == 1 && placement_.left != 0) {
        if (placement_.left < x) {
            x = placement_.left + bw / 250;
        }
        y = placement_.bottom - bw / 300;
    }
    pen_ = QPoint(x, y);
    // The first word's colour is the palette base, with its lightness raised by half and its
    // saturation by three tenths.
    const HLS base = ColorRGBToHLS(palette_.Base);
    const Color first = ColorHLSToRGB(base.H, static_cast<std::uint16_t>(base.L * 1.5),
                                      static_cast<std::uint16_t>(base.S * 1.3));
    SignatureText(face, kSignatureHeight, first, kNearWhite, true);
}
