// Bringing back the packs that ship with the program once the user has removed them: the Packs
// page's "Restore the sampler pack" (its menu, and its status line when no pack is left).
#include "packs_page.h"
#include "platform/system/atomic_file.h"
#include "platform/system/folders.h"
#include "resources/bundled_packs.h"
#include "ui_main_window.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The href of the status line's restore link, which the link handler compares against.
constexpr const char* kRestoreLink = "restore";

std::string FileNameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

}  // namespace

// Lists the bundled seeds whose file name is not in the program folder, in BundledPacks order.
std::vector<std::string> TPacksPage::MissingBundledPacks() const {
    std::vector<std::string> missing;
    for (const std::string& seed : BundledPacks()) {
        std::error_code error;
        // The error_code form does not throw, and a failed check counts as missing, so the pack is
        // offered again.
        if (!std::filesystem::exists(ProgramFolder() + FileNameOf(seed), error)) {
            missing.push_back(seed);
        }
    }
    return missing;
}

void TPacksPage::CreateRestoreItem() {
    QAction* restore = new QAction(tr("Re&store the sampler pack"), PM);
    restore->setObjectName(QStringLiteral("PopupRestore"));
    // Inserts before the third action. With fewer than three, value gives a null pointer and the
    // action is appended.
    PM->insertAction(PM->actions().value(2), restore);
    // Visibility is worked out each time the menu opens, so it follows packs removed or restored
    // since.
    connect(PM, &QMenu::aboutToShow, restore,
            [this, restore] { restore->setVisible(!MissingBundledPacks().empty()); });
    connect(restore, &QAction::triggered, this, &TPacksPage::RestoreBundledPacks);
    connect(ui_.PSB, &QLabel::linkActivated, this, [this](const QString& link) {
        if (link == QLatin1String(kRestoreLink)) {
            RestoreBundledPacks();
        }
    });
}

void TPacksPage::OfferRestoreInStatus(const QString& countText) {
    // The offer is made only when the list has at most one row and a bundled pack is missing. The
    // count text is escaped once it goes into rich text.
    const bool offer = ui_.PV->count() <= 1 && !MissingBundledPacks().empty();
    ui_.PSB->setTextFormat(offer ? Qt::RichText : Qt::PlainText);
    ui_.PSB->setText(offer ? countText.toHtmlEscaped() +
                                 QStringLiteral(" &mdash; <a href=\"%1\">%2</a>")
                                     .arg(QLatin1String(kRestoreLink),
                                          tr("Restore the sampler pack").toHtmlEscaped())
                           : countText);
}

void TPacksPage::RestoreBundledPacks() {
    std::string restored;
    for (const std::string& seed : MissingBundledPacks()) {
        QFile file(QString::fromStdString(seed));
        const std::string target = ProgramFolder() + FileNameOf(seed);
        // An unreadable or empty seed counts as a failure, like a failed atomic replace.
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        if (bytes.isEmpty() || !platform::ReplaceFileAtomically(
                                   target, std::string_view(bytes.constData(), bytes.size()))) {
            dialogs_.ShowProblem(tr("The sampler pack could not be written to %1.")
                                     .arg(QString::fromStdString(target))
                                     .toStdString());
            hooks_.dialogClosed();
            // The first failure ends the loop, and packs written before it stay.
            break;
        }
        // Keeps the first target written, which is selected after the reload. It stays empty when
        // nothing was written.
        if (restored.empty()) {
            restored = target;
        }
    }
    // The reload comes first so that the files just written are among the rows when one is
    // selected.
    LoadPacks();
    SelectPackFile(restored);
}
