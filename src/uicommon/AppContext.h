#pragma once

#include <QString>

class KVVarnelSocketManager;
class QLineEdit;
class QWidget;

// The state the application controller shares with the controllers it makes, each of which is handed the
// context as it is made. Readers take a value at the moment they need it and keep no copy; only the
// application controller changes it. Tests hand a stand-in of their own.
class AppContext {
public:
    virtual ~AppContext() = default;

    // The control connection; nullptr until the first Connect.
    virtual KVVarnelSocketManager* socketManager() const = 0;
    virtual bool isConnected() const = 0;
    virtual qint32 currentLanguage() const = 0;
    // The main window's gateway address field.
    virtual QLineEdit* IPAddressTextField() const = 0;
    // The main window, which carries sheets and dialogs.
    virtual QWidget* window() const = 0;
    virtual QString getTranslationForString(const QString& text, qint32 language) const = 0;
};
