#include "Localisation.h"

#include <QCoreApplication>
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
// The dictionary installed on the application, if any; one of the loaded ones.
QTranslator*& applicationTranslator() {
    static QTranslator* installed = nullptr;
    return installed;
}

// The language's dictionary, read on first use; nullptr when it cannot be read.
QTranslator* dictionary(qint32 language) {
    auto& dictionaries = loadedDictionaries();
    const QString path = Localisation::dictionaryDirectory() + QLatin1Char('/') +
                         Localisation::resourceNameForLanguage(language) + ".qm";
    auto it = dictionaries.find(path);
    if (it == dictionaries.end()) {
        auto loaded = std::make_shared<QTranslator>();
        it = dictionaries.insert(path, loaded->load(path) ? loaded : nullptr);
    }
    return it->get();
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
    const QTranslator* translator = dictionary(language);
    if (!translator) {
        return QString(""); // shown as an empty text, never as the English key
    }
    const QString translation = translator->translate(dictionaryContext, text.toUtf8().constData());
    return translation.isNull() ? QString("") : translation;
}

void installApplicationTranslator(qint32 language) {
    QTranslator* const wanted = dictionary(language);
    if (wanted == applicationTranslator()) {
        return;
    }
    removeApplicationTranslator();
    if (wanted && QCoreApplication::installTranslator(wanted)) {
        applicationTranslator() = wanted;
    }
}

void removeApplicationTranslator() {
    if (QTranslator* installed = std::exchange(applicationTranslator(), nullptr)) {
        QCoreApplication::removeTranslator(installed);
    }
}

QString dictionaryDirectory() {
    return dictionaryDirectoryStorage();
}

void setDictionaryDirectory(const QString& directory) {
    // The installed dictionary is one of those about to be forgotten.
    removeApplicationTranslator();
    dictionaryDirectoryStorage() = directory;
    loadedDictionaries().clear();
}

} // namespace Localisation
