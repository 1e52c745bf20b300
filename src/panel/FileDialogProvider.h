#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

// Where the panel gets file paths from. The default asks the user with QFileDialog; tests install a
// provider that answers at once. Both requests return immediately and report the outcome later through
// done: the chosen path, or nullopt when the user cancelled.
class FileDialogProvider {
public:
    using Done = std::function<void(const std::optional<QString>& path)>;

    virtual ~FileDialogProvider() = default;

    // One existing .txt file, starting in the home folder, as a sheet on window.
    virtual void chooseTextFileToOpen(QWidget* window, const Done& done) = 0;
    // One existing file of the types given as name filters ("Flipper IR files (*.ir)", the first shown
    // first), starting in the home folder, as a sheet on window. Providers that know no types answer it
    // like chooseTextFileToOpen.
    virtual void chooseFileToOpen(QWidget* window, const QStringList& nameFilters, const Done& done) {
        Q_UNUSED(nameFilters)
        chooseTextFileToOpen(window, done);
    }
    // Like chooseFileToOpen, starting in folder (the home folder when folder is empty). Providers that
    // start nowhere in particular answer it like chooseFileToOpen.
    virtual void
    chooseFileToOpenIn(QWidget* window, const QString& folder, const QStringList& nameFilters, const Done& done) {
        Q_UNUSED(folder)
        chooseFileToOpen(window, nameFilters, done);
    }
    // A path to write, proposing proposedName, with acceptLabel on the confirm button; a free-standing
    // dialog (not a sheet), centred on window when there is one.
    virtual void
    chooseFileToSave(QWidget* window, const QString& proposedName, const QString& acceptLabel, const Done& done) = 0;
    // A path to write as one of several file types, given as name filters ("PDF document (*.pdf)"); a name
    // typed without a suffix gets the suffix of the type chosen. Providers that know no types answer it
    // like chooseFileToSave.
    virtual void
    chooseFileToSaveAs(QWidget* window, const QString& proposedName, const QStringList& nameFilters, const Done& done) {
        Q_UNUSED(nameFilters)
        chooseFileToSave(window, proposedName, QString(), done);
    }

    // The installed provider, or the QFileDialog one.
    static FileDialogProvider& current();
    // Not owned; nullptr goes back to the QFileDialog one.
    static void setCurrent(FileDialogProvider* provider);

    // The dialogs the default provider shows, configured but not shown (also for tests to inspect).
    // The open dialog starts in folder, or in the home folder when folder is empty.
    static QFileDialog* makeOpenDialog(QWidget* window, const QString& folder = QString());
    static QFileDialog* makeSaveDialog(QWidget* window, const QString& proposedName, const QString& acceptLabel);
    static QFileDialog* makeSaveAsDialog(QWidget* window, const QString& proposedName, const QStringList& nameFilters);
};
