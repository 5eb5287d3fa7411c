// The drawings follow the office suite's sources (tests/data/metafile/sources/*.svg) shape for
// shape where the library has the calls; where it has none (rounded rectangles, gradients, clip
// paths) they are built the way writers without them do: paths of Béziers, bands of flat colour.
#include "drawings.h"

#include "page.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace {

// E.g. folder "out" and name "shapes" give "out/shapes-libemf.emf".
std::string fileIn(const std::string& folder, const char* name) {
    return folder + "/" + name + "-libemf.emf";
}

// The control points of a quarter circle's Bézier, as a share of the radius.
constexpr double kQuarter = 0.5523;

// lround rounds halves away from zero, so 5.5 gives 6 and -5.5 gives -6.
int round(double value) {
    return static_cast<int>(std::lround(value));
}

// Only a geometric pen takes end cap and join styles together with a width; the solid brush gives
// it its colour.
HPEN geometricPen(COLORREF color, int width, DWORD style) {
    const LOGBRUSH brush{BS_SOLID, color, 0};
    return ExtCreatePen(PS_GEOMETRIC | style, width, &brush, 0, nullptr);
}

// With no pen, GDI leaves out a rectangle's right and bottom edge, hence the +1 to cover the whole
// page.
void background(Page& page, COLORREF color, int width, int height) {
    page.noPen();
    page.solidBrush(color);
    Rectangle(page.dc(), 0, 0, width + 1, height + 1);
}

// A rounded rectangle as a path: straight sides and Bézier corners.
void roundedRectanglePath(HDC dc, int left, int top, int right, int bottom, int radius) {
    // k is the distance from a corner to the nearer control point of its Bézier; e.g. radius 12
    // gives 12 × 0.4477 = 5.37, rounded to 5.
    const int k = round(radius * (1 - kQuarter));
    BeginPath(dc);
    MoveToEx(dc, left + radius, top, nullptr);
    // Four groups of four: the end point of a side, then the two control points and the end point
    // of the corner after it; corners[15] comes back to the start point.
    const POINT corners[] = {
        {right - radius, top}, {right - k, top},         {right, top + k},
        {right, top + radius}, {right, bottom - radius}, {right, bottom - k},
        {right - k, bottom},   {right - radius, bottom}, {left + radius, bottom},
        {left + k, bottom},    {left, bottom - k},       {left, bottom - radius},
        {left, top + radius},  {left, top + k},          {left + k, top},
        {left + radius, top},
    };
    // Lines are Béziers whose control points lie on them.
    std::vector<POINT> points;
    // Each pass adds one straight side (from, to, to) and one corner curve, three points each, so
    // PolyBezierTo gets 24 points, the multiple of three it needs.
    for (int corner = 0; corner < 4; ++corner) {
        // The first side starts at the MoveToEx point; every later side starts at the end point of
        // the previous corner.
        const POINT from = corner == 0 ? POINT{left + radius, top} : corners[corner * 4 - 1];
        const POINT to = corners[corner * 4];
        points.insert(points.end(), {from, to, to});
        points.insert(points.end(),
                      {corners[corner * 4 + 1], corners[corner * 4 + 2], corners[corner * 4 + 3]});
    }
    PolyBezierTo(dc, points.data(), static_cast<DWORD>(points.size()));
    CloseFigure(dc);
    EndPath(dc);
}

// Each channel moves linearly from one colour to the other; e.g. share 0.5 between 0x22 and 0xff
// gives 34 + 221 × 0.5 = 144.5, rounded to 145.
COLORREF mix(COLORREF from, COLORREF to, double share) {
    const auto channel = [share](int a, int b) { return round(a + (b - a) * share); };
    return RGB(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
               channel(GetBValue(from), GetBValue(to)));
}

}  // namespace

void writeShapes(const std::string& folder) {
    Page page(fileIn(folder, "shapes"), 400, 300);
    HDC dc = page.dc();
    page.solidPen(RGB(0, 0, 0), 4);
    page.solidBrush(RGB(0x33, 0x66, 0xcc));
    Rectangle(dc, 20, 20, 170, 120);
    page.noPen();
    page.solidBrush(RGB(0xe0, 0xa0, 0x20));
    Ellipse(dc, 220, 20, 340, 140);
    page.solidPen(RGB(0x22, 0x44, 0x11), 3);
    page.solidBrush(RGB(0x88, 0xcc, 0x44));
    Ellipse(dc, 20, 175, 180, 265);
    page.solidPen(RGB(0x33, 0x00, 0x11), 2);
    page.solidBrush(RGB(0xaa, 0x33, 0x77));
    const POINT quad[] = {{250, 170}, {380, 190}, {340, 285}, {230, 270}};
    Polygon(dc, quad, 4);
    page.solidPen(RGB(0x88, 0x66, 0x00), 2);
    page.solidBrush(RGB(0xff, 0xdd, 0x55));
    // Drawn last, the rounded rectangle overlaps the quadrilateral, and its path is stroked and
    // filled in one call.
    roundedRectanglePath(dc, 200, 150, 260, 210, 12);
    StrokeAndFillPath(dc);
}

void writeCurves(const std::string& folder) {
    Page page(fileIn(folder, "curves"), 400, 300);
    HDC dc = page.dc();
    page.pen(geometricPen(RGB(0xcc, 0x00, 0x00), 6, PS_SOLID | PS_ENDCAP_FLAT));
    const POINT wave[] = {{20, 200}, {100, 120}, {200, 280}, {380, 200}};
    // PolyBezier takes a start point plus three points per segment, so four points make one cubic
    // curve.
    PolyBezier(dc, wave, 4);
    // Two quadratic curves, raised to cubic ones.
    page.pen(geometricPen(RGB(0x00, 0x44, 0xaa), 10, PS_SOLID | PS_ENDCAP_ROUND));
    // Seven points make two cubic segments meeting at (200, 60); a quadratic's single control
    // point becomes two cubic ones, each two thirds of the way from an end point toward it.
    const POINT swing[] = {{20, 60},   {87, 13},   {147, 13}, {200, 60},
                           {253, 107}, {313, 107}, {380, 60}};
    PolyBezier(dc, swing, 7);
    page.pen(geometricPen(RGB(0x22, 0x77, 0x22), 8, PS_SOLID | PS_JOIN_MITER | PS_ENDCAP_FLAT));
    MoveToEx(dc, 40, 260, nullptr);
    const POINT zigzag[] = {{120, 230}, {200, 270}, {280, 230}, {360, 260}};
    // PolylineTo starts from the current point that MoveToEx set and draws four segments with
    // mitred joins.
    PolylineTo(dc, zigzag, 4);
    page.pen(geometricPen(RGB(0x77, 0x44, 0x00), 4, PS_DASH | PS_ENDCAP_FLAT));
    // The arc follows the ellipse bounded by (60, 90) and (180, 170), from its right end at (180,
    // 130) to its left end at (60, 130), in the DC's current arc direction.
    Arc(dc, 60, 90, 180, 170, 180, 130, 60, 130);
    page.solidPen(RGB(0x00, 0x33, 0x55), 3);
    page.solidBrush(RGB(0x66, 0xbb, 0xee));
    BeginPath(dc);
    MoveToEx(dc, 220, 100, nullptr);
    // One Bézier from the MoveToEx point; CloseFigure adds the straight edge back to (220, 100)
    // before the path is stroked and filled.
    const POINT sail[] = {{273, 47}, {320, 60}, {360, 140}};
    PolyBezierTo(dc, sail, 3);
    CloseFigure(dc);
    EndPath(dc);
    StrokeAndFillPath(dc);
}

namespace {

void textLine(HDC dc, const char* face, int size, int weight, bool italic, int escapement,
              COLORREF color, int x, int y, const char* text) {
    // A negative height asks for the character height rather than the cell height; escapement and
    // orientation are in tenths of a degree, so 300 tilts the line by 30 degrees.
    HFONT font =
        CreateFontA(-size, 0, escapement, escapement, weight, italic, false, false, ANSI_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
    HGDIOBJ before = SelectObject(dc, font);
    SetTextColor(dc, color);
    TextOutA(dc, x, y, text, static_cast<INT>(std::strlen(text)));
    // The previous font is selected back before the new one is deleted, so the DC never holds a
    // deleted font.
    SelectObject(dc, before);
    DeleteObject(font);
}

}  // namespace

void writeText(const std::string& folder) {
    Page page(fileIn(folder, "text"), 400, 300);
    HDC dc = page.dc();
    background(page, RGB(0xfd, 0xf6, 0xe3), 400, 300);
    // With baseline alignment, the y given to each text line is its baseline.
    SetTextAlign(dc, TA_BASELINE | TA_LEFT);
    textLine(dc, "Liberation Sans", 40, FW_NORMAL, false, 0, RGB(0x20, 0x60, 0x20), 20, 60,
             "Still Life");
    textLine(dc, "Liberation Serif", 32, FW_NORMAL, true, 0, RGB(0x80, 0x20, 0x20), 20, 120,
             "with Pears");
    textLine(dc, "Liberation Sans", 24, FW_BOLD, false, 0, RGB(0x20, 0x20, 0x80), 20, 170,
             "1889, oil on canvas");
    textLine(dc, "Liberation Mono", 20, FW_NORMAL, false, 0, RGB(0, 0, 0), 20, 220, "No. 42");
    textLine(dc, "Liberation Sans", 28, FW_NORMAL, false, 300, RGB(0xaa, 0x55, 0x00), 300, 280,
             "Tilted");
}

void writeGradients(const std::string& folder) {
    Page page(fileIn(folder, "gradients"), 400, 300);
    HDC dc = page.dc();
    page.noPen();
    // Down, in bands of 2 pixels; across, in bands of 3.
    for (int y = 10; y < 130; y += 2) {
        // The share runs from 0 at y = 10 to 118/120 at the last band, y = 128; each rectangle is
        // one pixel taller than the step because a pen-less rectangle loses its bottom edge, so
        // the bands meet without gap or overlap.
        page.solidBrush(mix(RGB(0x22, 0x00, 0x44), RGB(0xff, 0x88, 0x66), (y - 10) / 120.0));
        Rectangle(dc, 10, y, 391, y + 3);
    }
    for (int x = 10; x < 190; x += 3) {
        // The same scheme across: x from 10 to 187, shares 0 to 177/180, and 4 pixels requested
        // for each 3-pixel band.
        page.solidBrush(mix(RGB(0xff, 0xff, 0x00), RGB(0x00, 0xaa, 0xff), (x - 10) / 180.0));
        Rectangle(dc, x, 150, x + 4, 291);
    }
    // A radial gradient as discs, largest first.
    for (int r = 70; r > 0; r -= 2) {
        // The outer disc at r = 70 has share 1, the full second colour, and each smaller disc
        // drawn over it moves toward white, e.g. r = 35 gives share 0.5.
        page.solidBrush(mix(RGB(0xff, 0xff, 0xff), RGB(0xcc, 0x22, 0x00), r / 70.0));
        Ellipse(dc, 300 - r, 220 - r, 300 + r + 1, 220 + r + 1);
    }
}

namespace {

// Half a disc as a filled path: from the left point of the circle over the top (upper) or the
// bottom to the right point.
void halfDisc(HDC dc, int cx, int cy, int r, bool upper) {
    // For r = 110, k = round(60.753) = 61.
    const int k = round(r * kQuarter);
    // s flips the sign of the y offsets: -1 puts the arc above the centre line, 1 puts it below.
    const int s = upper ? -1 : 1;
    BeginPath(dc);
    MoveToEx(dc, cx - r, cy, nullptr);
    const POINT arc[] = {{cx - r, cy + s * k}, {cx - k, cy + s * r}, {cx, cy + s * r},
                         {cx + k, cy + s * r}, {cx + r, cy + s * k}, {cx + r, cy}};
    // Two Béziers go from the left point to the top or bottom point and on to the right point;
    // CloseFigure then closes the shape along the diameter.
    PolyBezierTo(dc, arc, 6);
    CloseFigure(dc);
    EndPath(dc);
    FillPath(dc);
}

}  // namespace

void writeComposition(const std::string& folder) {
    Page page(fileIn(folder, "composition"), 300, 400);
    HDC dc = page.dc();
    background(page, RGB(0x1e, 0x2a, 0x44), 300, 400);
    page.solidBrush(RGB(0xf2, 0xc1, 0x4e));
    halfDisc(dc, 150, 150, 110, true);
    page.solidBrush(RGB(0xf7, 0x81, 0x54));
    halfDisc(dc, 150, 150, 110, false);
    // ALTERNATE leaves the inner pentagon of the self-crossing star unfilled.
    SetPolyFillMode(dc, ALTERNATE);
    page.solidBrush(RGB(0x4d, 0x90, 0x78));
    const POINT star[] = {{150, 240}, {180, 330}, {100, 275}, {200, 275}, {120, 330}};
    Polygon(dc, star, 5);
    // A rectangle turned, stretched and moved by the world transform, inside a saved state.
    SaveDC(dc);
    const double angle = -15 * std::numbers::pi / 180;
    // The matrix turns by -15 degrees, scales x by 1.5 and y by 0.8, and moves the origin to (60,
    // 360), so the rectangle centred on (0, 0) ends up centred there.
    const XFORM turn{static_cast<FLOAT>(1.5 * std::cos(angle)),
                     static_cast<FLOAT>(1.5 * std::sin(angle)),
                     static_cast<FLOAT>(-0.8 * std::sin(angle)),
                     static_cast<FLOAT>(0.8 * std::cos(angle)),
                     60,
                     360};
    // MWT_LEFTMULTIPLY applies this transform before the current one.
    ModifyWorldTransform(dc, &turn, MWT_LEFTMULTIPLY);
    page.solidPen(RGB(0xff, 0xff, 0xff), 2);
    page.solidBrush(RGB(0xb4, 0x43, 0x6c));
    Rectangle(dc, -30, -15, 30, 15);
    // RestoreDC(-1) returns to the state SaveDC kept, so the transform does not reach the zigzag.
    RestoreDC(dc, -1);
    page.solidPen(RGB(0xff, 0xff, 0xff), 3);
    const POINT zigzag[] = {{200, 340}, {220, 380}, {240, 345}, {260, 385}, {280, 350}};
    Polyline(dc, zigzag, 5);
}

void writeBubble(const std::string& folder) {
    Page page(fileIn(folder, "bubble"), 300, 200, -300, -150);
    HDC dc = page.dc();
    page.noPen();
    page.solidBrush(RGB(0xdd, 0xee, 0xff));
    Rectangle(dc, 0, 0, 301, 201);
    page.solidPen(RGB(0x20, 0x30, 0x40), 4);
    page.solidBrush(RGB(0xff, 0xf4, 0xc0));
    // The tail is drawn before the ellipse, and its two upper points lie inside the ellipse, whose
    // fill then covers the tail's base and leaves only the tip showing.
    const POINT tail[] = {{90, 120}, {50, 190}, {150, 135}};
    Polygon(dc, tail, 3);
    Ellipse(dc, 20, 15, 280, 155);
    page.noPen();
    page.solidBrush(RGB(0xc0, 0x30, 0x30));
    // Three 24-pixel dots centred on y = 85, the ellipse's centre line.
    for (int x : {100, 150, 200}) {
        Ellipse(dc, x - 12, 73, x + 12, 97);
    }
}
