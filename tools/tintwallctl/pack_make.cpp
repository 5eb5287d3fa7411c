// `tintwallctl pack make`: plans the pack, shows the plan or writes it, and installs it.
#include "pack_make.h"

#include "command.h"
#include "language.h"
#include "packmaker/pack_maker.h"
#include "packmaker/pack_maker_reasons.h"
#include "packs/pic.h"
#include "platform/system/folders.h"
#include "platform/system/pack_folder.h"
#include "resources/bundled_packs.h"
#include "zipmore/file.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace tintwallctl {

// Usage line, appended to "tintwallctl pack " by UsageError; options may come in any order and mix
// with the paths.
const char* const kPackMakeUsage =
    "make [--name NAME] [--author NAME] [--icon N] [--out FILE.zip] [--install] [--replace] "
    "[--recursive] [--dry-run] FOLDER|FILE...";
// QT_TRANSLATE_NOOP only marks the text for translation in the "tintwallctl" context; it stays
// untranslated until it is shown through the translations.
const char* const kPackMakeHelp = QT_TRANSLATE_NOOP(
    "tintwallctl",
    "  make FOLDER|FILE...  an art pack of the pictures given and of the folders' pictures, in\n"
    "                     name order; JPEG, EMF and WMF are stored, PNG, WebP, TIFF, BMP and\n"
    "                     GIF converted to JPEG, other files skipped with the reason. Captions\n"
    "                     come from the pictures' metadata, else from file names\n"
    "                     (\"1889 - Title - Artist.png\"), else the file name is the title\n"
    "    --name NAME      the pack's name (default: the first folder's name)\n"
    "    --author NAME    the pack's artist, for pictures that name none (default: the artist\n"
    "                     all pictures share)\n"
    "    --icon N         the pack's icon, 0 to 9\n"
    "    --out FILE.zip   where to write the pack (default: the pack folder, under its name)\n"
    "    --install        also copy the pack into the pack folder (the default without --out)\n"
    "    --replace        replace an existing pack of the same file name\n"
    "    --recursive      also the pictures of subfolders\n"
    "    --dry-run        print each picture's entry name and caption; write nothing\n");

namespace {

// Width passed to TPic::Caption when a dry run prints each caption.
constexpr int kCaptionWidth = 50;
// Icons are the digits from 0 up to, but not including, this count, so --icon accepts exactly one
// character.
constexpr int kIconCount = 10;

// Everything the command line sets: the request goes to the pack maker as it is, while out,
// install, replace and dryRun steer what Make does with the plan.
struct MakeArguments {
    packmaker::PackRequest request;
    std::string out;
    bool install = false;
    bool replace = false;
    bool dryRun = false;
};

// Prints the problem and the usage line to standard error and returns exit status 2, which sets
// argument mistakes apart from status 1 for failures while making the pack.
int UsageError(const std::string& problem) {
    std::fprintf(stderr, "tintwallctl pack make: %s\n%s\n", problem.c_str(),
                 Say(QT_TRANSLATE_NOOP("tintwallctl", "usage: %1"),
                     {std::string("tintwallctl pack ") + kPackMakeUsage})
                     .c_str());
    return 2;
}

// False with `problem` set for a wrong argument.
bool ParseArguments(const std::vector<std::string>& arguments, MakeArguments& parsed,
                    std::string& problem) {
    // Flags may repeat; a later --name, --author, --out or --icon overrides an earlier one, while
    // every non-option argument is added to the paths in order.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--recursive") {
            parsed.request.recursive = true;
        } else if (argument == "--install") {
            parsed.install = true;
        } else if (argument == "--replace") {
            parsed.replace = true;
        } else if (argument == "--dry-run") {
            parsed.dryRun = true;
        } else if (argument == "--name" || argument == "--author" || argument == "--out" ||
                   argument == "--icon") {
            // The value is the next argument even when it starts with a dash, so "--name
            // --recursive" names the pack "--recursive".
            if (!hasValue) {
                problem = Say(QT_TRANSLATE_NOOP("tintwallctl", "%1 needs a value"), {argument});
                return false;
            }
            const std::string& value = arguments[++i];
            if (argument == "--name") {
                parsed.request.name = value;
            } else if (argument == "--author") {
                parsed.request.author = value;
            } else if (argument == "--out") {
                parsed.out = value;
            } else if (value.size() == 1 && value[0] >= '0' && value[0] < '0' + kIconCount) {
                parsed.request.icon = value[0] - '0';
            } else {
                problem =
                    Say(QT_TRANSLATE_NOOP("tintwallctl", "--icon takes 0 to 9, not '%1'"), {value});
                return false;
            }
        } else if (argument.starts_with("-") && argument != "-") {
            problem = Say(QT_TRANSLATE_NOOP("tintwallctl", "unknown option '%1'"), {argument});
            return false;
        } else {
            parsed.request.paths.push_back(argument);
        }
    }
    // At least one folder or picture is required; options alone are a usage error.
    if (parsed.request.paths.empty()) {
        problem = Say(QT_TRANSLATE_NOOP("tintwallctl", "no folder or picture given"));
        return false;
    }
    return true;
}

void PrintSkipped(const packmaker::SkippedSource& skipped) {
    std::fprintf(stderr, "%s\n",
                 Say(QT_TRANSLATE_NOOP("tintwallctl", "skipped %1: %2"),
                     {Printable(skipped.path), PackMakerReason(skipped.reason)})
                     .c_str());
}

// Skipped sources are always reported; the per-picture line is added only when standard error is a
// terminal, so redirected output carries just the skips.
packmaker::PackProgress Progress() {
    packmaker::PackProgress progress;
    progress.skipped = PrintSkipped;
    if (::isatty(STDERR_FILENO) == 1) {
        progress.picture = [](std::size_t index, std::size_t count,
                              const packmaker::PlannedPicture& picture) {
            // The maker's index counts from zero; printing index + 1 gives "[1/12]" for the first
            // of twelve.
            std::fprintf(stderr, "[%zu/%zu] %s\n", index + 1, count,
                         Printable(picture.source.path).c_str());
        };
    }
    return progress;
}

// Writes the dry-run plan to standard output: a heading with the target, the pack name, the artist
// if any and the picture count, then each entry name with its source and caption.
void PrintPlan(const packmaker::PackPlan& plan, const std::string& target) {
    const std::string pictures = SayCounted(kPictureCount, plan.pictures.size());
    const std::string heading =
        plan.author.empty()
            ? Say(QT_TRANSLATE_NOOP("tintwallctl",
                                    "%1: pack \"%2\", %3 (dry run, nothing written)"),
                  {Printable(target), Printable(plan.name), pictures})
            : Say(QT_TRANSLATE_NOOP("tintwallctl",
                                    "%1: pack \"%2\" by %3, %4 (dry run, nothing written)"),
                  {Printable(target), Printable(plan.name), Printable(plan.author), pictures});
    std::printf("%s\n", heading.c_str());
    for (const packmaker::PlannedPicture& picture : plan.pictures) {
        // The caption is rebuilt from the entry name, the way it is read back from the pack, and a
        // picture whose name carries no artist shows the pack's artist instead.
        TPic shown(picture.entryName);
        if (shown.Author.empty()) {
            shown.Author = plan.author;
        }
        const char* const lines =
            picture.converted
                ? QT_TRANSLATE_NOOP("tintwallctl",
                                    "      from %1 (converted to JPEG)\n      caption %2")
                : QT_TRANSLATE_NOOP("tintwallctl", "      from %1\n      caption %2");
        std::printf(
            "  %s\n%s\n", Printable(picture.entryName).c_str(),
            Say(lines, {Printable(picture.source.path), Printable(shown.Caption(kCaptionWidth))})
                .c_str());
    }
}

// The pack folder, made and seeded with the bundled packs when it is new, as the program does.
std::string PreparedPackFolder(std::string& problem) {
    // Only an empty ProgramFolder() result or a failed PreparePackFolder sets `problem`; in either
    // case the returned empty string tells the caller there is no folder.
    const std::string folder = ProgramFolder();
    if (folder.empty()) {
        problem =
            Say(QT_TRANSLATE_NOOP("tintwallctl", "no pack folder: the home folder is not known"));
    } else if (!platform::PreparePackFolder(folder, BundledPacks())) {
        problem = Say(QT_TRANSLATE_NOOP("tintwallctl", "the pack folder %1 cannot be prepared"),
                      {folder});
    }
    return problem.empty() ? folder : std::string();
}

// Copies the pack written to `out` into the pack folder; 0 or an error message.
std::string InstallCopy(const std::string& out, const std::string& packFolder, bool replace) {
    // The pack keeps its file name inside the pack folder; packFolder is joined to it as it is,
    // with no separator added.
    const std::string target = packFolder + std::filesystem::path(out).filename().string();
    std::error_code error;
    // When --out already names the installed file, the copy would be onto itself and is skipped;
    // because `error` is passed, a missing target yields false instead of throwing.
    if (std::filesystem::equivalent(out, target, error)) {
        return {};
    }
    // symlink_status counts a link at the target as existing even when it points nowhere; without
    // --replace the existing entry is left alone and reported.
    if (!replace && std::filesystem::exists(std::filesystem::symlink_status(target, error))) {
        return Say(QT_TRANSLATE_NOOP("tintwallctl", "%1 exists (--replace replaces it)"), {target});
    }
    // A non-zero code is a system error number, which is turned into text for the message.
    const std::uint32_t code = zipmore::file_copy(out, target);
    return code == 0 ? std::string()
                     : Say(QT_TRANSLATE_NOOP("tintwallctl", "cannot copy to %1: %2"),
                           {target, zipmore::system_message(code)});
}

// Plans first, then either prints the plan (dry run) or writes it and, when asked, copies it into
// the pack folder; returns 0 on success and 1 on any failure, each reported once on standard
// error.
int Make(const MakeArguments& arguments) {
    const packmaker::PackProgress progress = Progress();
    const packmaker::PackPlan plan = packmaker::PlanPack(arguments.request, progress);
    if (!plan.error.empty()) {
        std::fprintf(stderr, "tintwallctl pack make: %s\n",
                     Printable(PackMakerReason(plan.error)).c_str());
        return 1;
    }
    // Without --out the pack is written straight into the pack folder, so installing is implied.
    const bool install = arguments.install || arguments.out.empty();
    std::string problem;
    // The folder is prepared, and possibly seeded, only when something will be written into it; a
    // dry run or a plain --out needs only its path to name the target.
    const std::string packFolder =
        install && !arguments.dryRun ? PreparedPackFolder(problem) : ProgramFolder();
    const std::string target =
        arguments.out.empty() ? packFolder + packmaker::PackFileName(plan.name) : arguments.out;
    // A dry run returns before anything is written; `problem` is always empty on this path,
    // because preparing was skipped.
    if (arguments.dryRun) {
        PrintPlan(plan, target);
        return 0;
    }
    // A failed preparation skips writing, and the non-empty problem also skips the install copy
    // below.
    if (problem.empty()) {
        const packmaker::PackResult result =
            packmaker::WritePack(plan, target, arguments.replace, progress);
        // A pack that was not made turns its reason into the problem; the success line prints the
        // count WritePack reports rather than the plan's.
        problem = result.made ? std::string() : PackMakerReason(result.error);
        if (result.made) {
            std::printf("%s\n", Say(QT_TRANSLATE_NOOP("tintwallctl", "%1: pack \"%2\", %3"),
                                    {Printable(target), Printable(plan.name),
                                     SayCounted(kPictureCount, result.pictures)})
                                    .c_str());
        }
    }
    // Only a pack written to --out needs copying; without --out it was already written into the
    // pack folder.
    if (problem.empty() && install && !arguments.out.empty()) {
        problem = InstallCopy(arguments.out, packFolder, arguments.replace);
    }
    if (!problem.empty()) {
        std::fprintf(stderr, "tintwallctl pack make: %s\n", Printable(problem).c_str());
        return 1;
    }
    return 0;
}

}  // namespace

// Parsing happens before the application exists, so a usage error ends with status 2 without
// building QCoreApplication.
int PackMake(const std::vector<std::string>& arguments) {
    MakeArguments parsed;
    std::string problem;
    if (!ParseArguments(arguments, parsed, problem)) {
        return UsageError(problem);
    }
    // The maker's reasons are translated through the application's translations.
    int argc = 1;
    char name[] = "tintwallctl";
    char* argv[] = {name, nullptr};
    // argc and argv must outlive the application, so they sit in the same scope; the application
    // stays alive through Make.
    const QCoreApplication application(argc, argv);
    SpeakInApplication();
    return Make(parsed);
}

}  // namespace tintwallctl
