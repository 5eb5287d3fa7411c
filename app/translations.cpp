// Finding and installing the translations for the user's locale.
#include "translations.h"

#include "platform/system/documentation_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString kProgramFile = QStringLiteral("tintwall");
// With the locale form of QTranslator::load, the names tried are kProgramFile, this prefix and a
// language name, such as tintwall_de_DE.qm and then tintwall_de.qm.
const QString kPrefix = QStringLiteral("_");

}  // namespace

QString TranslationsFolder() {
    const std::string pages = platform::DocumentationFolder();
    // With no pages folder, the path fixed at build time is used; otherwise it is the translations
    // folder beside the pages folder.
    if (pages.empty()) {
        return QStringLiteral(TINTWALL_INSTALLED_TRANSLATIONS);
    }
    return QDir(QString::fromStdString(pages)).absoluteFilePath(QStringLiteral("../translations"));
}

bool LoadProgramTranslation(QTranslator& translator, const QLocale& locale, const QString& folder) {
    return translator.load(locale, kProgramFile, kPrefix, folder);
}

void InstallTranslations(QCoreApplication& application) {
    const QLocale locale = QLocale::system();
    // Both translators are children of the application, so one whose load failed is never
    // installed and is freed with it.
    auto* program = new QTranslator(&application);
    if (LoadProgramTranslation(*program, locale, TranslationsFolder())) {
        QCoreApplication::installTranslator(program);
    }
    auto* qt = new QTranslator(&application);
    // Qt's own texts come from Qt's translations path, whether or not the program's translation
    // loaded.
    if (qt->load(locale, QStringLiteral("qtbase"), kPrefix,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    }
}

QString TranslatedBeforeStart(const char* context, const char* source) {
    // A local translator, dropped on return. With no file or no entry, the source text is given
    // back as UTF-8.
    QTranslator translator;
    QString text;
    if (LoadProgramTranslation(translator, QLocale::system(), TranslationsFolder())) {
        text = translator.translate(context, source);
    }
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}
