/*
 * Wraps the three file requests of FileDialogProvider::current() so that the start folder is the
 * one remembered for m_kind. Each request's callback is wrapped to remember the folder of the path
 * that was chosen. m_remembered may be null; the requests then start only in defaultFolder, or
 * where the dialog starts by itself, and done is passed on unchanged.
 */
#include "RememberedFileDialog.h"

#include <QDir>

RememberedFileDialog::RememberedFileDialog(KVRememberedSettings* remembered, KVRememberedSettings::Folder kind)
    : m_remembered(remembered), m_kind(kind) {}

void RememberedFileDialog::chooseFileToOpen(QWidget* window, const QStringList& nameFilters, const Done& done) const {
    // Opening has no default folder, so with nothing remembered the folder is empty.
    const QString folder = m_remembered ? m_remembered->lastFolder(m_kind) : QString();
    FileDialogProvider::current().chooseFileToOpenIn(window, folder, nameFilters, remembering(done));
}

void RememberedFileDialog::chooseFileToSave(QWidget* window,
                                            const QString& proposedName,
                                            const QString& defaultFolder,
                                            const QString& acceptLabel,
                                            const Done& done) const {
    FileDialogProvider::current().chooseFileToSave(window, proposedPath(proposedName, defaultFolder), acceptLabel,
                                                   remembering(done));
}

void RememberedFileDialog::chooseFileToSaveAs(QWidget* window,
                                              const QString& proposedName,
                                              const QString& defaultFolder,
                                              const QStringList& nameFilters,
                                              const Done& done) const {
    FileDialogProvider::current().chooseFileToSaveAs(window, proposedPath(proposedName, defaultFolder), nameFilters,
                                                     remembering(done));
}

// "/tmp/a.txt" comes back unchanged. "log.txt" with "/data/Reports" remembered gives
// "/data/Reports/log.txt". With nothing remembered and defaultFolder empty, the result is just
// "log.txt".
QString RememberedFileDialog::proposedPath(const QString& proposedName, const QString& defaultFolder) const {
    if (!QDir::isRelativePath(proposedName))
        return proposedName;
    const QString remembered = m_remembered ? m_remembered->lastFolder(m_kind) : QString();
    const QString folder = remembered.isEmpty() ? defaultFolder : remembered;
    return folder.isEmpty() ? proposedName : QDir(folder).filePath(proposedName);
}

RememberedFileDialog::Done RememberedFileDialog::remembering(const Done& done) const {
    // Without settings the caller's own callback is used as it is.
    if (!m_remembered)
        return done;
    // A copy: the owner that asked may be gone when the answer comes, the settings file is not.
    return [remembered = *m_remembered, kind = m_kind, done](const std::optional<QString>& path) mutable {
        // A cancelled request (no path) or an empty path remembers nothing, but done is still
        // called with it.
        if (path && !path->isEmpty())
            remembered.rememberFolderOf(kind, *path);
        done(path);
    };
}
