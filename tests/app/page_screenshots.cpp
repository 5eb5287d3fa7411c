// Saves a picture of each page of the main window, for the documentation and for checking by
// eye that the texts fit their controls: page_screenshots OUT_FOLDER [--high-contrast]. Run it
// under a display (Xvfb), with QT_FONT_DPI=192 for a 200 % font; it works in a private home and
// leaves the user's settings alone.
#include "agent/agent_clock.h"
#include "app/foundation/product.h"
#include "main_window.h"
#include "platform/system/settings_store.h"
#include "temp_home.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QTabWidget>

#include <cstdio>
#include <cstring>

namespace {

class NoDialogs : public TUserDialogs {
  public:
    bool ConfirmExit() override { return false; }
    void ShowError(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
    void ShowProblem(const std::string& text) override { ShowError(text); }
    bool ConfirmRemovePack(const std::string&, const std::string&) override { return false; }
    std::string ChoosePackToInstall(QWidget*) override { return {}; }
};

// White and yellow on black, as the high-contrast themes of the desktops have it.
QPalette HighContrastPalette() {
    QPalette palette(Qt::white, Qt::black);
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::AlternateBase, QColor(0x20, 0x20, 0x20));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Highlight, Qt::yellow);
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::Link, Qt::cyan);
    palette.setColor(QPalette::ToolTipBase, Qt::black);
    palette.setColor(QPalette::ToolTipText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(0xc0, 0xc0, 0xc0));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, QColor(0xa0, 0xa0, 0xa0));
    }
    return palette;
}

bool SavePage(TTWMF& window, int page, const QString& path) {
    window.findChild<QTabWidget*>(QStringLiteral("PC"))->setCurrentIndex(page);
    QApplication::processEvents();
    return window.grab().save(path);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const bool highContrast = argc == 3 && std::strcmp(argv[2], "--high-contrast") == 0;
    if (argc != 2 && !highContrast) {
        std::fprintf(stderr, "usage: page_screenshots OUT_FOLDER [--high-contrast]\n");
        return 2;
    }
    if (highContrast) {
        QApplication::setPalette(HighContrastPalette());
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/");
    TempHome home;
    home.setEnv("TINTWALL_PACK_FOLDER", home.path() + "packs/");
    Product.Fill();
    platform::UseProcessSettingsFile(platform::DefaultSettingsFilePath());
    TSystemAgentClock clock;
    NoDialogs dialogs;
    TTWMF window(StartupSwitches{}, clock, dialogs);
    window.show();
    // The bundled pack selected, then the closing item after it.
    auto* packs = window.findChild<QListWidget*>(QStringLiteral("PV"));
    packs->setCurrentRow(0);
    bool saved = SavePage(window, 0, folder + QStringLiteral("packs.png"));
    packs->setCurrentRow(packs->count() - 1);
    saved = SavePage(window, 0, folder + QStringLiteral("packs-closing-item.png")) && saved;
    saved = SavePage(window, 1, folder + QStringLiteral("options.png")) && saved;
    window.findChild<QPushButton*>(QStringLiteral("OMB"))->click();
    // The longest item of the icon list, to see that it fits.
    window.findChild<QComboBox*>(QStringLiteral("ACI"))->setCurrentIndex(2);
    saved = SavePage(window, 1, folder + QStringLiteral("options-more.png")) && saved;
    saved = SavePage(window, 2, folder + QStringLiteral("about.png")) && saved;
    return saved ? 0 : 1;
}
