// One table of the pack maker's reasons, marked for translation.
#include "packmaker/pack_maker_reasons.h"

#include <QCoreApplication>
#include <QString>

namespace {

// The context the translations are looked up in; it has to match the one each QT_TRANSLATE_NOOP
// below records its text under, or translate finds nothing and gives the English back.
constexpr const char* kContext = "PackMaker";

// As the pack maker writes them; "%1" stands for the detail it appends (a system's or a
// decoder's message), always at the end.
constexpr const char* kReasons[] = {
    QT_TRANSLATE_NOOP("PackMaker", "not a regular file"),
    QT_TRANSLATE_NOOP("PackMaker", "larger than 512 MiB"),
    QT_TRANSLATE_NOOP("PackMaker", "a link to nothing: %1"),
    QT_TRANSLATE_NOOP("PackMaker", "a link to outside the folder"),
    QT_TRANSLATE_NOOP("PackMaker", "a link to a folder, not followed"),
    QT_TRANSLATE_NOOP("PackMaker", "the folder cannot be read: %1"),
    QT_TRANSLATE_NOOP("PackMaker", "the file became shorter while read"),
    QT_TRANSLATE_NOOP("PackMaker", "not a picture format Tintwall can read or convert"),
    QT_TRANSLATE_NOOP("PackMaker", "Tintwall cannot show it: %1"),
    QT_TRANSLATE_NOOP("PackMaker", "cannot be decoded: %1"),
    QT_TRANSLATE_NOOP("PackMaker", "cannot be written as JPEG: %1"),
    QT_TRANSLATE_NOOP("PackMaker", "cannot be scaled down: %1"),
    QT_TRANSLATE_NOOP("PackMaker", "its entry name would not read back as made"),
    QT_TRANSLATE_NOOP("PackMaker", "no pictures to make a pack of"),
    QT_TRANSLATE_NOOP("PackMaker", "none of the pictures could be used"),
    QT_TRANSLATE_NOOP("PackMaker", "the archive could not be written"),
};

const QString kDetail = QStringLiteral("%1");

}  // namespace

// Goes through the table in order and takes the first entry that fits. A reason without "%1" must
// equal the entry; a reason with "%1" need only start with the text before the marker, and
// everything from there on becomes the argument. For "cannot be decoded: bad header" the marker
// sits at 19, the 19-character prefix matches, and mid(19) passes "bad header" into the translated
// text.
std::string PackMakerReason(const std::string& reason) {
    const QString text = QString::fromStdString(reason);
    for (const char* source : kReasons) {
        const QString pattern = QString::fromUtf8(source);
        const qsizetype detail = pattern.indexOf(kDetail);
        if (detail < 0 && text == pattern) {
            return QCoreApplication::translate(kContext, source).toStdString();
        }
        if (detail >= 0 && text.startsWith(pattern.left(detail))) {
            return QCoreApplication::translate(kContext, source)
                .arg(text.mid(detail))
                .toStdString();
        }
    }
    // Plain system messages fit no entry and come back in English, such as the ones addFile
    // records from a failed status call.
    return reason;
}

std::span<const char* const> PackMakerReasons() {
    return kReasons;
}
