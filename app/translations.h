// The program's texts in the user's language: the translations installed with the program (or
// built beside it) and Qt's own for its standard dialogs and buttons.
#pragma once

#include <QString>

class QCoreApplication;
class QLocale;
class QTranslator;

// The folder of the program's .qm files: beside its pages, else where they were installed.
QString TranslationsFolder();

// Loads into `translator` the program's translation for the first of `locale`'s languages that
// has one; false when none has (the program then speaks English, the language of its source).
bool LoadProgramTranslation(QTranslator& translator, const QLocale& locale, const QString& folder);

// Installs the program's and Qt's translations for the user's locale (LANGUAGE, LC_MESSAGES,
// LANG) into `application`.
void InstallTranslations(QCoreApplication& application);

// `source`, marked with QT_TRANSLATE_NOOP in `context`, in the user's language, read without an
// application object (for what is printed before one exists).
QString TranslatedBeforeStart(const char* context, const char* source);
