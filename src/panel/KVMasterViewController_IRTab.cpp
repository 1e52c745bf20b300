// The Infra Red tab: convert and send one code, convert a whole Korbit file.
#include "KVMasterViewController.h"

#include "KVIrImportDialog.h"
#include "RememberedFileDialog.h"
#include "ir/IRCodeEntry.h"
#include "ir/KorbitConversion.h"
#include "ui_KVMasterViewController.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>

namespace {

constexpr qint32 irEmitTag = 4;
// How long a batch conversion may hold the event loop before the window gets a turn.
constexpr qint64 responsivenessIntervalMs = 30;

} // namespace

QString KVMasterViewController::irPortText() const {
    return QString::number(m_ui->IRPortSelectionPopUpButton->currentIndex() + 1);
}

void KVMasterViewController::convertAndSendIRCommandPressed() {
    if (const auto command = IRCodeEntry::commandForFieldText(m_ui->IRCommandTextField->text(), irPortText()))
        sendDataString(*command, irEmitTag);
}

void KVMasterViewController::browseForKorbitFilePressed() {
    const QPointer<KVMasterViewController> self(this);
    RememberedFileDialog(m_remembered, KVRememberedSettings::Folder::IrFile)
        .chooseFileToOpen(sheetWindow(), {QStringLiteral("*.txt")}, [self](const std::optional<QString>& path) {
            if (self && path)
                self->m_ui->korbitLocationTextField->setText(*path);
        });
}

void KVMasterViewController::batchConvertKorbitPressed() {
    const QString inputPath = m_ui->korbitLocationTextField->text();
    if (inputPath.isEmpty() || m_korbitConversionRunning)
        return;
    // Proposed next to the input file, where a user looks for the result.
    const QFileInfo input(inputPath);
    const QString proposed = input.dir().filePath(KorbitConversion::defaultOutputFileName(inputPath));
    const QPointer<KVMasterViewController> self(this);
    FileDialogProvider::current().chooseFileToSave(sheetWindow(), proposed,
                                                   translated(QStringLiteral("Convert and Save")),
                                                   [self, inputPath](const std::optional<QString>& path) {
                                                       if (self && path && !path->isEmpty())
                                                           self->runKorbitConversion(inputPath, *path);
                                                   });
}

void KVMasterViewController::importIRCodesPressed() {
    if (!m_irImportDialog) {
        // A child of the panel: a window of its own, modal to the panel's window, gone with the panel.
        m_irImportDialog = new KVIrImportDialog(this);
        m_irImportDialog->setWindowModality(Qt::WindowModal);
        m_irImportDialog->setTranslation([this](const QString& text) { return translated(text); });
        m_irImportDialog->setPortText([this] { return irPortText(); });
        m_irImportDialog->setRemembered(m_remembered);
        connect(m_irImportDialog, &KVIrImportDialog::codeChosen, this, [this](const QString& code) {
            m_ui->IRCommandTextField->setText(code);
            m_ui->convertAndSendIRButton->setFocus(Qt::OtherFocusReason);
        });
    }
    m_irImportDialog->open();
}

void KVMasterViewController::runKorbitConversion(const QString& inputPath, const QString& outputPath) {
    if (m_korbitConversionRunning)
        return;
    m_korbitConversionRunning = true;
    showKorbitStatus({QStringLiteral("Converting %1 …"), {QFileInfo(inputPath).fileName()}}, false);

    // A large file takes a while: the window keeps repainting and answering, and shows how far it got.
    // A second conversion cannot start meanwhile (see m_korbitConversionRunning).
    const QPointer<KVMasterViewController> self(this);
    QElapsedTimer sinceLastTurn;
    sinceLastTurn.start();
    const auto progress = [self, &sinceLastTurn](quint64 bytesRead, quint64 totalBytes) {
        if (!self)
            return false;
        if (sinceLastTurn.elapsed() >= responsivenessIntervalMs) {
            if (totalBytes > 0)
                self->showKorbitStatus(
                    {QStringLiteral("Converting … %1%"), {QString::number(bytesRead * 100 / totalBytes)}}, false);
            QCoreApplication::processEvents();
            sinceLastTurn.restart();
        }
        return !self.isNull();
    };
    const KorbitConversion::Result result =
        KorbitConversion::convertFile(inputPath, outputPath, irPortText(), progress);
    if (!self)
        return;
    m_korbitConversionRunning = false;

    if (result.ok()) {
        showKorbitStatus({QStringLiteral("Lines converted: %1. Lines that could not be converted: %2. Saved to %3"),
                          {QString::number(result.converted), QString::number(result.failed), outputPath}},
                         false);
    } else {
        showKorbitStatus(result.errorMessage, true);
    }
}

void KVMasterViewController::showKorbitStatus(const KorbitConversion::Message& message, bool isError) {
    m_korbitStatus = message;
    m_ui->korbitStatusLabel->setStyleSheet(isError ? QStringLiteral("color: #c62828;") : QString());
    showKorbitStatusText();
}

void KVMasterViewController::showKorbitStatusText() {
    // Kept as wording and arguments, so that a change of language shows it again in the new one.
    m_ui->korbitStatusLabel->setText(
        m_korbitStatus.wording.isEmpty() ? QString() : m_korbitStatus.text(translated(m_korbitStatus.wording)));
}
