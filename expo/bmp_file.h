// The Windows bitmap file format, as the exposition is stored.
#pragma once

#include "platform/system/atomic_file.h"

#include <QImage>

#include <string>

// The image as a BMP file: 14-byte file header, 40-byte information header, 24-bit pixels
// bottom row first, each row padded to a multiple of four bytes, uncompressed.
// Written piece by piece into `put`, bottom row first; false as soon as a piece fails.
bool WriteBmp(const QImage& image, const platform::ByteSink& put);
// The whole file in memory, for small pictures and tests.
std::string EncodeBmp(const QImage& image);
