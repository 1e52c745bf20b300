#include "Localisation.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <optional>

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

// Qt's own translation of the language (standard buttons, file dialogs), when installed.
QTranslator*& qtTranslator() {
    static QTranslator* installed = nullptr;
    return installed;
}

// The language whose translators are installed, if any.
std::optional<qint32>& installedLanguage() {
    static std::optional<qint32> language;
    return language;
}

// Qt's catalogues go by locale; European Portuguese falls back to the Brazilian one, the closest Qt ships.
QStringList qtCatalogueNames(qint32 language) {
    switch (language) {
    case 2:
        return {QStringLiteral("qtbase_es")};
    case 3:
        return {QStringLiteral("qtbase_fr")};
    case 4:
        return {QStringLiteral("qtbase_de")};
    case 5:
        return {QStringLiteral("qtbase_pt_PT"), QStringLiteral("qtbase_pt"), QStringLiteral("qtbase_pt_BR")};
    case 6:
        return {QStringLiteral("qtbase_zh_CN")};
    default:
        return {};
    }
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
    if (installedLanguage() == language) {
        return;
    }
    removeApplicationTranslator();
    installedLanguage() = language;
    if (wanted && QCoreApplication::installTranslator(wanted)) {
        applicationTranslator() = wanted;
    }
    installQtTranslator(language);
}

void removeApplicationTranslator() {
    if (QTranslator* installed = std::exchange(applicationTranslator(), nullptr)) {
        QCoreApplication::removeTranslator(installed);
    }
    if (QTranslator* installed = std::exchange(qtTranslator(), nullptr)) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    installedLanguage().reset();
}

QString qtTranslationsDirectory() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool installQtTranslator(qint32 language) {
    if (QTranslator* installed = std::exchange(qtTranslator(), nullptr)) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    // English needs none: Qt's own texts are written in it.
    for (const QString& name : qtCatalogueNames(language)) {
        auto* translator = new QTranslator;
        if (translator->load(name, qtTranslationsDirectory()) && QCoreApplication::installTranslator(translator)) {
            qtTranslator() = translator;
            return true;
        }
        delete translator;
    }
    return false;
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
