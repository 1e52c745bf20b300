#pragma once

#include <QString>

// Fixed texts are written in English and looked up in the dictionary of the chosen language
// (:/translations/<resource name>.qm, context "KVTexts"). A missing dictionary or entry gives "",
// never the English wording.
namespace Localisation {

inline constexpr char settingsKey[] = "com.kelvora.testtool.language";
inline constexpr char dictionaryContext[] = "KVTexts";

// "English" for 0, 1 and every number outside 0 to 6; then Spanish, French, Deutsch, Portugues, Chinese.
QString resourceNameForLanguage(qint32 language);

// Reads the dictionary afresh on every call.
QString getTranslationForString(const QString& text, qint32 language);

// Where the dictionaries are read from; ":/translations" unless a test points elsewhere.
QString dictionaryDirectory();
void setDictionaryDirectory(const QString& directory);

} // namespace Localisation
