/*
 * Decides what installing a chosen archive copies and where, and words the install problems for
 * the user. PackInstallTarget splits the chosen path into its folder prefix and the name after it.
 * It requires a ".zip" ending and compares the folder and the target with the pack folder by
 * filesystem identity, so that only a new file outside the pack folder yields a target.
 * PackSizeProblem and NotAPackText build their sentences through Translated.
 */
#include "pack_install.h"

#include "app/foundation/text_helpers.h"
#include "code_messages.h"
#include "zipmore/codes.h"

#include <QCoreApplication>

#include <filesystem>
#include <system_error>

namespace {

// `text` in the user's language with its %1 and %2 filled in.
std::string Translated(const char* text, const std::string& first = {},
                       const std::string& second = {}) {
    QString translated = QCoreApplication::translate("TTWMF", text);
    // Only as many arguments as the translated text has markers are filled; text with neither
    // marker is returned as translated.
    if (translated.contains(QStringLiteral("%2"))) {
        translated = translated.arg(QString::fromStdString(first), QString::fromStdString(second));
    } else if (translated.contains(QStringLiteral("%1"))) {
        translated = translated.arg(QString::fromStdString(first));
    }
    return translated.toStdString();
}

// Compares from the last dot on, with A to Z lowered: "Pack.ZIP" passes, while "a.zip.txt" and a
// name with no dot fail.
bool HasZipExtension(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) {
        return false;
    }
    std::string extension = name.substr(dot);
    for (char& c : extension) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return extension == ".zip";
}

// Same file or folder by device and inode; false when either does not exist.
bool SameEntry(const std::string& a, const std::string& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
}

}  // namespace

std::string PackInstallTarget(const std::string& chosen, const std::string& packFolder) {
    // The name is whatever follows the folder prefix, so "/x/a.zip" gives the name "a.zip".
    const std::string folder = FolderOfPath(chosen);
    const std::string name = chosen.substr(folder.size());
    if (!HasZipExtension(name)) {
        return {};
    }
    // An empty folder means a bare name, which lies in the current directory, ".".
    if (SameEntry(folder.empty() ? "." : folder, packFolder)) {
        return {};
    }
    // The header has the pack folder end with "/", so the target is that folder plus the name.
    const std::string target = packFolder + name;
    if (SameEntry(chosen, target)) {
        return {};
    }
    return target;
}

std::string PackSizeProblem(const std::string& chosen) {
    std::error_code error;
    // On failure the error code is set and the size is not used.
    const std::uintmax_t size = std::filesystem::file_size(chosen, error);
    // The limit is 1 << 30, which is 1073741824 bytes; a file of exactly that size still passes.
    if (error || size <= kPackSizeLimit) {
        return {};  // a file that cannot be measured is left to the copy, which reports why
    }
    return Translated(
        QT_TRANSLATE_NOOP("TTWMF",
                          "%1 is larger than 1 GiB, the largest art pack Tintwall installs."),
        chosen);
}

std::string NotAPackText(const std::string& file, const PackReading& reading) {
    std::string reason;
    switch (reading.verdict) {
        case PackVerdict::Unreadable:
            reason = reading.error == zipmore::error_not_zip_archive
                         ? Translated(QT_TRANSLATE_NOOP("TTWMF", "it is not a zip archive"))
                         : Translated(QT_TRANSLATE_NOOP("TTWMF", "it cannot be read: %1"),
                                      CodeMessage(reading.error));
            break;
        case PackVerdict::NoComment:
            reason = Translated(QT_TRANSLATE_NOOP(
                "TTWMF", "it is not a zip archive with a [Pack] description in its comment"));
            break;
        case PackVerdict::NoEntries:
        // Both verdicts share one wording for the user.
        case PackVerdict::NoPicture:
            reason = Translated(
                QT_TRANSLATE_NOOP("TTWMF", "it holds no pictures (.jpg, .emf or .wmf entries)"));
            break;
        case PackVerdict::NoName:
            reason = Translated(QT_TRANSLATE_NOOP("TTWMF", "its [Pack] description has no Name"));
            break;
        case PackVerdict::Pack:
            break;
    }
    return Translated(QT_TRANSLATE_NOOP("TTWMF", "'%1' is not a valid art pack: %2."), file,
                      reason);
}
