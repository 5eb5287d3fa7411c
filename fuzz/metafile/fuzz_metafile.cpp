// Loads each input as a metafile and plays it into a 64 x 64 image.
#include "platform/metafile/metafile.h"
#include "platform/pictures/picture.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <memory>

// The font library keeps caches it never frees; they are not the player's.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Fonts need the application object; no display is needed for drawing into images.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "fuzz_metafile";
    static char* argv[] = {name, nullptr};
    static auto* application = new QGuiApplication(argc, argv);
    (void)application;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::shared_ptr<const platform::Metafile> metafile;
    try {
        metafile = platform::Metafile::load(std::span<const std::uint8_t>(data, size));
    } catch (const platform::PictureError&) {
        return 0;
    }
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    metafile->play(painter, QRectF(0, 0, 64, 64));
    return 0;
}
