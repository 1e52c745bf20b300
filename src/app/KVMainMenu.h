#pragma once

#include <QObject>

#include <functional>

class QAction;
class QMainWindow;
class QMenu;

// The window's menu bar: File (session recording, Quit), Tools (commissioning check) and Help (About).
// It keeps the window's bands as they are; the actions are wired by the controllers that own the features.
class KVMainMenu : public QObject {
    Q_OBJECT

public:
    explicit KVMainMenu(QMainWindow* window);

    QMenu* fileMenu() const { return m_fileMenu; }
    QMenu* toolsMenu() const { return m_toolsMenu; }
    QMenu* helpMenu() const { return m_helpMenu; }

    QAction* recordSessionAction() const { return m_recordSessionAction; }
    QAction* stopRecordingAction() const { return m_stopRecordingAction; }
    QAction* quitAction() const { return m_quitAction; }
    QAction* commissioningCheckAction() const { return m_commissioningCheckAction; }
    QAction* aboutAction() const { return m_aboutAction; }

    // Puts the texts of the chosen language on every menu and action; translate maps an English text to it.
    void setLanguage(const std::function<QString(const QString&)>& translate);

private:
    QMenu* m_fileMenu = nullptr;
    QMenu* m_toolsMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QAction* m_recordSessionAction = nullptr;
    QAction* m_stopRecordingAction = nullptr;
    QAction* m_quitAction = nullptr;
    QAction* m_commissioningCheckAction = nullptr;
    QAction* m_aboutAction = nullptr;
};
