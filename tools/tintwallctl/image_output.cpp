// PNG outputs of the subcommands, written through the same atomic replacement as the exposition.
#include "image_output.h"

#include "platform/system/atomic_file.h"

#include <QBuffer>
#include <QByteArray>

namespace tintwallctl {

bool WritePng(const QImage& image, const std::string& path, std::string& error) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        error = "the picture could not be encoded";
        return false;
    }
    return platform::WriteOutputFile(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), &error);
}

}  // namespace tintwallctl
