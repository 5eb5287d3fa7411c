// The Windows bitmap file format, as the exposition is stored.
#pragma once

#include <QImage>

#include <string>

// The image as a BMP file: 14-byte file header, 40-byte information header, 24-bit pixels
// bottom row first, each row padded to a multiple of four bytes, uncompressed.
std::string EncodeBmp(const QImage& image);
