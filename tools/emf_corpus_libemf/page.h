// One enhanced metafile written through the library's drawing calls, in pixels at 96 dpi.
#pragma once

#include <libEMF/emf.h>
// The library's headers define min and max as macros, which the standard headers cannot bear.
#undef min
#undef max

#include <string>

class Page {
  public:
    // A page of width x height pixels whose header frame has its top-left corner at (left, top)
    // pixels. Logical units are pixels at 96 dpi, with (0, 0) on the frame's top-left corner: an
    // anisotropic window mapped through the viewport onto the library's reference device.
    Page(const std::string& path, int width, int height, int left = 0, int top = 0);
    ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    HDC dc() const { return dc_; }

    // Selects a new pen (or brush) into the page and deletes the one it replaces.
    void pen(HPEN pen);
    void brush(HBRUSH brush);
    // Shorthands: a solid cosmetic pen of `width` pixels, a solid brush, no pen.
    void solidPen(COLORREF color, int width);
    void solidBrush(COLORREF color);
    void noPen();

  private:
    void replace(HGDIOBJ object, HGDIOBJ& selected);

    HDC dc_;
    HGDIOBJ pen_ = 0;
    HGDIOBJ brush_ = 0;
};
