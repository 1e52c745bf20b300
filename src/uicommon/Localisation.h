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

// Each dictionary is read on its first use and kept (a missing one is remembered as missing), so a
// whole window can be translated at once; setDictionaryDirectory() forgets them.
QString getTranslationForString(const QString& text, qint32 language);

// Makes the language's dictionary the one the application-wide lookup (QCoreApplication::translate,
// context "KVTexts") uses, so texts that objects without a language of their own word through it, such
// as the connection warning, read in the chosen language. Without a dictionary the texts stay as
// written. removeApplicationTranslator() takes it away again.
// Qt's own texts (standard buttons, file dialogs) follow too, from Qt's translations of the language where
// they are installed (qtTranslationsDirectory(); Debian: qt6-translations-l10n).
void installApplicationTranslator(qint32 language);
void removeApplicationTranslator();
// Installs only Qt's own translation of the language (none for English); false when none could be read.
bool installQtTranslator(qint32 language);
QString qtTranslationsDirectory();

// Where the dictionaries are read from; ":/translations" unless a test points elsewhere.
QString dictionaryDirectory();
void setDictionaryDirectory(const QString& directory);

} // namespace Localisation
