// One table of the failure codes' texts, marked for translation.
#include "code_messages.h"

#include "zipmore/codes.h"
#include "zipmore/file.h"

#include <QCoreApplication>

namespace {

// The library's texts as it prints them (no full stop, no quotes or angle brackets).
constexpr CodeText kTexts[] = {
    {zipmore::error_not_regular_file, QT_TRANSLATE_NOOP("Codes", "The file is not a regular file")},
    {zipmore::error_file_not_found, QT_TRANSLATE_NOOP("Codes", "The file could not be found")},
    {zipmore::error_path_not_found, QT_TRANSLATE_NOOP("Codes", "The folder could not be found")},
    {zipmore::error_too_many_open_files, QT_TRANSLATE_NOOP("Codes", "Too many files are open")},
    {zipmore::error_access_denied, QT_TRANSLATE_NOOP("Codes", "Access was refused")},
    {zipmore::error_invalid_handle, QT_TRANSLATE_NOOP("Codes", "The file handle is not valid")},
    {zipmore::error_not_enough_memory,
     QT_TRANSLATE_NOOP("Codes", "There is not enough memory for this")},
    {zipmore::error_not_zip_archive, QT_TRANSLATE_NOOP("Codes", "The file is not a zip archive")},
    {zipmore::error_write_protected, QT_TRANSLATE_NOOP("Codes", "The medium is write-protected")},
    {zipmore::error_crc, QT_TRANSLATE_NOOP("Codes", "The data are damaged (checksum mismatch)")},
    {zipmore::error_device_failure, QT_TRANSLATE_NOOP("Codes", "The device reported a failure")},
    {zipmore::error_in_use, QT_TRANSLATE_NOOP("Codes", "The file is in use by another program")},
    {zipmore::error_file_exists, QT_TRANSLATE_NOOP("Codes", "The file already exists")},
    {zipmore::error_invalid_parameter, QT_TRANSLATE_NOOP("Codes", "A parameter is not valid")},
    {zipmore::error_disk_full, QT_TRANSLATE_NOOP("Codes", "The disk is full")},
    {zipmore::error_invalid_target_handle,
     QT_TRANSLATE_NOOP("Codes", "The file is not a valid art pack")},
    {zipmore::error_bad_pathname, QT_TRANSLATE_NOOP("Codes", "The path is not valid")},
    {zipmore::error_name_too_long, QT_TRANSLATE_NOOP("Codes", "The file name is too long")},
    {zipmore::error_file_too_large, QT_TRANSLATE_NOOP("Codes", "The file is larger than allowed")},
    {zipmore::error_is_folder, QT_TRANSLATE_NOOP("Codes", "The path is a folder")},
    {zipmore::error_io_device,
     QT_TRANSLATE_NOOP("Codes", "An input/output error occurred on the device")},
    {zipmore::error_invalid_password, QT_TRANSLATE_NOOP("Codes", "The password is not correct")},
    {zipmore::error_cancelled, QT_TRANSLATE_NOOP("Codes", "The operation was cancelled")},
    {zipmore::error_archive_damaged, QT_TRANSLATE_NOOP("Codes", "The archive is damaged")},
    {zipmore::error_unsupported_type,
     QT_TRANSLATE_NOOP("Codes", "This kind of data is not supported")},
    {zipmore::error_symbolic_link,
     QT_TRANSLATE_NOOP("Codes", "The path leads through a symbolic link")},
};

}  // namespace

// Walks kTexts from the top and stops at the first row whose code matches, so if a code were
// listed twice only its first text would ever be shown.
std::string CodeMessage(std::uint32_t code) {
    for (const CodeText& row : kTexts) {
        if (row.code == code) {
            // The context "Codes" must match the one given to QT_TRANSLATE_NOOP, which only marks
            // the text for extraction; the lookup happens here, against the translator installed
            // at call time, and Qt returns the English source text when it has no translation for
            // it.
            return QCoreApplication::translate("Codes", row.text).toStdString();
        }
    }
    // A code missing from the table gets the library's own wording, which is neither translated
    // nor checked against the table's style.
    return zipmore::system_message(code);
}

// The span views the static array itself, so it stays valid for the whole run and shows the
// untranslated source texts, the ones a test can compare with the library's messages.
std::span<const CodeText> CodeTexts() {
    return kTexts;
}
