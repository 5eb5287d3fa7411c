// `tintwallctl pack info|list`: how Tintwall reads art packs, for pack authors and users. Both
// change nothing: releasing a pack record stores its current picture, so the commands read the
// user's settings through a store that never writes.
#include "command.h"
#include "language.h"
#include "pack_make.h"

#include "app/foundation/product.h"
#include "app/foundation/text_helpers.h"
#include "packs/pack_list.h"
#include "platform/system/folders.h"
#include "platform/system/settings_store.h"

#include <QtGlobal>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "zipmore/file.h"

namespace tintwallctl {
namespace {

// The caption width handed to TPic::Caption wherever a picture's caption is printed, in both the
// text and tab-separated forms.
constexpr int kCaptionWidth = 50;

// The user's settings, read as they are and never written: releasing a pack record would
// store its current picture, which these commands must not do.
class ReadOnlySettings {
  public:
    // Switches the process to the default settings file opened read-only. PackInfo and PackListing
    // create one before any TPack is built, so no record can store its picture while being read or
    // released.
    ReadOnlySettings() {
        platform::UseProcessSettingsFile(platform::DefaultSettingsFilePath(),
                                         platform::SettingsStore::Access::ReadOnly);
    }
};

// Tab-separated fields stay one field on one line: backslash, tab, CR and LF are escaped.
std::string TsvField(const std::string& text) {
    std::string field;
    for (char c : text) {
        switch (c) {
            case '\\':
                field += "\\\\";
                break;
            case '\t':
                field += "\\t";
                break;
            case '\n':
                field += "\\n";
                break;
            case '\r':
                field += "\\r";
                break;
            default:
                field += c;
        }
    }
    return field;
}

// Fields are escaped one by one and joined with single tabs. Because of that, a line always splits
// back into exactly the fields given.
void PrintTsv(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        line += (i > 0 ? "\t" : "") + TsvField(fields[i]);
    }
    std::printf("%s\n", line.c_str());
}

// These are fixed, untranslated tokens for --tsv, one per verdict, whereas VerdictText gives the
// sentence for people. "unknown" only covers a value outside the enumeration.
const char* VerdictToken(PackVerdict verdict) {
    switch (verdict) {
        case PackVerdict::Pack:
            return "pack";
        case PackVerdict::Unreadable:
            return "unreadable";
        case PackVerdict::NoComment:
            return "no-comment";
        case PackVerdict::NoEntries:
            return "no-entries";
        case PackVerdict::NoPicture:
            return "no-picture";
        case PackVerdict::NoName:
            return "no-name";
    }
    return "unknown";
}

std::string VerdictText(const PackReading& reading) {
    switch (reading.verdict) {
        case PackVerdict::Pack:
            return Say(QT_TRANSLATE_NOOP("tintwallctl", "an art pack"));
        case PackVerdict::Unreadable:
            return Say(QT_TRANSLATE_NOOP("tintwallctl",
                                         "not a pack: the file cannot be read (error %1: %2)"),
                       {std::to_string(reading.error), zipmore::system_message(reading.error)});
        case PackVerdict::NoComment:
            return Say(QT_TRANSLATE_NOOP(
                "tintwallctl", "not a pack: no archive comment (or no readable zip directory)"));
        case PackVerdict::NoEntries:
            return Say(QT_TRANSLATE_NOOP("tintwallctl", "not a pack: the archive has no entries"));
        case PackVerdict::NoPicture:
            return Say(QT_TRANSLATE_NOOP("tintwallctl",
                                         "not a pack: no entry ends in .jpg, .wmf or .emf"));
        case PackVerdict::NoName:
            return Say(QT_TRANSLATE_NOOP("tintwallctl",
                                         "not a pack: the comment's section [Pack] has no Name"));
    }
    return "unknown";
}

// One record per line, named by its first field. "status" carries a third field, the verdict
// token, only when the file is rejected. Each "picture" line gives number, year, title, author,
// entry name and caption, in display order.
void PrintInfoTsv(const TPack& pack, const PackReading& reading) {
    PrintTsv({"file", pack.FileName});
    if (reading.verdict == PackVerdict::Pack) {
        PrintTsv({"status", "pack"});
    } else {
        PrintTsv({"status", "rejected", VerdictToken(reading.verdict)});
    }
    PrintTsv({"name", pack.Name});
    PrintTsv({"author", pack.Author});
    PrintTsv({"icon", std::to_string(pack.Icon)});
    PrintTsv({"label", pack.Label});
    PrintTsv({"previewpicture", std::to_string(pack.PreviewPicture)});
    for (const TPic& picture : pack.Pictures) {
        PrintTsv({"picture", std::to_string(picture.Number), std::to_string(picture.Year),
                  picture.Title, picture.Author, picture.EntryName,
                  picture.Caption(kCaptionWidth)});
    }
}

void PrintInfoText(const TPack& pack, const PackReading& reading) {
    std::printf("%s: %s\n", Printable(pack.FileName).c_str(), VerdictText(reading).c_str());
    std::printf("  Name: %s\n  Author: %s\n  Icon: %d\n  Label: %s\n  PreviewPicture: %d\n",
                Printable(pack.Name).c_str(), Printable(pack.Author).c_str(), pack.Icon,
                Printable(pack.Label).c_str(), pack.PreviewPicture);
    std::printf("%s\n", Say(QT_TRANSLATE_NOOP("tintwallctl", "  Pictures in display order: %1"),
                            {std::to_string(pack.Pictures.size())})
                            .c_str());
    for (const TPic& picture : pack.Pictures) {
        // The leading index is the picture's position in Pictures counted from 0, computed by
        // pointer difference. That is the numbering the help says compose --index uses.
        std::printf("    %d. Number %d, Year %d, Title \"%s\", Author \"%s\"\n%s\n",
                    static_cast<int>(&picture - pack.Pictures.data()), picture.Number, picture.Year,
                    Printable(picture.Title).c_str(), Printable(picture.Author).c_str(),
                    Say(QT_TRANSLATE_NOOP("tintwallctl", "       entry %1\n       caption %2"),
                        {Printable(picture.EntryName), Printable(picture.Caption(kCaptionWidth))})
                        .c_str());
    }
}

// A folder is not read as an archive: the reader's error for it would name a device failure.
void PrintFolderGiven(const std::string& folder, bool tsv) {
    if (tsv) {
        PrintTsv({"file", folder});
        PrintTsv({"status", "rejected", "folder"});
        return;
    }
    std::printf("%s\n", Say(QT_TRANSLATE_NOOP("tintwallctl",
                                              "%1: not a pack: is a folder "
                                              "(tintwallctl pack list FOLDER lists "
                                              "its packs)"),
                            {Printable(folder)})
                            .c_str());
}

// Every file is reported even after a failure. The exit status is 1 when any file is a folder or
// is read as something other than a pack, and 0 otherwise.
int PackInfo(const std::vector<std::string>& files, bool tsv) {
    const ReadOnlySettings settings;
    bool allPacks = true;
    for (const std::string& file : files) {
        std::error_code ignored;
        if (std::filesystem::is_directory(file, ignored)) {
            allPacks = false;
            PrintFolderGiven(file, tsv);
            continue;
        }
        PackReading reading;
        const TPack pack(file, &reading);
        // Once one file fails, allPacks stays false for the rest of the loop.
        allPacks = allPacks && reading.verdict == PackVerdict::Pack;
        if (tsv) {
            PrintInfoTsv(pack, reading);
        } else {
            PrintInfoText(pack, reading);
        }
    }
    return allPacks ? 0 : 1;
}

// The picture the Packs page would show: `No` brought into range.
int ShownIndex(const TPack& pack) {
    const int count = static_cast<int>(pack.Pictures.size());
    return std::max(0, std::min(pack.No, count - 1));
}

// The last four characters are compared without regard to case, so "ART.ZIP" passes while "zip",
// shorter than four characters, does not.
bool EndsWithZip(const std::string& name) {
    if (name.size() < 4) {
        return false;
    }
    std::string extension = name.substr(name.size() - 4);
    for (char& c : extension) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return extension == ".zip";
}

struct SkippedFile {
    std::string name;
    std::string token;   // for --tsv
    std::string reason;  // for people
};

// Reasons are tried in order: the name, then whether it is a regular file, then reading it as a
// pack. A file that reads as a pack but is not among the library's packs is reported with the
// "pack" token.
SkippedFile Skipped(const std::filesystem::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    std::error_code ignored;
    if (!EndsWithZip(name)) {
        return {name, "not-zip", Say(QT_TRANSLATE_NOOP("tintwallctl", "not named *.zip"))};
    }
    if (!entry.is_regular_file(ignored)) {
        return {name, "not-regular", Say(QT_TRANSLATE_NOOP("tintwallctl", "not a regular file"))};
    }
    PackReading reading;
    const TPack pack(entry.path().string(), &reading);
    return {name, VerdictToken(reading.verdict), VerdictText(reading)};
}

// The files of the folder that are not among the library's packs, by name; folders are not files.
std::vector<SkippedFile> SkippedFiles(const std::string& folder, const TPackList& library) {
    std::vector<std::filesystem::directory_entry> entries;
    std::error_code error;
    // A folder that cannot be iterated sets `error` and yields no entries; PackListing has already
    // checked the folder. A file counts as loaded when some pack's FileName equals its path string
    // exactly.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code ignored;
        const bool loaded =
            std::any_of(library.Packs.begin(), library.Packs.end(),
                        [&](const TPack& pack) { return pack.FileName == entry.path().string(); });
        if (!loaded && !entry.is_directory(ignored)) {
            entries.push_back(entry);
        }
    }
    // directory_entry compares by path, so skipped files come out in path order, not in directory
    // order.
    std::sort(entries.begin(), entries.end());
    std::vector<SkippedFile> skipped;
    for (const auto& entry : entries) {
        skipped.push_back(Skipped(entry));
    }
    return skipped;
}

// Empty when `folder` is a folder that can be listed; else why not.
std::string FolderProblem(const std::string& folder) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(folder, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return Say(QT_TRANSLATE_NOOP("tintwallctl", "no such folder"));
    }
    if (error) {
        return error.message();
    }
    if (status.type() != std::filesystem::file_type::directory) {
        return Say(QT_TRANSLATE_NOOP(
            "tintwallctl",
            "is not a folder (for one pack file, use tintwallctl pack info FILE.zip)"));
    }
    return "";
}

// The tab-separated form lists icon, name, picture count, `No` as stored (not clamped), the shown
// picture's caption and the file name without its folder.
void PrintPack(const TPack& pack, bool tsv) {
    const TPic& shown = pack.Pictures[static_cast<size_t>(ShownIndex(pack))];
    const std::string file = std::filesystem::path(pack.FileName).filename().string();
    if (tsv) {
        PrintTsv({"pack", std::to_string(pack.Icon), pack.Name,
                  std::to_string(pack.Pictures.size()), std::to_string(pack.No),
                  shown.Caption(kCaptionWidth), file});
        return;
    }
    std::printf("%s\n",
                Say(QT_TRANSLATE_NOOP("tintwallctl", "  [icon %1] %2 (%3): %4, current %5: %6"),
                    {std::to_string(pack.Icon), Printable(pack.Name), Printable(file),
                     SayCounted(kPictureCount, pack.Pictures.size()), std::to_string(pack.No),
                     Printable(shown.Caption(kCaptionWidth))})
                    .c_str());
}

void PrintSkipped(const SkippedFile& file, bool tsv) {
    if (tsv) {
        PrintTsv({"skipped", file.name, file.token});
        return;
    }
    std::printf("%s\n", Say(QT_TRANSLATE_NOOP("tintwallctl", "  skipped %1: %2"),
                            {Printable(file.name), file.reason})
                            .c_str());
}

// Folder problems go to standard error with status 1, before the settings are opened. Otherwise
// the folder gains a trailing slash, so "packs" becomes "packs/", and that form is used both for
// loading and for finding the skipped files.
int PackListing(std::string folder, bool tsv) {
    const std::string problem = FolderProblem(folder);
    if (!problem.empty()) {
        std::fprintf(stderr, "tintwallctl pack list: %s: %s\n", Printable(folder).c_str(),
                     problem.c_str());
        return 1;
    }
    const ReadOnlySettings settings;
    if (folder.back() != '/') {
        folder += '/';
    }
    TPackList library;
    library.Load(folder);
    const std::vector<SkippedFile> skipped = SkippedFiles(folder, library);
    // Text mode opens with one summary line. The skipped count is appended only when there are
    // some, as in "packs/: 3 packs, 1 file skipped".
    if (!tsv) {
        std::printf(
            "%s: %s", Printable(folder).c_str(),
            SayCounted(QT_TRANSLATE_N_NOOP("tintwallctl", "%n pack(s)"), library.Packs.size())
                .c_str());
        // The skipped count is still formatted when nothing was skipped, but the "\n" format does
        // not use it.
        std::printf(
            skipped.empty() ? "\n" : ", %s\n",
            SayCounted(QT_TRANSLATE_N_NOOP("tintwallctl", "%n file(s) skipped"), skipped.size())
                .c_str());
    }
    for (const TPack& pack : library.Packs) {
        PrintPack(pack, tsv);
    }
    for (const SkippedFile& file : skipped) {
        PrintSkipped(file, tsv);
    }
    return 0;
}

const std::string kUsage =
    std::string("info [--tsv] FILE.zip... | list [--tsv] [FOLDER] | ") + kPackMakeUsage;
const char* const kPackHelp = QT_TRANSLATE_NOOP(
    "tintwallctl",
    "How Tintwall reads art packs (info and list change nothing), and how to make one.\n"
    "  info FILE.zip...   each file's verdict, its [Pack] section and its pictures in display\n"
    "                     order, numbered from 0 as compose --index counts them; exit status 1\n"
    "                     when a file is not a pack\n"
    "  list [FOLDER]      the packs of the folder (the pack folder without one) in the order\n"
    "                     the Packs page shows them, with the icon number (0 to 9, the pack\n"
    "                     icons in the program's order) and the current picture, counted from\n"
    "                     0; then the files skipped and why\n"
    "  --tsv              tab-separated lines for scripts: tab, newline, CR and backslash are\n"
    "                     written as \\t, \\n, \\r and \\\\\n");

// The help for info and list is followed by the help for make, each translated on its own.
std::string PackHelp() {
    return Say(kPackHelp) + Say(kPackMakeHelp);
}

// Wrong use prints the untranslated usage line to standard error and gives status 2, the same
// status main uses for its usage errors.
int Usage() {
    std::fprintf(stderr, "usage: tintwallctl pack %s\n", kUsage.c_str());
    return 2;
}

// Unlike main's check, an option anywhere counts, so "pack info a.zip --help" prints the help
// instead of reading the file.
bool AsksForHelp(const std::vector<std::string>& arguments) {
    return std::any_of(arguments.begin(), arguments.end(), [](const std::string& argument) {
        return argument == "--help" || argument == "-h";
    });
}

// Product.Fill runs before any action, including make. Make receives the remaining arguments
// unparsed; for info and list, --tsv may appear anywhere after the action and any other argument
// starting with "-" is refused.
int RunPack(const std::vector<std::string>& arguments) {
    if (AsksForHelp(arguments)) {
        std::printf(
            "%s\n%s",
            Say(QT_TRANSLATE_NOOP("tintwallctl", "usage: %1"), {"tintwallctl pack " + kUsage})
                .c_str(),
            PackHelp().c_str());
        return 0;
    }
    if (arguments.empty()) {
        return Usage();
    }
    Product.Fill();
    const std::string& action = arguments.front();
    if (action == "make") {
        return PackMake({arguments.begin() + 1, arguments.end()});
    }
    bool tsv = false;
    std::vector<std::string> operands;
    for (size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--tsv") {
            tsv = true;
        } else if (arguments[i].rfind("-", 0) == 0) {
            std::fprintf(
                stderr, "tintwallctl pack: %s\n",
                Say(QT_TRANSLATE_NOOP("tintwallctl", "unknown option '%1'"), {arguments[i]})
                    .c_str());
            return Usage();
        } else {
            operands.push_back(arguments[i]);
        }
    }
    // info needs at least one file. list takes at most one folder, and without one it lists
    // ProgramFolder(); any other combination prints the usage.
    if (action == "info" && !operands.empty()) {
        return PackInfo(operands, tsv);
    }
    if (action == "list" && operands.size() <= 1) {
        return PackListing(operands.empty() ? ProgramFolder() : operands.front(), tsv);
    }
    return Usage();
}

// Constructed during static initialization, this registers "pack" with main's command list before
// main runs.
const CommandEntry entry("pack", kUsage, RunPack, PackHelp);

}  // namespace
}  // namespace tintwallctl
