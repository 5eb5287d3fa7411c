/*
 * Opens one enhanced metafile per Page, maps 96-dpi pixels onto the library's reference device,
 * and finishes the file when the Page is destroyed. The pen and brush calls all end in replace,
 * which keeps one owned pen and one owned brush and deletes each when its successor is selected.
 */
#include "page.h"

#include <stdexcept>

namespace {

// The library's reference device holds 1024 x 768 pixels over 320 x 240 mm: 3.2 pixels per mm.
// 600 pixels at 96 dpi are 508 of its pixels exactly.
constexpr int kWindowUnits = 600;
constexpr int kDeviceUnits = 508;

// Pixels at 96 dpi to the header frame's 0.01 mm.
LONG hundredths(int pixels) {
    // Integer division truncates: 96 pixels give 2540 (one inch), 100 give 2645.
    return static_cast<LONG>(pixels * 2540 / 96);
}

}  // namespace

Page::Page(const std::string& path, int width, int height, int left, int top) {
    const RECT frame{hundredths(left), hundredths(top), hundredths(left + width),
                     hundredths(top + height)};
    dc_ = CreateEnhMetaFileA(0, path.c_str(), &frame, "Tintwall corpus drawing");
    if (dc_ == 0) {
        throw std::runtime_error("cannot write " + path);
    }
    SetMapMode(dc_, MM_ANISOTROPIC);
    SetWindowExtEx(dc_, kWindowUnits, kWindowUnits, nullptr);
    SetViewportExtEx(dc_, kDeviceUnits, kDeviceUnits, nullptr);
    SetViewportOrgEx(dc_, left * kDeviceUnits / kWindowUnits, top * kDeviceUnits / kWindowUnits,
                     nullptr);
    SetBkMode(dc_, TRANSPARENT);
}

Page::~Page() {
    DeleteEnhMetaFile(CloseEnhMetaFile(dc_));
}

void Page::replace(HGDIOBJ object, HGDIOBJ& selected) {
    // The new object is selected before the old one is deleted, so no object is deleted while the
    // device context still holds it.
    SelectObject(dc_, object);
    if (selected != 0) {
        DeleteObject(selected);
    }
    selected = object;
}

void Page::pen(HPEN pen) {
    replace(pen, pen_);
}

void Page::brush(HBRUSH brush) {
    replace(brush, brush_);
}

void Page::solidPen(COLORREF color, int width) {
    pen(CreatePen(PS_SOLID, width, color));
}

void Page::solidBrush(COLORREF color) {
    brush(CreateSolidBrush(color));
}

void Page::noPen() {
    SelectObject(dc_, GetStockObject(NULL_PEN));
    if (pen_ != 0) {
        DeleteObject(pen_);
        pen_ = 0;
    }
}
