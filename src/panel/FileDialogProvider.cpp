/*
 * Asks the user for file paths through QFileDialog: each request builds a configured dialog with
 * one of the static make functions, wires it with reportWhenClosed, shows it and returns at once,
 * and the answer reaches done when the dialog finishes. current() hands out the provider installed
 * with setCurrent, falling back to the built-in QFileDialog provider. The make functions only
 * configure. The caller shows the dialog and owns it until WA_DeleteOnClose, set in
 * reportWhenClosed, frees it after closing.
 */
#include "FileDialogProvider.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// Reports exactly once, when the dialog closes, and lets the dialog go.
void reportWhenClosed(QFileDialog* dialog, const FileDialogProvider::Done& done) {
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The lambda runs with the dialog as its context. The dialog is still alive here, so
    // selectedFiles can be read. Any result other than Accepted, or an empty first path, reports
    // nullopt.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, done](int result) {
        const QStringList files = dialog->selectedFiles();
        if (result == QDialog::Accepted && !files.isEmpty() && !files.constFirst().isEmpty())
            done(files.constFirst());
        else
            done(std::nullopt);
    });
}

class QFileDialogProvider : public FileDialogProvider {
public:
    void chooseTextFileToOpen(QWidget* window, const Done& done) override {
        // With no folder given, makeOpenDialog starts in the home folder and offers only *.txt.
        QFileDialog* dialog = makeOpenDialog(window);
        reportWhenClosed(dialog, done);
        dialog->open();
    }

    void chooseFileToOpen(QWidget* window, const QStringList& nameFilters, const Done& done) override {
        chooseFileToOpenIn(window, QString(), nameFilters, done);
    }

    void chooseFileToOpenIn(QWidget* window,
                            const QString& folder,
                            const QStringList& nameFilters,
                            const Done& done) override {
        QFileDialog* dialog = makeOpenDialog(window, folder);
        // Replaces the *.txt filter that makeOpenDialog set.
        dialog->setNameFilters(nameFilters);
        reportWhenClosed(dialog, done);
        dialog->open();
    }

    void chooseFileToSave(QWidget* window,
                          const QString& proposedName,
                          const QString& acceptLabel,
                          const Done& done) override {
        QFileDialog* dialog = makeSaveDialog(window, proposedName, acceptLabel);
        reportWhenClosed(dialog, done);
        // show() rather than open(): open() would turn the dialog window modal, undoing the
        // application modality that makeSaveDialog sets.
        dialog->show();
    }

    void chooseFileToSaveAs(QWidget* window,
                            const QString& proposedName,
                            const QStringList& nameFilters,
                            const Done& done) override {
        QFileDialog* dialog = makeSaveAsDialog(window, proposedName, nameFilters);
        reportWhenClosed(dialog, done);
        dialog->open();
    }
};

// Built-in provider used whenever nothing is installed. It lives for the whole program.
QFileDialogProvider g_fileDialogs;
// Not owned. The installer must call setCurrent(nullptr) before the installed provider is
// destroyed.
FileDialogProvider* g_installed = nullptr;

} // namespace

FileDialogProvider& FileDialogProvider::current() {
    return g_installed ? *g_installed : g_fileDialogs;
}

void FileDialogProvider::setCurrent(FileDialogProvider* provider) {
    g_installed = provider;
}

QFileDialog* FileDialogProvider::makeOpenDialog(QWidget* window, const QString& folder) {
    // Parented to window, so it is centred on it and deleted with it if it is still open.
    auto* dialog = new QFileDialog(window, QString(), folder.isEmpty() ? QDir::homePath() : folder);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(QStringLiteral("*.txt"));
    // Window modal when there is a window to attach to; with none, the whole application waits.
    dialog->setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    return dialog;
}

QFileDialog*
FileDialogProvider::makeSaveDialog(QWidget* window, const QString& proposedName, const QString& acceptLabel) {
    // No starting folder is given here. The folder comes from proposedName when that holds a path,
    // as convertAllPressed passes one.
    auto* dialog = new QFileDialog(window);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->selectFile(proposedName);
    // An empty label leaves the dialog's own wording on the confirm button.
    if (!acceptLabel.isEmpty())
        dialog->setLabelText(QFileDialog::Accept, acceptLabel);
    // Free-standing: the whole application waits for it, not just the window it is centred on.
    dialog->setWindowModality(Qt::ApplicationModal);
    return dialog;
}

QFileDialog*
FileDialogProvider::makeSaveAsDialog(QWidget* window, const QString& proposedName, const QStringList& nameFilters) {
    auto* dialog = new QFileDialog(window, QString(), QDir::homePath());
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(nameFilters);
    dialog->selectFile(proposedName);
    // The file type decides the suffix: a name typed without one gets the type's, and choosing another
    // type changes the suffix of a name that has one of the offered types'.
    const auto suffixOf = [](const QString& filter) {
        const qsizetype star = filter.indexOf(QLatin1StringView("*."));
        // Takes the first pattern's suffix. For example, "PDF document (*.pdf)" gives "pdf", "IR
        // files (*.ir *.conf)" gives "ir", and "All files (*)" has no "*." and gives an empty
        // suffix.
        return star < 0 ? QString() : filter.mid(star + 2).section(u')', 0, 0).section(u' ', 0, 0);
    };
    QStringList suffixes;
    for (const QString& filter : nameFilters)
        suffixes << suffixOf(filter);
    // value(0) gives an empty suffix when there are no filters, so no suffix is added.
    dialog->setDefaultSuffix(suffixes.value(0));
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog, suffixOf, suffixes](const QString& filter) {
        const QString suffix = suffixOf(filter);
        dialog->setDefaultSuffix(suffix);
        const QFileInfo chosen(dialog->selectedFiles().value(0));
        // For example, "report.pdf" with "(*.txt)" chosen becomes "report.txt", and "a.b.pdf"
        // keeps "a.b". A name whose suffix is not one the filters offer is left alone, and so is
        // any name when the new filter has no suffix.
        if (!suffix.isEmpty() && suffixes.contains(chosen.suffix(), Qt::CaseInsensitive))
            dialog->selectFile(chosen.completeBaseName() + u'.' + suffix);
    });
    dialog->setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    return dialog;
}
