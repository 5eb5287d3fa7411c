// Metafile building: headers with consistent sizes and checksums around hand-made records.
#include "metafile_builder.h"

#include <cstring>

namespace metafile_test {

// Every writer ends here, one byte at a time, so wider values come out low byte first: u16(0x1234)
// gives 34 12.
Bytes& Bytes::u8(std::uint8_t value) {
    data_.push_back(value);
    return *this;
}

Bytes& Bytes::u16(std::uint16_t value) {
    return u8(value & 0xFF).u8(value >> 8);
}

Bytes& Bytes::u32(std::uint32_t value) {
    return u16(value & 0xFFFF).u16(value >> 16);
}

Bytes& Bytes::f32(float value) {
    std::uint32_t raw;
    std::memcpy(&raw, &value, sizeof raw);
    return u32(raw);
}

// Each value is written as its 16-bit two's complement, so -1 gives FF FF.
Bytes& Bytes::words(std::initializer_list<std::int16_t> values) {
    for (std::int16_t value : values) {
        i16(value);
    }
    return *this;
}

Bytes& Bytes::longs(std::initializer_list<std::int32_t> values) {
    for (std::int32_t value : values) {
        i32(value);
    }
    return *this;
}

EmfBuilder::EmfBuilder(int width, int height, std::uint16_t handles)
    : width_(width), height_(height), handles_(handles) {}

// The default size counts the 8-byte type and size header plus the parameters. An explicit size is
// written as given while the bytes stay as they are, which is how tests build frames that disagree
// with their contents; count_ grows either way.
EmfBuilder& EmfBuilder::record(std::uint32_t type, const Bytes& parameters, std::uint32_t size) {
    Bytes header;
    header.u32(type).u32(size != 0 ? size : static_cast<std::uint32_t>(parameters.size() + 8));
    records_.insert(records_.end(), header.data().begin(), header.data().end());
    records_.insert(records_.end(), parameters.data().begin(), parameters.data().end());
    ++count_;
    return *this;
}

EmfBuilder& EmfBuilder::origin(int x, int y) {
    left_ = x;
    top_ = y;
    return *this;
}

EmfBuilder& EmfBuilder::device(int pixels, int millimetres) {
    devicePixels_ = pixels;
    deviceMillimetres_ = millimetres;
    return *this;
}

EmfBuilder& EmfBuilder::solidBrush(std::uint32_t index, std::uint32_t color) {
    return record(39, Bytes().u32(index).u32(0).u32(color).u32(0));
}

EmfBuilder& EmfBuilder::select(std::uint32_t index) {
    return record(37, Bytes().u32(index));
}

EmfBuilder& EmfBuilder::rectangle(int left, int top, int right, int bottom) {
    return record(43, Bytes().longs({left, top, right, bottom}));
}

// Three EMF+ records, each with a 12-byte header, fill one comment record: 28 + 36 + 12 = 76
// bytes. The comment's data size field is therefore 80, counting the 4-byte identifier that
// follows it.
EmfBuilder& EmfBuilder::emfPlusRectangle(float left, float top, float width, float height) {
    Bytes plus;
    // Header: type, flags, size, data size, version, flags, dpi.
    plus.u16(0x4001).u16(0).u32(28).u32(16).u32(0xDBC01002).u32(0).u32(96).u32(96);
    // FillRects with a colour (flag 0x8000) and one rectangle of floats.
    plus.u16(0x400A).u16(0x8000).u32(36).u32(24).u32(0xFFFF0000).u32(1);
    plus.f32(left).f32(top).f32(width).f32(height);
    plus.u16(0x4002).u16(0).u32(12).u32(0);
    Bytes comment;
    comment.u32(static_cast<std::uint32_t>(plus.size() + 4)).u32(0x2B464D45);
    for (std::uint8_t byte : plus.data()) {
        comment.u8(byte);
    }
    return record(70, comment);
}

// The fields written into the header add up to kHeaderSize bytes; a field added or removed without
// changing it makes the header's size and the file's byte count wrong.
std::vector<std::uint8_t> EmfBuilder::finish(bool withEnd) const {
    constexpr std::uint32_t kHeaderSize = 108;
    std::vector<std::uint8_t> body = records_;
    if (withEnd) {
        // The end record's size, 20, is the 8-byte header plus three 32-bit fields, the last of
        // which repeats that size.
        const Bytes end = Bytes().u32(14).u32(20).u32(0).u32(0).u32(20);
        body.insert(body.end(), end.data().begin(), end.data().end());
    }
    Bytes header;
    header.u32(1).u32(kHeaderSize);
    // Bounds are inclusive pixels: origin 0 and width 100 give 0..99. The frame is in 0.01 mm at
    // 96 dpi, truncated: 100 pixels give 254000 / 96 = 2645.
    header.longs({left_, top_, left_ + width_ - 1, top_ + height_ - 1});
    header.longs({left_ * 2540 / 96, top_ * 2540 / 96, (left_ + width_) * 2540 / 96,
                  (top_ + height_) * 2540 / 96});
    header.u32(0x464D4520).u32(0x10000);
    header.u32(static_cast<std::uint32_t>(kHeaderSize + body.size()));
    // count_ began at 1 for the header, so a file with two records and an end record reports 4.
    header.u32(count_ + (withEnd ? 1 : 0)).u16(handles_).u16(0);
    header.u32(0).u32(0).u32(0);
    header.longs({devicePixels_, devicePixels_, deviceMillimetres_, deviceMillimetres_});
    header.u32(0).u32(0).u32(0).u32(0).u32(0);
    std::vector<std::uint8_t> file = header.data();
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

WmfBuilder::WmfBuilder(std::int16_t right, std::int16_t bottom, std::uint16_t inch,
                       std::uint16_t objects)
    : right_(right), bottom_(bottom), inch_(inch), objects_(objects) {}

// Sizes are in 16-bit words: 3 for the 32-bit size and the function, plus half the parameter
// bytes, so a rectangle's 8 bytes give 7.
WmfBuilder& WmfBuilder::record(std::uint16_t function, const Bytes& parameters,
                               std::uint32_t words) {
    Bytes header;
    header.u32(words != 0 ? words : static_cast<std::uint32_t>(3 + parameters.size() / 2))
        .u16(function);
    records_.insert(records_.end(), header.data().begin(), header.data().end());
    records_.insert(records_.end(), parameters.data().begin(), parameters.data().end());
    return *this;
}

WmfBuilder& WmfBuilder::solidBrush(std::uint32_t color) {
    return record(0x02FC, Bytes().u16(0).u32(color).u16(0));
}

WmfBuilder& WmfBuilder::select(std::uint16_t index) {
    return record(0x012D, Bytes().u16(index));
}

WmfBuilder& WmfBuilder::rectangle(std::int16_t left, std::int16_t top, std::int16_t right,
                                  std::int16_t bottom) {
    return record(0x041B, Bytes().words({bottom, right, top, left}));
}

// The checksum is the XOR of the ten 16-bit words before it, so it is computed after the box and
// the units per inch are written; changing any of those 20 bytes afterwards makes the checksum
// disagree.
std::vector<std::uint8_t> WmfBuilder::finish() const {
    Bytes placeable;
    placeable.u32(0x9AC6CDD7).u16(0).words({0, 0, right_, bottom_}).u16(inch_).u32(0);
    std::uint16_t checksum = 0;
    for (std::size_t i = 0; i < 20; i += 2) {
        checksum ^= static_cast<std::uint16_t>(placeable.data()[i] | placeable.data()[i + 1] << 8);
    }
    placeable.u16(checksum);
    std::vector<std::uint8_t> body = records_;
    const Bytes end = Bytes().u32(3).u16(0);
    body.insert(body.end(), end.data().begin(), end.data().end());
    Bytes header;
    // The total size counts the 9 header words and the body in words, end record included: an
    // empty drawing gives 9 + 3 = 12.
    header.u16(1).u16(9).u16(0x0300).u32(static_cast<std::uint32_t>(9 + body.size() / 2));
    // The largest record size is written as 16 words whatever the records are.
    header.u16(objects_).u32(16).u16(0);
    std::vector<std::uint8_t> file = placeable.data();
    file.insert(file.end(), header.data().begin(), header.data().end());
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

}  // namespace metafile_test
