// JPEG decoding with libjpeg-turbo. libjpeg reports fatal errors through a callback that must not
// return, so each step of the decoder runs inside a setjmp frame that holds no C++ locals of its
// own; all its state lives in a Session that outlives the jump.
#include "platform/pictures/jpeg_decoder.h"

#include "platform/pictures/arriving_rows.h"
#include "platform/pictures/exif_orientation.h"
#include "platform/pictures/large_image.h"
#include "platform/pictures/shrinking_thread.h"
#include "platform/pictures/three_quarter_rows.h"

#include <QImage>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include <jpeglib.h>

// jerror.h lists the message codes as an enum only when JMAKE_ENUM_LIST is defined.
#define JMAKE_ENUM_LIST
#include <jerror.h>

namespace platform {
namespace {

// 2^28 pixels: about 1 GiB of 32-bit pixels, far beyond any art picture.
constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 28;
// The code reported for a file with more scans than allowed; libjpeg's own codes stay below 200.
constexpr int kTooManyScans = 1000;
// The code reported for scans that together are more work than allowed.
constexpr int kTooMuchScanWork = 1001;
// The buffer through which a file is read while it is decoded.
constexpr std::size_t kReadPiece = std::size_t{256} << 10;

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Counts the scans of a multi-scan file as the decoder comes to them.
struct ScanCounter {
    jpeg_progress_mgr pub;
    JpegLimits limits;
    int scan = 0;
    std::uint64_t work = 0;
};

struct Session {
    jpeg_decompress_struct cinfo{};
    ErrorManager error{};
    ScanCounter scans{};
    QSize cover;
    int orientation = 1;
    bool created = false;
    QImage image;
    QSize fullSize;
    bool threeQuarters = false;
    std::vector<std::uint8_t> cmykRow;
    // Four full rows at a time when they are shrunk to three quarters, and the shrinker.
    std::vector<std::uint8_t> group;
    std::optional<ThreeQuarterRows> shrinker;
    // The same on a thread of its own when others read the rows while they arrive.
    std::optional<ShrinkingThread> shrinking;
    // Rows are written through these, never through the image, whose copies share the pixels.
    std::uint8_t* bits = nullptr;
    qsizetype stride = 0;
    // Where written rows are announced when others read them while they arrive.
    ArrivingRows* arriving = nullptr;
    int announced = 0;
    std::stop_token stop;
};

std::uint8_t* RowAt(const Session& session, int y) {
    return session.bits + session.stride * y;
}

// Readers learn of the rows in batches; the last rows always.
void Announce(Session& session, int rows, bool last) {
    constexpr int kBatch = 16;
    if (session.arriving != nullptr && (rows - session.announced >= kBatch || last)) {
        session.arriving->Publish(rows);
        session.announced = rows;
    }
}

[[noreturn]] void ExitOnError(j_common_ptr cinfo) {
    auto* error = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, error->message);
    std::longjmp(error->jump, 1);
}

[[noreturn]] void ExitWithScanError(j_common_ptr cinfo, int code) {
    auto* error = reinterpret_cast<ErrorManager*>(cinfo->err);
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
    const auto* counter = reinterpret_cast<const ScanCounter*>(decompress->progress);
    error->pub.msg_code = code;
    if (code == kTooManyScans) {
        std::snprintf(error->message, sizeof error->message, "a picture of more than %d scans",
                      counter->limits.scans);
    } else {
        std::snprintf(error->message, sizeof error->message,
                      "a picture whose %d scans go over its %u x %u pixels more than %d times",
                      counter->scan, decompress->image_width, decompress->image_height,
                      counter->limits.passes);
    }
    std::longjmp(error->jump, 1);
}

std::uint64_t Blocks(const jpeg_component_info& component) {
    return std::uint64_t{component.width_in_blocks} * component.height_in_blocks;
}

// The blocks of 8 x 8 samples that the current scan decodes.
std::uint64_t ScanBlocks(const jpeg_decompress_struct& cinfo) {
    std::uint64_t blocks = 0;
    for (int i = 0; i < cinfo.comps_in_scan; ++i) {
        blocks += Blocks(*cinfo.cur_comp_info[i]);
    }
    return blocks;
}

std::uint64_t PictureBlocks(const jpeg_decompress_struct& cinfo) {
    std::uint64_t blocks = 0;
    for (int i = 0; i < cinfo.num_components; ++i) {
        blocks += Blocks(cinfo.comp_info[i]);
    }
    return blocks;
}

// Called as the decoder reads a file (no C++ objects here: a failure jumps out); each new scan is
// counted before it is decoded.
void LimitScans(j_common_ptr cinfo) {
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
    auto* counter = reinterpret_cast<ScanCounter*>(decompress->progress);
    if (decompress->input_scan_number == counter->scan) {
        return;
    }
    counter->scan = decompress->input_scan_number;
    counter->work += ScanBlocks(*decompress);
    if (counter->scan > counter->limits.scans) {
        ExitWithScanError(cinfo, kTooManyScans);
    }
    if (counter->work >
        std::uint64_t{static_cast<unsigned>(counter->limits.passes)} * PictureBlocks(*decompress)) {
        ExitWithScanError(cinfo, kTooMuchScanWork);
    }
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

// The orientation recorded by the camera, from the first Exif block among the saved markers.
int RecordedOrientation(const jpeg_decompress_struct& cinfo) {
    for (jpeg_saved_marker_ptr marker = cinfo.marker_list; marker != nullptr;
         marker = marker->next) {
        if (marker->marker == JPEG_APP0 + 1) {
            const int orientation = ExifOrientation({marker->data, marker->data_length});
            if (orientation != 1) {
                return orientation;
            }
        }
    }
    return 1;
}

// Reads the next row into `target` (CMYK through the session's row). False when the decoder
// gives no more rows.
bool ReadRow(Session& session, std::uint8_t* target) {
    jpeg_decompress_struct& cinfo = session.cinfo;
    const bool cmyk = cinfo.out_color_space == JCS_CMYK;
    JSAMPROW row = cmyk ? session.cmykRow.data() : target;
    if (jpeg_read_scanlines(&cinfo, &row, 1) != 1) {
        return false;
    }
    if (cmyk) {
        CmykRowToRgb(session.cmykRow.data(), target, cinfo.output_width);
    }
    return true;
}

void ReadRows(Session& session) {
    jpeg_decompress_struct& cinfo = session.cinfo;
    while (cinfo.output_scanline < cinfo.output_height && !session.stop.stop_requested() &&
           ReadRow(session, RowAt(session, static_cast<int>(cinfo.output_scanline)))) {
        Announce(session, static_cast<int>(cinfo.output_scanline),
                 cinfo.output_scanline == cinfo.output_height);
    }
}

// Reads up to four rows into `rows` and returns how many; `more` turns false when the decoder
// gives no more.
int ReadGroup(Session& session, std::uint8_t* const* rows, bool& more) {
    const jpeg_decompress_struct& cinfo = session.cinfo;
    int count = 0;
    while (count < 4 && cinfo.output_scanline < cinfo.output_height) {
        more = ReadRow(session, rows[count]);
        if (!more) {
            break;
        }
        ++count;
    }
    return count;
}

bool MoreToRead(const Session& session, bool more) {
    return more && session.cinfo.output_scanline < session.cinfo.output_height &&
           !session.stop.stop_requested();
}

// Reads the rows four at a time and keeps three quarters of each group.
void ReadShrunkRows(Session& session) {
    jpeg_decompress_struct& cinfo = session.cinfo;
    const int channels = session.image.format() == QImage::Format_Grayscale8 ? 1 : 3;
    const std::size_t rowBytes = std::size_t{cinfo.output_width} * channels;
    std::vector<std::uint8_t>& group = session.group;
    group.resize(4 * rowBytes);
    std::uint8_t* const rows[4] = {group.data(), group.data() + rowBytes,
                                   group.data() + 2 * rowBytes, group.data() + 3 * rowBytes};
    ThreeQuarterRows& shrinker =
        session.shrinker.emplace(static_cast<int>(cinfo.output_width), channels);
    int shrunkRow = 0;
    bool more = true;
    while (MoreToRead(session, more)) {
        const int count = ReadGroup(session, rows, more);
        if (count == 0) {
            break;
        }
        std::uint8_t* shrunk[3];
        for (int i = 0; i < ThreeQuarterLength(count); ++i) {
            shrunk[i] = RowAt(session, shrunkRow + i);
        }
        shrinker.Shrink(rows, count, shrunk);
        shrunkRow += ThreeQuarterLength(count);
    }
}

// The same with the shrinking on a thread of its own, so that this one only decodes; the rows
// are announced as they are shrunk.
void ReadRowsShrunkBeside(Session& session) {
    jpeg_decompress_struct& cinfo = session.cinfo;
    const int channels = session.image.format() == QImage::Format_Grayscale8 ? 1 : 3;
    ShrinkingThread& shrinking = session.shrinking.emplace(
        static_cast<int>(cinfo.output_width), channels,
        [&session](int y) { return RowAt(session, y); },
        [&session](int rows, bool last) { Announce(session, rows, last); });
    bool more = true;
    while (MoreToRead(session, more)) {
        const int count = ReadGroup(session, shrinking.Fill(), more);
        if (count == 0) {
            break;
        }
        shrinking.Hand(count, cinfo.output_scanline == cinfo.output_height);
    }
}

// Orientations 5 to 8 turn the picture by a quarter: its stored width is the upright height.
bool IsTurned(int orientation) {
    return orientation >= 5;
}

// The decoder scales by n/8; the output size is the scaled size rounded up.
constexpr unsigned kScaleDenominator = 8;

unsigned ScaledLength(unsigned length, unsigned numerator) {
    return static_cast<unsigned>((std::uint64_t{length} * numerator + kScaleDenominator - 1) /
                                 kScaleDenominator);
}

// The smallest scale numerator whose output still covers `cover` (in stored orientation).
unsigned CoveringScale(const jpeg_decompress_struct& cinfo, QSize cover) {
    for (unsigned numerator = 1; numerator < kScaleDenominator; ++numerator) {
        if (ScaledLength(cinfo.image_width, numerator) >= static_cast<unsigned>(cover.width()) &&
            ScaledLength(cinfo.image_height, numerator) >= static_cast<unsigned>(cover.height())) {
            return numerator;
        }
    }
    return kScaleDenominator;
}

// A scale of the decoder, perhaps followed by shrinking to three quarters.
struct Scale {
    unsigned numerator;
    bool threeQuarters;
};

// The decoder has fast transforms for 1/8, 2/8, 4/8 and 8/8 only; at 3/8 and 6/8 it works longer
// than at 4/8 and 8/8. So 3/8 is decoded at 4/8, 5/8 and 6/8 at 8/8, each then shrunk to three
// quarters (3/8 and 6/8, never less than needed), and 7/8 at full size.
Scale FastScale(unsigned needed) {
    switch (needed) {
        case 3:
            return {4, true};
        case 5:
        case 6:
            return {8, true};
        case 7:
            return {8, false};
        default:
            return {needed, false};
    }
}

// Reads the header and prepares the bitmap. Returns 0 on success, else the libjpeg message code of
// the failure.
// Reads the header from memory, or from `file` when one is given, and prepares the bitmap.
int Start(Session& session, std::span<const std::uint8_t> data, std::FILE* file, QSize cover) {
    jpeg_decompress_struct& cinfo = session.cinfo;
    cinfo.err = jpeg_std_error(&session.error.pub);
    session.error.pub.error_exit = ExitOnError;
    session.error.pub.output_message = IgnoreMessage;
    if (setjmp(session.error.jump) != 0) {
        return session.error.pub.msg_code != 0 ? session.error.pub.msg_code : JERR_INPUT_EMPTY;
    }
    jpeg_create_decompress(&cinfo);
    session.created = true;
    session.cover = cover;
    session.scans.limits = JpegLimitsFor(cover);
    cinfo.mem->max_memory_to_use = static_cast<long>(session.scans.limits.memory);
    session.scans.pub.progress_monitor = LimitScans;
    cinfo.progress = &session.scans.pub;
    jpeg_save_markers(&cinfo, JPEG_APP0 + 1, 0xFFFF);
    if (file != nullptr) {
        jpeg_stdio_src(&cinfo, file);
    } else {
        jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
    }
    jpeg_read_header(&cinfo, TRUE);
    // The saved markers are freed when decompression finishes.
    session.orientation = RecordedOrientation(cinfo);
    if (std::uint64_t{cinfo.image_width} * cinfo.image_height > kMaxPixels) {
        std::snprintf(session.error.message, sizeof session.error.message,
                      "%u x %u pixels are more than a picture may have", cinfo.image_width,
                      cinfo.image_height);
        return JERR_IMAGE_TOO_BIG;
    }
    const QImage::Format format = ChooseOutput(cinfo);
    const bool turned = IsTurned(session.orientation);
    session.fullSize =
        turned ? QSize(static_cast<int>(cinfo.image_height), static_cast<int>(cinfo.image_width))
               : QSize(static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height));
    const Scale scale =
        FastScale(cover.isEmpty() ? kScaleDenominator
                                  : CoveringScale(cinfo, turned ? cover.transposed() : cover));
    cinfo.scale_num = scale.numerator;
    cinfo.scale_denom = kScaleDenominator;
    cinfo.dct_method = JDCT_ISLOW;
    cinfo.do_fancy_upsampling = TRUE;
    jpeg_start_decompress(&cinfo);
    const QSize decoded(static_cast<int>(cinfo.output_width),
                        static_cast<int>(cinfo.output_height));
    session.image = LargeImage(scale.threeQuarters ? QSize(ThreeQuarterLength(decoded.width()),
                                                           ThreeQuarterLength(decoded.height()))
                                                   : decoded,
                               format);
    if (session.image.isNull()) {
        return JERR_OUT_OF_MEMORY;
    }
    session.bits = session.image.bits();
    session.stride = session.image.bytesPerLine();
    session.threeQuarters = scale.threeQuarters;
    if (cinfo.out_color_space == JCS_CMYK) {
        session.cmykRow.resize(std::size_t{cinfo.output_width} * 4);
    }
    return 0;
}

// Decodes the rows; a bitmap that no one reads yet is turned upright. Returns 0 on success, else
// the libjpeg message code of the failure.
int ReadBitmap(Session& session) {
    if (setjmp(session.error.jump) != 0) {
        return session.error.pub.msg_code != 0 ? session.error.pub.msg_code : JERR_INPUT_EMPTY;
    }
    if (session.threeQuarters && session.arriving != nullptr) {
        ReadRowsShrunkBeside(session);
    } else if (session.threeQuarters) {
        ReadShrunkRows(session);
    } else {
        ReadRows(session);
    }
    if (session.stop.stop_requested()) {
        return 0;
    }
    jpeg_finish_decompress(&session.cinfo);
    if (session.arriving == nullptr) {
        session.image = Upright(session.image, session.orientation);
    }
    return 0;
}

void RefuseEmpty(std::span<const std::uint8_t> data) {
    if (data.empty()) {
        throw PictureError("JPEG error #" + std::to_string(JERR_INPUT_EMPTY) +
                           ": Empty input file");
    }
}

// A picture whose rows are decoded from its file on a thread of their own; it lives as long as a
// copy of the picture does, and stops the decoder when the last one goes before it is done.
struct BackgroundDecode {
    Session session;
    std::FILE* file = nullptr;
    std::vector<char> readBuffer;
    ArrivingRows rows;
    std::jthread thread;

    BackgroundDecode() = default;
    BackgroundDecode(const BackgroundDecode&) = delete;
    BackgroundDecode& operator=(const BackgroundDecode&) = delete;
    ~BackgroundDecode() {
        if (thread.joinable()) {
            thread.request_stop();
            thread.join();
        }
        if (session.created) {
            jpeg_destroy_decompress(&session.cinfo);
        }
        std::fclose(file);
    }
};

bool RanOutOfMemory(int code) {
    return code == JERR_NO_BACKING_STORE || code == JERR_OUT_OF_MEMORY;
}

// libjpeg-turbo's own text beside the number; running out of the decoder's allowance says why.
std::string ErrorText(int code, const Session& session) {
    std::string text = "JPEG error #" + std::to_string(code);
    if (session.error.message[0] != '\0') {
        text += std::string(": ") + session.error.message;
    }
    if (RanOutOfMemory(code)) {
        text += " (a picture of " + std::to_string(session.cinfo.image_width) + " x " +
                std::to_string(session.cinfo.image_height) + " pixels needs more than the " +
                std::to_string(session.scans.limits.memory >> 20) + " MB a picture may use";
        if (!session.cover.isEmpty()) {
            text += " when drawn at " + std::to_string(session.cover.width()) + " x " +
                    std::to_string(session.cover.height());
        }
        text += ")";
    }
    return text;
}

}  // namespace

JpegLimits JpegLimitsFor(QSize cover) {
    // A progressive file keeps every coefficient of the whole picture (two bytes a sample), so a
    // few hundred bytes claiming 16384 x 16384 pixels would make the decoder reserve more than a
    // gigabyte. Its smallest scale decodes an eighth of each side: a picture up to eight times
    // the drawn size each way, colour stored at half resolution (1.5 samples a pixel), needs
    // 192 bytes per drawn pixel. Every picture may have 256 MiB (a progressive photo of 44
    // megapixels with full colour resolution), none more than 512 MiB.
    constexpr std::uint64_t kBytesPerDrawnPixel = 192;
    constexpr std::size_t kLeast = std::size_t{256} << 20;
    constexpr std::size_t kMost = std::size_t{512} << 20;
    JpegLimits limits;
    limits.memory = kMost;
    if (!cover.isEmpty()) {
        const std::uint64_t drawn = std::uint64_t{static_cast<unsigned>(cover.width())} *
                                    static_cast<unsigned>(cover.height()) * kBytesPerDrawnPixel;
        limits.memory = static_cast<std::size_t>(std::clamp<std::uint64_t>(drawn, kLeast, kMost));
    }
    // Real encoders write up to a dozen or two scans; thousands of tiny ones would make a small
    // file cost minutes.
    limits.scans = 100;
    // Each scan is decoded over every block of its components, so a file whose scans go over the
    // whole picture again and again costs far more than its size (and its memory) suggest. The
    // usual scripts go over it about five times (six for grey pictures).
    limits.passes = 16;
    return limits;
}

Picture DecodeJpeg(std::span<const std::uint8_t> data, QSize cover) {
    Session session;
    RefuseEmpty(data);
    int code = Start(session, data, nullptr, cover);
    if (code == 0) {
        code = ReadBitmap(session);
    }
    if (session.created) {
        jpeg_destroy_decompress(&session.cinfo);
    }
    if (code != 0) {
        throw PictureError(ErrorText(code, session));
    }
    return Picture(std::move(session.image), session.fullSize);
}

Picture DecodeJpegWhileDrawing(std::FILE* file, QSize cover) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> owned(file, std::fclose);
    auto job = std::make_shared<BackgroundDecode>();
    job->file = owned.release();
    // The decoder asks for a few kilobytes at a time; a larger buffer keeps the reads few (the C
    // library takes a size only together with a buffer).
    job->readBuffer.resize(kReadPiece);
    std::setvbuf(job->file, job->readBuffer.data(), _IOFBF, job->readBuffer.size());
    Session& session = job->session;
    int code = Start(session, {}, job->file, cover);
    if (code == 0 && session.orientation != 1) {
        code = ReadBitmap(session);
        if (code == 0) {
            return Picture(std::move(session.image), session.fullSize);
        }
    }
    if (code != 0) {
        throw PictureError(ErrorText(code, session));
    }
    session.arriving = &job->rows;
    Picture picture(session.image, session.fullSize,
                    std::shared_ptr<const ArrivingRows>(job, &job->rows));
    job->thread = std::jthread([decode = job.get()](std::stop_token stop) {
        decode->session.stop = std::move(stop);
        const int failure = ReadBitmap(decode->session);
        decode->session.shrinking.reset();
        decode->rows.Finish(failure == 0 ? std::string() : ErrorText(failure, decode->session));
    });
    return picture;
}

}  // namespace platform
