// Writing a picture a subcommand made: to a file, replaced atomically, or to standard output.
#pragma once

#include <QImage>

#include <string>

namespace tintwallctl {

// Writes `image` as PNG to `path` ("-" is standard output); false with `error` set on failure.
bool WritePng(const QImage& image, const std::string& path, std::string& error);

}  // namespace tintwallctl
