// Finding the translation beside the tool's build or where it was installed, and using it.
#include "language.h"

#include "platform/system/documentation_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace tintwallctl {
namespace {

QTranslator& Translator() {
    static QTranslator translator;
    return translator;
}

// The same folder the window's program reads: beside the pages of the build, else installed.
QString TranslationsFolder() {
    const std::string pages = platform::DocumentationFolder();
    if (pages.empty()) {
        return QStringLiteral(TINTWALL_INSTALLED_TRANSLATIONS);
    }
    return QDir(QString::fromStdString(pages)).absoluteFilePath(QStringLiteral("../translations"));
}

// Replaces %1 to %9 in one pass, so that a value holding "%2" stays as it is.
std::string Filled(const QString& text, std::initializer_list<std::string> values) {
    const std::string pattern = text.toStdString();
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool placeholder = pattern[i] == '%' && i + 1 < pattern.size() &&
                                 pattern[i + 1] >= '1' && pattern[i + 1] <= '9';
        const auto index = placeholder ? static_cast<std::size_t>(pattern[i + 1] - '1') : 0;
        if (placeholder && index < values.size()) {
            result += values.begin()[index];
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

}  // namespace

void LoadLanguage() {
    // Without a translation for the locale the translator stays empty and every text English.
    static_cast<void>(Translator().load(QLocale::system(), QStringLiteral("tintwall"),
                                        QStringLiteral("_"), TranslationsFolder()));
}

void SpeakInApplication() {
    QCoreApplication::installTranslator(&Translator());
}

std::string Say(const char* source, std::initializer_list<std::string> values) {
    QString text = Translator().translate("tintwallctl", source);
    if (text.isEmpty()) {
        text = QString::fromUtf8(source);
    }
    return Filled(text, values);
}

std::string SayCounted(const char* source, std::size_t count) {
    const int n = static_cast<int>(count);
    QString text = Translator().translate("tintwallctl", source, nullptr, n);
    if (text.isEmpty()) {
        text = QString::fromUtf8(source).replace(QStringLiteral("(s)"),
                                                 count == 1 ? QString() : QStringLiteral("s"));
    }
    return text.replace(QStringLiteral("%n"), QString::number(count)).toStdString();
}

}  // namespace tintwallctl
