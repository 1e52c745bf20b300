#pragma once

#include "uicommon/AppContext.h"
#include "uicommon/Localisation.h"

class KVVarnelSocketManager;
class QLineEdit;
class QWidget;

// Stands in for the application controller when a test or benchmark builds the panel (or another of the
// window's controllers) on its own and hands it this context: each piece of shared state is whatever the
// test points it at.
class StandInContext : public AppContext {
public:
    KVVarnelSocketManager* manager = nullptr;
    QLineEdit* addressField = nullptr;
    QWidget* mainWindow = nullptr;
    bool connected = true;
    qint32 language = 0;

    KVVarnelSocketManager* socketManager() const override { return manager; }
    bool isConnected() const override { return connected; }
    qint32 currentLanguage() const override { return language; }
    QLineEdit* IPAddressTextField() const override { return addressField; }
    QWidget* window() const override { return mainWindow; }
    QString getTranslationForString(const QString& text, qint32 lang) const override {
        return Localisation::getTranslationForString(text, lang);
    }
};
