// Tintwall's entry point: help and version, the program with its window and tray icon, or,
// without a display, one exposition composed and set from the command line.
#include "agent/options.h"
#include "app/foundation/product.h"
#include "application.h"
#include "code_messages.h"
#include "exposition_job.h"
#include "first_paint_timing.h"
#include "main_window.h"
#include "packs/pack_list.h"
#include "platform/desktop/activation_token.h"
#include "platform/desktop/display_check.h"
#include "platform/desktop/session_environment.h"
#include "platform/instance/quit_signals.h"
#include "platform/instance/remote_protocol.h"
#include "platform/instance/request_client.h"
#include "platform/instance/single_instance.h"
#include "platform/system/documentation_folder.h"
#include "platform/system/folders.h"
#include "platform/system/headless_screen.h"
#include "platform/system/pack_folder.h"
#include "platform/system/private_folder.h"
#include "platform/system/random.h"
#include "platform/system/settings_store.h"
#include "platform/system/xdg_folders.h"
#include "resources/bundled_packs.h"
#include "translations.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr const char* kUsage = QT_TRANSLATE_NOOP(
    "Usage",
    "Usage: tintwall [/startup | /install | --help | --version]\n"
    "\n"
    "Keeps changing the desktop wallpaper to expositions composed around the pictures of the\n"
    "installed art packs, from a window and an icon in the notification area.\n"
    "\n"
    "  /startup   start hidden in the notification area (the log-on autostart entry)\n"
    "  /install   compose an exposition each time the window becomes active\n"
    "  --help     print this text\n"
    "  --version  print the version\n"
    "\n"
    "Only the first argument counts. Without a display, one exposition is composed, written\n"
    "and set as the wallpaper where possible. Control a running program with tintwallctl.\n");

// The exit code of a start that handed over to the running program (-1 as a byte).
constexpr int kHandedOver = 255;

// Prints a translated line with its values filled in.
void PrintLine(std::FILE* stream, const QString& text) {
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
}

QString Value(const std::string& text) {
    return QString::fromStdString(text);
}

void ReportOutcome(const ExpositionOutcome& outcome) {
    if (outcome.packName.empty()) {
        PrintLine(stdout,
                  QCoreApplication::translate("Startup",
                                              "No art pack with pictures was found in %1; the "
                                              "exposition has no picture.")
                      .arg(Value(ProgramFolder())));
    } else {
        PrintLine(stdout,
                  QCoreApplication::translate("Startup", "Picture: \"%1\" from the pack \"%2\".")
                      .arg(Value(outcome.caption), Value(outcome.packName)));
    }
    if (outcome.loadError != 0) {
        PrintLine(stdout,
                  QCoreApplication::translate("Startup", "Problem: %1.")
                      .arg(Value(CodeMessage(static_cast<std::uint32_t>(outcome.loadError)))));
    }
    if (!outcome.pictureProblem.empty()) {
        PrintLine(stdout, QCoreApplication::translate("Startup", "Problem: %1.")
                              .arg(Value(outcome.pictureProblem)));
    }
    PrintLine(stdout, QCoreApplication::translate("Startup", "Exposition written to %1")
                          .arg(Value(outcome.file)));
    if (!outcome.saveProblem.empty()) {
        PrintLine(stderr,
                  QCoreApplication::translate("Startup", "Warning: the settings were not saved: %1")
                      .arg(Value(outcome.saveProblem)));
    }
    if (outcome.wallpaper.applied) {
        PrintLine(stdout, QCoreApplication::translate("Startup", "Wallpaper set through %1.")
                              .arg(Value(outcome.wallpaper.backend)));
    } else if (outcome.wallpaper.reportNow) {
        PrintLine(stdout,
                  QCoreApplication::translate("Startup", "The wallpaper could not be set: %1")
                      .arg(Value(outcome.wallpaper.reason)));
    }
    const platform::WallpaperResult& lockScreen = outcome.lockScreen;
    if (!lockScreen.applied && lockScreen.reportNow && !lockScreen.reason.empty()) {
        PrintLine(stdout,
                  QCoreApplication::translate("Startup", "The lock screen could not be set: %1")
                      .arg(Value(lockScreen.reason)));
    }
}

// The program already runs in this session (started from the desktop, this start from a
// terminal or cron): it is asked to compose again instead of this process writing the same
// exposition beside it. False when no program answers.
bool HandOverToRunningProgram() {
    constexpr auto kPatience = std::chrono::seconds(60);
    for (const std::string& folder : platform::RunningProgramFolders()) {
        try {
            const std::optional<std::string> answer = platform::SendRequest(
                folder, platform::RequestLine({platform::RequestKind::Refresh, ""}), kPatience);
            if (!answer) {
                continue;
            }
            PrintLine(stdout, QCoreApplication::translate(
                                  "Startup",
                                  "%1 is running already; it was asked to compose a new "
                                  "exposition: %2")
                                  .arg(Value(Product.Title), Value(*answer)));
            return true;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
    }
    return false;
}

// Without a display: the program's main job once, in an application on Qt's offscreen platform.
int RunHeadless() {
    try {
        if (HandOverToRunningProgram()) {
            return kHandedOver;
        }
        platform::SeedRandomFromClock();
        auto options = std::make_unique<TOptions>();
        Options = options.get();
        const std::string notice = platform::ProcessSettings().takeRecoveryNotice();
        if (!notice.empty()) {
            std::fprintf(stderr, "%s\n", notice.c_str());
        }
        PrintLine(stdout,
                  QCoreApplication::translate("Startup",
                                              "%1 %2: no display could be opened; composing one "
                                              "exposition.")
                      .arg(Value(Product.Title), Value(Product.Version)));
        const platform::HeadlessScreen screen = platform::ChooseHeadlessScreen();
        std::printf("%s\n", screen.reason.c_str());
        platform::PreparePackFolder(ProgramFolder(), BundledPacks());
        TPackList packs;
        packs.Load(ProgramFolder());
        ReportOutcome(ComposeRandomExposition(packs, screen.geometry));
        Options = nullptr;
        return 0;
    } catch (const std::exception& error) {
        Options = nullptr;
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

// A start that finds the program running but cannot reach it says so and ends as a hand-over.
int ReportNotReached() {
    PrintLine(stderr, QCoreApplication::translate(
                          "Startup",
                          "tintwall: Tintwall is already running but did not take the request "
                          "to show itself within 2 seconds (its socket in %1 is missing or it is "
                          "not responding).")
                          .arg(Value(platform::RuntimeFolder())));
    return kHandedOver;
}

int RunWindowed(int argc, char** argv) {
    TApplication application(argc, argv);
    InstallTranslations(application);
    // The display went away between the check and Qt's connection: Qt fell back.
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) {
        return RunHeadless();
    }
    platform::JudgeSessionByPlatform(QGuiApplication::platformName().toStdString());
    try {
        platform::SingleInstance instance;
        const platform::SingleInstance::Claim claim = instance.claim();
        if (claim == platform::SingleInstance::Claim::HandedOver) {
            return kHandedOver;
        }
        if (claim == platform::SingleInstance::Claim::NotReached) {
            return ReportNotReached();
        }
        // A signal or the session's end is a confirmed exit, taken once the event loop is free.
        // The handlers stay until the window has saved: a further signal during the shutdown
        // only asks again for what is already under way.
        platform::QuitSignals quitSignals;
        bool quitAsked = false;
        const auto early = QObject::connect(&quitSignals, &platform::QuitSignals::quitRequested,
                                            [&quitAsked] { quitAsked = true; });
        {
            const StartupSwitches switches = StartupSwitches::FromArguments(argc, argv);
            TSystemAgentClock clock;
            TMessageBoxDialogs dialogs;
            TTWMF window(switches, clock, dialogs);
            QObject::disconnect(early);
            QObject::connect(&quitSignals, &platform::QuitSignals::quitRequested, &window,
                             &TTWMF::ConfirmedExit, Qt::QueuedConnection);
            if (quitAsked) {
                QMetaObject::invokeMethod(&window, &TTWMF::ConfirmedExit, Qt::QueuedConnection);
            }
            instance.serve([&window](const platform::RemoteRequest& request) {
                platform::UseActivationToken(QGuiApplication::platformName().toStdString(),
                                             window.winId(), request.token);
                return window.PerformRemote(request);
            });
            ReportFirstPaintWhenAsked(window);
            if (!switches.startup) {
                window.ShowMainWindow();
            }
            TApplication::exec();
        }
        // Saved: what is left of the shutdown is not cut short by a late signal.
        quitSignals.ignoreFromNow();
        return 0;
    } catch (const std::exception& error) {
        // A start-up error, such as a settings value of the wrong type.
        std::fprintf(stderr, "%s\n", error.what());
        ShowException(error.what());
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Past a file-size limit a write then fails and is reported instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    Product.Fill(platform::DocumentationFolder());
    if (argc >= 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(TranslatedBeforeStart("Usage", kUsage).toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (argc >= 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s %s\n", Product.Name.c_str(), Product.Version.c_str());
        return 0;
    }
    // Every file of the program lives below the home folder; a relative stand-in would let a
    // planted file in the working folder decide what the program does.
    if (platform::HomeFolder().empty()) {
        PrintLine(stderr, TranslatedBeforeStart(
                              "Startup", QT_TRANSLATE_NOOP("Startup",
                                                           "tintwall: no home folder: HOME is not "
                                                           "an absolute path and the user has no "
                                                           "home in the password database.")));
        return 1;
    }
    platform::KeepSessionBusFromLaunching();
    if (platform::ChooseOffscreenWithoutDisplay()) {
        platform::QuietMissingRuntimeFolderNotice();
        QGuiApplication application(argc, argv);
        InstallTranslations(application);
        return RunHeadless();
    }
    platform::QuietTrayPlatformNotice();
    return RunWindowed(argc, argv);
}
