// Encoding test pictures as JPEG data, for benchmarks that decode them.
#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

// `image` (any format) as a baseline JPEG at quality 90.
std::vector<std::uint8_t> EncodeJpeg(const QImage& image);
