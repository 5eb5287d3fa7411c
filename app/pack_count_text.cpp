// The count of installed packs in words (English) or in figures (languages that write it so).
#include "pack_count_text.h"

#include "app/foundation/text_helpers.h"

#include <QCoreApplication>

QString PackCountText(int packs) {
    QString text = QCoreApplication::translate("TTWMF", "%1 packs installed",
                                               "the Packs page's status", packs);
    // Untranslated, the text is the English plural; English has its singular for one.
    if (packs == 1 && text == QLatin1String("%1 packs installed")) {
        text = QStringLiteral("%1 pack installed");
    }
    // English writes the count in words (%1); a translation may write the number instead (%n).
    const QString words = QString::fromStdString(CapitalizeFirst(CountInWords(packs)));
    return QStringLiteral("  ") + (text.contains(QStringLiteral("%1")) ? text.arg(words) : text);
}
