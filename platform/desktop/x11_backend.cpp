// Plain X11: the picture becomes a pixmap that is the root window's background, announced
// through _XROOTPMAP_ID and ESETROOT_PMAP_ID so that compositors draw it.
#include "platform/desktop/backends.h"
#include "platform/system/translated_text.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>

#include "xcb_handles.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform::desktop {
namespace {

xcb_screen_t* DefaultScreen(xcb_connection_t* connection, int number) {
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; screens.rem > 0; --number, xcb_screen_next(&screens)) {
        if (number == 0) {
            return screens.data;
        }
    }
    return nullptr;
}

// Whether the server stores pixels of this depth as 32-bit words, the layout QImage's RGB32
// has, so that rows can be sent as they are.
bool HasWordPixels(xcb_connection_t* connection, std::uint8_t depth) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) {
        return false;
    }
    xcb_format_iterator_t formats = xcb_setup_pixmap_formats_iterator(setup);
    for (; formats.rem > 0; xcb_format_next(&formats)) {
        if (formats.data->depth == depth) {
            return formats.data->bits_per_pixel == 32;
        }
    }
    return false;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_pixmap_t PixmapProperty(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t atom) {
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, root, atom, XCB_ATOM_PIXMAP, 0, 1),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4) {
        return XCB_NONE;
    }
    return *static_cast<const xcb_pixmap_t*>(xcb_get_property_value(reply.get()));
}

// Sends the picture in bands of rows small enough for one request each.
void PutPicture(xcb_connection_t* connection, xcb_pixmap_t pixmap, xcb_gcontext_t gc,
                std::uint8_t depth, const QImage& picture) {
    const std::uint32_t largestRequest = xcb_get_maximum_request_length(connection) * 4u;
    const auto rowBytes = static_cast<std::uint32_t>(picture.width()) * 4u;
    const int bandRows = std::max(1u, (largestRequest - 64u) / rowBytes);
    for (int top = 0; top < picture.height(); top += bandRows) {
        const int rows = std::min(bandRows, picture.height() - top);
        QImage band = picture.copy(0, top, picture.width(), rows);
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, picture.width(), rows, 0,
                      top, 0, depth, static_cast<std::uint32_t>(band.sizeInBytes()),
                      band.constBits());
    }
}

// Frees the pixmap the previous setter left behind: by convention it kept its resources alive
// past its exit, and they are released by killing that client's resources.
void ReleasePrevious(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t rootAtom,
                     xcb_atom_t setrootAtom) {
    const xcb_pixmap_t shown = PixmapProperty(connection, root, rootAtom);
    const xcb_pixmap_t kept = PixmapProperty(connection, root, setrootAtom);
    if (shown != XCB_NONE && shown == kept) {
        xcb_kill_client(connection, kept);
    }
}

// The picture as the screen shows it: unchanged when it has the screen's size, else scaled to
// cover the whole screen, keeping its proportions, and centred, the overflow cut off.
QImage CoveringPicture(const QImage& picture, int width, int height) {
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    if (pixels.width() == width && pixels.height() == height) {
        return pixels;
    }
    const QImage scaled =
        pixels.scaled(width, height, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return scaled.copy((scaled.width() - width) / 2, (scaled.height() - height) / 2, width, height);
}

void Announce(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t atom,
              xcb_pixmap_t pixmap) {
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, root, atom, XCB_ATOM_PIXMAP, 32, 1,
                        &pixmap);
}

}  // namespace

BackendOutcome SetX11Wallpaper(const std::string& path, const std::string& displayName) {
    QImage picture;
    if (!picture.load(QString::fromStdString(path))) {
        return Failed(FilledText(
            QCoreApplication::translate("Wallpaper", "the picture %1 cannot be read"), path));
    }
    int screenNumber = 0;
    const XcbConnection connection(
        xcb_connect(displayName.empty() ? nullptr : displayName.c_str(), &screenNumber));
    if (xcb_connection_has_error(connection.get())) {
        return Failed(FilledText(QCoreApplication::translate(
            "Wallpaper", "there is no X display to draw the background on")));
    }
    xcb_connection_t* x = connection.get();
    const xcb_screen_t* screen = DefaultScreen(x, screenNumber);
    if (screen == nullptr || !HasWordPixels(x, screen->root_depth)) {
        return Failed(FilledText(QCoreApplication::translate(
            "Wallpaper", "the X display's pixel format is not supported")));
    }
    const xcb_atom_t rootAtom = Atom(x, "_XROOTPMAP_ID");
    const xcb_atom_t setrootAtom = Atom(x, "ESETROOT_PMAP_ID");
    // Kept after this client disconnects, so the background outlives the call.
    xcb_set_close_down_mode(x, XCB_CLOSE_DOWN_RETAIN_PERMANENT);
    xcb_grab_server(x);
    ReleasePrevious(x, screen->root, rootAtom, setrootAtom);

    const xcb_pixmap_t pixmap = xcb_generate_id(x);
    xcb_create_pixmap(x, screen->root_depth, pixmap, screen->root, screen->width_in_pixels,
                      screen->height_in_pixels);
    const xcb_gcontext_t gc = xcb_generate_id(x);
    const std::uint32_t black = screen->black_pixel;
    xcb_create_gc(x, gc, pixmap, XCB_GC_FOREGROUND, &black);
    const xcb_rectangle_t whole{0, 0, screen->width_in_pixels, screen->height_in_pixels};
    xcb_poly_fill_rectangle(x, pixmap, gc, 1, &whole);
    PutPicture(x, pixmap, gc, screen->root_depth,
               CoveringPicture(picture, screen->width_in_pixels, screen->height_in_pixels));
    xcb_free_gc(x, gc);

    Announce(x, screen->root, rootAtom, pixmap);
    Announce(x, screen->root, setrootAtom, pixmap);
    xcb_change_window_attributes(x, screen->root, XCB_CW_BACK_PIXMAP, &pixmap);
    xcb_clear_area(x, 0, screen->root, 0, 0, 0, 0);
    xcb_ungrab_server(x);
    const XcbReply<xcb_get_input_focus_reply_t> sync(
        xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr), &std::free);
    if (!sync) {
        return Failed(FilledText(QCoreApplication::translate(
            "Wallpaper", "the X display closed while the background was set")));
    }
    return Applied();
}

}  // namespace platform::desktop
