// The enhanced gradient-fill record: colour ramps over rectangles (mode 0 across, 1 down) and
// shaded triangles (mode 2).
#include "platform/metafile/emf_player.h"

#include "platform/metafile/emf_records.h"

namespace platform::metafile {
namespace {

constexpr std::size_t kBoundsSize = 16;
constexpr std::uint32_t kFillRectVertical = 1;
constexpr std::uint32_t kFillTriangle = 2;
constexpr std::size_t kVertexSize = 16;

GradientVertex readVertex(ByteCursor& in) {
    GradientVertex vertex;
    vertex.point = readPoint(in, false);
    // Channels are 16-bit; their high bytes are the colour. The alpha channel is not used.
    const int red = in.u16() >> 8;
    const int green = in.u16() >> 8;
    const int blue = in.u16() >> 8;
    in.u16();
    vertex.color = QColor(red, green, blue);
    return vertex;
}

}  // namespace

bool EmfPlayer::playGradients(std::uint32_t /*type*/, ByteCursor& in) {
    in.skip(kBoundsSize);
    const std::uint32_t vertexCount = in.u32();
    const std::uint32_t shapeCount = in.u32();
    const std::uint32_t mode = in.u32();
    const std::uint64_t indexBytes = std::uint64_t{shapeCount} * (mode == kFillTriangle ? 12 : 8);
    if (!in.ok() || mode > kFillTriangle ||
        std::uint64_t{vertexCount} * kVertexSize + indexBytes > in.remaining() ||
        !canvas_.spendPoints(std::uint64_t{vertexCount} + shapeCount)) {
        return false;
    }
    std::vector<GradientVertex> vertices;
    vertices.reserve(vertexCount);
    for (std::uint32_t i = 0; i < vertexCount; ++i) {
        vertices.push_back(readVertex(in));
    }
    // Shapes naming a vertex that does not exist are passed over.
    const auto vertex = [&](std::uint32_t index) {
        return index < vertices.size() ? &vertices[index] : nullptr;
    };
    for (std::uint32_t i = 0; i < shapeCount; ++i) {
        const auto* a = vertex(in.u32());
        const auto* b = vertex(in.u32());
        const auto* c = mode == kFillTriangle ? vertex(in.u32()) : a;
        if (a == nullptr || b == nullptr || c == nullptr) {
            continue;
        }
        if (mode == kFillTriangle) {
            canvas_.gradientTriangle(*a, *b, *c);
        } else {
            canvas_.gradientRectangle(*a, *b, mode == kFillRectVertical);
        }
    }
    return in.ok();
}

}  // namespace platform::metafile
