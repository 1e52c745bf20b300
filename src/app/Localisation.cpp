#include "Localisation.h"

#include <QHash>
#include <QTranslator>

#include <memory>

namespace {
QString& dictionaryDirectoryStorage() {
    static QString directory = QStringLiteral(":/translations");
    return directory;
}
QHash<QString, std::shared_ptr<QTranslator>>& loadedDictionaries() {
    static QHash<QString, std::shared_ptr<QTranslator>> dictionaries;
    return dictionaries;
}
} // namespace

namespace Localisation {

QString resourceNameForLanguage(qint32 language) {
    switch (language) {
    case 2:
        return QStringLiteral("Spanish");
    case 3:
        return QStringLiteral("French");
    case 4:
        return QStringLiteral("Deutsch");
    case 5:
        return QStringLiteral("Portugues");
    case 6:
        return QStringLiteral("Chinese");
    default:
        return QStringLiteral("English");
    }
}

QString getTranslationForString(const QString& text, qint32 language) {
    // Every text of the window goes through here when the language changes, so each dictionary is read
    // once and kept; a dictionary that cannot be read is remembered as missing.
    auto& dictionaries = loadedDictionaries();
    const QString path = dictionaryDirectory() + QLatin1Char('/') + resourceNameForLanguage(language) + ".qm";
    auto it = dictionaries.find(path);
    if (it == dictionaries.end()) {
        auto dictionary = std::make_shared<QTranslator>();
        it = dictionaries.insert(path, dictionary->load(path) ? dictionary : nullptr);
    }
    if (!*it) {
        return QString(""); // shown as an empty text, never as the English key
    }
    const QString translation = (*it)->translate(dictionaryContext, text.toUtf8().constData());
    return translation.isNull() ? QString("") : translation;
}

QString dictionaryDirectory() {
    return dictionaryDirectoryStorage();
}

void setDictionaryDirectory(const QString& directory) {
    dictionaryDirectoryStorage() = directory;
    loadedDictionaries().clear();
}

} // namespace Localisation
