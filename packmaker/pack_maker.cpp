// Planning a pack from picture files and writing it as a stored zip archive.
#include "packmaker/pack_maker.h"

#include "app/foundation/text_helpers.h"
#include "packmaker/pack_picture_data.h"
#include "packmaker/picture_metadata.h"
#include "packmaker/stored_zip.h"
#include "packs/pack_description.h"
#include "packs/pic.h"
#include "platform/system/atomic_file.h"

#include <algorithm>
#include <filesystem>

namespace packmaker {
namespace {

// The limit is in bytes, not characters, so PackFileName cuts UTF-8 names at a character start to
// keep name plus ".zip" within it.
constexpr std::size_t kMaxFileNameBytes = 255;

// A view over the string's own bytes, not a copy: it stays valid only while that string lives
// unchanged.
std::span<const std::uint8_t> Bytes(const std::string& data) {
    return {reinterpret_cast<const std::uint8_t*>(data.data()), data.size()};
}

// The artist every picture names, or empty when they differ or one names none.
std::string SharedAuthor(const std::vector<PlannedPicture>& pictures) {
    // front() needs at least one picture; PlanPack calls this only after PlanPictures has returned
    // true, which guarantees that. Authors "A", "A", "" give an empty result.
    const std::string& first = pictures.front().caption.author;
    const bool shared = std::all_of(pictures.begin(), pictures.end(), [&](const auto& picture) {
        return picture.caption.author == first;
    });
    return shared ? first : std::string();
}

std::string EntryNameAt(const PlannedPicture& picture, int number, std::size_t count,
                        const std::string& extension) {
    // The count is the planned total, so every entry's number is padded to the same digits even
    // when some pictures are later skipped.
    return EntryName(number, static_cast<int>(count), picture.caption, extension);
}

// Plans the files; false with `plan.error` when they cannot make one pack.
bool PlanPictures(const SourceList& sources, PackPlan& plan, const PackProgress& progress) {
    // A source that cannot be read or is not a usable picture is skipped and reported, but it does
    // not fail the plan.
    for (const SourceFile& source : sources.files) {
        std::string bytes;
        std::string problem;
        PictureKind kind;
        if (ReadSource(source.path, bytes, problem)) {
            kind = KindOfPicture(Bytes(bytes));
            problem = kind.problem;
        }
        if (!problem.empty()) {
            plan.skipped.push_back({source.path, problem});
            if (progress.skipped) {
                progress.skipped(plan.skipped.back());
            }
            continue;
        }
        const Caption caption = MendCaption(CaptionOf(source.fileName, Bytes(bytes)));
        plan.pictures.push_back({source, caption, kind.extension, kind.converted, {}});
    }
    if (plan.pictures.empty()) {
        plan.error = "no pictures to make a pack of";
        return false;
    }
    // The reader takes numbers from at most three characters, so a 1000th picture could not read
    // back.
    if (plan.pictures.size() > static_cast<std::size_t>(kMaxNumberedPictures)) {
        plan.error = std::to_string(plan.pictures.size()) +
                     " pictures: a pack holds at most 999, make several packs";
        return false;
    }
    // Numbers are 1-based positions. Each name is checked against the reader now, so a caption
    // that cannot round-trip fails the plan before any file is written.
    for (std::size_t i = 0; i < plan.pictures.size(); ++i) {
        PlannedPicture& picture = plan.pictures[i];
        picture.entryName =
            EntryNameAt(picture, static_cast<int>(i + 1), plan.pictures.size(), picture.extension);
        if (!ReadsBackAs(picture.entryName, static_cast<int>(i + 1), picture.caption)) {
            plan.error = "the entry name " + picture.entryName + " would not read back as made";
            return false;
        }
    }
    return true;
}

// Holds references to the plan, the progress callbacks and the result, so it must not outlive
// them; WritePack runs write() once, inside the atomic file writer.
class PackWriting {
  public:
    PackWriting(const PackPlan& plan, const PackProgress& progress, PackResult& result)
        : plan_(plan), progress_(progress), result_(result) {}

    bool write(const platform::ByteSink& sink) {
        StoredZipWriter zip(sink);
        const std::size_t count = plan_.pictures.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!add(zip, plan_.pictures[i], i)) {
                result_.error = zip.error();
                return false;
            }
        }
        // Pictures may all be skipped at write time; finishing an archive with no entries is
        // refused instead.
        if (result_.pictures == 0) {
            result_.error = "none of the pictures could be used";
            return false;
        }
        if (!zip.finish(plan_.description())) {
            result_.error = zip.error();
            return false;
        }
        return true;
    }

  private:
    void skip(const PlannedPicture& picture, std::string reason) {
        result_.skipped.push_back({picture.source.path, std::move(reason)});
        if (progress_.skipped) {
            progress_.skipped(result_.skipped.back());
        }
    }

    // False only when the archive cannot go on; a picture that fails is skipped.
    bool add(StoredZipWriter& zip, const PlannedPicture& picture, std::size_t index) {
        if (progress_.picture) {
            progress_.picture(index, plan_.pictures.size(), picture);
        }
        std::string bytes;
        std::string problem;
        if (!ReadSource(picture.source.path, bytes, problem)) {
            skip(picture, problem);
            return true;
        }
        const EntryData entry = MakeEntryData(std::move(bytes));
        if (!entry.problem.empty()) {
            skip(picture, entry.problem);
            return true;
        }
        // Numbered by pictures actually added, not by plan index, so skips leave no gaps: if
        // picture 2 of 3 is skipped, the third becomes number 2. The extension is the one
        // MakeEntryData gives, which may differ from the planned one.
        const int number = static_cast<int>(result_.pictures + 1);
        const std::string name =
            EntryNameAt(picture, number, plan_.pictures.size(), entry.extension);
        if (!ReadsBackAs(name, number, picture.caption)) {
            skip(picture, "its entry name would not read back as made");
            return true;
        }
        std::uint16_t date = 0;
        std::uint16_t time = 0;
        DosDateTime(picture.source.modified, date, time);
        // A failed add means the archive itself cannot go on; write() then takes the zip's error.
        if (!zip.add(name, entry.bytes, date, time)) {
            return false;
        }
        ++result_.pictures;
        return true;
    }

    const PackPlan& plan_;
    const PackProgress& progress_;
    PackResult& result_;
};

}  // namespace

// CRLF lines in a [Pack] section, with Author and Icon only when set: name "Birds" with icon 3
// gives "[Pack]\r\nName=Birds\r\nIcon=3\r\n".
std::string PackPlan::description() const {
    std::string text = "[Pack]\r\nName=" + name + "\r\n";
    if (!author.empty()) {
        text += "Author=" + author + "\r\n";
    }
    if (icon) {
        text += "Icon=" + std::to_string(*icon) + "\r\n";
    }
    return text;
}

Caption CaptionOf(const std::string& fileName, std::span<const std::uint8_t> data) {
    // The picture's own metadata comes first; the file name only fills a title, author or year the
    // metadata left empty or zero.
    Caption caption = ReadPictureMetadata(data);
    // In a file name only " - " separates parts: a ":" or "|" is part of the text.
    const std::string name = WithoutPartMarks(fileName);
    const TPic named(name);
    // The name follows the pack naming when the reader finds a title and something besides it.
    const bool followsNaming = named.Title != named.EntryName &&
                               (named.Number != 0 || named.Year != 0 || !named.Author.empty());
    if (caption.title.empty()) {
        caption.title = followsNaming ? named.Title : BaseFileName(name);
    }
    if (followsNaming && caption.author.empty()) {
        caption.author = named.Author;
    }
    if (followsNaming && caption.year == 0) {
        caption.year = named.Year;
    }
    return caption;
}

// Runs in order: gather sources, report their skips, settle the name, plan pictures, pick the
// author, then check the description reads back. Any failure is left in plan.error, with the skips
// gathered so far kept.
PackPlan PlanPack(const PackRequest& request, const PackProgress& progress) {
    PackPlan plan;
    plan.icon = request.icon;
    const SourceList sources = GatherSources(request.paths, request.recursive);
    plan.skipped = sources.skipped;
    if (!sources.error.empty()) {
        plan.error = sources.error;
        return plan;
    }
    for (const SkippedSource& skipped : plan.skipped) {
        if (progress.skipped) {
            progress.skipped(skipped);
        }
    }
    // Without a name, the first path's folder name is used; an empty result stops with the --name
    // error.
    plan.name = DescriptionValue(request.name.empty() && !request.paths.empty()
                                     ? FolderName(request.paths.front())
                                     : request.name);
    if (plan.name.empty()) {
        plan.error = "the pack needs a name (--name)";
        return plan;
    }
    if (!PlanPictures(sources, plan, progress)) {
        return plan;
    }
    // An author given in the request wins; otherwise the pack names the author only when every
    // picture shares one.
    plan.author =
        request.author.empty() ? SharedAuthor(plan.pictures) : DescriptionValue(request.author);
    const TPackDescription description(plan.description());
    if (description.ReadString("Pack", "Name", "") != plan.name ||
        description.ReadString("Pack", "Author", "") != plan.author) {
        plan.error = "the pack's description would not read back as made";
    }
    return plan;
}

std::string FolderName(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Resolves paths such as "." to a real folder name. On error the path is empty, so the result
    // is empty too.
    fs::path folder = fs::weakly_canonical(path, error);
    if (!fs::is_directory(folder, error)) {
        // A file path gives the folder holding it.
        folder = folder.parent_path();
    }
    return folder.filename().string();
}

std::string PackFileName(const std::string& packName) {
    std::string name = DescriptionValue(packName);
    std::replace(name.begin(), name.end(), '/', '-');
    // A leading "." would make a hidden file on many systems, so it is prefixed with "_".
    if (name.starts_with('.')) {
        name.insert(0, "_");
    }
    const std::string extension = ".zip";
    if (name.size() + extension.size() > kMaxFileNameBytes) {
        // For a 260-byte name, end starts at 251 and backs off continuation bytes, so the cut
        // never splits a character.
        std::size_t end = kMaxFileNameBytes - extension.size();
        while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) {
            --end;
        }
        name.resize(end);
    }
    return name + extension;
}

PackResult WritePack(const PackPlan& plan, const std::string& path, bool replace,
                     const PackProgress& progress) {
    PackResult result;
    // A failed plan is returned unchanged and nothing at the path is touched.
    if (!plan.error.empty()) {
        result.error = plan.error;
        return result;
    }
    PackWriting writing(plan, progress, result);
    const platform::ContentWriter content = [&](const platform::ByteSink& sink) {
        return writing.write(sink);
    };
    std::string fileError;
    result.made = replace ? platform::ReplaceFileAtomically(path, content, &fileError)
                          : platform::CreateFileAtomically(path, content, &fileError);
    // An error set by the writing itself is kept over the file layer's more general one.
    if (!result.made && result.error.empty()) {
        result.error = "cannot write " + path + ": " + fileError;
    }
    return result;
}

}  // namespace packmaker
