// A language for the widget tests: the program's translation and Qt's own for one language,
// installed into the test's application while the object lives, and its locale the default.
// English, the language of the source, has no translation to install.
#pragma once

#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

#include <string>

class TestLanguage {
  public:
    explicit TestLanguage(const std::string& language) : locale_(QString::fromStdString(language)) {
        if (language != "en") {
            EXPECT_TRUE(LoadProgramTranslation(program_, locale_, TranslationsFolder()))
                << language << " in " << TranslationsFolder().toStdString();
            EXPECT_EQ(program_.language().toStdString(), language) << "the translation loaded";
            QCoreApplication::installTranslator(&program_);
        }
        if (qt_.load(locale_, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(&qt_);
        }
        QLocale::setDefault(locale_);
    }
    ~TestLanguage() {
        QCoreApplication::removeTranslator(&qt_);
        QCoreApplication::removeTranslator(&program_);
        QLocale::setDefault(previous_);
    }
    TestLanguage(const TestLanguage&) = delete;
    TestLanguage& operator=(const TestLanguage&) = delete;

  private:
    QLocale previous_;
    QLocale locale_;
    QTranslator program_;
    QTranslator qt_;
};

// The languages the program is translated into, and English, the language of its source.
inline const char* const kTranslatedLanguages[] = {"de",    "fr", "es", "it",
                                                   "pt_BR", "nl", "pl", "ja"};
