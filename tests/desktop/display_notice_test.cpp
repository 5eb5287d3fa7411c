// With a display, Qt's warning about the tray's X11-only signal is dropped and nothing else.
#include "platform/desktop/display_check.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace {

// Every message that reaches Record, in arrival order.
QStringList passedOn;

void Record(QtMsgType, const QMessageLogContext&, const QString& message) {
    passedOn.append(message);
}

TEST(TrayPlatformNotice, OnlyTheTrayWarningIsDropped) {
    // Record is installed before QuietTrayPlatformNotice. The expected list therefore holds only
    // if every other message is still passed on to Record.
    qInstallMessageHandler(Record);
    platform::QuietTrayPlatformNotice();
    qWarning(
        "QObject::connect: No such signal "
        "QPlatformNativeInterface::systemTrayWindowChanged(QScreen*)");
    qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-user'");
    qWarning("qt.qpa.wayland: Wayland does not support QWindow::requestActivate()");
    // Restores Qt's default handler so later tests print normally.
    qInstallMessageHandler(nullptr);
    // Both unrelated warnings arrive in order, and the tray warning is absent.
    EXPECT_EQ(passedOn,
              QStringList({"QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to "
                           "'/tmp/runtime-user'",
                           "qt.qpa.wayland: Wayland does not support QWindow::requestActivate()"}));
}

}  // namespace
