// One writer for both drawing commands: BMP as the exposition is written, PNG and JPEG through Qt.
#include "image_output.h"

#include "app/foundation/ascii_case.h"

#include "expo/bmp_file.h"
#include "platform/system/atomic_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>

#include <filesystem>
#include <stdexcept>

namespace tintwallctl {
namespace {

// What a picture file for a desktop should look like; Qt's default is 75.
constexpr int kJpegQuality = 95;

enum class OutputFormat { Bmp, Png, Jpeg };

std::string LowerExtension(const std::string& path) {
    return LowerAscii(std::filesystem::path(path).extension().string());
}

// "-" means standard output and is always BMP; otherwise the extension, lowered, chooses the
// format, so "Art.JPEG" gives Jpeg. Any other extension, or none at all, gives nothing, and both
// public functions below turn that into a refusal.
std::optional<OutputFormat> FormatOf(const std::string& path) {
    if (path == "-") {
        return OutputFormat::Bmp;
    }
    const std::string extension = LowerExtension(path);
    if (extension == ".bmp") {
        return OutputFormat::Bmp;
    }
    if (extension == ".png") {
        return OutputFormat::Png;
    }
    if (extension == ".jpg" || extension == ".jpeg") {
        return OutputFormat::Jpeg;
    }
    return std::nullopt;
}

// Encodes into memory: a QBuffer over the QByteArray receives what Qt's writer for the named
// format produces, and only JPEG is given a quality. It is reached only for Png or Jpeg, since a
// Bmp is streamed straight to the file. A failed encode raises with Qt's own error text.
std::string Encode(const QImage& image, OutputFormat format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format == OutputFormat::Png ? "png" : "jpeg");
    if (format == OutputFormat::Jpeg) {
        writer.setQuality(kJpegQuality);
    }
    if (!writer.write(image)) {
        throw std::runtime_error("cannot encode the picture: " +
                                 writer.errorString().toStdString());
    }
    return bytes.toStdString();
}

}  // namespace

// The message shows the extension as typed, not lowered. For example, "a.GIF" gives "--out a.GIF:
// the extension .GIF names no format written; use .bmp, .png, .jpg or .jpeg".
std::optional<std::string> RefusedOutputExtension(const std::string& path) {
    if (FormatOf(path)) {
        return std::nullopt;
    }
    const std::string extension = std::filesystem::path(path).extension().string();
    return "--out " + path + ": " +
           (extension.empty() ? std::string("no extension") : "the extension " + extension) +
           " names no format written; use .bmp, .png, .jpg or .jpeg";
}

void WriteImageFile(const QImage& image, const std::string& path) {
    const std::optional<OutputFormat> format = FormatOf(path);
    // The refusal sentence doubles as the exception text; dereferencing it is valid here because
    // FormatOf has just failed for the same path.
    if (!format) {
        throw std::runtime_error(*RefusedOutputExtension(path));
    }
    std::string reason;
    // A BMP goes straight from the image to the file; the other formats are encoded first.
    const bool written =
        *format == OutputFormat::Bmp
            ? platform::WriteOutputFile(
                  path, [&image](const platform::ByteSink& put) { return WriteBmp(image, put); },
                  &reason)
            : platform::WriteOutputFile(path, Encode(image, *format), &reason);
    // `reason` is filled by WriteOutputFile only when it fails, so the message names both the path
    // and that cause.
    if (!written) {
        throw std::runtime_error("cannot write " + path + ": " + reason);
    }
}

}  // namespace tintwallctl
