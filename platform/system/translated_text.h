// The platform's reasons in the user's language: the program installs its translation in the
// application, and a text the translation does not hold stays English.
#pragma once

#include <QString>

#include <string>

namespace platform {

// `text`, as QCoreApplication::translate gave it, with %1, %2... replaced by `values` in one pass
// (a value holding "%2" stays as it is).
template <typename... Values>
std::string FilledText(const QString& text, const Values&... values) {
    if constexpr (sizeof...(values) == 0) {
        return text.toStdString();
    } else {
        return text.arg(QString::fromStdString(values)...).toStdString();
    }
}

}  // namespace platform
