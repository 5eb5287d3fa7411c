// tintwallctl's sentences in the user's language: the program's own translations, loaded once.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

namespace tintwallctl {

// Loads the translation for the user's locale (LANGUAGE, LC_MESSAGES, LANG); without one the
// tool speaks English, the language of its source.
void LoadLanguage();

// Lets the platform's reasons, which the application translates, speak the same language; call
// once the application exists.
void SpeakInApplication();

// `source`, marked with QT_TRANSLATE_NOOP("tintwallctl", ...), in the user's language, with %1,
// %2... replaced by `values`; a text the translation does not hold stays as it is.
std::string Say(const char* source, std::initializer_list<std::string> values = {});

// `source`, marked with QT_TRANSLATE_N_NOOP("tintwallctl", ...) and written in English as
// "%n picture(s)", for `count`: in the plural form the user's language takes for that number;
// without a translation the English singular drops "(s)" and the plural keeps its "s".
std::string SayCounted(const char* source, std::size_t count);

}  // namespace tintwallctl
