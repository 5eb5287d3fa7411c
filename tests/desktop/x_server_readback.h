// Reading back what an X server holds: the pixmap a root window property names, and pixels.
#pragma once

#include <QtGui/QImage>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

template <typename Reply>
using XReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// The pixmap that the root window's property `name` holds, or XCB_NONE.
inline xcb_pixmap_t RootPixmapProperty(xcb_connection_t* connection, xcb_window_t root,
                                       const char* name) {
    const XReplyPtr<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, std::strlen(name), name),
                              nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE) {
        return XCB_NONE;
    }
    const XReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_PIXMAP, 0, 1),
            nullptr),
        &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) != 4) {
        return XCB_NONE;
    }
    return *static_cast<const xcb_pixmap_t*>(xcb_get_property_value(reply.get()));
}

// The drawable's pixels from its origin, `width` x `height`; a null image when it is gone.
inline QImage DrawablePixels(xcb_connection_t* connection, xcb_drawable_t drawable, int width,
                             int height) {
    const XReplyPtr<xcb_get_image_reply_t> reply(
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, 0, 0,
                                          static_cast<std::uint16_t>(width),
                                          static_cast<std::uint16_t>(height), ~0u),
                            nullptr),
        &std::free);
    if (!reply || xcb_get_image_data_length(reply.get()) != width * height * 4) {
        return QImage();
    }
    return QImage(xcb_get_image_data(reply.get()), width, height, QImage::Format_RGB32).copy();
}
