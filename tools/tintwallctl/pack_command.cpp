// `tintwallctl pack info|list`: how Tintwall reads art packs, for pack authors and users. Both
// change nothing: releasing a pack record stores its current picture, so the commands read the
// user's settings through a store that never writes.
#include "command.h"

#include "app/foundation/product.h"
#include "packs/pack_list.h"
#include "platform/system/folders.h"
#include "platform/system/settings_store.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "zipmore/file.h"

namespace tintwallctl {
namespace {

constexpr int kCaptionWidth = 50;

// The user's settings, read as they are and never written: releasing a pack record would
// store its current picture, which these commands must not do.
class ReadOnlySettings {
  public:
    ReadOnlySettings() {
        platform::UseProcessSettingsFile(platform::DefaultSettingsFilePath(),
                                         platform::SettingsStore::Access::ReadOnly);
    }
};

// Texts from archives may hold anything; control characters are not sent to the terminal.
std::string Printable(const std::string& text) {
    std::string shown = text;
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = '?';
        }
    }
    return shown;
}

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

void PrintTsv(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        line += (i > 0 ? "\t" : "") + TsvField(fields[i]);
    }
    std::printf("%s\n", line.c_str());
}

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
            return "an art pack";
        case PackVerdict::Unreadable:
            return "not a pack: the file cannot be read (error " + std::to_string(reading.error) +
                   ": " + zipmore::system_message(reading.error) + ")";
        case PackVerdict::NoComment:
            return "not a pack: no archive comment (or no readable zip directory)";
        case PackVerdict::NoEntries:
            return "not a pack: the archive has no entries";
        case PackVerdict::NoPicture:
            return "not a pack: no entry ends in .jpg, .wmf or .emf";
        case PackVerdict::NoName:
            return "not a pack: the comment's section [Pack] has no Name";
    }
    return "unknown";
}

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
    std::printf("  Pictures in display order: %zu\n", pack.Pictures.size());
    for (const TPic& picture : pack.Pictures) {
        std::printf(
            "    %d. Number %d, Year %d, Title \"%s\", Author \"%s\"\n       entry %s\n"
            "       caption %s\n",
            static_cast<int>(&picture - pack.Pictures.data()), picture.Number, picture.Year,
            Printable(picture.Title).c_str(), Printable(picture.Author).c_str(),
            Printable(picture.EntryName).c_str(),
            Printable(picture.Caption(kCaptionWidth)).c_str());
    }
}

int PackInfo(const std::vector<std::string>& files, bool tsv) {
    const ReadOnlySettings settings;
    bool allPacks = true;
    for (const std::string& file : files) {
        PackReading reading;
        const TPack pack(file, &reading);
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

int PackListing(std::string folder, bool tsv) {
    const ReadOnlySettings settings;
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    TPackList library;
    library.Load(folder);
    if (!tsv) {
        std::printf("%s: %zu packs\n", Printable(folder).c_str(), library.Packs.size());
    }
    for (const TPack& pack : library.Packs) {
        const TPic& shown = pack.Pictures[static_cast<size_t>(ShownIndex(pack))];
        const std::string file = std::filesystem::path(pack.FileName).filename().string();
        if (tsv) {
            PrintTsv({"pack", std::to_string(pack.Icon), pack.Name,
                      std::to_string(pack.Pictures.size()), std::to_string(pack.No),
                      shown.Caption(kCaptionWidth), file});
        } else {
            std::printf("  [icon %d] %s (%s): %zu pictures, current %d: %s\n", pack.Icon,
                        Printable(pack.Name).c_str(), Printable(file).c_str(), pack.Pictures.size(),
                        pack.No, Printable(shown.Caption(kCaptionWidth)).c_str());
        }
    }
    return 0;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: tintwallctl pack info [--tsv] FILE.zip...\n"
                 "       tintwallctl pack list [--tsv] [FOLDER]\n");
    return 2;
}

int RunPack(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        return Usage();
    }
    Product.Fill();
    const std::string& action = arguments.front();
    bool tsv = false;
    std::vector<std::string> operands;
    for (size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--tsv") {
            tsv = true;
        } else {
            operands.push_back(arguments[i]);
        }
    }
    if (action == "info" && !operands.empty()) {
        return PackInfo(operands, tsv);
    }
    if (action == "list" && operands.size() <= 1) {
        return PackListing(operands.empty() ? ProgramFolder() : operands.front(), tsv);
    }
    return Usage();
}

const CommandEntry entry("pack", "info [--tsv] FILE.zip... | list [--tsv] [FOLDER]", RunPack);

}  // namespace
}  // namespace tintwallctl
