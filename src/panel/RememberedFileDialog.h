#pragma once

#include "FileDialogProvider.h"
#include "uicommon/KVRememberedSettings.h"

// The file requests of one kind of file (recordings, reports, IR files, …): they start in the folder last
// used for that kind, and a file chosen there makes its folder the one to start in next time. Without
// remembered settings they are the plain requests of FileDialogProvider::current().
class RememberedFileDialog {
public:
    using Done = FileDialogProvider::Done;

    RememberedFileDialog(KVRememberedSettings* remembered, KVRememberedSettings::Folder kind);

    void chooseFileToOpen(QWidget* window, const QStringList& nameFilters, const Done& done) const;
    // proposedName: a file name, proposed in the folder last used, or in defaultFolder when none is
    // remembered (defaultFolder empty: where the dialog starts by itself); a full path is proposed as it is.
    void chooseFileToSave(QWidget* window,
                          const QString& proposedName,
                          const QString& defaultFolder,
                          const QString& acceptLabel,
                          const Done& done) const;
    void chooseFileToSaveAs(QWidget* window,
                            const QString& proposedName,
                            const QString& defaultFolder,
                            const QStringList& nameFilters,
                            const Done& done) const;

private:
    QString proposedPath(const QString& proposedName, const QString& defaultFolder) const;
    // done, after keeping the chosen file's folder.
    Done remembering(const Done& done) const;

    KVRememberedSettings* m_remembered;
    KVRememberedSettings::Folder m_kind;
};
