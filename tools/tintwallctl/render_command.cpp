// `tintwallctl render FILE --size WxH --out FILE.png`: draws any picture the program can load
// (JPEG by its content, else a metafile) stretched to the given size, for pack authors and tests.
#include "command.h"

#include "display_check.h"
#include "jpeg_decoder.h"
#include "metafile.h"
#include "picture.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <optional>

namespace tintwallctl {
namespace {

struct RenderArguments {
    std::string input;
    int width = 0;
    int height = 0;
    std::string output;
};

// Sizes beyond this are typing mistakes, not pictures.
constexpr int kMaxSide = 16384;

std::optional<QSize> parseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char end = 0;
    if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &end) != 2 || width <= 0 ||
        height <= 0 || width > kMaxSide || height > kMaxSide) {
        return std::nullopt;
    }
    return QSize(width, height);
}

std::optional<RenderArguments> parseArguments(const std::vector<std::string>& arguments) {
    RenderArguments result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--size" && hasValue) {
            const auto size = parseSize(arguments[++i]);
            if (!size) {
                return std::nullopt;
            }
            result.width = size->width();
            result.height = size->height();
        } else if (argument == "--out" && hasValue) {
            result.output = arguments[++i];
        } else if (result.input.empty() && argument.rfind("--", 0) != 0) {
            result.input = argument;
        } else {
            return std::nullopt;
        }
    }
    if (result.input.empty() || result.output.empty() || result.width == 0) {
        return std::nullopt;
    }
    return result;
}

bool isJpeg(const QByteArray& data) {
    return data.size() >= 3 && static_cast<unsigned char>(data[0]) == 0xFF &&
           static_cast<unsigned char>(data[1]) == 0xD8 &&
           static_cast<unsigned char>(data[2]) == 0xFF;
}

platform::Picture loadPicture(const QByteArray& data) {
    const std::span<const std::uint8_t> bytes(
        reinterpret_cast<const std::uint8_t*>(data.constData()),
        static_cast<std::size_t>(data.size()));
    if (isJpeg(data)) {
        return platform::DecodeJpeg(bytes);
    }
    return platform::Picture(platform::Metafile::load(bytes));
}

int renderPicture(const RenderArguments& arguments) {
    QFile file(QString::fromStdString(arguments.input));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "tintwallctl: cannot read %s\n", arguments.input.c_str());
        return 1;
    }
    const QByteArray data = file.readAll();
    try {
        const platform::Picture picture = loadPicture(data);
        QImage image(arguments.width, arguments.height, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            picture.draw(painter, image.rect());
        }
        if (!image.save(QString::fromStdString(arguments.output), "PNG")) {
            std::fprintf(stderr, "tintwallctl: cannot write %s\n", arguments.output.c_str());
            return 1;
        }
    } catch (const platform::PictureError& error) {
        std::fprintf(stderr, "tintwallctl: %s\n", error.what());
        return 1;
    }
    return 0;
}

int Render(const std::vector<std::string>& arguments) {
    const auto parsed = parseArguments(arguments);
    if (!parsed) {
        std::fprintf(stderr, "usage: tintwallctl render FILE --size WxH --out FILE.png\n");
        return 2;
    }
    // Drawing into an image never needs the display.
    platform::UseOffscreenPlatform();
    int argc = 1;
    char name[] = "tintwallctl";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    return renderPicture(*parsed);
}

const CommandEntry entry("render", "FILE --size WxH --out FILE.png", Render);

}  // namespace
}  // namespace tintwallctl
