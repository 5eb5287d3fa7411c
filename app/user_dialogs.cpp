// The main window's message boxes.
#include "user_dialogs.h"

#include "app/foundation/product.h"

#include <QMessageBox>

bool TMessageBoxDialogs::ConfirmExit() {
    QMessageBox box(QMessageBox::Information, QString::fromStdString(Product.Name),
                    QStringLiteral("Are you sure you want to exit the application?"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    return box.exec() == QMessageBox::Ok;
}

void TMessageBoxDialogs::ShowError(const std::string& text) {
    QMessageBox::warning(nullptr, QString::fromStdString(Product.Name),
                         QString::fromStdString(text));
}
