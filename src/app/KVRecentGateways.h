#pragma once

#include <QObject>
#include <QString>

#include <functional>

class KVRememberedSettings;
class QAction;
class QCompleter;
class QLineEdit;
class QStringListModel;

// The address field's memory: at start it shows the gateway last connected to, and it offers the recent
// ones as a list under the field. Typing narrows the list to the addresses holding what was typed; the
// Down arrow (or Alt+Down, or the button at the field's end) lists them all. A click on one puts it in
// the field; Enter on one connects to it, as Enter in the field always does.
class KVRecentGateways : public QObject {
    Q_OBJECT

public:
    // Neither is owned; both must outlive this object.
    KVRecentGateways(QLineEdit* field, KVRememberedSettings* remembered, QObject* parent = nullptr);

    // The address in the field has just been connected to: it is kept and offered first.
    void rememberShownAddress();
    void setLanguage(const std::function<QString(const QString&)>& translate);
    // Lists every recent gateway under the field.
    void showList();

    QCompleter* completer() const { return m_completer; }
    // The button at the field's end; hidden while there is nothing to offer.
    QAction* listAction() const { return m_listAction; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reload();
    void showTexts();

    QLineEdit* m_field;
    KVRememberedSettings* m_remembered;
    QStringListModel* m_model;
    QCompleter* m_completer;
    QAction* m_listAction;
    std::function<QString(const QString&)> m_translate;
};
