// The Options and About pages inside the real main window, offscreen: their controls, the
// edited state, Apply and Cancel against the real options store, and the addresses the About
// page opens (caught by URL handlers instead of a desktop).
#include "agent/agent.h"
#include "agent/options.h"
#include "agent/tray_images.h"
#include "app/foundation/product.h"
#include "caption_fit.h"
#include "main_window.h"
#include "platform/desktop/wallpaper.h"
#include "platform/system/autostart.h"
#include "platform/system/random.h"
#include "platform/system/settings_store.h"
#include "shell_helpers.h"
#include "temp_home.h"
#include "test_language.h"
#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

// Pins both clocks to constants so every test sees the same moment; the Apply test's expected
// clock icon, MakeIconImage(2, 12, 0), relies on the time never moving.
class FixedClock : public TAgentClock {
  public:
    double MonotonicSeconds() const override { return 5000.0; }
    double LocalNowDays() const override { return 46091.5; }  // noon
};

// Answers every question with no: exit is not confirmed, no pack is removed and no pack is chosen.
// Errors and problems go into errors, so a test can read the message instead of a dialog
// appearing.
class SilentDialogs : public TUserDialogs {
  public:
    bool ConfirmExit() override { return false; }
    void ShowError(const std::string& text) override { errors.push_back(text); }
    void ShowProblem(const std::string& text) override { errors.push_back(text); }
    bool ConfirmRemovePack(const std::string&, const std::string&) override { return false; }
    std::string ChoosePackToInstall(QWidget*) override { return {}; }
    std::vector<std::string> errors;
};

// Catches what the program asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT

  public:
    // Registers this object for the four schemes, so QDesktopServices::openUrl calls the slot
    // named "open" instead of a desktop program. The slot is found by its name as a string, so
    // renaming it breaks the catch without a compile error.
    UrlCatcher() {
        for (const char* scheme : {"http", "https", "mailto", "file"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
        }
    }
    // Unregisters the same four schemes, so the handlers do not outlive the test that made this
    // catcher.
    ~UrlCatcher() override {
        for (const char* scheme : {"http", "https", "mailto", "file"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }
    // Every caught address in call order, fully percent-encoded, so comparisons must use encoded
    // text such as %20.
    QStringList opened;

  public slots:
    void open(const QUrl& url) { opened << url.toString(QUrl::FullyEncoded); }
};

// The next control that the tab key reaches after `widget`.
QWidget* NextTabStop(QWidget* widget) {
    // Walks the focus chain from the widget. Only the focus policy is checked, not visibility or
    // enablement, so hidden controls such as OAB still count as tab stops.
    QWidget* next = widget->nextInFocusChain();
    // Stops at the first widget that takes tab focus, or at the widget itself after one full loop,
    // so a chain with no other stop returns the widget instead of spinning.
    while (next != widget && !(next->focusPolicy() & Qt::TabFocus)) {
        next = next->nextInFocusChain();
    }
    return next;
}

// Collects the item texts in order, so a whole list compares as one QStringList; an empty box
// gives an empty list.
QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
        items << list->itemText(i);
    }
    return items;
}

// Builds the window with the silent dialogs and the fixed clock; the helpers below look controls
// up by object name in the opened window.
class OptionPagesTest : public WindowFixture<SilentDialogs, FixedClock> {
  protected:
    template <typename T>
    T* child(const char* name) {
        // EXPECT rather than ASSERT: an unknown name is reported with that name and the test goes
        // on, with null returned to the caller.
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void choose(const char* list, int position) {
        QComboBox* box = child<QComboBox>(list);
        box->setCurrentIndex(position);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is emitted
        // here by hand to make the change count as an edit.
        emit box->activated(position);
    }
    // In these tests index 1 holds the Options controls and index 2 the About links; Apply and
    // Cancel both return to index 0.
    void openPage(int index) { child<QTabWidget>("PC")->setCurrentIndex(index); }
};

TEST_F(OptionPagesTest, OptionsPageHasTheDesignedControlsInTabOrder) {
    open();
    // The designed places; a control whose caption needs more is wider, and the ones after it
    // on its row move on by as much.
    const QRect box = child<QWidget>("OSB")->geometry();
    // The box keeps its designed corner and height; only its width may grow past 561 when captions
    // need more room.
    EXPECT_EQ(box.topLeft(), QPoint(8, 8));
    EXPECT_EQ(box.height(), 265);
    EXPECT_GE(box.width(), 561);
    EXPECT_EQ(child<QCheckBox>("ACC")->text(), "Automatically change my desktop every");
    const QRect change = child<QCheckBox>("ACC")->geometry();
    EXPECT_EQ(change.topLeft(), QPoint(0, 25));
    EXPECT_GE(change.width(), 209);
    EXPECT_EQ(Items(child<QComboBox>("ACH")), (QStringList{"1", "2", "3", "4", "5", "6", "9", "12",
                                                           "18", "24", "36", "48", "72", "96"}));
    // The hours list follows the check box 7 px after its right edge. At the designed width of
    // 209, right() is 0 + 209 - 1 = 208, so the list sits at x 215.
    EXPECT_EQ(child<QComboBox>("ACH")->geometry(), QRect(change.right() + 7, 23, 49, 21));
    EXPECT_EQ(Items(child<QComboBox>("ACI")),
              (QStringList{"no icon", "a small icon", "a small clock"}));
    EXPECT_EQ(child<QLabel>("ACL")->text(),
              QString::fromUtf8("  Enable the Tintwall\u2122 technology"));
    EXPECT_EQ(child<QLabel>("ACIL2")->text(), "in the notification area");
    EXPECT_EQ(Items(child<QComboBox>("PCO")), (QStringList{"Centered", "Bottom-right", "Both"}));
    EXPECT_EQ(Items(child<QComboBox>("PCS")), (QStringList{"Smaller", "Optimal", "Larger"}));
    EXPECT_EQ(Items(child<QComboBox>("CCLC")), (QStringList{"Darker", "Optimal", "Brighter"}));
    EXPECT_EQ(Items(child<QComboBox>("CCSC")),
              (QStringList{"Softer", "Optimal", "Deeper", "Fluctuate"}));
    EXPECT_EQ(Items(child<QComboBox>("MCM")),
              (QStringList{"Primary only", "Each its own picture", "All the same picture"}));
    EXPECT_EQ(child<QCheckBox>("MCLS")->text(), "Lock screen too");
    // CCIR keeps its exact designed rectangle; its caption is short enough to fit at the default
    // font.
    EXPECT_EQ(child<QCheckBox>("CCIR")->geometry(), QRect(0, 210, 97, 17));
    // The Cancel button ends where the box ends. With the designed width of 561, x is 496, and 496
    // + 73 = 569 = 8 + 561.
    EXPECT_EQ(child<QPushButton>("OCB")->geometry(), QRect(box.width() - 65, 280, 73, 25));

    const char* order[] = {"ACC",  "ACH",  "ACI", "PCO",  "PCS", "CCIE", "CCIN", "CCIR",
                           "CCLC", "CCSC", "MCM", "MCLS", "OMB", "OAB",  "OCB"};
    // Compares each adjacent pair once, making 14 checks for 15 names; the bound i + 1 keeps the
    // last name from having no successor.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        EXPECT_EQ(NextTabStop(child<QWidget>(order[i])), child<QWidget>(order[i + 1])) << order[i];
    }
}

TEST_F(OptionPagesTest, MoreShowsTheColourSectionWithoutApplyAndStartsSimple) {
    open();
    // isVisible is false for every widget until its window is shown, so the window must be shown
    // before the visibility checks.
    window->show();
    openPage(1);
    auto* more = child<QPushButton>("OMB");
    EXPECT_EQ(more->text(), "&More >");
    EXPECT_FALSE(child<QWidget>("CCL")->isVisible());
    EXPECT_FALSE(child<QWidget>("CCSC")->isVisible());
    EXPECT_FALSE(child<QWidget>("OAB")->isVisible());
    more->click();
    EXPECT_EQ(more->text(), "< &Simple");
    EXPECT_TRUE(child<QWidget>("CCL")->isVisible());
    EXPECT_TRUE(child<QWidget>("CCSC")->isVisible());
    EXPECT_TRUE(child<QWidget>("MCM")->isVisible());
    EXPECT_TRUE(child<QWidget>("MCLS")->isVisible());
    // Switching the view alone does not reveal Apply; only a change to a value does.
    EXPECT_FALSE(child<QWidget>("OAB")->isVisible()) << "the view alone is no edit";
    more->click();
    EXPECT_EQ(more->text(), "&More >");
    // Back in the simple view, the influence and monitor controls hide again along with the colour
    // section.
    EXPECT_FALSE(child<QWidget>("CCIE")->isVisible());
    EXPECT_FALSE(child<QWidget>("MCM")->isVisible());
}

TEST_F(OptionPagesTest, ClearingTheLastInfluenceChecksNeutralAndAutoChangeEnablesTheLists) {
    {
        TOptions options;
        options.ColorInfluence = 4;
        options.Save();
    }
    open();
    auto* relaxing = child<QCheckBox>("CCIR");
    auto* neutral = child<QCheckBox>("CCIN");
    // With only the value 4 stored, CCIN starts unchecked. Clicking CCIR then clears the last
    // checked influence, and the page checks CCIN rather than leave none.
    EXPECT_FALSE(neutral->isChecked()) << "exactly the stored influences";
    relaxing->click();
    EXPECT_TRUE(neutral->isChecked());
    EXPECT_FALSE(relaxing->isChecked());
    // isHidden rather than isVisible, because this window is never shown.
    EXPECT_FALSE(child<QWidget>("OAB")->isHidden()) << "a user edit shows Apply";

    auto* change = child<QCheckBox>("ACC");
    // Auto change starts enabled, and the rest of the test depends on that.
    ASSERT_TRUE(change->isChecked());
    change->click();
    EXPECT_FALSE(child<QComboBox>("ACH")->isEnabled());
    EXPECT_FALSE(child<QComboBox>("ACI")->isEnabled());
    // Unchecking disables both lists but keeps their selections, so re-enabling restores them.
    EXPECT_EQ(child<QComboBox>("ACH")->currentText(), "24") << "the selection stays";
}

TEST_F(OptionPagesTest, ApplyStoresTheEditsWritesAutostartAndTurnsTheIconIntoTheClock) {
    // KDE keeps MCLS enabled, as the lock-screen test below shows, so clicking it is a real edit.
    home.setEnv("XDG_CURRENT_DESKTOP", "KDE");  // a desktop with a lock-screen picture
    TTWMF& w = open();
    openPage(1);
    // Indices into the lists checked above: ACI 2 is "a small clock", ACH 6 is "9", PCS 0 is
    // "Smaller" and MCM 2 is "All the same picture".
    choose("ACI", 2);
    choose("ACH", 6);
    choose("PCS", 0);
    choose("MCM", 2);
    child<QCheckBox>("MCLS")->click();
    // Two clicks leave ACC checked, so after Apply auto change stays on and the autostart file is
    // written.
    child<QCheckBox>("ACC")->click();
    child<QCheckBox>("ACC")->click();
    // Leaving for another page and coming back must not drop the pending edits.
    openPage(2);
    openPage(1);
    EXPECT_EQ(child<QComboBox>("ACH")->currentText(), "9") << "edits survive other pages";
    child<QPushButton>("OAB")->click();

    EXPECT_EQ(child<QTabWidget>("PC")->currentIndex(), 0);
    EXPECT_TRUE(child<QWidget>("OAB")->isHidden());
    const TOptionValues stored = ReadStoredOptions();
    EXPECT_EQ(stored.AutoChangeIcon, 2);
    // The interval is stored as the item's value, 9, not as its index, 6.
    EXPECT_EQ(stored.AutoChangeInterval, 9);
    EXPECT_EQ(stored.PictureSize, 0);
    EXPECT_EQ(stored.MonitorMode, 2);
    EXPECT_TRUE(stored.AlsoLockScreen);
    EXPECT_TRUE(FileExists(platform::AutostartFilePath(Product.Name)));
    QSystemTrayIcon* tray = w.agent()->trayIcon();
    ASSERT_NE(tray, nullptr);
    // Both images are converted to ARGB32, so the comparison ignores differences in pixel format.
    EXPECT_EQ(tray->icon().pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32),
              MakeIconImage(2, 12, 0).convertToFormat(QImage::Format_ARGB32))
        << "the clock at once";

    openPage(1);
    // Turning auto change off and applying again must remove the autostart file that the first
    // Apply wrote.
    child<QCheckBox>("ACC")->click();
    child<QPushButton>("OAB")->click();
    EXPECT_FALSE(ReadStoredOptions().AutoChangeEnabled);
    EXPECT_FALSE(FileExists(platform::AutostartFilePath(Product.Name)));
}

TEST_F(OptionPagesTest, CancelPutsTheStoredOptionsBackAndReturnsToPacks) {
    open();
    openPage(1);
    choose("PCO", 2);
    child<QCheckBox>("CCIE")->click();
    child<QPushButton>("OCB")->click();
    EXPECT_EQ(child<QTabWidget>("PC")->currentIndex(), 0);
    // Options holds the in-memory values, and Cancel must reload the controls from them.
    EXPECT_EQ(child<QComboBox>("PCO")->currentIndex(), Options->PictureOrientation);
    // CCIE mirrors bit 1 of the stored influence mask.
    EXPECT_EQ(child<QCheckBox>("CCIE")->isChecked(), (Options->ColorInfluence & 1) != 0);
    EXPECT_TRUE(child<QWidget>("OAB")->isHidden());
    // Without Apply nothing is written, so the store still holds the default orientation.
    EXPECT_EQ(ReadStoredOptions().PictureOrientation, kDefaultOptions.PictureOrientation);
}

// The controls of a shown page that carry a caption, and their captions' problems: a caption
// wider or higher than its control, or two controls of one parent on top of each other.
std::vector<std::string> CaptionProblems(QWidget* page) {
    std::vector<std::string> problems;
    std::vector<QWidget*> shown;
    for (QWidget* control : page->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<QLabel*>(control);
        // Counts as captioned: any label with text and no word wrap, any button and any combo box.
        // Wrapping labels are skipped.
        const bool captioned =
            (label != nullptr && !label->text().isEmpty() && !label->wordWrap()) ||
            qobject_cast<QAbstractButton*>(control) != nullptr ||
            qobject_cast<QComboBox*>(control) != nullptr;
        // isVisibleTo(page) leaves out controls hidden inside the page, such as the colour section
        // in the simple view.
        if (!captioned || !control->isVisibleTo(page)) {
            continue;
        }
        if (control->width() < NeededWidth(control)) {
            problems.push_back(control->objectName().toStdString() + " is " +
                               std::to_string(control->width()) + " px wide, needs " +
                               std::to_string(NeededWidth(control)));
        }
        if (control->height() < NeededHeight(control)) {
            problems.push_back(control->objectName().toStdString() + " is " +
                               std::to_string(control->height()) + " px high, needs " +
                               std::to_string(NeededHeight(control)));
        }
        // Each control is compared with those seen before it, so every pair is checked exactly
        // once.
        for (const QWidget* other : shown) {
            // The headings are bands that other headings may be written on.
            const bool headings = other->autoFillBackground() && control->autoFillBackground();
            // Only siblings are compared, because geometry is in the parent's coordinates and is
            // meaningless across parents.
            if (other->parentWidget() == control->parentWidget() && !headings &&
                other->geometry().intersects(control->geometry())) {
                problems.push_back(control->objectName().toStdString() + " overlaps " +
                                   other->objectName().toStdString());
            }
        }
        shown.push_back(control);
    }
    return problems;
}

// The room between a page's right edge and the controls placed against it.
std::map<std::string, int> RightMargins(const QWidget* page) {
    std::map<std::string, int> margins;
    for (const char* name :
         {"PSB", "PSB2", "FrontAction", "LinkHeader", "LinkName", "LinkInfo", "AboutProduct"}) {
        // findChild searches recursively, and names absent from this page are skipped, so each map
        // holds only that page's controls.
        if (const auto* control = page->findChild<QWidget*>(QString::fromLatin1(name))) {
            // The gap from a control's right edge to the page's edge. A page 601 px wide with a
            // control ending at 593 gives 8.
            margins[name] = page->width() - (control->x() + control->width());
        }
    }
    return margins;
}

// The pages grow with the captions, and what sits at a page's right edge stays there; in
// English and in every language the program is translated into.
class CaptionFitTest : public OptionPagesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CaptionFitTest, EveryCaptionFitsItsControlAtTheDefaultFontAndAQuarterLarger) {
    // The language stays active for the whole test, across both windows.
    const TestLanguage language(GetParam());
    int firstCaption = 0;  // what the first check box needs at the font before
    std::map<int, std::map<std::string, int>> designedMargins;
    // The first pass records the margins at the default font; the second enlarges the font by a
    // quarter and checks that nothing moved off the right edge.
    for (const double scale : {1.0, 1.25}) {
        open();
        QFont font = window->font();
        font.setPointSizeF(font.pointSizeF() * scale);
        window->setFont(font);
        window->show();
        if (scale > 1) {
            // If scaling the font did not raise the needed width, the larger pass would test
            // nothing new.
            EXPECT_GT(NeededWidth(child<QWidget>("ACC")), firstCaption) << "the larger font";
        }
        firstCaption = NeededWidth(child<QWidget>("ACC"));
        QListWidget* packs = child<QListWidget>("PV");
        // Selecting the first pack makes the packs page show its picture and buttons, so those
        // captions are checked too.
        packs->setCurrentRow(0);  // a pack with its picture and buttons
        // Page 1 is visited twice: the first visit checks the simple view and clicks More; the
        // second checks the full view and records the margins.
        for (const int page : {0, 1, 1, 2}) {
            openPage(page);
            if (page == 1 && child<QWidget>("CCL")->isHidden()) {
                std::vector<std::string> simple = CaptionProblems(child<QWidget>("OS"));
                EXPECT_TRUE(simple.empty())
                    << scale << " simple: " << testing::PrintToString(simple);
                child<QPushButton>("OMB")->click();  // the full view next
                continue;
            }
            const QWidget* shownPage = child<QTabWidget>("PC")->currentWidget();
            const std::vector<std::string> problems =
                CaptionProblems(const_cast<QWidget*>(shownPage));
            EXPECT_TRUE(problems.empty())
                << scale << " page " << page << ": " << testing::PrintToString(problems);
            if (scale == 1.0) {
                // Margins for page 1 are stored only from the full view, because the simple visit
                // continues before reaching here.
                designedMargins[page] = RightMargins(shownPage);
            } else {
                if (std::string(GetParam()) == "en") {
                    // The width check applies only to English, because the assertion is tied to
                    // its captions.
                    EXPECT_GT(window->width(), 601) << "the window grew for the English captions";
                }
                EXPECT_EQ(RightMargins(shownPage), designedMargins[page]) << "page " << page;
            }
        }
        // Destroys the window so the next pass builds a fresh one at the new font.
        window.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, CaptionFitTest,
                         ::testing::Values("en", "de", "fr", "es", "it", "pt_BR", "nl", "pl",
                                           "ja"));

TEST_F(OptionPagesTest, EscapeWithPendingEditsIsCancelAndEnterIsApply) {
    open();
    window->show();
    window->activateWindow();
    // Key clicks reach the window's shortcuts only once it is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        const int before = ReadStoredOptions().PictureOrientation;
        // Always differs from the stored value; for example, 2 becomes 0.
        const int edited = (before + 1) % 3;
        openPage(1);
        choose("PCO", edited);
        // Focus sits on a plain check box, so the key goes to the page and not to a list.
        child<QWidget>("ACC")->setFocus();
        QTest::keyClick(child<QWidget>("ACC"), key);
        EXPECT_EQ(child<QTabWidget>("PC")->currentIndex(), 0) << key;
        // Each pass reads the store afresh, so the three keys work from whatever the previous key
        // left.
        EXPECT_EQ(ReadStoredOptions().PictureOrientation, key == Qt::Key_Escape ? before : edited)
            << key;
        EXPECT_EQ(child<QComboBox>("PCO")->currentIndex(), ReadStoredOptions().PictureOrientation)
            << key;
    }
}

TEST_F(OptionPagesTest, LockScreenTooIsDisabledWithItsReasonWhereTheDesktopHasNoSuchSetting) {
    for (const char* desktop : {"XFCE", "KDE"}) {
        home.setEnv("XDG_CURRENT_DESKTOP", desktop);
        // The window is rebuilt after the environment changes, because the check box's state is
        // set when the window opens.
        window.reset();
        open();
        const QCheckBox* lock = child<QCheckBox>("MCLS");
        const bool has = std::string(desktop) == "KDE";
        EXPECT_EQ(lock->isEnabled(), has) << desktop;
        EXPECT_EQ(lock->toolTip().contains("no picture of its own"), !has) << desktop;
    }
}

TEST_F(OptionPagesTest, AboutPageShowsTheProductAndOpensItsAddresses) {
    UrlCatcher catcher;
    open();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(child<QLabel>("AboutProduct")->text().toStdString(),
              "  " + Product.Title + " " + Product.Version);
    EXPECT_EQ(child<QLabel>("AboutCopyright")->text().toStdString(), "  " + Product.Notice);
    // LinkName is filled only when the About page is opened, and it has not been opened yet.
    EXPECT_EQ(child<QLabel>("LinkName")->text(), "") << "empty before the first opening";
    EXPECT_EQ(child<QLabel>("AboutSite")->text(), "Tintwall's pages, installed with it");
    // Four actions in this order: email, site, Tutorial and F1. The last two open the same help
    // address.
    QTest::mouseClick(child<QLabel>("AboutEmail"), Qt::LeftButton);
    QTest::mouseClick(child<QLabel>("AboutSite"), Qt::LeftButton);
    child<QPushButton>("Tutorial")->click();
    QTest::keyClick(window.get(), Qt::Key_F1);
    const QString help = QString::fromStdString(Product.Site + "help.html");
    // Joining with spaces compares everything at once, so a failure prints the whole sequence.
    EXPECT_EQ(catcher.opened.join(' ').toStdString(),
              (QStringList{QString::fromStdString("mailto:" + Product.SupportEmail +
                                                  "?subject=A%20message.%20Posted%20from%20" +
                                                  Product.Name + "."),
                           DocumentAddress(Product.Site).toString(QUrl::FullyEncoded), help, help})
                  .join(' ')
                  .toStdString());
}

TEST_F(OptionPagesTest, ALinkThatNothingOpensSaysSoAndShowsItsAddress) {
    // PATH points at the empty home folder and BROWSER is unset, so nothing can open the address;
    // no UrlCatcher is made, so Qt really tries.
    home.setEnv("PATH", home.path());  // no browser, no opener
    home.setEnv("BROWSER", std::nullopt);
    open();
    window->show();
    QTest::mouseClick(child<QLabel>("AboutEmail"), Qt::LeftButton);
    // Exactly one error is expected, and it must quote the failing mailto address.
    ASSERT_EQ(dialogs.errors.size(), 1U);
    EXPECT_NE(dialogs.errors[0].find("could not be opened"), std::string::npos)
        << dialogs.errors[0];
    EXPECT_NE(dialogs.errors[0].find("mailto:" + Product.SupportEmail), std::string::npos)
        << dialogs.errors[0];
}

TEST_F(OptionPagesTest, EachOpeningFeaturesAnEntryWithTheFirstSixTimesInSeven) {
    UrlCatcher catcher;
    open();
    window->show();
    // A fixed seed makes the run of choices, and so the count, the same every time.
    platform::SeedRandom(20261215);
    int first = 0;
    int second = 0;
    QString firstName;
    constexpr int kOpenings = 700;
    for (int i = 0; i < kOpenings; ++i) {
        // Each switch from page 0 to page 2 counts as one opening and picks an entry again.
        openPage(0);
        openPage(2);
        const QString name = child<QLabel>("LinkName")->text();
        ASSERT_TRUE(name.endsWith("  "));
        const QPixmap picture = child<QLabel>("LinkImage")->pixmap();
        // The picture's height tells the two entries apart: 78 for the first and 82 for the
        // second.
        if (picture.height() == 78) {
            ++first;
            firstName = name;
        } else {
            EXPECT_EQ(picture.height(), 82);
            ++second;
        }
    }
    // Six in seven of 700 openings is 600; the tolerance of 40 allows for chance.
    EXPECT_NEAR(first, kOpenings * 6 / 7, 40);
    EXPECT_EQ(first + second, kOpenings);

    const QWidget* image = child<QWidget>("LinkImage");
    const QWidget* page = child<QWidget>("AS");
    // right() and bottom() are inclusive, so an 8 px margin puts them at the page size minus 9.
    EXPECT_EQ(image->geometry().right(), page->width() - 8 - 1);
    EXPECT_EQ(image->geometry().bottom(), page->height() - 8 - 1);
    const QWidget* info = child<QWidget>("LinkInfo");
    // The info box ends 8 px above the picture.
    EXPECT_EQ(info->geometry().bottom() + 1 + 8, image->y());
    EXPECT_FALSE(child<QPlainTextEdit>("LinkInfo")->toPlainText().isEmpty());
    EXPECT_EQ(child<QLabel>("LinkLink")->geometry().right(),
              child<QLabel>("LinkHeader")->geometry().right());

    // Clicking the picture opens exactly the address shown in LinkLink.
    QTest::mouseClick(child<QLabel>("LinkImage"), Qt::LeftButton);
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened[0], child<QLabel>("LinkLink")->text());
}

}  // namespace

#include "option_pages_test.moc"
