// The main window's message boxes.
#include "user_dialogs.h"

#include "app/foundation/product.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

// True only for OK, since Escape or closing the box answers Cancel. The box is application-modal
// and kept on top, with OK as the default button.
bool TMessageBoxDialogs::ConfirmExit() {
    QMessageBox box(QMessageBox::Information, QString::fromStdString(Product.Name),
                    QCoreApplication::translate("TMessageBoxDialogs",
                                                "Are you sure you want to exit the application?"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    return box.exec() == QMessageBox::Ok;
}

void TMessageBoxDialogs::ShowError(const std::string& text) {
    // Unlike ShowProblem, it is captioned with the product's name and its text cannot be selected.
    QMessageBox::warning(nullptr, QString::fromStdString(Product.Name),
                         QString::fromStdString(text));
}

void TMessageBoxDialogs::ShowProblem(const std::string& text) {
    // Captioned "Problem" rather than with the product name, and it waits for OK.
    QMessageBox box(QMessageBox::Warning,
                    QCoreApplication::translate("TMessageBoxDialogs", "Problem"),
                    QString::fromStdString(text), QMessageBox::Ok);
    // A file or an address in the text can be copied.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

bool TMessageBoxDialogs::ConfirmRemovePack(const std::string& name, const std::string& file) {
    // Both values go into one arg call, so a "%2" inside the pack's name is not replaced by the
    // file.
    const QString text =
        QCoreApplication::translate("TMessageBoxDialogs",
                                    "Are you sure you want to remove the pack \"%1\"?\n\n"
                                    "Its file %2 is deleted.")
            .arg(QString::fromStdString(name), QString::fromStdString(file));
    return QMessageBox::question(nullptr,
                                 QCoreApplication::translate("TMessageBoxDialogs", "Confirmation"),
                                 text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

std::string TMessageBoxDialogs::ChoosePackToInstall(QWidget* owner) {
    QFileDialog dialog(owner,
                       QCoreApplication::translate("TMessageBoxDialogs", "Install a new pack..."));
    // With ExistingFile, only a file that exists can be accepted, so the path returned names one.
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The Packs filter lists ".ZIP" names as well: archives made elsewhere keep upper case.
    dialog.setNameFilters({QCoreApplication::translate("TMessageBoxDialogs", "Packs (*.zip *.ZIP)"),
                           QCoreApplication::translate("TMessageBoxDialogs", "All files (*)")});
    dialog.setDefaultSuffix(QStringLiteral("zip"));
    // A cancel, or an accepted dialog with no file, gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    // The first selection, converted to UTF-8.
    return dialog.selectedFiles().first().toStdString();
}

std::string TMessageBoxDialogs::ChooseFolderForPack(QWidget* owner) {
    QFileDialog dialog(
        owner, QCoreApplication::translate("TMessageBoxDialogs", "Make a pack from a folder"));
    // Directory mode with ShowDirsOnly lists folders alone.
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // As in ChoosePackToInstall, a cancel or an empty selection gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().first().toStdString();
}

std::string TMessageBoxDialogs::AskPackName(QWidget* owner, const std::string& suggested) {
    bool accepted = false;
    const QString name = QInputDialog::getText(
        owner, QCoreApplication::translate("TMessageBoxDialogs", "Make a pack"),
        QCoreApplication::translate("TMessageBoxDialogs", "The new pack's name:"),
        QLineEdit::Normal, QString::fromStdString(suggested), &accepted);
    // The name is trimmed, so one made only of spaces comes back empty, the same as Cancel, and
    // spaces around a name never reach the pack.
    return accepted ? name.trimmed().toStdString() : std::string();
}
