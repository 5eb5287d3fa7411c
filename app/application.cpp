// The application-wide exception display.
#include "application.h"

#include "app/foundation/product.h"
#include "shell_helpers.h"

#include <QMessageBox>

#include <exception>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The program lives on in the notification area when its window is closed.
    setQuitOnLastWindowClosed(false);
    // Every window shows the application icon; the launcher's name lets Wayland compositors match
    // the windows to the installed launcher and its icon.
    setWindowIcon(LoadApplicationIcon());
    setDesktopFileName(QStringLiteral("net.quillmar.Tintwall"));
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error.what());
    } catch (...) {
        ShowException(QCoreApplication::translate("TApplication", "An unknown error occurred.")
                          .toUtf8()
                          .constData());
    }
    return false;
}

void ShowException(const char* text) {
    QMessageBox::critical(nullptr, QString::fromStdString(Product.Name), QString::fromUtf8(text));
}
