// JPEG decoding with libjpeg-turbo. libjpeg reports fatal errors through a callback that must not
// return, so the decoder runs inside one setjmp frame that holds no C++ locals of its own; all its
// state lives in a Session that outlives the jump.
#include "platform/pictures/jpeg_decoder.h"

#include <QImage>

#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>

// jerror.h lists the message codes as an enum only when JMAKE_ENUM_LIST is defined.
#define JMAKE_ENUM_LIST
#include <jerror.h>

namespace platform {
namespace {

// 2^28 pixels: about 1 GiB of 32-bit pixels, far beyond any art picture.
constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 28;

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

struct Session {
    jpeg_decompress_struct cinfo{};
    ErrorManager error{};
    bool created = false;
    QImage image;
    std::vector<std::uint8_t> cmykRow;
};

[[noreturn]] void ExitOnError(j_common_ptr cinfo) {
    auto* error = reinterpret_cast<ErrorManager*>(cinfo->err);
    std::longjmp(error->jump, 1);
}

// Warnings about recoverable damage are not printed; the decoder goes on as libjpeg allows.
void IgnoreMessage(j_common_ptr) {}

bool IsCmyk(J_COLOR_SPACE space) {
    return space == JCS_CMYK || space == JCS_YCCK;
}

// Four-channel files come from print workflows, which store the inks inverted.
void CmykRowToRgb(const std::uint8_t* cmyk, std::uint8_t* rgb, JDIMENSION width) {
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
        const unsigned k = cmyk[3];
        rgb[0] = static_cast<std::uint8_t>(cmyk[0] * k / 255);
        rgb[1] = static_cast<std::uint8_t>(cmyk[1] * k / 255);
        rgb[2] = static_cast<std::uint8_t>(cmyk[2] * k / 255);
    }
}

QImage::Format ChooseOutput(jpeg_decompress_struct& cinfo) {
    if (cinfo.jpeg_color_space == JCS_GRAYSCALE) {
        cinfo.out_color_space = JCS_GRAYSCALE;
        return QImage::Format_Grayscale8;
    }
    cinfo.out_color_space = IsCmyk(cinfo.jpeg_color_space) ? JCS_CMYK : JCS_RGB;
    return QImage::Format_RGB888;
}

void ReadRows(Session& session) {
    jpeg_decompress_struct& cinfo = session.cinfo;
    const bool cmyk = cinfo.out_color_space == JCS_CMYK;
    if (cmyk) {
        session.cmykRow.resize(std::size_t{cinfo.output_width} * 4);
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        std::uint8_t* target = session.image.scanLine(static_cast<int>(cinfo.output_scanline));
        JSAMPROW row = cmyk ? session.cmykRow.data() : target;
        if (jpeg_read_scanlines(&cinfo, &row, 1) != 1) {
            break;
        }
        if (cmyk) {
            CmykRowToRgb(session.cmykRow.data(), target, cinfo.output_width);
        }
    }
}

// Returns 0 on success, else the libjpeg message code of the failure.
int Decode(Session& session, std::span<const std::uint8_t> data) {
    jpeg_decompress_struct& cinfo = session.cinfo;
    cinfo.err = jpeg_std_error(&session.error.pub);
    session.error.pub.error_exit = ExitOnError;
    session.error.pub.output_message = IgnoreMessage;
    if (setjmp(session.error.jump) != 0) {
        return session.error.pub.msg_code != 0 ? session.error.pub.msg_code : JERR_INPUT_EMPTY;
    }
    jpeg_create_decompress(&cinfo);
    session.created = true;
    jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    if (std::uint64_t{cinfo.image_width} * cinfo.image_height > kMaxPixels) {
        return JERR_IMAGE_TOO_BIG;
    }
    const QImage::Format format = ChooseOutput(cinfo);
    cinfo.scale_num = 1;
    cinfo.scale_denom = 1;
    cinfo.dct_method = JDCT_ISLOW;
    cinfo.do_fancy_upsampling = TRUE;
    jpeg_start_decompress(&cinfo);
    session.image =
        QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height), format);
    if (session.image.isNull()) {
        return JERR_OUT_OF_MEMORY;
    }
    ReadRows(session);
    jpeg_finish_decompress(&cinfo);
    return 0;
}

}  // namespace

Picture DecodeJpeg(std::span<const std::uint8_t> data) {
    Session session;
    const int code = data.empty() ? JERR_INPUT_EMPTY : Decode(session, data);
    if (session.created) {
        jpeg_destroy_decompress(&session.cinfo);
    }
    if (code != 0) {
        throw PictureError("JPEG error #" + std::to_string(code));
    }
    return Picture(std::move(session.image));
}

}  // namespace platform
