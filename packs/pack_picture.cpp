// Loading one picture of a pack: extract its entry into memory, then decode it.
#include "packs/pack.h"

#include "platform/metafile/metafile.h"
#include "platform/pictures/jpeg_decoder.h"
#include "platform/pictures/picture.h"
#include "zipmore/task.h"

#include <cstring>
#include <span>
#include <vector>

namespace {

// An entry that announces more than this is refused before its buffer is allocated: no art
// picture comes near it, and a hostile directory must not make the program reserve gigabytes.
constexpr std::uint64_t kMaxPictureBytes = 512ull * 1024 * 1024;

struct ExtractionContext {
    std::string wantedName;
    // Only the last entry of that name is read (a name listed twice means its last copy), so a
    // pack repeating one name thousands of times costs one entry's work.
    std::size_t wantedIndex = 0;
    std::size_t entriesSeen = 0;
    std::vector<std::uint8_t> buffer;
    std::size_t position = 0;
};

void SetErrorOnce(zipmore::task& job, std::uint32_t code) {
    if (job.error == 0) {
        job.error = code;
    }
}

std::size_t LastIndexOf(const zipmore::zip& archive, const std::string& name) {
    std::size_t found = archive.entries.size();
    for (std::size_t i = 0; i < archive.entries.size(); ++i) {
        if (archive.entries[i].name == name) {
            found = i;
        }
    }
    return found;
}

void SelectWantedEntry(int event, zipmore::task& job, void* subject) {
    auto& context = *static_cast<ExtractionContext*>(job.user_data);
    if (event == zipmore::event_open) {
        context.wantedIndex = LastIndexOf(*static_cast<zipmore::zip*>(subject), context.wantedName);
    }
    if (event != zipmore::event_entry || context.entriesSeen++ != context.wantedIndex) {
        return;
    }
    auto& work = *static_cast<zipmore::zip_entry*>(subject);
    if (work.size > kMaxPictureBytes) {
        SetErrorOnce(job, zipmore::error_not_enough_memory);
        return;
    }
    work.action = zipmore::action_memory;
    context.buffer.assign(static_cast<std::size_t>(work.size), 0);
    context.position = 0;
}

// Data beyond the announced size mean a damaged entry: the extraction stops with the CRC error
// instead of writing past the buffer.
void WriteChunk(zipmore::task& job, zipmore::zip_entry*, const std::uint8_t* bytes,
                std::size_t count) {
    auto& context = *static_cast<ExtractionContext*>(job.user_data);
    if (count > context.buffer.size() - context.position) {
        SetErrorOnce(job, zipmore::error_crc);
        return;
    }
    if (count > 0) {
        std::memcpy(context.buffer.data() + context.position, bytes, count);
        context.position += count;
    }
}

platform::Picture Decode(const std::string& entryName, std::span<const std::uint8_t> data,
                         QSize cover) {
    if (zipmore::extension(entryName) == ".jpg") {
        return platform::DecodeJpeg(data, cover);
    }
    return platform::Picture(platform::Metafile::load(data));
}

}  // namespace

int TPack::LoadPicture(int index, platform::Picture& picture, QSize cover) const {
    ExtractionContext context;
    context.wantedName = Pictures.at(static_cast<std::size_t>(index)).EntryName;
    const std::string archivePath = FileName;

    zipmore::task job;
    job.reset();
    job.on_event = SelectWantedEntry;
    job.on_data = WriteChunk;
    job.user_data = &context;
    const std::uint32_t result = job.run(archivePath, "");

    picture = platform::Picture();
    if (result == 0) {
        // Only the bytes that arrived are decoded, never the zero fill of a short entry.
        picture =
            Decode(context.wantedName,
                   std::span<const std::uint8_t>(context.buffer.data(), context.position), cover);
    }
    return static_cast<int>(result);
}
