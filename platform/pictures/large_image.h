// Bitmaps of many megabytes in memory the system maps in large pages.
#pragma once

#include <QImage>
#include <QSize>

namespace platform {

// An image like QImage(size, format), its pixels not yet set, in memory that the system may back
// with 2 MiB pages: a 4K canvas then costs a few dozen page faults instead of thousands. Copies
// share the memory as usual; it is released with the last of them. Bitmaps under 2 MiB are plain
// images. A null image when the memory cannot be had.
QImage LargeImage(QSize size, QImage::Format format);

}  // namespace platform
