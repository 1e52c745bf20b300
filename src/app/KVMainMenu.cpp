/*
 * Builds File, Tools and Help menus on the window's menu bar with empty texts and object names,
 * and keeps pointers to them and their actions for controllers to wire. setLanguage fills in every
 * visible text from an English source through the given translator, so menus have readable titles
 * only after it is called.
 */
#include "KVMainMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {
// Adds an untitled action under an object name by which tests and controllers can find it.
QAction* addAction(QMenu* menu, const char* name) {
    auto* action = menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    return action;
}
} // namespace

KVMainMenu::KVMainMenu(QMainWindow* window) : QObject(window) {
    QMenuBar* bar = window->menuBar();
    bar->setObjectName(QStringLiteral("mainMenuBar"));

    m_fileMenu = bar->addMenu(QString());
    m_fileMenu->setObjectName(QStringLiteral("fileMenu"));
    m_recordSessionAction = addAction(m_fileMenu, "recordSessionAction");
    m_stopRecordingAction = addAction(m_fileMenu, "stopRecordingAction");
    // Stop Recording starts disabled; nothing here enables it.
    m_stopRecordingAction->setEnabled(false);
    m_fileMenu->addSeparator();
    m_quitAction = addAction(m_fileMenu, "quitAction");
    // The platform's standard Quit shortcut; QuitRole lets macOS place the action in its
    // application menu.
    m_quitAction->setShortcut(QKeySequence::Quit);
    m_quitAction->setMenuRole(QAction::QuitRole);
    // The window is closed first so its close handling runs, then the event loop is told to quit
    // either way.
    connect(m_quitAction, &QAction::triggered, window, [window] {
        window->close();
        QCoreApplication::quit();
    });

    m_toolsMenu = bar->addMenu(QString());
    m_toolsMenu->setObjectName(QStringLiteral("toolsMenu"));
    m_commissioningCheckAction = addAction(m_toolsMenu, "commissioningCheckAction");
    // The check works on the open connection; the application controller enables it while connected.
    m_commissioningCheckAction->setEnabled(false);

    m_helpMenu = bar->addMenu(QString());
    m_helpMenu->setObjectName(QStringLiteral("helpMenu"));
    m_aboutAction = addAction(m_helpMenu, "aboutAction");
    // AboutRole lets macOS move the action to its application menu.
    m_aboutAction->setMenuRole(QAction::AboutRole);
}

void KVMainMenu::setLanguage(const std::function<QString(const QString&)>& translate) {
    // Sources are converted from UTF-8 because some, like the ellipsis, are not ASCII.
    const auto text = [&translate](const char* english) { return translate(QString::fromUtf8(english)); };
    m_fileMenu->setTitle(text("File"));
    m_recordSessionAction->setText(text("Record Session…"));
    m_stopRecordingAction->setText(text("Stop Recording"));
    m_quitAction->setText(text("Quit"));
    m_toolsMenu->setTitle(text("Tools"));
    m_commissioningCheckAction->setText(text("Commissioning Check…"));
    m_helpMenu->setTitle(text("Help"));
    m_aboutAction->setText(text("About Varnel-C Test Tool"));
}
