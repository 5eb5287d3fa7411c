// Captions and the signature: the texts, and where each is drawn.
#include "expo_test_support.h"

#include "platform/system/random.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QRect>

namespace {

// A space in the text becomes blanks + 1 + blanks spaces, hence three between "Two" and "words"
// with one blank. Outer blanks and controls are trimmed, but a tab inside stays as a character of
// its own.
TEST(ExpoText, SpacedText) {
    const struct {
        const char* name;
        QString text;
        int blanks;
        QString expected;
    } cases[] = {
        {"two words and a year", "Two words, 1890", 1, "T w o   w o r d s ,   1 8 9 0"},
        {"empty", "", 1, ""},
        {"outer blanks and controls trimmed", " \tab\n", 1, "a b"},
        {"inner control kept", "a\tb", 1, "a \t b"},
        {"no blanks", "ab", 0, "ab"},
        {"two blanks", "ab", 2, "a  b"},
        {"beyond ASCII", QString::fromUtf8("\u00A9 D\u00FCrer \U0001F3A8"), 1,
         QString::fromUtf8("\u00A9   D \u00FC r e r   \U0001F3A8")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpacedText(c.text, c.blanks), c.expected) << c.name;
    }
}

TEST(ExpoText, CaptionLines) {
    TPic pic;
    pic.Title = "Water Lilies";
    pic.Year = 1906;
    pic.Author = "Someone";
    EXPECT_EQ(TitleLine(pic), "Water Lilies, 1906");
    EXPECT_EQ(AuthorLine(pic), QString::fromUtf8("\u00A9 Someone"));
    pic.Year = 0;
    pic.Author.clear();
    EXPECT_EQ(TitleLine(pic), "Water Lilies");
    EXPECT_EQ(AuthorLine(pic), "");
}

TEST(ExpoText, SignatureSuffixIsTheTopLevelDomain) {
    EnsureGuiApplication();
    EXPECT_EQ(SignatureSuffix(), ".net");
}

// The smallest rectangle holding every pixel that differs between two images.
QRect ChangedArea(const QImage& before, const QImage& after) {
    QRect area;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                area |= QRect(x, y, 1, 1);
            }
        }
    }
    return area;
}

class CaptionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureGuiApplication();
        // Seed 3 keeps any random choice made while painting the same on each run.
        platform::SeedRandom(3);
    }
};

struct CaptionCase {
    const char* name;
    // Only orientation 1 makes PlacePicture get 1 as its second argument; 0 and 2 both get 0.
    int orientation;
    QString author;
    bool alongRightEdge;
    bool underPicture;
};

TEST_F(CaptionTest, WhichCaptionGoesWhere) {
    const CaptionCase cases[] = {
        {"centred: author up the right edge, title under", 0, "\u00A9 Someone", true, true},
        {"both: as centred", 2, "\u00A9 Someone", true, true},
        {"centred without author: title only", 0, "", false, true},
        {"bottom-right: title up the right edge only", 1, "\u00A9 Someone", true, false},
    };
    const platform::Picture picture = SolidPicture(400, 300, Qt::darkBlue);
    for (const CaptionCase& c : cases) {
        platform::ScreenGeometry screen = MakeScreen(1000, 700);
        screen.workArea = platform::ScreenRect{0, 0, 900, 700};
        TExpo expo(&picture, nullptr, nullptr, nullptr, Settings(c.orientation, 0), screen);
        expo.PaintBackground();
        expo.PlacePicture(0, c.orientation == 1 ? 1 : 0);
        expo.DrawPicture();
        // copy() takes a deep copy of the implicitly shared QImage, so drawing the captions cannot
        // change the snapshot.
        const QImage before = expo.bitmap().copy();
        const ExpoRect p = expo.placement();
        expo.DrawCaptions("Title words", c.author);
        const QImage after = expo.bitmap();
        // Right strip: beside the right edge, up from bw / 250 above the bottom corner.
        const QRect rightStrip(p.right - 1, 0, 30, p.bottom - 1000 / 250 + 1);
        // Under strip: below the picture, from bw / 250 right of its left edge.
        const QRect underStrip(p.left + 1000 / 250 - 1, p.bottom, p.right - p.left, 30);
        const QRect changed = ChangedArea(before, after);
        // Both strips are painted back from before, so any difference left over is ink outside
        // them.
        QImage masked = after.copy();
        QPainter painter(&masked);
        painter.drawImage(rightStrip.topLeft(), before.copy(rightStrip));
        painter.drawImage(underStrip.topLeft(), before.copy(underStrip));
        painter.end();
        EXPECT_TRUE(ChangedArea(before, masked).isEmpty()) << c.name << ": text outside its strips";
        EXPECT_EQ(!ChangedArea(before.copy(rightStrip), after.copy(rightStrip)).isEmpty(),
                  c.alongRightEdge)
            << c.name;
        EXPECT_EQ(!ChangedArea(before.copy(underStrip), after.copy(underStrip)).isEmpty(),
                  c.underPicture)
            << c.name;
        // Every case draws something, even the title-only one.
        EXPECT_FALSE(changed.isEmpty()) << c.name;
    }
}

struct SignatureCase {
    const char* name;
    int orientation;
    int pictureWidth;  // 0: no picture placed
    int pictureHeight;
};

TEST_F(CaptionTest, SignaturePosition) {
    const SignatureCase cases[] = {
        {"default: bottom-right of the work area", 0, 0, 0},
        {"centred picture: default", 0, 400, 300},
        {"bottom-right picture reaching left of it", 1, 400, 300},
        {"bottom-right picture right of it", 1, 10, 1000},
    };
    for (const SignatureCase& c : cases) {
        // A width of 0 gives an empty Picture and no PlacePicture call.
        const platform::Picture picture =
            c.pictureWidth > 0 ? SolidPicture(c.pictureWidth, c.pictureHeight, Qt::darkBlue)
                               : platform::Picture();
        platform::ScreenGeometry screen = MakeScreen(1024, 768);
        screen.workArea = platform::ScreenRect{0, 0, 960, 728};
        TExpo expo(&picture, nullptr, nullptr, nullptr, Settings(c.orientation, 2), screen);
        expo.PaintBackground();
        if (c.pictureWidth > 0) {
            expo.PlacePicture(2, c.orientation);
        }
        const ExpoRect p = expo.placement();
        const QImage before = expo.bitmap().copy();
        expo.DrawSignature();
        const QRect ink = ChangedArea(before, expo.bitmap());
        ASSERT_FALSE(ink.isEmpty()) << c.name;
        // The default box ends bw / 40 left of the work area's right edge and bh / 70 above its
        // bottom; ink stays inside the measured box give or take the gap pixels.
        const int defaultRight = 960 - 1024 / 40;
        const int defaultBottom = 728 - 768 / 70;
        // Only orientation 1 with a placed picture moves the signature; every other case expects
        // the default box.
        const bool moved = c.orientation == 1 && c.pictureWidth > 0;
        if (!moved) {
            EXPECT_NEAR(ink.right() + 1, defaultRight, 6) << c.name;
            EXPECT_LE(ink.bottom() + 1, defaultBottom) << c.name;
            // The ink's bottom edge must lie from 706 to 718, at most 12 pixels above the box's
            // bottom.
            EXPECT_GE(ink.bottom() + 1, defaultBottom - 12) << c.name;
            continue;
        }
        // Along the picture's bottom edge: the text's top is bw / 300 above it.
        EXPECT_GE(ink.top(), p.bottom - 1024 / 300) << c.name;
        EXPECT_LE(ink.top(), p.bottom - 1024 / 300 + 10) << c.name;
        // A picture starting more than 100 pixels left of 935 puts the text at p.left + 4 (1024 /
        // 250); otherwise the text keeps the default right edge.
        if (p.left < defaultRight - 100) {
            EXPECT_NEAR(ink.left(), p.left + 1024 / 250, 3) << c.name;
        } else {
            EXPECT_NEAR(ink.right() + 1, defaultRight, 6) << c.name;
        }
    }
}

}  // namespace
