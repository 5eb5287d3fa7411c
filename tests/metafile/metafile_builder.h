// Builds small enhanced and placeable Windows metafiles record by record, for tests and fuzz seeds.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace metafile_test {

// Little-endian bytes of a record's parameters.
class Bytes {
  public:
    Bytes& u8(std::uint8_t value);
    Bytes& u16(std::uint16_t value);
    Bytes& u32(std::uint32_t value);
    Bytes& i32(std::int32_t value) { return u32(static_cast<std::uint32_t>(value)); }
    Bytes& i16(std::int16_t value) { return u16(static_cast<std::uint16_t>(value)); }
    Bytes& f32(float value);
    Bytes& words(std::initializer_list<std::int16_t> values);
    Bytes& longs(std::initializer_list<std::int32_t> values);
    const std::vector<std::uint8_t>& data() const { return data_; }
    std::size_t size() const { return data_.size(); }

  private:
    std::vector<std::uint8_t> data_;
};

// An enhanced metafile of `width` x `height` pixels at 96 dpi whose logical units are pixels.
class EmfBuilder {
  public:
    EmfBuilder(int width, int height, std::uint16_t handles = 8);
    // Appends a record; its size field is the parameters' size plus 8 unless `size` is given.
    EmfBuilder& record(std::uint32_t type, const Bytes& parameters, std::uint32_t size = 0);
    // The reference device: its width and height in pixels and in millimetres (960 pixels over
    // 254 mm, 96 dpi, unless set).
    EmfBuilder& device(int pixels, int millimetres);
    // Moves the header's bounds and frame so that their top-left corner lies at (x, y) pixels.
    EmfBuilder& origin(int x, int y);
    // Convenience records.
    EmfBuilder& solidBrush(std::uint32_t index, std::uint32_t color);
    EmfBuilder& select(std::uint32_t index);
    EmfBuilder& rectangle(int left, int top, int right, int bottom);
    // A comment record carrying EMF+ records: a header, a red rectangle filled over
    // (left, top, width, height) and the EMF+ end record.
    EmfBuilder& emfPlusRectangle(float left, float top, float width, float height);
    // The file with an end record (unless `withEnd` is false) and the header's byte count.
    std::vector<std::uint8_t> finish(bool withEnd = true) const;

  private:
    std::vector<std::uint8_t> records_;
    int width_;
    int height_;
    std::uint16_t handles_;
    std::uint32_t count_ = 1;
    int devicePixels_ = 960;
    int deviceMillimetres_ = 254;
    int left_ = 0;
    int top_ = 0;
};

// A placeable Windows metafile with the given bounding box and units per inch.
class WmfBuilder {
  public:
    WmfBuilder(std::int16_t right, std::int16_t bottom, std::uint16_t inch,
               std::uint16_t objects = 8);
    // `words` overrides the record's size in 16-bit words, for broken record frames.
    WmfBuilder& record(std::uint16_t function, const Bytes& parameters, std::uint32_t words = 0);
    WmfBuilder& solidBrush(std::uint32_t color);
    WmfBuilder& select(std::uint16_t index);
    WmfBuilder& rectangle(std::int16_t left, std::int16_t top, std::int16_t right,
                          std::int16_t bottom);
    std::vector<std::uint8_t> finish() const;

  private:
    std::vector<std::uint8_t> records_;
    std::int16_t right_;
    std::int16_t bottom_;
    std::uint16_t inch_;
    std::uint16_t objects_;
};

}  // namespace metafile_test
