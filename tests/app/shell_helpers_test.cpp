// The shell helpers: what an address opens, and the compiled-in icons at every pixel ratio.
#include "shell_helpers.h"
#include "temp_home.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "shell_helpers_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = qApp ? nullptr : new QApplication(argc, argv);
    (void)application;
}

TEST(DocumentAddress, AFolderOfPagesOpensAsItsIndexPage) {
    TempHome home;
    const std::string pages = home.path() + "pages with space/";
    std::filesystem::create_directories(pages + "art");
    WriteWholeFile(pages + "index.html", "<p>");
    WriteWholeFile(pages + "help.html", "<p>");
    const std::string pagesAddress = "file://" + home.path() + "pages%20with%20space/";
    struct Case {
        const char* name;
        std::string target;
        QUrl expected;
    };
    const Case cases[] = {
        {"folder with an index page", pagesAddress,
         QUrl::fromLocalFile(QString::fromStdString(pages + "index.html"))},
        {"a page in it", pagesAddress + "help.html",
         QUrl::fromLocalFile(QString::fromStdString(pages + "help.html"))},
        {"folder without an index page", pagesAddress + "art/",
         QUrl::fromLocalFile(QString::fromStdString(pages + "art/"))},
        {"missing folder", pagesAddress + "gone/",
         QUrl::fromLocalFile(QString::fromStdString(pages + "gone/"))},
        {"web address", "https://example.org/tintwall/", QUrl("https://example.org/tintwall/")},
        {"mail", "mailto:someone@example.org?subject=Hi",
         QUrl("mailto:someone@example.org?subject=Hi")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DocumentAddress(c.target), c.expected) << c.name;
    }
}

TEST(ProgramIcons, TheTenIconsAreDrawnForPixelRatiosOneAndTwo) {
    EnsureApplication();
    const std::vector<QIcon> icons = LoadProgramIcons();
    ASSERT_EQ(icons.size(), 10u);
    for (size_t index = 0; index < icons.size(); ++index) {
        const QString name = QStringLiteral(":/icons/program-%1").arg(index);
        const QImage single = icons[index].pixmap(QSize(32, 32), 1.0).toImage();
        const QImage twice = icons[index].pixmap(QSize(32, 32), 2.0).toImage();
        EXPECT_EQ(single.size(), QSize(32, 32)) << index;
        ASSERT_EQ(twice.size(), QSize(64, 64)) << index;
        // The drawing made for the pixel ratio, not the small one enlarged. Both are compared
        // premultiplied, as the pixmap holds them, and at the same pixel ratio.
        QImage drawing(name + "@2x.png");
        drawing = drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage shown = twice.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        shown.setDevicePixelRatio(1.0);
        EXPECT_EQ(shown, drawing) << index;
    }
}

// The window icon holds the hicolor sizes a frame or task bar draws, and no larger ones, which
// every start would convert and send to the window system.
TEST(ProgramIcons, TheApplicationIconHasTheHicolorSizesUpTo128) {
    EnsureApplication();
    const QIcon icon = LoadApplicationIcon();
    const QList<QSize> sizes = {{16, 16}, {22, 22}, {24, 24},  {32, 32},
                                {48, 48}, {64, 64}, {128, 128}};
    EXPECT_EQ(sizes, icon.availableSizes());
}

}  // namespace
