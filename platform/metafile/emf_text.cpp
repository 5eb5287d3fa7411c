// Enhanced text records: wide and ANSI text with their spacing arrays.
#include "platform/metafile/emf_player.h"

#include "platform/metafile/emf_records.h"

namespace platform::metafile {
namespace {

constexpr std::uint32_t kGlyphIndices = 0x0010;
constexpr std::uint32_t kPairedAdvances = 0x2000;
// Small text records leave their rectangle out with the first flag and store 8-bit characters
// with the second.
constexpr std::uint32_t kNoRectangle = 0x0100;
constexpr std::uint32_t kSmallChars = 0x0200;
// Text records use offsets from the record's start; these are the fixed fields before the text.
constexpr std::size_t kTextFieldsOffset = 8 + 16 + 12;

}  // namespace

bool EmfPlayer::playText(std::uint32_t type, ByteCursor& in) {
    if (type == emr::kSmallTextOut) {
        return smallTextOut(in);
    }
    return textOut(in, type == emr::kExtTextOutW);
}

bool EmfPlayer::smallTextOut(ByteCursor& in) {
    TextRun run;
    run.reference = readPoint(in, false);
    const std::uint32_t count = in.u32();
    run.options = in.u32();
    in.skip(4 + 4 + 4);  // graphics mode and scales, as in the other text records
    if ((run.options & kNoRectangle) == 0) {
        run.rectangle = readBox(in);
    }
    const bool wide = (run.options & kSmallChars) == 0;
    const auto text = in.take(std::uint64_t{count} * (wide ? 2 : 1));
    if (!in.ok()) {
        return false;
    }
    ByteCursor chars(text);
    for (std::uint32_t i = 0; i < count; ++i) {
        run.text.append(QChar(wide ? chars.u16() : chars.u8()));
    }
    canvas_.text(run);
    return true;
}

bool EmfPlayer::textOut(ByteCursor& in, bool wide) {
    in.seek(kTextFieldsOffset);
    TextRun run;
    run.reference = readPoint(in, false);
    const std::uint32_t count = in.u32();
    const std::uint32_t stringOffset = in.u32();
    run.options = in.u32();
    run.rectangle = readBox(in);
    const std::uint32_t advancesOffset = in.u32();
    if (!in.ok()) {
        return false;
    }
    const std::uint64_t charSize = wide ? 2 : 1;
    const std::uint64_t advanceSize = (run.options & kPairedAdvances) != 0 ? 8 : 4;
    const auto record = in.bytes();
    if (std::uint64_t{stringOffset} + count * charSize > record.size()) {
        return false;
    }
    if ((run.options & kGlyphIndices) == 0) {
        ByteCursor text(record.subspan(stringOffset, count * charSize));
        for (std::uint32_t i = 0; i < count; ++i) {
            run.text.append(QChar(wide ? text.u16() : text.u8()));
        }
    }
    // A missing or short spacing array falls back to the font's own advances.
    if (advancesOffset != 0 &&
        std::uint64_t{advancesOffset} + count * advanceSize <= record.size()) {
        ByteCursor advances(record.subspan(advancesOffset, count * advanceSize));
        for (std::uint32_t i = 0; i < count; ++i) {
            run.advances.push_back(advances.i32());
            advances.skip(advanceSize - 4);
        }
    }
    canvas_.text(run);
    return true;
}

}  // namespace platform::metafile
