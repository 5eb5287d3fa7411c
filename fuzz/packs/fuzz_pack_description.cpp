// Fuzzer of what a pack reads from text it does not control: the description in the archive
// comment and the picture names of the entries. The input is both at once: the whole input as a
// comment, and each of its lines as an entry name.
#include "packs/pack.h"
#include "packs/pack_description.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

void ReadDescription(std::string_view comment) {
    const TPackDescription description(comment);
    for (const char* name : {"Name", "Author", "Label"}) {
        (void)description.ReadString("Pack", name, "");
    }
    for (const char* name : {"Icon", "PreviewPicture"}) {
        (void)description.ReadInteger("Pack", name, 0);
    }
}

void ReadPictureNames(std::string_view text) {
    TPack pack;
    pack.Author = text.substr(0, text.find('\n'));
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view name = text.substr(start, end - start);
        if (IsPictureName(name)) {
            TPic& picture = pack.Pictures.emplace_back(name);
            (void)picture.Caption(50);
            (void)picture.Caption(3);
        }
        start = end + 1;
    }
    pack.SortPictures();
    // Odd authors go through the artist-run renumbering too.
    pack.Author.clear();
    pack.SortPictures();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadDescription(text);
    ReadPictureNames(text);
    return 0;
}
