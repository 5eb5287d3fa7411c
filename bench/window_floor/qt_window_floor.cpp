// The floor under the running program's figures: Qt Widgets alone, with a window of the main
// window's size (one line of text in it, so that the fonts load as in any real window) and an
// icon in the notification area, and nothing else. At its first paint it prints
// "first paint: SECONDS" (since the epoch, to the microsecond) to standard error, as tintwall does
// with TINTWALL_TIMING set; then it idles until it is ended.
#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QVBoxLayout>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace {

// The main window's designed size.
constexpr int kWindowWidth = 601;
constexpr int kWindowHeight = 357;
constexpr int kIconSide = 22;

class FloorWindow : public QWidget {
  protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            const auto since = std::chrono::system_clock::now().time_since_epoch();
            const auto micro = std::chrono::duration_cast<std::chrono::microseconds>(since);
            std::fprintf(stderr, "first paint: %lld.%06lld\n",
                         static_cast<long long>(micro.count() / 1000000),
                         static_cast<long long>(micro.count() % 1000000));
        }
        return QWidget::event(event);
    }

  private:
    bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    FloorWindow window;
    window.setWindowTitle(QStringLiteral("Qt window floor"));
    window.setFixedSize(kWindowWidth, kWindowHeight);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("A window of Qt Widgets and nothing else.")));

    QPixmap pixmap(kIconSide, kIconSide);
    pixmap.fill(QColor(0x30, 0x70, 0xb0));
    QSystemTrayIcon tray{QIcon(pixmap)};
    tray.setToolTip(window.windowTitle());
    tray.show();

    window.show();
    return QApplication::exec();
}
