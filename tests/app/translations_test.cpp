// The window in every language: no text a user sees stays English, the Packs page's count
// takes each language's plural forms, and the translations are found for the user's locale.
#include "translations.h"
#include "agent/tray_tooltip.h"
#include "code_messages.h"
#include "main_window.h"
#include "pack_count_text.h"
#include "packmaker/pack_maker_reasons.h"
#include "test_language.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "zipmore/file.h"

namespace {

class QuietClock : public TAgentClock {
  public:
    double MonotonicSeconds() const override { return 5000.0; }
    double LocalNowDays() const override { return 46091.5; }
};

class QuietDialogs : public TUserDialogs {
  public:
    bool ConfirmExit() override { return false; }
    void ShowError(const std::string&) override {}
    void ShowProblem(const std::string&) override {}
    bool ConfirmRemovePack(const std::string&, const std::string&) override { return false; }
    std::string ChoosePackToInstall(QWidget*) override { return {}; }
};

// Where a text is shown ("ACI#2": the third item of the list ACI) and the text.
using ShownTexts = std::map<std::string, QString>;

// Controls that show names, addresses or the featured links' own texts, which stay as they are.
const std::set<QString> kNamesAndAddresses = {
    QStringLiteral("AboutProduct"), QStringLiteral("AboutCopyright"), QStringLiteral("AboutEmail"),
    QStringLiteral("LinkName"),     QStringLiteral("LinkLink"),       QStringLiteral("LinkLink2"),
    QStringLiteral("LinkInfo"),     QStringLiteral("LinkImage")};

// Words a language writes as English does.
std::set<QString> SameAsEnglish(const std::string& language) {
    const std::map<std::string, std::set<QString>> same = {
        {"de", {QStringLiteral("Optimal"), QStringLiteral("Neutral")}},
        {"fr", {QStringLiteral("Packs"), QStringLiteral("Options"), QStringLiteral("Saturation")}},
        {"es", {QStringLiteral("&Tutorial")}},
        {"pt_BR", {QStringLiteral("&Tutorial")}},
    };
    const auto found = same.find(language);
    return found == same.end() ? std::set<QString>() : found->second;
}

void Add(ShownTexts& texts, const std::string& where, const QObject* object, int index,
         const QString& text) {
    if (!text.isEmpty()) {
        texts[where + object->objectName().toStdString() + "#" + std::to_string(index)] = text;
    }
}

// The texts of the window's pages and menus as they are now, their places starting with `where`.
void Collect(const QWidget& window, const std::string& where, ShownTexts& texts) {
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (kNamesAndAddresses.count(widget->objectName()) != 0) {
            continue;
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            Add(texts, where, label, 0, label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            Add(texts, where, button, 0, button->text());
        } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < list->count(); ++i) {
                Add(texts, where, list, i, list->itemText(i));
            }
        } else if (const auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                Add(texts, where, tabs, i, tabs->tabText(i));
            }
        } else if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
            for (int i = 0; i < menu->actions().size(); ++i) {
                Add(texts, where, menu, i, menu->actions()[i]->text());
            }
        } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget)) {
            Add(texts, where, memo, 0, memo->toPlainText());
        }
        Add(texts, where, widget, -1, widget->toolTip());
    }
    // The pack list's own item, after the packs (whose names stay).
    const auto* packs = window.findChild<QListWidget*>(QStringLiteral("PV"));
    Add(texts, where, packs, packs->count() - 1, packs->item(packs->count() - 1)->text());
}

class TranslationsTest : public WindowFixture<QuietDialogs, QuietClock> {
  protected:
    TranslationsTest() : WindowFixture({{TINTWALL_SAMPLER_PACK, "Sampler.zip"}}) {}
    // Every text of the window: nothing selected, a pack selected, and the full Options view.
    ShownTexts shownTexts() {
        open();
        window->show();
        ShownTexts texts;
        Collect(*window, "none/", texts);
        window->findChild<QListWidget*>(QStringLiteral("PV"))->setCurrentRow(0);
        Collect(*window, "pack/", texts);
        window->findChild<QPushButton*>(QStringLiteral("OMB"))->click();
        Collect(*window, "full/", texts);
        // The selected picture's caption.
        texts.erase("pack/PSB#0");
        texts.erase("full/PSB#0");
        window.reset();
        return texts;
    }
};

// Numbers and addresses are the same in every language.
bool NumberOrAddress(const QString& text) {
    static const QRegularExpression numbers(QStringLiteral("^[\\d\\s.,:/]*$"));
    return numbers.match(text).hasMatch() || text.startsWith(QStringLiteral("file:"));
}

TEST_F(TranslationsTest, NoTextOfThePagesAndMenusStaysEnglish) {
    ShownTexts english;
    {
        const TestLanguage language("en");
        english = shownTexts();
    }
    ASSERT_GT(english.size(), 60U) << "the window's texts were found";
    for (const char* name : kTranslatedLanguages) {
        const TestLanguage language(name);
        const ShownTexts translated = shownTexts();
        const std::set<QString> same = SameAsEnglish(name);
        std::vector<std::string> untranslated;
        for (const auto& [where, text] : english) {
            const auto found = translated.find(where);
            if (found == translated.end()) {
                untranslated.push_back(where + " is missing");
            } else if (found->second == text && !NumberOrAddress(text) && same.count(text) == 0) {
                untranslated.push_back(where + " \"" + text.toStdString() + "\"");
            }
        }
        EXPECT_TRUE(untranslated.empty()) << name << ": " << testing::PrintToString(untranslated);
    }
}

TEST(PackCountText, EachLanguageHasItsPluralForms) {
    TestApplication();
    const int counts[] = {0, 1, 2, 5, 21, 100};
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"en",
         {"None packs installed", "One pack installed", "Two packs installed",
          "Five packs installed", "Twenty one packs installed", "100 packs installed"}},
        {"de",
         {"0 Pakete installiert", "1 Paket installiert", "2 Pakete installiert",
          "5 Pakete installiert", "21 Pakete installiert", "100 Pakete installiert"}},
        {"fr",
         {"0 pack installé", "1 pack installé", "2 packs installés", "5 packs installés",
          "21 packs installés", "100 packs installés"}},
        {"es",
         {"0 paquetes instalados", "1 paquete instalado", "2 paquetes instalados",
          "5 paquetes instalados", "21 paquetes instalados", "100 paquetes instalados"}},
        {"it",
         {"0 pacchetti installati", "1 pacchetto installato", "2 pacchetti installati",
          "5 pacchetti installati", "21 pacchetti installati", "100 pacchetti installati"}},
        {"pt_BR",
         {"0 pacote instalado", "1 pacote instalado", "2 pacotes instalados",
          "5 pacotes instalados", "21 pacotes instalados", "100 pacotes instalados"}},
        {"nl",
         {"0 pakketten geïnstalleerd", "1 pakket geïnstalleerd", "2 pakketten geïnstalleerd",
          "5 pakketten geïnstalleerd", "21 pakketten geïnstalleerd",
          "100 pakketten geïnstalleerd"}},
        {"pl",
         {"0 pakietów zainstalowanych", "1 pakiet zainstalowany", "2 pakiety zainstalowane",
          "5 pakietów zainstalowanych", "21 pakietów zainstalowanych",
          "100 pakietów zainstalowanych"}},
        {"ja",
         {"インストール済みのパック: 0 個", "インストール済みのパック: 1 個",
          "インストール済みのパック: 2 個", "インストール済みのパック: 5 個",
          "インストール済みのパック: 21 個", "インストール済みのパック: 100 個"}},
    };
    for (const auto& [name, expected] : cases) {
        const TestLanguage language(name);
        for (std::size_t i = 0; i < std::size(counts); ++i) {
            EXPECT_EQ(PackCountText(counts[i]).toStdString(), std::string("  ") + expected[i])
                << name << ", " << counts[i] << " packs";
        }
    }
}

// The tray icon's tooltip in the language and with the dates and times of the locale.
TEST(Translations, TheTrayToolTipSpeaksTheLanguageAndWritesTheLocalesDates) {
    TestApplication();
    constexpr double kNoon = 46091.5;  // 2026-03-10 12:00
    const std::pair<const char*, const char*> cases[] = {
        {"de", "Tintwall\nBild: Dunes\nN\u00e4chster Wechsel: 14.03.26 um 12:00"},
        {"fr", "Tintwall\nImage : Dunes\nProchain changement : 14/03/2026 \u00e0 12:00"},
        {"ja", "Tintwall\n\u7d75: Dunes\n\u6b21\u306e\u5909\u66f4: 2026/03/14 12:00"},
    };
    for (const auto& [name, expected] : cases) {
        const TestLanguage language(name);
        EXPECT_EQ(TrayToolTip({"Tintwall", "Dunes", true, 96, kNoon, kNoon}).toStdString(),
                  expected);
    }
}

// One message of a .ts file: its context, its English source and its translations (one, or one
// per plural form).
struct TsMessage {
    QString context;
    QString source;
    QStringList translations;
    bool unfinished = false;
    bool plural = false;
};

std::vector<TsMessage> ReadTs(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<TsMessage> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            const bool plural = xml.attributes().value(QLatin1String("numerus")) == u"yes";
            messages.push_back({context, {}, {}, false, plural});
        } else if (xml.name() == u"source") {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const QStringView type = xml.attributes().value(QLatin1String("type"));
            messages.back().unfinished = !type.isEmpty();
            if (!messages.back().plural) {
                messages.back().translations.push_back(
                    xml.readElementText(QXmlStreamReader::IncludeChildElements));
            }
        } else if (xml.name() == u"numerusform") {
            messages.back().translations.push_back(xml.readElementText());
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// The placeholders (%1, %2, %n) a text fills in. A plural form's count may stand as %n where
// its source gives it as %1 (English writes it in words).
std::set<QString> Placeholders(const QString& text, bool plural) {
    static const QRegularExpression placeholder(QStringLiteral("%(\\d|n)"));
    std::set<QString> found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        found.insert(plural && match.captured() == u"%n" ? QStringLiteral("%1") : match.captured());
    }
    return found;
}

// Every message of every context, those of tintwallctl, the start-up and the failure codes too,
// is translated, and each translation fills in the same values as its source.
TEST(Translations, EveryMessageIsTranslatedWithItsPlaceholders) {
    for (const char* name : kTranslatedLanguages) {
        const QString path =
            QStringLiteral(TINTWALL_TS_FOLDER "/tintwall_%1.ts").arg(QString::fromLatin1(name));
        const std::vector<TsMessage> messages = ReadTs(path);
        ASSERT_GT(messages.size(), 150U) << path.toStdString();
        std::set<QString> contexts;
        for (const TsMessage& message : messages) {
            contexts.insert(message.context);
            const std::string where = std::string(name) + " " + message.context.toStdString() +
                                      " \"" + message.source.left(60).toStdString() + "\"";
            EXPECT_FALSE(message.unfinished) << where;
            ASSERT_FALSE(message.translations.isEmpty()) << where;
            for (const QString& translation : message.translations) {
                EXPECT_FALSE(translation.trimmed().isEmpty()) << where;
                EXPECT_EQ(Placeholders(translation, message.plural),
                          Placeholders(message.source, message.plural))
                    << where << " -> \"" << translation.toStdString() << "\"";
            }
        }
        for (const char* context : {"tintwallctl", "Startup", "Refresh", "Options", "Codes"}) {
            EXPECT_EQ(contexts.count(QString::fromLatin1(context)), 1U) << name << " " << context;
        }
    }
}

// The window's table of the failure codes says what the zip library says, in every language.
TEST(Translations, TheCodeTableMatchesTheLibraryAndIsTranslated) {
    TestApplication();
    for (const CodeText& row : CodeTexts()) {
        EXPECT_EQ(zipmore::system_message(row.code), row.text) << row.code;
        EXPECT_EQ(CodeMessage(row.code), row.text) << row.code;
    }
    EXPECT_EQ(CodeMessage(99999), zipmore::system_message(99999)) << "a code the table lacks";
    for (const char* name : kTranslatedLanguages) {
        const TestLanguage language(name);
        for (const CodeText& row : CodeTexts()) {
            EXPECT_NE(CodeMessage(row.code), row.text) << name << " " << row.code;
        }
    }
}

// The pack maker's reasons reach the window translated, with the detail the maker appends; a
// reason the table does not know stays as the maker wrote it.
TEST(Translations, ThePackMakersReasonsAreTranslatedWithTheirDetail) {
    TestApplication();
    const TestLanguage language("de");
    const std::pair<const char*, const char*> cases[] = {
        {"not a regular file", "keine reguläre Datei"},
        {"a link to nothing: No such file or directory",
         "eine Verknüpfung ins Leere: No such file or directory"},
        {"cannot be decoded: Unsupported image format",
         "kann nicht dekodiert werden: Unsupported image format"},
        {"no pictures to make a pack of", "keine Bilder, aus denen sich ein Paket machen ließe"},
        {"not a regular file, really", "not a regular file, really"},
        {"Permission denied", "Permission denied"},
        {"", ""},
    };
    for (const auto& [reason, expected] : cases) {
        EXPECT_EQ(PackMakerReason(reason), expected) << reason;
    }
}

// Each reason of the table is one the pack maker writes: its text (up to the detail) stands in
// the maker's sources, so that a reworded reason cannot silently fall back to English.
TEST(Translations, EveryPackMakerReasonIsTheMakersOwn) {
    QString sources;
    for (const QFileInfo& file :
         QDir(QStringLiteral(TINTWALL_PACKMAKER_FOLDER)).entryInfoList({QStringLiteral("*.cpp")})) {
        QFile source(file.filePath());
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << file.filePath().toStdString();
        sources += QString::fromUtf8(source.readAll());
    }
    ASSERT_FALSE(sources.isEmpty());
    for (const char* reason : PackMakerReasons()) {
        const QString text = QString::fromUtf8(reason).section(QStringLiteral("%1"), 0, 0);
        EXPECT_TRUE(sources.contains(QLatin1Char('"') + text)) << reason;
    }
}

// The user's languages in order of preference; none loaded (English) when none is translated.
TEST(Translations, TheFirstTranslatedLanguageOfTheLocaleIsLoadedElseNone) {
    const std::pair<QLocale, const char*> cases[] = {
        {QLocale(QLocale::German, QLocale::Austria), "de"},
        {QLocale(QLocale::Portuguese, QLocale::Brazil), "pt_BR"},
        {QLocale(QLocale::Japanese), "ja"},
        {QLocale(QLocale::Swahili), ""},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), ""},
    };
    for (const auto& [locale, expected] : cases) {
        QTranslator translator;
        EXPECT_EQ(LoadProgramTranslation(translator, locale, TranslationsFolder()), *expected != 0)
            << locale.name().toStdString();
        EXPECT_EQ(translator.language().toStdString(), expected) << locale.name().toStdString();
    }
}

}  // namespace
