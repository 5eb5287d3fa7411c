// The main window's wiring, offscreen: menus, the command guard, closing, the remote requests
// and the agent's automatic change, each against the real options store in a private home.
#include "main_window.h"
#include "agent/agent.h"
#include "agent/options.h"
#include "agent/tray_images.h"
#include "app/foundation/product.h"
#include "fake_agent_clock.h"
#include "noise_picture.h"
#include "pack_install.h"
#include "packmaker/pack_maker.h"
#include "packs/pack_list.h"
#include "packs/pack_registry.h"
#include "packs_page.h"
#include "picture_cycle.h"
#include "platform/desktop/wallpaper.h"
#include "platform/instance/quit_signals.h"
#include "platform/instance/remote_protocol.h"
#include "platform/system/random.h"
#include "platform/system/settings_store.h"
#include "shell_helpers.h"
#include "temp_home.h"
#include "tool_run.h"
#include "window_fixture.h"
#include "zipmore/file.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QImage>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// The time the fake clock reports as now, which every change stamps into LastDesktopChangeTime.
constexpr double kNoonDays = FakeAgentClock::kNoonDays;

using FakeClock = FakeAgentClock;

// Records every box and question instead of showing it; answerOk answers both the exit and the
// remove question, and the whileShown hooks run where a box would be open, so a test can act
// during that state.
class FakeDialogs : public TUserDialogs {
  public:
    bool ConfirmExit() override {
        ++confirmations;
        return answerOk;
    }
    void ShowError(const std::string& text) override {
        errors.push_back(text);
        if (whileShown) {
            whileShown();
        }
    }
    void ShowProblem(const std::string& text) override {
        problems.push_back(text);
        if (whileProblemShown) {
            whileProblemShown();
        }
    }
    bool ConfirmRemovePack(const std::string& name, const std::string& file) override {
        ++removeQuestions;
        removeQuestion = name + " | " + file;
        return answerOk;
    }
    std::string ChoosePackToInstall(QWidget*) override { return chosen; }
    std::string ChooseFolderForPack(QWidget*) override { return folder; }
    std::string AskPackName(QWidget*, const std::string& suggested) override {
        suggestedNames.push_back(suggested);
        // Records each suggestion; an empty packName takes the suggestion as the answer.
        return packName.empty() ? suggested : packName;
    }
    bool answerOk = false;
    int confirmations = 0;
    int removeQuestions = 0;
    std::string removeQuestion;  // the pack's name and file as the last question named them
    std::string chosen;
    std::string folder;    // the folder a pack is made of
    std::string packName;  // the name given to it; empty takes the suggested one
    std::vector<std::string> suggestedNames;
    std::vector<std::string> errors;
    std::vector<std::string> problems;
    // Runs inside ShowError.
    std::function<void()> whileShown;
    // Runs inside ShowProblem.
    std::function<void()> whileProblemShown;
};

// Pictures over all packs of MainWindowTest: two copies of the bundled pack of 19 pictures.
constexpr int kPictures = 2 * 19;

class MainWindowTest : public WindowFixture<FakeDialogs, FakeClock> {
  protected:
    // Two copies of the same pack under different names: 38 pictures over two packs, and with the
    // closing item three rows in the list.
    MainWindowTest()
        : WindowFixture(
              {{TINTWALL_SAMPLER_PACK, "Sampler.zip"}, {TINTWALL_SAMPLER_PACK, "Second.zip"}}) {}

    template <typename T>
    T* child(const char* name) {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    // Makes writing the exposition fail: a folder stands where the file goes.
    void blockExpositionFile() {
        // Starts from a clean path; a folder holding a child is a non-empty directory that writing
        // the file cannot replace.
        unblockExpositionFile();
        std::filesystem::create_directories(home.dataHome() + "Quillmar/Tintwall/tintwall.bmp/x");
    }
    void unblockExpositionFile() {
        std::filesystem::remove_all(home.dataHome() + "Quillmar/Tintwall/tintwall.bmp");
    }
};

// A remote request line as the socket hands it on, and the answer line it sends back.
std::string Remote(TTWMF& window, const std::string& line) {
    const std::optional<platform::RemoteRequest> request = platform::ParseRequest(line);
    return request ? window.PerformRemote(*request).line() : "not a request: " + line;
}

QStringList ItemTexts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* item : menu->actions()) {
        // Separators appear as "-", so a menu's layout compares as one list.
        texts << (item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    return texts;
}

TEST_F(MainWindowTest, SetUpBuildsTheDesignedMenusAndLoadsThePacks) {
    TTWMF& w = open();
    EXPECT_EQ(w.windowTitle().toStdString(), Product.Title);
    // The designed size, wider only by what captions need at the font in use.
    EXPECT_EQ(w.height(), 357);
    EXPECT_GE(w.width(), 601);
    // The page control keeps 8-pixel margins left and right and is 340 pixels high.
    EXPECT_EQ(child<QTabWidget>("PC")->geometry(), QRect(8, 9, w.width() - 16, 340));

    const QMenu* am = w.AgentMenu();
    EXPECT_EQ(ItemTexts(am), (QStringList{"Re&fresh!", "&Random!", "-", "&Next >", "< &Back", "-",
                                          "&Settings...", "&Art...", "&Exit"}));
    EXPECT_EQ(am->defaultAction()->objectName(), "AgentSettings");
    EXPECT_EQ(am->actions()[0]->objectName(), "AgentRefresh");
    const QMenu* pm = child<QMenu>("PM");
    ASSERT_NE(pm, nullptr);
    EXPECT_EQ(ItemTexts(pm),
              (QStringList{"&Install...", "Make a pack from a &folder\u2026", "&Remove",
                           "Re&store the sampler pack", "-", "&More packs!.."}));

    EXPECT_EQ(w.packsPage().PictureCount(), kPictures);
    // CurrentPicture reports the total count, 38, when no picture is selected.
    EXPECT_EQ(w.packsPage().CurrentPicture(), kPictures) << "nothing selected after loading";
    ASSERT_NE(w.agent(), nullptr);
    EXPECT_TRUE(w.agent()->IsIconShown()) << "a normal start always adds the icon";
}

TEST_F(MainWindowTest, StartupSwitchWithNoIconModeAddsNoIcon) {
    {
        TOptions options;
        // Icon mode 0 is stored before the window opens, so the startup reads it.
        options.AutoChangeIcon = 0;
        options.Save();
    }
    TTWMF& w = open(StartupSwitches{.startup = true});
    EXPECT_FALSE(w.agent()->IsIconShown());
    EXPECT_FALSE(w.IsMainWindowShown());
    // A second start arrives as the remote "show".
    EXPECT_EQ(Remote(w, "show"), "ok");
    EXPECT_TRUE(w.agent()->IsIconShown()) << "a second start brings the icon back, mode 0 too";
    EXPECT_TRUE(w.IsMainWindowShown());
    // The toggle hides only a window that is in front, so the test waits until it is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(Remote(w, "show"), "ok");
    EXPECT_FALSE(w.IsMainWindowShown()) << "show toggles a window in front";
}

TEST_F(MainWindowTest, RemoteCommandsMoveOverAllPacksAndCountEachChange) {
    TTWMF& w = open();
    struct Step {
        const char* request;
        int picture;  // -1: any picture
    };
    const Step steps[] = {
        {"next", 0}, {"back", kPictures - 1}, {"back", kPictures - 2}, {"next", kPictures - 1},
        {"next", 0}, {"refresh", 0},
    };
    int changes = Options->DesktopsChanged;
    for (const Step& step : steps) {
        EXPECT_EQ(Remote(w, step.request), "ok") << step.request;
        EXPECT_EQ(w.packsPage().CurrentPicture(), step.picture) << step.request;
        EXPECT_EQ(Options->DesktopsChanged, ++changes) << step.request;
    }
    for (int draw = 0; draw < 12; ++draw) {
        // Twelve random draws, each compared with the picture shown before it.
        const int before = w.packsPage().CurrentPicture();
        EXPECT_EQ(Remote(w, "random"), "ok");
        EXPECT_NE(w.packsPage().CurrentPicture(), before)
            << "random never repeats the shown picture";
    }
    // The fake clock's now is unchanged by these requests, so each change stamps the same time.
    EXPECT_EQ(Options->LastDesktopChangeTime, kNoonDays);
    EXPECT_FALSE(platform::ParseRequest("sideways")) << "never reaches the window";
    EXPECT_TRUE(std::filesystem::exists(home.dataHome() + "Quillmar/Tintwall/tintwall.bmp"));
}

TEST_F(MainWindowTest, AfterARestartRefreshRecomposesTheShownPictureAndNextBackGoOnFromIt) {
    // Global index 21 is the 19 pictures of the first pack plus index 2 of the second, stored as
    // ShownPicture{"Second.zip", 2}.
    constexpr int kShown = 19 + 2;  // picture 3 of Second.zip
    // Destroys and reopens the window as a new start; nothing is selected afterwards, yet
    // CurrentPicture reports the stored picture.
    const auto restart = [this] {
        window.reset();
        TTWMF& w = open();
        EXPECT_TRUE(w.findChild<QListWidget*>("PV")->selectedItems().isEmpty())
            << "nothing is selected after a start";
        return &w;
    };
    TTWMF* w = &open();
    w->packsPage().SelectPicture(kShown);
    ASSERT_EQ(Remote(*w, "refresh"), "ok");
    EXPECT_EQ(Options->LastPicture, (ShownPicture{"Second.zip", 2}));
    // A fresh TOptions reads the picture back from storage.
    EXPECT_EQ(TOptions().LastPicture, Options->LastPicture) << "stored with the options";
    const QString tip = w->agent()->trayIcon()->toolTip();
    EXPECT_TRUE(tip.contains("\nPicture: " + child<QLabel>("PSB")->text().trimmed()))
        << tip.toStdString();
    // The default 24-hour interval puts the next change tomorrow.
    EXPECT_TRUE(tip.contains("\nNext change: tomorrow at ")) << tip.toStdString();

    struct Step {
        const char* request;
        int picture;
    };
    // Each restart starts from what the previous step left: refresh keeps 21, next gives 22, back
    // 21, back 20.
    int onDesktop = kShown;
    for (const Step step : {Step{"refresh", kShown}, Step{"next", kShown + 1}, Step{"back", kShown},
                            Step{"back", kShown - 1}}) {
        w = restart();
        EXPECT_EQ(w->packsPage().CurrentPicture(), onDesktop) << step.request;
        ASSERT_EQ(Remote(*w, step.request), "ok") << step.request;
        EXPECT_EQ(w->packsPage().CurrentPicture(), step.picture) << step.request;
        EXPECT_FALSE(child<QLabel>("PSB2")->text().isEmpty()) << "the page shows the picture";
        onDesktop = step.picture;
    }

    // The closing item keeps its designed Refresh: the built-in picture, no pack picture.
    w = restart();
    QListWidget* list = child<QListWidget>("PV");
    // The last row is the closing item.
    list->setCurrentRow(list->count() - 1);
    ASSERT_EQ(Remote(*w, "refresh"), "ok");
    // Refresh on the closing item stores an empty ShownPicture.
    EXPECT_EQ(Options->LastPicture, ShownPicture{});
    w = restart();
    EXPECT_EQ(w->packsPage().CurrentPicture(), kPictures)
        << "no picture stored: the designed start";

    // A stored picture whose pack is gone counts as none.
    Options->LastPicture = {"Gone.zip", 1};
    EXPECT_EQ(w->packsPage().CurrentPicture(), kPictures);
    // The second pack's pictures are 0 to 18, so 19 is one past the last.
    Options->LastPicture = {"Second.zip", 19};
    EXPECT_EQ(w->packsPage().CurrentPicture(), kPictures) << "beyond the pack's pictures";
}

TEST_F(MainWindowTest, SelectPictureBeyondThePicturesSelectsNothing) {
    TTWMF& w = open();
    // Within the 38 pictures the selection is kept as given.
    w.packsPage().SelectPicture(7);
    EXPECT_EQ(w.packsPage().CurrentPicture(), 7);
    // 50 is beyond the 38 pictures, so nothing is selected and the count is reported.
    w.packsPage().SelectPicture(50);
    EXPECT_EQ(w.packsPage().CurrentPicture(), w.packsPage().PictureCount());
}

TEST_F(MainWindowTest, AnErrorUndoesTheBusyStateBeforeItShowsAndIsNotCounted) {
    TTWMF& w = open();
    // The exposition file cannot be written, so the command fails and shows an error.
    blockExpositionFile();
    const int changes = Options->DesktopsChanged;
    bool checked = false;
    // Runs while the error box would be open: the busy state is already undone, yet the command
    // still counts as running and a remote request is refused.
    dialogs.whileShown = [&] {
        checked = true;
        EXPECT_TRUE(child<QTabWidget>("PC")->isEnabled());
        EXPECT_TRUE(child<QProgressBar>("PB")->isHidden());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        for (const QAction* item : w.AgentMenu()->actions()) {
            EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
        }
        EXPECT_TRUE(w.IsCommandRunning()) << "the error box is still part of the command";
        EXPECT_EQ(Remote(w, "next"), "error a command is running; try again when it has finished");
    };
    w.ExpoNextExecute();
    EXPECT_TRUE(checked);
    ASSERT_EQ(dialogs.errors.size(), 1u);
    // A failed change is not counted.
    EXPECT_EQ(Options->DesktopsChanged, changes);
    EXPECT_FALSE(w.IsCommandRunning());

    const std::string answer = Remote(w, "refresh");
    // rfind at position 0 tests that the answer starts with "error ".
    EXPECT_EQ(answer.rfind("error ", 0), 0u) << answer;
    EXPECT_EQ(dialogs.errors.size(), 1u) << "a remote error is answered, not shown";
}

// While a refresh composes, the window is busy (the wait cursor, the pages and the menu's items
// disabled, the bar shown) and its bar only moves forward; afterwards all of it is undone.
TEST_F(MainWindowTest, ARefreshIsBusyWhileItsBarMovesForward) {
    // Picture 2 is selected so the refresh composes a pack picture.
    TTWMF& w = open();
    w.packsPage().SelectPicture(2);
    std::vector<int> values;
    bool busy = true;
    QObject::connect(
        child<QProgressBar>("PB"), &QProgressBar::valueChanged, window.get(), [&](int value) {
            values.push_back(value);
            // Only values above 0 count, so the reset before the bar is shown is left out of the
            // busy check.
            if (value <= 0) {
                return;  // the bar is set to 0 before it is shown
            }
            busy = busy && QApplication::overrideCursor() != nullptr &&
                   !child<QTabWidget>("PC")->isEnabled() && !child<QProgressBar>("PB")->isHidden();
            for (const QAction* item : w.AgentMenu()->actions()) {
                busy = busy && !item->isEnabled();
            }
        });
    w.ExpoRefreshExecute();
    ASSERT_GT(values.size(), 2u);
    EXPECT_TRUE(busy) << "busy at every step of the bar";
    // Sorted means no value fell below an earlier one; the last value must be 100.
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(values.back(), 100);
    EXPECT_TRUE(child<QTabWidget>("PC")->isEnabled());
    EXPECT_TRUE(child<QProgressBar>("PB")->isHidden());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    for (const QAction* item : w.AgentMenu()->actions()) {
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
    }
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(MainWindowTest, AQuitDuringACommandWaitsUntilItReturns) {
    TTWMF& w = open();
    blockExpositionFile();
    // The remote quit is answered at once but held until the failing command returns.
    dialogs.whileShown = [&] {
        EXPECT_EQ(Remote(w, "quit"), "ok");
        EXPECT_TRUE(w.agent()->IsIconShown()) << "nothing ends while the command runs";
    };
    w.ExpoRefreshExecute();
    EXPECT_TRUE(w.agent()->IsIconShown());
    // Runs the held quit.
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.agent()->IsIconShown()) << "the quit ran once the command returned";
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MainWindowTest, ClosingHidesWithAutomaticChangeAndEndsWithout) {
    {
        TOptions options;
        // Icon mode 0 is stored before the window opens.
        options.AutoChangeIcon = 0;
        options.Save();
    }
    TTWMF& w = open();
    w.ShowMainWindow();
    // With the automatic change on, closing only hides the window and, in mode 0, removes the
    // icon; the program keeps running.
    w.close();
    EXPECT_FALSE(w.IsMainWindowShown());
    EXPECT_FALSE(w.agent()->IsIconShown()) << "mode 0 removes the icon on closing";
    EXPECT_EQ(Options->AutoChangeEnabled, true);

    w.ShowMainWindow();
    // Adds the icon back so that the end of the program can be seen by its removal.
    w.agent()->NotifyIcon(true);
    Options->AutoChangeEnabled = false;
    // With the automatic change off, closing ends the program.
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.agent()->IsIconShown()) << "the program ends";
}

TEST_F(MainWindowTest, ExitAsksAndCancelChangesNothing) {
    TTWMF& w = open();
    w.ShowMainWindow();
    QAction* exit = child<QAction>("AgentExit");
    // Cancel keeps the window and the icon.
    exit->trigger();
    EXPECT_EQ(dialogs.confirmations, 1);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.agent()->IsIconShown());
    dialogs.answerOk = true;
    // With OK the program ends.
    exit->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.agent()->IsIconShown());
}

TEST_F(MainWindowTest, InstallPutsTheInfluenceBackAndOwnDialogsDoNotComposeAgain) {
    // An install start composes when the window is activated; the composition is retried on later
    // activations until it succeeds.
    TTWMF& w = open(StartupSwitches{.install = true});
    const int influence = Options->ColorInfluence;
    blockExpositionFile();
    QEvent activate(QEvent::WindowActivate);
    // The blocked file makes this composition fail with one error; the colour influence it changed
    // is put back.
    QCoreApplication::sendEvent(&w, &activate);
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(Options->ColorInfluence, influence) << "put back after an error";
    // This activation follows the program's own error box and starts no composition.
    QCoreApplication::sendEvent(&w, &activate);
    EXPECT_EQ(dialogs.errors.size(), 1u) << "closing our own box does not compose again";

    unblockExpositionFile();
    const int changes = Options->DesktopsChanged;
    // With the file unblocked the composition runs and counts one change, and the influence still
    // ends as it was.
    QCoreApplication::sendEvent(&w, &activate);
    EXPECT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(Options->DesktopsChanged, changes + 1);
    EXPECT_EQ(Options->ColorInfluence, influence);
    EXPECT_EQ(w.packsPage().CurrentPicture(), kPictures) << "picture 50 of 38: nothing selected";
    TOptions stored;
    // The put-back influence is also what storage holds.
    EXPECT_EQ(stored.ColorInfluence, influence);
}

TEST_F(MainWindowTest, AgentChangesOnItsOwnAndBacksOffAfterAFailure) {
    TTWMF& w = open();
    // Never changed, so a change is due at once.
    Options->LastDesktopChangeTime = 0.0;
    Options->AutoChangeInterval = 24;
    const int changes = Options->DesktopsChanged;
    // The first change waits until 30 seconds after the start.
    clock.pass(30);
    w.agent()->TimerTick();
    EXPECT_EQ(Options->DesktopsChanged, changes + 1) << "first change 30 s after start";

    w.ShowMainWindow();
    // Due again, but the window is shown, which keeps the agent from changing.
    Options->LastDesktopChangeTime = 0.0;
    clock.pass(60);
    w.agent()->TimerTick();
    EXPECT_EQ(Options->DesktopsChanged, changes + 1) << "never while the window is shown";

    w.HideMainWindow();
    blockExpositionFile();
    // 240 firings of 15 seconds; with the first failure at the first firing, the last one comes
    // 3585 seconds after it, under the hour.
    for (int firing = 0; firing < 4 * 60; ++firing) {  // an hour less a quarter minute
        clock.pass(15);
        w.agent()->TimerTick();
    }
    EXPECT_EQ(dialogs.errors.size(), 1u) << "one failure, then no retry within the hour";
    // Eight more firings pass the hour since the failure, and the retry fails again with a second
    // box.
    for (int firing = 0; firing < 8; ++firing) {
        clock.pass(15);
        w.agent()->TimerTick();
    }
    EXPECT_EQ(dialogs.errors.size(), 2u) << "retried after an hour";
}

TEST_F(MainWindowTest, TicksDuringAnOpenErrorBoxStartNothing) {
    TTWMF& w = open();
    Options->LastDesktopChangeTime = 0.0;
    blockExpositionFile();
    int depth = 0;
    // Ticks run while the first box is open; the depth counter ends a nested call at once, so a
    // second box would still show up in the count of errors.
    dialogs.whileShown = [&] {
        if (++depth > 1) {
            return;  // a second box inside the first: the fault this test is about
        }
        for (int firing = 0; firing < 8; ++firing) {
            clock.pass(15);
            w.agent()->TimerTick();
        }
    };
    // The composition is due, so this tick fails and opens the first box.
    clock.pass(30);
    w.agent()->TimerTick();
    EXPECT_EQ(dialogs.errors.size(), 1u);
}

// The damaged pack's one picture, which cannot be read, named as every report names it.
constexpr char kUnreadable[] = "' in 'Damaged Picture' cannot be read: ";

// A picture that cannot be read is not composed: the remote request is answered with what and
// why (no box), the interactive one shows that in one box, and neither counts nor touches the
// wallpaper's file.
TEST_F(MainWindowTest, AnUnreadablePictureIsReportedByNameAndNotComposed) {
    // Copied in before the window opens so the pack list loads it; its name sorts it first, at
    // global index 0.
    std::filesystem::copy_file(TINTWALL_DAMAGED_PACK, home.path() + "packs/damaged.zip");
    TTWMF& w = open();
    const std::string exposition = home.dataHome() + "Quillmar/Tintwall/tintwall.bmp";
    // A good refresh first, so the exposition file exists and its time can be compared later.
    ASSERT_EQ(Remote(w, "refresh"), "ok");
    const auto written = std::filesystem::last_write_time(exposition);
    const int changes = Options->DesktopsChanged;

    // From the refreshed picture 37, "next" wraps to picture 0, the one that cannot be read.
    const std::string answer = Remote(w, "next");
    EXPECT_EQ(answer.rfind("error '", 0), 0u) << answer;
    EXPECT_NE(answer.find(kUnreadable), std::string::npos) << answer;
    EXPECT_EQ(w.packsPage().CurrentPicture(), 0) << "the damaged pack sorts first";
    EXPECT_TRUE(dialogs.problems.empty() && dialogs.errors.empty())
        << "a remote request shows no box";
    // The preview stays empty rather than showing an older picture.
    EXPECT_TRUE(child<QLabel>("Preview")->pixmap().isNull());

    w.ExpoRefreshExecute();
    ASSERT_EQ(dialogs.errors.size(), 1u);
    // The interactive box says the same as the remote answer without its "error " prefix.
    EXPECT_EQ("error " + dialogs.errors[0], answer);
    EXPECT_TRUE(dialogs.problems.empty());
    EXPECT_EQ(Options->DesktopsChanged, changes);
    // The file's write time is unchanged, so the wallpaper file was not touched.
    EXPECT_EQ(std::filesystem::last_write_time(exposition), written);
}

// Random and the automatic change pass over a picture that cannot be read to another one, and
// report the skipped picture once in the run.
TEST_F(MainWindowTest, RandomAndTheAutomaticChangeSkipAnUnreadablePicture) {
    std::filesystem::copy_file(TINTWALL_DAMAGED_PACK, home.path() + "packs/damaged.zip");
    TTWMF& w = open();
    Options->LastDesktopChangeTime = 0.0;
    // A start of the generator whose first draw is the damaged pack's picture, global index 0.
    const auto seedDrawingTheUnreadable = [&] {
        const TPictureCycle cycle({1, 19, 19});
        std::uint64_t seed = 1;
        for (;; ++seed) {
            platform::SeedRandom(seed);
            if (cycle.RandomPicture(w.packsPage().CurrentPicture(), &RandomInt) == 0) {
                break;
            }
        }
        platform::SeedRandom(seed);
    };
    const int changes = Options->DesktopsChanged;
    seedDrawingTheUnreadable();
    clock.pass(30);
    // The due change draws the damaged picture, passes to a readable one, counts once and reports
    // the skipped picture in one error.
    w.agent()->TimerTick();
    EXPECT_EQ(Options->DesktopsChanged, changes + 1);
    EXPECT_GT(w.packsPage().CurrentPicture(), 0) << "a readable picture";
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_NE(dialogs.errors[0].find(kUnreadable), std::string::npos) << dialogs.errors[0];

    seedDrawingTheUnreadable();
    // The same draw through the Random command: counted, passed over, and not reported a second
    // time.
    w.ExpoRandomExecute();
    EXPECT_EQ(Options->DesktopsChanged, changes + 2);
    EXPECT_GT(w.packsPage().CurrentPicture(), 0);
    EXPECT_EQ(dialogs.errors.size(), 1u) << "reported once";
    EXPECT_TRUE(dialogs.problems.empty());
}

// The settings cannot be saved (a folder stands where their file goes): "quit" says so, the
// program ends all the same, and its end shows no box.
TEST_F(MainWindowTest, AQuitWhoseSettingsCannotBeSavedSaysSoAndEndsWithoutABox) {
    TTWMF& w = open();
    const std::string settings = home.configHome() + "Quillmar/Tintwall.reg";
    // Replaces the settings file with a folder of the same name, so saving fails.
    std::filesystem::remove(settings);
    std::filesystem::create_directories(settings);
    const std::string answer = Remote(w, "quit");
    EXPECT_EQ(answer.rfind("error Tintwall ends, but its settings could not be saved: ", 0), 0u)
        << answer;
    // Runs the quit.
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.agent()->IsIconShown()) << "the program ended";
    window.reset();
    // The window's destruction showed no box either.
    EXPECT_TRUE(dialogs.errors.empty()) << "no box at the end";
}

// With the real message boxes: while one is open every remote request but "quit" is answered at
// once, and "quit" closes the box and ends the program.
class OpenBoxTest : public WindowFixture<TMessageBoxDialogs, FakeClock> {
  protected:
    OpenBoxTest() : WindowFixture({{TINTWALL_SAMPLER_PACK, "Sampler.zip"}}) {}
};

TEST_F(OpenBoxTest, WhileABoxIsOpenRequestsAreAnsweredAtOnceAndQuitEnds) {
    TTWMF& w = open();
    // The exposition file cannot be written, so the refresh opens a real error box.
    std::filesystem::create_directories(home.dataHome() + "Quillmar/Tintwall/tintwall.bmp/x");
    std::vector<std::string> answers;
    // The requests arrive once the refresh's box is open, however long the refresh took.
    QTimer whileBoxOpen;
    // Polls every 10 ms until a modal box is active, then stops first so the three requests are
    // sent once.
    QObject::connect(&whileBoxOpen, &QTimer::timeout, &w, [&] {
        if (QApplication::activeModalWidget() == nullptr) {
            return;
        }
        whileBoxOpen.stop();
        answers.push_back(Remote(w, "next"));
        answers.push_back(Remote(w, "show"));
        answers.push_back(Remote(w, "quit"));
    });
    whileBoxOpen.start(10);
    // Only so that a box nobody closes fails the test instead of hanging it.
    QTimer rescue;
    rescue.setSingleShot(true);
    // Closes the box after 10 seconds if nothing else has.
    QObject::connect(&rescue, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->close();
        }
    });
    rescue.start(10000);
    w.ExpoRefreshExecute();
    // Still active means the rescue never fired, so the quit closed the box.
    EXPECT_TRUE(rescue.isActive()) << "the box stayed open";
    const std::string waiting = "error a message is waiting in Tintwall; answer it first";
    EXPECT_EQ(answers, (std::vector<std::string>{waiting, waiting, "ok"}));
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.agent()->IsIconShown()) << "the quit ran once the box had closed";
}

TEST_F(MainWindowTest, ShowRaisesABuriedWindowHidesOneInFrontAndCentresOnlyTheFirstTime) {
    TTWMF& w = open();
    w.ShowMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The frame's centre lies within 8 pixels of the available screen's centre, measured as the
    // sum of the x and y distances.
    EXPECT_LE((w.frameGeometry().center() - screen.center()).manhattanLength(), 8)
        << "centred the first time";

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // Waits so that the request is not taken as part of a click on the icon.
    QTest::qWait(600);  // longer ago than a click on the icon
    EXPECT_EQ(Remote(w, "show"), "ok");
    EXPECT_TRUE(w.IsMainWindowShown()) << "buried: raised, not hidden";
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(Remote(w, "show"), "ok");
    EXPECT_FALSE(w.IsMainWindowShown()) << "in front: hidden";

    // A move by the user is kept: the next show does not centre again.
    w.move(screen.topLeft() + QPoint(20, 30));
    const QPoint left = w.pos();
    w.ShowMainWindow();
    EXPECT_EQ(w.pos(), left) << "afterwards where the user left it";
}

TEST_F(MainWindowTest, MinimisingHides) {
    TTWMF& w = open();
    w.ShowMainWindow();
    w.showMinimized();
    // Lets the minimise reach the window before checking.
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.IsMainWindowShown());
    EXPECT_FALSE(w.isVisible());
    w.ShowMainWindow();
    // The window comes back restored, not minimised.
    EXPECT_FALSE(w.isMinimized()) << "shown again restored";
}

// Lowers this process's file size limit for its lifetime: a write beyond it fails as on a full
// disk instead of raising SIGXFSZ.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(long long bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // With SIGXFSZ ignored, a write beyond the limit fails with an error instead of ending the
        // process.
        savedSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        // Lowers only the soft limit and keeps the hard one, so the saved limit can be set back.
        const rlimit lowered{static_cast<rlim_t>(bytes), saved_.rlim_max};
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &lowered), 0);
    }
    // Restores the limit and the signal handler in the reverse order of setting them.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedSignal_);
    }
    // Not copyable, so the limit is restored once.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*savedSignal_)(int) = nullptr;
};

// The Packs page.

class PacksPageTest : public MainWindowTest {
  protected:
    QListWidget* list() { return child<QListWidget>("PV"); }
    QString status() { return child<QLabel>("PSB")->text(); }
    QString position() { return child<QLabel>("PSB2")->text(); }
    // Uses the widget's own hidden flag, which holds even while the window itself is not shown.
    bool shown(const char* name) { return !child<QWidget>(name)->isHidden(); }
    void trigger(const char* action) { child<QAction>(action)->trigger(); }
    // The packs folder in the private home.
    std::string packFolder() { return home.path() + "packs/"; }
};

TEST_F(PacksPageTest, AReloadSelectsNothingAndCountsThePacks) {
    open();
    // Two packs and the closing item.
    ASSERT_EQ(list()->count(), 3);
    EXPECT_EQ(list()->item(2)->text(), "Get more packs!");
    EXPECT_FALSE(list()->item(2)->icon().isNull());
    EXPECT_EQ(list()->currentItem(), nullptr);
    // The status line starts with two spaces.
    EXPECT_EQ(status(), "  Two packs installed");
    EXPECT_EQ(position(), "");
    EXPECT_FALSE(shown("PictureBack") || shown("PictureNext") || shown("MorePacks"));
    EXPECT_FALSE(child<QAction>("PackRemove")->isVisible());
}

// A pack whose one picture cannot be decoded reports every load of it: the count of reports is
// the count of the handler's runs with that pack selected.
TEST_F(PacksPageTest, TheHandlerRunsOncePerSelectionChangeAndADamagedPictureKeepsThePageUsable) {
    // A pack whose only picture cannot be decoded; each load of it shows one problem.
    std::filesystem::copy_file(std::string(TINTWALL_DAMAGED_PACK), packFolder() + "damaged.zip");
    open();
    QListWidget* pv = list();
    ASSERT_EQ(pv->item(0)->text(), "Damaged Picture") << "Icon 0, and its name sorts first";
    EXPECT_TRUE(dialogs.problems.empty()) << "a reload selects nothing";

    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    // Focus makes a row current without selecting it, so nothing loads.
    QApplication::sendEvent(pv, &focusIn);
    EXPECT_TRUE(dialogs.problems.empty()) << "the focus makes an item current, selects none";
    EXPECT_EQ(status(), "  Three packs installed");

    const QPoint at = pv->visualItemRect(pv->item(0)).center();
    // A real press and release on the first row selects it, and that selection loads the picture.
    QMouseEvent press(QEvent::MouseButtonPress, at, pv->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pv->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, pv->viewport()->mapToGlobal(at),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pv->viewport(), &release);
    ASSERT_EQ(dialogs.problems.size(), 1U) << "a click";
    EXPECT_FALSE(dialogs.problems[0].empty());
    EXPECT_TRUE(child<QLabel>("Preview")->pixmap().isNull());
    // The page still shows the damaged pack's position.
    EXPECT_EQ(position(), "1 of 1  ");

    // End moves to the closing item and Home back to the damaged pack, which loads it again.
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_Home}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(pv, &press);
    }
    EXPECT_EQ(dialogs.problems.size(), 2U) << "the keyboard, away and back";
    EXPECT_EQ(pv->currentRow(), 0);

    // Row 3 is the closing item after the damaged pack and the two copies.
    pv->setCurrentRow(3);
    EXPECT_EQ(status(), "  Get more art packs from our web-site!") << "still usable";
    EXPECT_EQ(dialogs.problems.size(), 2U);
}

// The page's own load and its box run as a command: a remote request or a due automatic change
// meanwhile starts nothing.
TEST_F(PacksPageTest, WhileThePagesProblemBoxIsOpenNothingRemoteOrAutomaticStarts) {
    std::filesystem::copy_file(std::string(TINTWALL_DAMAGED_PACK), packFolder() + "damaged.zip");
    TTWMF& w = open();
    Options->LastDesktopChangeTime = 0.0;
    const int changes = Options->DesktopsChanged;
    std::vector<std::string> answers;
    // During the page's own box, a remote request and a due tick are tried; both must be turned
    // away because the load runs as a command.
    dialogs.whileProblemShown = [&] {
        answers.push_back(Remote(w, "next"));
        clock.pass(30);
        w.agent()->TimerTick();
    };
    // Selecting the damaged pack loads its picture and opens the problem box.
    list()->setCurrentRow(0);
    ASSERT_EQ(dialogs.problems.size(), 1U);
    EXPECT_EQ(
        answers,
        (std::vector<std::string>{"error a command is running; try again when it has finished"}));
    EXPECT_EQ(Options->DesktopsChanged, changes);
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(PacksPageTest, TheClosingItemShowsTheBuiltInPictureAndMorePacks) {
    open();
    list()->setCurrentRow(2);
    EXPECT_EQ(status(), "  Get more art packs from our web-site!");
    EXPECT_EQ(position(), "");
    EXPECT_TRUE(shown("MorePacks"));
    EXPECT_FALSE(shown("PictureBack") || shown("PictureNext"));
    const QLabel* preview = child<QLabel>("Preview");
    EXPECT_FALSE(preview->pixmap().isNull()) << "the built-in picture";
    EXPECT_GT(preview->height(), preview->width()) << "a portrait picture";
}

TEST_F(PacksPageTest, AStoredNumberBeyondThePicturesIsClampedAndStoredBack) {
    open();
    TPack* pack = TPackList::PackOfItem(list()->item(0));
    // The selected pack's picture count, to clamp against.
    const int count = static_cast<int>(pack->Pictures.size());
    ASSERT_GT(count, 1);
    // A stored number 7 beyond the last picture.
    pack->No = count + 7;
    list()->setCurrentRow(0);
    EXPECT_EQ(pack->No, count - 1);
    // Clamped to the last picture, the position reads "N of N" with N the count.
    EXPECT_EQ(position(), QStringLiteral("%1 of %1  ").arg(count));
    EXPECT_TRUE(status().startsWith("  "));
    // Two leading spaces plus the status text, no longer than 52 characters.
    EXPECT_LE(status().size(), 52);
    EXPECT_TRUE(child<QPushButton>("PictureBack")->isEnabled());
    // On the last picture Back is enabled and Next is not.
    EXPECT_FALSE(child<QPushButton>("PictureNext")->isEnabled());
    EXPECT_TRUE(child<QAction>("PackRemove")->isVisible());

    child<QPushButton>("PictureBack")->click();
    // Back moves one picture down from the clamped one.
    EXPECT_EQ(pack->No, count - 2);
    EXPECT_TRUE(child<QPushButton>("PictureNext")->isEnabled());
    EXPECT_TRUE(dialogs.problems.empty());
}

// The copy runs off the interface thread with the progress bar, and nothing remote starts
// meanwhile.
TEST_F(PacksPageTest, InstallCopiesAPackAndReloads) {
    open();
    const std::string elsewhere = home.path() + "Third.zip";
    std::filesystem::copy_file(std::string(TINTWALL_SAMPLER_PACK), elsewhere);
    dialogs.chosen = elsewhere;
    int progress = 0;
    std::string remoteAnswer;
    QObject::connect(child<QProgressBar>("PB"), &QProgressBar::valueChanged, window.get(),
                     [&](int value) {
                         // Keeps the highest value the bar reached.
                         progress = std::max(progress, value);
                         // The first bar change sends one remote request while the copy runs.
                         if (remoteAnswer.empty()) {
                             remoteAnswer = Remote(*window, "next");
                         }
                     });
    trigger("PackInstall");
    EXPECT_EQ(progress, 100);
    EXPECT_EQ(remoteAnswer, "error a command is running; try again when it has finished");
    EXPECT_EQ(Options->DesktopsChanged, 0) << "no exposition ran meanwhile";
    EXPECT_TRUE(child<QWidget>("PC")->isEnabled());
    EXPECT_TRUE(std::filesystem::exists(packFolder() + "Third.zip"));
    // Three packs and the closing item.
    EXPECT_EQ(list()->count(), 4);
    ASSERT_NE(list()->currentItem(), nullptr);
    EXPECT_TRUE(list()->currentItem()->isSelected()) << "the new pack is selected";
    EXPECT_EQ(TPackList::PackOfItem(list()->currentItem())->FileName, packFolder() + "Third.zip");
    EXPECT_TRUE(dialogs.problems.empty());
}

TEST_F(PacksPageTest, InstallRefusesAFileOverThePackSizeLimitBeforeCopying) {
    open();
    const std::string big = home.path() + "Big.zip";
    std::filesystem::copy_file(std::string(TINTWALL_SAMPLER_PACK), big);
    // One byte over the limit; a sparse file, so the test writes little data.
    std::filesystem::resize_file(big, kPackSizeLimit + 1);  // sparse
    dialogs.chosen = big;
    trigger("PackInstall");
    ASSERT_EQ(dialogs.problems.size(), 1U);
    // The message names the limit as "1 GiB".
    EXPECT_NE(dialogs.problems[0].find("1 GiB"), std::string::npos) << dialogs.problems[0];
    // Refused before the copy, so nothing reaches the packs folder.
    EXPECT_FALSE(std::filesystem::exists(packFolder() + "Big.zip"));
}

TEST_F(PacksPageTest, AReplacedPackKeepsItsCurrentPicture) {
    open();
    list()->setCurrentRow(0);
    TPack* pack = TPackList::PackOfItem(list()->item(0));
    // The installed pack's file name without the folder.
    const std::string name = pack->FileName.substr(packFolder().size());
    // Gives the pack a current picture that the replacement must keep.
    pack->No = 3;
    std::filesystem::create_directories(home.path() + "new");
    // A file elsewhere with the installed pack's name.
    dialogs.chosen = home.path() + "new/" + name;
    std::filesystem::copy_file(std::string(TINTWALL_SAMPLER_PACK), dialogs.chosen);
    trigger("PackInstall");
    // Replacing keeps the count: two packs and the closing item.
    ASSERT_EQ(list()->count(), 3);
    int replaced = 0;
    for (int row = 0; row < 2; ++row) {
        const TPack* reloaded = TPackList::PackOfItem(list()->item(row));
        if (reloaded->FileName == packFolder() + name) {
            ++replaced;
            EXPECT_EQ(reloaded->No, 3);
        }
    }
    EXPECT_EQ(replaced, 1);
}

TEST_F(PacksPageTest, InstallRefusesWhatIsNoNewPack) {
    open();
    const std::string notAPack = home.path() + "notes.zip";
    // A file with a zip name but no archive inside.
    std::ofstream(notAPack) << "no archive";
    dialogs.chosen = notAPack;
    trigger("PackInstall");
    ASSERT_EQ(dialogs.problems.size(), 1U);
    // The refusal names the chosen path and why.
    EXPECT_EQ(dialogs.problems[0],
              "'" + notAPack + "' is not a valid art pack: it is not a zip archive.");
    EXPECT_FALSE(std::filesystem::exists(packFolder() + "notes.zip"));

    std::filesystem::copy_file(std::string(TINTWALL_SAMPLER_PACK), home.path() + "pack.txt");
    std::filesystem::create_symlink(packFolder() + "Sampler.zip", home.path() + "Sampler.zip");
    std::filesystem::create_directories(home.path() + "hard");
    std::filesystem::create_hard_link(packFolder() + "Second.zip", home.path() + "hard/Second.zip");
    // A hard link shares the inode, so an unchanged inode shows the installed file was not
    // replaced by a new one.
    const auto inode = [](const std::string& path) {
        struct stat status {};
        ::stat(path.c_str(), &status);
        return status.st_ino;
    };
    const ino_t installed = inode(packFolder() + "Second.zip");
    // Not a zip; the pack folder itself; the installed pack through a link, a hard link and a
    // path through "..".
    for (const std::string& chosen :
         {home.path() + "pack.txt", packFolder() + "Second.zip", home.path() + "Sampler.zip",
          home.path() + "hard/Second.zip", packFolder() + "../packs/Second.zip"}) {
        dialogs.chosen = chosen;
        trigger("PackInstall");
        // None of these adds a problem beyond the first refusal's, and the count of packs is
        // unchanged.
        EXPECT_EQ(dialogs.problems.size(), 1U) << chosen;
        EXPECT_EQ(status(), "  Two packs installed") << chosen;
    }
    EXPECT_EQ(inode(packFolder() + "Second.zip"), installed) << "nothing was copied over it";
    // The installed pack was not replaced by the link.
    EXPECT_FALSE(std::filesystem::is_symlink(packFolder() + "Sampler.zip"));
    EXPECT_FALSE(std::filesystem::exists(packFolder() + "pack.txt"));
}

TEST_F(PacksPageTest, AFailedCopyReportsTheCodeAndKeepsWhatThePackFolderHolds) {
    open();
    // A folder where the copy goes: the copy cannot replace it, whoever runs the test.
    std::filesystem::create_directories(packFolder() + "Blocked.zip/kept");
    std::filesystem::create_directories(home.path() + "new");
    dialogs.chosen = home.path() + "new/Blocked.zip";
    std::filesystem::copy_file(std::string(TINTWALL_SAMPLER_PACK), dialogs.chosen);
    trigger("PackInstall");
    ASSERT_EQ(dialogs.problems.size(), 1U);
    // rfind at position 0 tests that the problem starts with what failed and where.
    EXPECT_EQ(dialogs.problems[0].rfind(
                  "The pack could not be installed into the folder " + packFolder() + ". ", 0),
              0U)
        << "says what and where: " << dialogs.problems[0];
    // The folder and its content are left in place.
    EXPECT_TRUE(std::filesystem::exists(packFolder() + "Blocked.zip/kept"));
    EXPECT_EQ(status(), "  Two packs installed");
}

// Making a pack from a folder, from the menu or by a drop on the pack list.

class PackMakingTest : public PacksPageTest {
  protected:
    // A folder of `count` small pictures named after the pack naming.
    std::string pictureFolder(const std::string& name, int count) {
        // For i = 2 the file is "1912 - Study 2 - A. Painter.png", which the pack maker reads as
        // title "Study 2" and author "A. Painter".
        const std::string folder = home.path() + name + "/";
        std::filesystem::create_directories(folder);
        for (int i = 1; i <= count; ++i) {
            QImage picture(40, 30, QImage::Format_RGB32);
            // A hue of i times 40 makes each picture differ.
            picture.fill(QColor::fromHsv(i * 40, 200, 200));
            const std::string file = folder + "19" + std::to_string(10 + i) + " - Study " +
                                     std::to_string(i) + " - A. Painter.png";
            EXPECT_TRUE(picture.save(QString::fromStdString(file), "PNG"));
        }
        return folder;
    }
    void drop(const std::vector<std::string>& paths) {
        QMimeData data;
        QList<QUrl> urls;
        for (const std::string& path : paths) {
            urls << QUrl::fromLocalFile(QString::fromStdString(path));
        }
        data.setUrls(urls);
        // Offscreen, only a drag of the platform's own reaches a widget: the drop goes to the
        // list's handler as the list's window would deliver it.
        QObject* drops = list()->findChild<QObject*>(QStringLiteral("PackDrops"));
        ASSERT_NE(drops, nullptr);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // The handler returns true when it takes the drop.
        EXPECT_TRUE(drops->eventFilter(list()->viewport(), &event));
        EXPECT_TRUE(event.isAccepted());
    }
    const TPack* selectedPack() {
        const QListWidgetItem* item = list()->currentItem();
        // Null unless the current row is also selected, so a row made current by focus alone gives
        // no pack.
        return item != nullptr && item->isSelected() ? TPackList::PackOfItem(item) : nullptr;
    }
};

// The pack is made off the interface thread with the progress bar moving per picture, nothing
// remote starts meanwhile, and the new pack is selected.
TEST_F(PackMakingTest, TheMenuItemMakesAPackOfAFolderAndSelectsIt) {
    open();
    dialogs.folder = pictureFolder("Summer Sketches", 3);
    dialogs.packName = "My Sketches";
    std::vector<int> progress;
    std::string remoteAnswer;
    QObject::connect(child<QProgressBar>("PB"), &QProgressBar::valueChanged, window.get(),
                     [&](int value) {
                         // The bar's values above 0 are the per-picture steps.
                         if (value > 0) {
                             progress.push_back(value);
                         }
                         // The first bar change sends one remote request while the pack is made.
                         if (remoteAnswer.empty()) {
                             remoteAnswer = Remote(*window, "next");
                         }
                     });
    trigger("PopupMakePack");
    // The folder's name is offered as the pack's name.
    EXPECT_EQ(dialogs.suggestedNames, std::vector<std::string>{"Summer Sketches"});
    EXPECT_TRUE(dialogs.errors.empty()) << dialogs.errors.front();
    EXPECT_TRUE(dialogs.problems.empty());
    const TPack* made = selectedPack();
    ASSERT_NE(made, nullptr) << "the new pack is selected";
    EXPECT_EQ(made->Name, "My Sketches");
    // The pack is written into the packs folder.
    EXPECT_EQ(std::filesystem::path(made->FileName).parent_path(),
              std::filesystem::path(packFolder()).parent_path());
    ASSERT_EQ(made->Pictures.size(), 3U);
    EXPECT_EQ(made->Pictures[1].Title, "Study 2");
    EXPECT_EQ(made->Pictures[1].Author, "A. Painter");
    EXPECT_EQ(list()->count(), 4);
    // Three pictures move the bar after the first and the second: 100 / 3 truncates to 33 and 200
    // / 3 to 66.
    EXPECT_EQ(progress, (std::vector<int>{33, 66}));
    EXPECT_EQ(remoteAnswer, "error a command is running; try again when it has finished");
    EXPECT_EQ(Options->DesktopsChanged, 0) << "no exposition ran meanwhile";
    EXPECT_TRUE(child<QWidget>("PC")->isEnabled());
}

TEST_F(PackMakingTest, AFolderWithoutPicturesIsReportedInOneBoxAndAddsNoPack) {
    open();
    dialogs.folder = home.path() + "Notes/";
    std::filesystem::create_directories(dialogs.folder);
    std::ofstream(dialogs.folder + "todo.txt") << "not a picture";
    trigger("PopupMakePack");
    ASSERT_EQ(dialogs.errors.size(), 1U);
    EXPECT_NE(dialogs.errors[0].find(dialogs.folder), std::string::npos) << dialogs.errors[0];
    EXPECT_NE(dialogs.errors[0].find("no pictures to make a pack of"), std::string::npos);
    EXPECT_NE(dialogs.errors[0].find("todo.txt"), std::string::npos) << "says what was skipped";
    EXPECT_EQ(list()->count(), 3);
    // The packs folder still holds only the two installed packs.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(packFolder()), {}), 2)
        << "nothing written to the pack folder";
    EXPECT_TRUE(child<QWidget>("PC")->isEnabled());
}

// A dropped folder or dropped pictures make a pack named after their folder.
TEST_F(PackMakingTest, ADropOfAFolderOrOfPicturesMakesAPack) {
    open();
    const std::string folder = pictureFolder("Winter", 2);
    std::vector<std::string> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        pictures.push_back(entry.path().string());
    }
    // First the folder itself, then its pictures one by one.
    const std::vector<std::string> drops[] = {{folder}, pictures};
    int packs = 3;
    for (const std::vector<std::string>& paths : drops) {
        // An empty name takes the suggestion, so the dropped folder is named after it.
        dialogs.packName = paths.size() == 1 ? "" : "Winter Again";
        drop(paths);
        // The drop's handler returns before the pack is listed, so the test waits for the new
        // count.
        EXPECT_TRUE(QTest::qWaitFor([&] { return list()->count() == packs + 1; }));
        ++packs;
        // Dropped pictures are also named after their folder.
        EXPECT_EQ(dialogs.suggestedNames.back(), "Winter");
        const TPack* made = selectedPack();
        ASSERT_NE(made, nullptr) << paths.size();
        EXPECT_EQ(made->Name, paths.size() == 1 ? "Winter" : "Winter Again");
        EXPECT_EQ(made->Pictures.size(), 2U);
    }
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(PackMakingTest, ADropOfAnArchiveInstallsIt) {
    open();
    // The extension in upper case is still taken as an archive.
    const std::string archive = home.path() + "Third.ZIP";
    std::filesystem::copy_file(std::string(TINTWALL_SAMPLER_PACK), archive);
    drop({archive});
    EXPECT_TRUE(QTest::qWaitFor([&] { return list()->count() == 4; }));
    EXPECT_TRUE(std::filesystem::exists(packFolder() + "Third.ZIP"));
    ASSERT_NE(selectedPack(), nullptr);
    EXPECT_EQ(selectedPack()->FileName, packFolder() + "Third.ZIP");
    // An archive is installed, not made into a pack, so no name was asked.
    EXPECT_TRUE(dialogs.suggestedNames.empty()) << "no pack is made of an archive";
}

TEST_F(PacksPageTest, RemoveAsksAndCancelKeepsThePack) {
    open();
    list()->setCurrentRow(1);
    const std::string file = TPackList::PackOfItem(list()->item(1))->FileName;
    trigger("PackRemove");
    EXPECT_EQ(dialogs.removeQuestions, 1);
    // The question names the pack by its title and file.
    EXPECT_EQ(dialogs.removeQuestion, "Tintwall Sampler | " + file) << "names the pack";
    EXPECT_TRUE(std::filesystem::exists(file));
    // Declined: the pack and its selection stay.
    EXPECT_EQ(list()->currentRow(), 1);

    dialogs.answerOk = true;
    trigger("PackRemove");
    EXPECT_FALSE(std::filesystem::exists(file));
    // Accepted: the file is gone and one pack is counted.
    EXPECT_EQ(status(), "  One pack installed");
}

TEST_F(PacksPageTest, TheSamplerPackIsRestoredFromTheMenuOrWithNoPacksLeftFromTheStatusLine) {
    open();
    // The bundled pack's file name, which neither installed copy uses, so it counts as missing.
    const std::string sampler = packFolder() + "Tintwall Sampler.zip";
    QMenu* menu = child<QMenu>("PM");
    QAction* restore = child<QAction>("PopupRestore");
    // Visibility is decided when the menu is about to show.
    emit menu->aboutToShow();
    EXPECT_TRUE(restore->isVisible()) << "the bundled pack is missing";
    dialogs.answerOk = true;
    // Removes row 0 twice, which leaves only the closing item.
    for (int pack = 0; pack < 2; ++pack) {
        list()->setCurrentRow(0);
        trigger("PackRemove");
    }
    ASSERT_EQ(list()->count(), 1);
    EXPECT_TRUE(status().contains("Restore the sampler pack")) << status().toStdString();
    // The status line's link restores the pack and selects it.
    emit child<QLabel>("PSB")->linkActivated("restore");
    EXPECT_TRUE(std::filesystem::exists(sampler));
    ASSERT_EQ(list()->count(), 2);
    EXPECT_EQ(list()->currentRow(), 0) << "the restored pack is selected";

    emit menu->aboutToShow();
    EXPECT_FALSE(restore->isVisible()) << "nothing to restore";
    list()->clearSelection();
    EXPECT_FALSE(status().contains("Restore")) << status().toStdString();
    std::filesystem::remove(sampler);
    // Triggering the hidden item still restores the removed file.
    restore->trigger();
    EXPECT_TRUE(std::filesystem::exists(sampler));
    EXPECT_TRUE(dialogs.problems.empty());
}

// Loading a picture lets events run; what they change wins and the picture that was loading is
// dropped, so the preview never shows a picture that no longer matches the page.
// A picture decodes on a thread of its own: the window's events go on all through its load, to
// the end of the decoding, not only while the entry is read from the pack.
TEST_F(PacksPageTest, ThePreviewDecodesWhileTheWindowsEventsRun) {
    const std::string folder = home.path() + "slow/";
    std::filesystem::create_directories(folder);
    // Noise in progressive scans: the decoder walks every block once per scan, whatever size
    // the preview asks for.
    const QImage noise = NoisePicture(4000, 3000, 7);
    QImageWriter writer(QString::fromStdString(folder + "1 - 1900 - Noise - A. Painter.jpg"));
    writer.setProgressiveScanWrite(true);
    ASSERT_TRUE(writer.write(noise));
    packmaker::PackRequest request;
    request.paths = {folder};
    request.name = "Slow Picture";
    // Built with the pack maker straight into the packs folder before the window opens.
    ASSERT_TRUE(
        packmaker::WritePack(packmaker::PlanPack(request), packFolder() + "slow.zip", false).made);
    open();
    const QList<QListWidgetItem*> found = list()->findItems("Slow Picture", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);

    using Clock = std::chrono::steady_clock;
    std::vector<Clock::time_point> ticks;
    // Records the time of each 1 ms timer event that runs while the selection loads.
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ticks.push_back(Clock::now()); });
    ticker.start();
    const Clock::time_point start = Clock::now();
    // Returns only once the load has finished; events run meanwhile.
    list()->setCurrentItem(found.front());
    const Clock::time_point end = Clock::now();
    ticker.stop();

    EXPECT_FALSE(child<QLabel>("Preview")->pixmap().isNull());
    EXPECT_TRUE(dialogs.problems.empty());
    const Clock::time_point middle = start + (end - start) / 2;
    // At least one event ran in the second half of the load, so events go on through the decoding
    // and not only at its start.
    EXPECT_TRUE(std::any_of(ticks.begin(), ticks.end(), [&](auto tick) { return tick > middle; }))
        << ticks.size() << " events ran in a load of "
        << std::chrono::duration_cast<std::chrono::milliseconds>(end - start).count() << " ms";
}

TEST_F(PacksPageTest, ALoadOvertakenByANewSelectionOrARemoveIsDropped) {
    open();
    const QLabel* preview = child<QLabel>("Preview");
    QListWidget* pv = list();
    // Queued, so it runs during the load of row 0 and selects the closing item.
    QMetaObject::invokeMethod(
        pv, [pv] { pv->setCurrentRow(2); }, Qt::QueuedConnection);
    pv->setCurrentRow(0);
    // The later selection wins: the closing item's status, position and built-in portrait picture.
    EXPECT_EQ(status(), "  Get more art packs from our web-site!");
    EXPECT_EQ(position(), "");
    EXPECT_GT(preview->height(), preview->width()) << "the built-in picture, not the pack's";

    dialogs.answerOk = true;
    // Queued, so the removal runs during the load of row 0 and wins.
    QMetaObject::invokeMethod(
        pv, [this] { trigger("PackRemove"); }, Qt::QueuedConnection);
    pv->setCurrentRow(0);
    EXPECT_EQ(dialogs.removeQuestions, 1);
    EXPECT_EQ(status(), "  One pack installed");
    EXPECT_EQ(position(), "");
    // The removed pack's picture is not shown.
    EXPECT_TRUE(preview->pixmap().isNull());
    EXPECT_TRUE(dialogs.problems.empty());
}

// The count after a reload, in the design's words where they spell it differently.
TEST_F(PacksPageTest, TheStatusCountsTheInstalledPacks) {
    struct Case {
        int packs;
        const char* status;
    };
    // 0, 1 and 21 are spelled as the design spells them, while 100 is shown as a numeral.
    const Case cases[] = {{0, "  None packs installed"},
                          {1, "  One pack installed"},
                          {21, "  Twenty one packs installed"},
                          {100, "  100 packs installed"}};
    // Starts from an empty packs folder.
    std::filesystem::remove(packFolder() + "Sampler.zip");
    std::filesystem::remove(packFolder() + "Second.zip");
    int installed = 0;
    for (const Case& c : cases) {
        // Copies continue from the previous case, so the folder grows to each case's count.
        for (; installed < c.packs; ++installed) {
            std::filesystem::copy_file(TestDataPath("packs/good.zip"),
                                       packFolder() + "pack-" + std::to_string(installed) + ".zip");
        }
        // Reopening reloads the list with the new count.
        window.reset();
        open();
        EXPECT_TRUE(status().startsWith(c.status)) << status().toStdString();
        ASSERT_EQ(list()->count(), c.packs + 1) << c.packs;
        // The closing item follows the packs.
        EXPECT_EQ(list()->item(c.packs)->text(), "Get more packs!");
        EXPECT_EQ(list()->currentItem(), nullptr);
    }
}

// Grey with white labels, icons 75 pixels apart both ways, and a selection that stays visible
// when the focus leaves the list.
TEST_F(PacksPageTest, ThePackListHasTheDesignedColoursAndSpacing) {
    open();
    window->show();
    QListWidget* pv = list();
    // Each item is centred in its cell and starts at its top.
    const auto place = [pv](int row) {
        const QRect rect = pv->visualItemRect(pv->item(row));
        return QPoint(rect.center().x(), rect.top());
    };
    EXPECT_EQ(place(1) - place(0), QPoint(75, 0));
    // The third item wraps to the next row, 75 pixels below the first.
    EXPECT_EQ(place(2) - place(0), QPoint(0, 75));

    pv->setCurrentRow(0);
    // Moves the focus away from the list so the selection is drawn without it.
    child<QPushButton>("FrontAction")->setFocus();
    QApplication::processEvents();
    const QImage shown = pv->viewport()->grab().toImage();
    const auto colours = [&](const QRect& area) {
        std::set<QRgb> found;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                // Masks off the alpha so colours compare as RGB.
                found.insert(shown.pixel(x, y) & 0xFFFFFF);
            }
        }
        return found;
    };
    const QRgb grey = 0x808080;
    const QRgb white = 0xFFFFFF;
    // A 10 by 10 area 5 pixels right of the third item, where no item is drawn.
    const QRect empty(pv->visualItemRect(pv->item(2)).topRight() + QPoint(5, 0), QSize(10, 10));
    EXPECT_EQ(colours(empty), std::set<QRgb>{grey}) << "the list's background";
    EXPECT_TRUE(colours(pv->visualItemRect(pv->item(1))).contains(white)) << "a label";
    const std::set<QRgb> selected = colours(pv->visualItemRect(pv->item(0)));
    EXPECT_TRUE(std::any_of(selected.begin(), selected.end(), [&](QRgb c) {
        // The selected item shows a colour other than the background grey and the label white.
        return c != grey && c != white;
    })) << "the selection shows without the focus";
}

// A full disk during the copy, made by a file size limit on this process: the problem is shown,
// the installed pack of that name stays as it was, and nothing else is left in the folder.
TEST_F(PacksPageTest, AnInstallThatCannotBeWrittenKeepsTheInstalledPack) {
    const std::string installed = packFolder() + "Sampler.zip";
    // The installed pack is replaced by a known small file, so its content can be compared
    // afterwards.
    std::filesystem::copy_file(TestDataPath("packs/good.zip"), installed,
                               std::filesystem::copy_options::overwrite_existing);
    open();
    std::filesystem::create_directories(home.path() + "new");
    dialogs.chosen = home.path() + "new/Sampler.zip";
    std::filesystem::copy_file(std::string(TINTWALL_SAMPLER_PACK), dialogs.chosen);
    const long long limit = 16 * 1024;
    // The chosen pack must be larger than the limit, so its copy cannot complete.
    ASSERT_GT(std::filesystem::file_size(dialogs.chosen), static_cast<std::uintmax_t>(limit));
    {
        // The limit holds only while the install runs.
        const FileSizeLimit full(limit);
        trigger("PackInstall");
    }
    ASSERT_EQ(dialogs.problems.size(), 1U);
    EXPECT_FALSE(dialogs.problems[0].empty());
    EXPECT_EQ(ReadWholeFile(installed), ReadWholeFile(TestDataPath("packs/good.zip")));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(packFolder())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    // No partial or temporary file is left beside the two installed packs.
    EXPECT_EQ(names, (std::vector<std::string>{"Sampler.zip", "Second.zip"}));
    EXPECT_EQ(status(), "  Two packs installed");
}

// Right-clicking the page, or anything on it that has no menu of its own, opens the page's
// menu; Remove is offered only while a pack is selected.
TEST_F(PacksPageTest, ARightClickOnThePageOpensItsMenu) {
    open();
    window->show();
    QMenu* pm = child<QMenu>("PM");
    // Sends a mouse context-menu event and reports whether the page's menu opened, hiding it again
    // for the next check.
    const auto rightClick = [&](QWidget* target) {
        const QPoint at(3, 3);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
        const bool opened = pm->isVisible();
        pm->hide();
        return opened;
    };
    for (const char* name : {"PS", "Preview", "PSB", "FrontAction"}) {
        EXPECT_TRUE(rightClick(child<QWidget>(name))) << name;
    }
    EXPECT_TRUE(rightClick(list()->viewport())) << "the pack list";
    const QAction* remove = child<QAction>("PopupRemove");
    EXPECT_FALSE(remove->isVisible()) << "no pack selected";
    list()->setCurrentRow(0);
    EXPECT_TRUE(remove->isVisible());
    // Row 2 is the closing item, which offers no removal.
    list()->setCurrentRow(2);
    EXPECT_FALSE(remove->isVisible()) << "the closing item";
}

TEST(StartupSwitches, OnlyTheFirstArgumentCountsExactly) {
    struct Case {
        std::vector<const char*> arguments;
        bool startup;
        bool install;
    };
    const Case cases[] = {
        {{"tintwall"}, false, false},
        {{"tintwall", "/startup"}, true, false},
        {{"tintwall", "/install"}, false, true},
        {{"tintwall", "/STARTUP"}, false, false},
        {{"tintwall", "/Install"}, false, false},
        {{"tintwall", "x", "/startup"}, false, false},
        {{"tintwall", "/install", "/startup"}, false, true},
    };
    for (const Case& c : cases) {
        const StartupSwitches switches = StartupSwitches::FromArguments(
            static_cast<int>(c.arguments.size()), c.arguments.data());
        // The last argument names the case in a failure.
        EXPECT_EQ(switches.startup, c.startup) << c.arguments.back();
        EXPECT_EQ(switches.install, c.install) << c.arguments.back();
    }
}

// Ends from outside, wired as the program wires them: a quit signal and the session manager's
// request to save both end the program as a confirmed exit, which stores the unsaved options and
// every pack's current picture. The session manager's request is passed on before it returns, as
// the session manager goes on once it has asked.
TEST_F(PacksPageTest, AQuitSignalAndTheSessionsEndSaveTheOptionsAndEveryPacksPicture) {
    struct Case {
        const char* name;
        std::function<void()> ask;
        bool passedOnAtOnce;
    };
    // A signal is passed on to the window later, whereas the session's request is passed on before
    // it returns.
    const std::vector<Case> cases = {
        {"SIGTERM", [] { std::raise(SIGTERM); }, false},
        {"the session's end",
         [] {
             auto* manager = qApp->findChild<QSessionManager*>();
             ASSERT_NE(manager, nullptr);
             emit qApp->commitDataRequest(*manager);
         },
         true},
    };
    int round = 0;
    for (const Case& c : cases) {
        TTWMF& w = open();
        platform::QuitSignals quitSignals;
        int requests = 0;
        // Counts the requests, while the second connection is queued to the confirmed exit as the
        // program wires it.
        QObject::connect(&quitSignals, &platform::QuitSignals::quitRequested,
                         [&requests] { ++requests; });
        QObject::connect(&quitSignals, &platform::QuitSignals::quitRequested, &w,
                         &TTWMF::ConfirmedExit, Qt::QueuedConnection);
        // Changed in memory only; each round stores values of its own.
        const int lightness = round == 0 ? 0 : 2;
        Options->ColorLightness = lightness;
        std::vector<std::string> files;
        for (int row = 0; row < 2; ++row) {
            TPack* pack = TPackList::PackOfItem(list()->item(row));
            pack->No = 3 + row + 5 * round;
            files.push_back(pack->FileName);
        }
        c.ask();
        if (c.passedOnAtOnce) {
            EXPECT_EQ(requests, 1) << c.name;
        }
        // Waits up to 250 times 20 ms for the program to end.
        for (int wait = 0; wait < 250 && w.agent()->IsIconShown(); ++wait) {
            QTest::qWait(20);
        }
        EXPECT_EQ(requests, 1) << c.name;
        EXPECT_FALSE(w.agent()->IsIconShown()) << c.name << ": the program ends";
        window.reset();  // the end of the program's event loop
        // Read back from storage, so these values were saved by the exit.
        EXPECT_EQ(ReadStoredOptions().ColorLightness, lightness) << c.name;
        for (int row = 0; row < 2; ++row) {
            EXPECT_EQ(ReadStoredPictureNo(files[row]), 3 + row + 5 * round) << c.name << " " << row;
        }
        ++round;
    }
}

// With the clock as the tray icon the icon shows the time: the timer redraws it each minute.
TEST_F(MainWindowTest, TheClockIconIsRedrawnEachMinute) {
    {
        TOptions options;
        options.AutoChangeIcon = 2;
        // Stored before the window opens, so the agent starts with the clock icon.
        options.AutoChangeEnabled = false;  // every working firing only redraws
        options.Save();
    }
    TTWMF& w = open();
    // The shown icon at 16 by 16, in the format the drawn clock is compared in.
    const auto shownIcon = [&w] {
        return w.agent()
            ->trayIcon()
            ->icon()
            .pixmap(QSize(16, 16))
            .toImage()
            .convertToFormat(QImage::Format_ARGB32);
    };
    const auto clockAt = [](int minute) {
        return MakeIconImage(2, 12, minute).convertToFormat(QImage::Format_ARGB32);
    };
    ASSERT_NE(w.agent()->trayIcon(), nullptr);
    // The fake clock stands at noon, so the clock first shows 12:00.
    EXPECT_EQ(shownIcon(), clockAt(0));
    for (int firing = 0; firing < 2; ++firing) {  // the first work comes at the second firing
        clock.pass(15);
        w.agent()->TimerTick();
    }
    for (int minute = 1; minute <= 3; ++minute) {
        // Four firings of 15 seconds make a minute.
        for (int firing = 0; firing < 4; ++firing) {
            clock.pass(15);
            w.agent()->TimerTick();
        }
        EXPECT_EQ(shownIcon(), clockAt(minute)) << "12:0" << minute;
    }
}

// Each reload of the pack list draws the closing item's icon anew: the rare one (8) one time in
// seven, else the usual one (4).
TEST_F(PacksPageTest, TheClosingItemsIconIsTheRareOneOneTimeInSeven) {
    open();
    const std::vector<QIcon> icons = LoadProgramIcons();
    // Needs at least nine icons, since the closing item uses icons 4 and 8.
    ASSERT_GT(icons.size(), 8U);
    const auto image = [](const QIcon& icon) { return icon.pixmap(QSize(16, 16)).toImage(); };
    const QImage usual = image(icons[4]);
    const QImage rare = image(icons[8]);
    ASSERT_NE(usual, rare);
    dialogs.chosen = home.path() + "not-a-pack.txt";  // nothing to install: the list only reloads
    // A fixed seed makes the count of rare icons the same on each run.
    platform::SeedRandom(20261216);
    constexpr int kReloads = 490;
    int rareOnes = 0;
    // Each refused install reloads the list and draws the closing item's icon again.
    for (int i = 0; i < kReloads; ++i) {
        trigger("PackInstall");
        ASSERT_EQ(list()->count(), 3);
        const QImage shown = image(list()->item(2)->icon());
        if (shown == rare) {
            ++rareOnes;
        } else {
            // Any icon that is not the rare one must be the usual one.
            ASSERT_EQ(shown, usual) << i;
        }
    }
    // 490 / 7 gives 70 rare icons, allowing 16 either way.
    EXPECT_NEAR(rareOnes, kReloads / 7, 16) << "one in seven";
}

}  // namespace
