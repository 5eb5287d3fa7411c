// Writing a drawn picture to the file the user named, in the format its extension names.
#pragma once

#include <QImage>

#include <optional>
#include <string>

namespace tintwallctl {

// The sentence refusing the output file's extension, or nothing when it names a format written:
// .bmp, .png, .jpg or .jpeg, in any letter case, or "-", standard output, which gets BMP.
std::optional<std::string> RefusedOutputExtension(const std::string& path);

// Writes the image through an atomic replacement (or to standard output for "-"); a target that
// exists and is not a regular file is refused. Raises std::runtime_error naming the file.
void WriteImageFile(const QImage& image, const std::string& path);

}  // namespace tintwallctl
