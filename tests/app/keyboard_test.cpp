// The window for keyboard and screen-reader users: every control that takes the focus has an
// accessible name, the preview is named by its picture, mnemonics do not clash on a page or in
// a menu in any language, and the keys for pages, removing and the context menu work.
#include "main_window.h"
#include "test_language.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Both readings stay constant, so nothing that depends on time passing comes due while a test
// runs.
class StillClock : public TAgentClock {
  public:
    double MonotonicSeconds() const override { return 5000.0; }
    double LocalNowDays() const override { return 46091.5; }
};

// Answers every question with no: exit is refused, errors and problems are ignored, and each
// removal is declined but counted.
class CountingDialogs : public TUserDialogs {
  public:
    bool ConfirmExit() override { return false; }
    void ShowError(const std::string&) override {}
    void ShowProblem(const std::string&) override {}
    bool ConfirmRemovePack(const std::string&, const std::string&) override {
        ++removeQuestions;
        return false;
    }
    std::string ChoosePackToInstall(QWidget*) override { return {}; }
    int removeQuestions = 0;
};

class KeyboardTest : public WindowFixture<CountingDialogs, StillClock> {
  protected:
    // One installed pack, so the pack list holds that pack and the closing item.
    KeyboardTest() : WindowFixture({{TINTWALL_SAMPLER_PACK, "Sampler.zip"}}) {}
    template <typename T>
    T* child(const char* name) {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        // Records a failure naming the missing object and still returns null.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Shows the window with a pack selected, then calls `check` on every page and both views
    // of the Options page, with the page's name.
    template <typename Check>
    void onEveryPage(Check check) {
        open();
        window->show();
        // Selects the first pack so the pages show the controls they have while a pack is chosen.
        child<QListWidget>("PV")->setCurrentRow(0);
        auto* pages = child<QTabWidget>("PC");
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            check(pages->currentWidget(), "page " + std::to_string(page));
            // On the Options page, "OMB" switches to the full view, which is then checked on the
            // same page widget.
            if (pages->currentWidget()->objectName() == "OS") {
                child<QPushButton>("OMB")->click();
                check(pages->currentWidget(), "the full Options view");
            }
        }
    }
};

std::string AccessibleName(QObject* object) {
    // With no accessible interface the name is empty, which the tests count as unnamed.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible == nullptr ? std::string()
                                 : accessible->text(QAccessible::Name).toStdString();
}

// The mnemonic letter of a caption ("&Next >" has N), or 0.
QChar Mnemonic(const QString& caption) {
    // Stops one before the end, so a trailing "&" has no letter; "&&" is an escaped ampersand and
    // is skipped, so "Save && &Quit" gives q.
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (caption[i + 1] != '&') {
                // Lowercased so that "&N" and "&n" count as the same key.
                return caption[i + 1].toLower();
            }
            ++i;
        }
    }
    return {};
}

// The captions that share a mnemonic among `captions`.
std::vector<std::string> Clashes(const QStringList& captions) {
    // The first caption with each letter is kept; each later one with the same letter is reported
    // beside it, e.g. "&Next >" and "&New" give "&Next > / &New". Captions without a mnemonic take
    // no part.
    std::map<QChar, QString> seen;
    std::vector<std::string> clashes;
    for (const QString& caption : captions) {
        const QChar letter = Mnemonic(caption);
        if (letter.isNull()) {
            continue;
        }
        if (const auto [place, added] = seen.emplace(letter, caption); !added) {
            clashes.push_back(place->second.toStdString() + " / " + caption.toStdString());
        }
    }
    return clashes;
}

QStringList MenuCaptions(const QMenu* menu) {
    QStringList captions;
    for (const QAction* action : menu->actions()) {
        // A separator's text is empty and so has no mnemonic.
        captions << action->text();
    }
    return captions;
}

TEST_F(KeyboardTest, EveryControlThatTakesTheFocusHasAnAccessibleName) {
    // Each language builds the window anew, because the window is reset at the end of the loop
    // while the language is still in force.
    for (const char* name : {"en", "de", "ja"}) {
        const TestLanguage language(name);
        onEveryPage([&](QWidget* page, const std::string& where) {
            for (QWidget* control : page->findChildren<QWidget*>()) {
                // Only controls reachable by Tab, visible within the page and enabled must carry a
                // name.
                if ((control->focusPolicy() & Qt::TabFocus) == 0 || !control->isVisibleTo(page) ||
                    !control->isEnabled()) {
                    continue;
                }
                EXPECT_NE(AccessibleName(control), "")
                    << name << ", " << where << ": " << control->objectName().toStdString();
            }
        });
        // The status label's text starts with spaces, hence the trim.
        EXPECT_EQ(AccessibleName(child<QWidget>("Preview")),
                  child<QLabel>("PSB")->text().trimmed().toStdString())
            << name << ": the preview is named by its picture's caption";
        for (const QAction* item : child<QMenu>("AM")->actions()) {
            EXPECT_TRUE(item->isSeparator() || !item->text().isEmpty()) << name;
        }
        window.reset();
    }
}

TEST_F(KeyboardTest, NoTwoCaptionsOfAPageOrAMenuShareAMnemonic) {
    for (const char* name : kTranslatedLanguages) {
        const TestLanguage language(name);
        onEveryPage([&](QWidget* page, const std::string& where) {
            QStringList captions;
            // Only buttons visible within the page count, since hidden ones take no key.
            for (const QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
                if (button->isVisibleTo(page)) {
                    captions << button->text();
                }
            }
            // Clashes runs a second time only to print the clashing captions.
            EXPECT_TRUE(Clashes(captions).empty())
                << name << ", " << where << ": " << testing::PrintToString(Clashes(captions));
        });
        for (const char* menu : {"AM", "PM"}) {
            const QStringList captions = MenuCaptions(child<QMenu>(menu));
            EXPECT_TRUE(Clashes(captions).empty())
                << name << ", " << menu << ": " << testing::PrintToString(Clashes(captions));
        }
        window.reset();
    }
}

TEST_F(KeyboardTest, KeysMoveBetweenPagesRemoveThePackAndOpenThePagesMenu) {
    open();
    window->show();
    window->activateWindow();
    // Keys sent to the QWindow go to the widget with the focus only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Keys as the window system delivers them, to the widget with the focus.
    QWindow* keyboard = window->windowHandle();
    auto* packs = child<QListWidget>("PV");
    auto* pages = child<QTabWidget>("PC");
    packs->setFocus();
    packs->setCurrentRow(0);
    QTest::keyClick(keyboard, Qt::Key_Delete);
    EXPECT_EQ(dialogs.removeQuestions, 1) << "Delete asks before it removes";
    // Two rows: the pack and the closing item.
    EXPECT_EQ(packs->count(), 2) << "declined: the pack stays";

    QTest::keyClick(keyboard, Qt::Key_Menu);
    EXPECT_TRUE(child<QMenu>("PM")->isVisible()) << "the context menu key opens the page's menu";
    child<QMenu>("PM")->close();

    // Ctrl+Tab moves from page 0 to 1 and Ctrl+PageDown to 2, another Ctrl+PageDown wraps to 0,
    // and Ctrl+PageUp wraps back to 2.
    const std::pair<Qt::Key, int> turns[] = {
        {Qt::Key_Tab, 1}, {Qt::Key_PageDown, 2}, {Qt::Key_PageDown, 0}, {Qt::Key_PageUp, 2}};
    for (const auto& [key, page] : turns) {
        QTest::keyClick(keyboard, key, Qt::ControlModifier);
        EXPECT_EQ(pages->currentIndex(), page)
            << "Ctrl+" << QKeySequence(key).toString().toStdString();
    }
}

}  // namespace
