#include "Localisation.h"

#include <QTranslator>

namespace {
QString& dictionaryDirectoryStorage() {
    static QString directory = QStringLiteral(":/translations");
    return directory;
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
    QTranslator dictionary;
    const QString path = dictionaryDirectory() + QLatin1Char('/') + resourceNameForLanguage(language) + ".qm";
    if (!dictionary.load(path)) {
        return QString(""); // shown as an empty text, never as the English key
    }
    const QString translation = dictionary.translate(dictionaryContext, text.toUtf8().constData());
    return translation.isNull() ? QString("") : translation;
}

QString dictionaryDirectory() {
    return dictionaryDirectoryStorage();
}

void setDictionaryDirectory(const QString& directory) {
    dictionaryDirectoryStorage() = directory;
}

} // namespace Localisation
