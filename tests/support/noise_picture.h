// A picture of random pixels: nothing in it compresses, so encoders and decoders spend on it what
// a picture of its size can cost them at most. For tests that need work slow enough to watch.
#pragma once

#include <QImage>
#include <QRandomGenerator>

inline QImage NoisePicture(int width, int height, quint32 seed) {
    QImage noise(width, height, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < noise.height(); ++y) {
        auto* row = reinterpret_cast<quint32*>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x) {
            row[x] = random.generate() | 0xff000000U;
        }
    }
    return noise;
}
