/*
 * Imports IR signals from a library file: IrLibraryReader reads the file, KVIrSignalTableModel
 * holds the entries, and KVIrSignalFilterModel narrows them by name for the table. The current row
 * drives the KVIrSignalView picture inside a scroll area. A load runs loadFile, then
 * filterChanged, selectionChanged and describeSelection in turn, so the buttons, picture and title
 * always follow the current row. Use emits codeChosen with the selected signal's Pronto field code
 * and accepts, while Convert All writes every entry through IrEmitFile to a chosen file. The
 * status is kept untranslated in m_status so retranslate can show it again in a new language.
 */
#include "KVIrImportDialog.h"

#include "KVIrSignalFilterModel.h"
#include "KVIrSignalTableModel.h"
#include "KVIrSignalView.h"
#include "RememberedFileDialog.h"
#include "ir/IrEmitFile.h"
#include "ir/IrLibraryReader.h"
#include "ir/IrPronto.h"
#include "ui_KVIrImportDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QSortFilterProxyModel>

// The table shows the filter proxy, not the model. Its row numbers must go through mapToSource
// before they index the model, as selectedSignal does.
KVIrImportDialog::KVIrImportDialog(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::KVIrImportDialog>()) {
    m_ui->setupUi(this);
    m_model = new KVIrSignalTableModel(this);
    m_filter = new KVIrSignalFilterModel(m_model, this);
    QTableView* table = m_ui->irSignalTable;
    table->setModel(m_filter);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->setColumnWidth(KVIrSignalTableModel::NameColumn, 220);
    table->setColumnWidth(KVIrSignalTableModel::SignalColumn, 200);

    // Created without a parent. setWidget makes the scroll area its parent and owner.
    m_view = new KVIrSignalView;
    m_ui->irSignalScrollArea->setWidget(m_view);
    // Keeps Tab from stopping on the scroll area itself, so it goes table, picture, Zoom Out.
    m_ui->irSignalScrollArea->setFocusPolicy(Qt::NoFocus);
    m_view->resize(m_view->sizeHint().width(), m_ui->irSignalScrollArea->viewport()->height());
    setTabOrder(table, m_view);
    setTabOrder(m_view, m_ui->irZoomOutButton);

    connect(m_ui->chooseIrFileButton, &QPushButton::clicked, this, &KVIrImportDialog::chooseFilePressed);
    connect(m_ui->useIrSignalButton, &QPushButton::clicked, this, &KVIrImportDialog::usePressed);
    connect(m_ui->convertAllIrButton, &QPushButton::clicked, this, &KVIrImportDialog::convertAllPressed);
    connect(m_ui->closeIrImportButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->irImportFilterField, &QLineEdit::textChanged, this, &KVIrImportDialog::filterChanged);
    // The selection model exists only after setModel above, so this connection must come after it.
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &KVIrImportDialog::selectionChanged);
    connect(table, &QTableView::doubleClicked, this, &KVIrImportDialog::usePressed);
    connect(m_ui->irZoomInButton, &QPushButton::clicked, m_view, &KVIrSignalView::zoomIn);
    connect(m_ui->irZoomOutButton, &QPushButton::clicked, m_view, &KVIrSignalView::zoomOut);
    connect(m_ui->irZoomFitButton, &QPushButton::clicked, this,
            [this] { m_view->fitToWidth(m_ui->irSignalScrollArea->viewport()->width()); });
    // Zooming keeps the moment in the middle of the view where it was.
    connect(m_view, &KVIrSignalView::scaleChanged, this, [this](double oldScale, double newScale) {
        QScrollBar* bar = m_ui->irSignalScrollArea->horizontalScrollBar();
        const double middle = (bar->value() + m_ui->irSignalScrollArea->viewport()->width() / 2.0) * oldScale;
        m_view->resize(m_view->sizeHint().width(), m_ui->irSignalScrollArea->viewport()->height());
        bar->setValue(int(middle / newScale - m_ui->irSignalScrollArea->viewport()->width() / 2.0));
    });

    // Each shortcut is parented to the dialog, so it is active only in this dialog and deleted
    // with it.
    const auto shortcut = [this](const QKeySequence& keys, auto slot) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, slot);
    };
    shortcut(QKeySequence::Find, [this] { m_ui->irImportFilterField->setFocus(Qt::ShortcutFocusReason); });
    shortcut(QKeySequence::Open, [this] { chooseFilePressed(); });
    shortcut(QKeySequence::ZoomIn, [this] { m_view->zoomIn(); });
    shortcut(QKeySequence::ZoomOut, [this] { m_view->zoomOut(); });
    // The key and resize handling for these three is in eventFilter.
    m_ui->irImportFilterField->installEventFilter(this);
    m_ui->irImportFileField->installEventFilter(this);
    m_ui->irSignalScrollArea->viewport()->installEventFilter(this);

    // Both stay off until loadFile finds signals and selectionChanged finds a usable one.
    m_ui->useIrSignalButton->setEnabled(false);
    m_ui->convertAllIrButton->setEnabled(false);
    retranslate();
}

KVIrImportDialog::~KVIrImportDialog() = default;

void KVIrImportDialog::setTranslation(Translate translate) {
    m_translate = std::move(translate);
    // The model and the dialog share one translation, since translated asks the model.
    m_model->setTranslation(m_translate);
    retranslate();
}

QString KVIrImportDialog::translated(const QString& text) const {
    return m_model->translated(text);
}

void KVIrImportDialog::retranslate() {
    // The wordings are UTF-8 literals, so texts such as "Choose File…" keep their ellipsis.
    const auto set = [this](auto* control, const char* text) { control->setText(translated(QString::fromUtf8(text))); };
    setWindowTitle(translated(QStringLiteral("Import IR Codes")));
    set(m_ui->irImportFileLabel, "File:");
    set(m_ui->chooseIrFileButton, "Choose File…");
    set(m_ui->irImportFilterLabel, "Filter by name:");
    set(m_ui->irZoomOutButton, "Zoom Out");
    set(m_ui->irZoomInButton, "Zoom In");
    set(m_ui->irZoomFitButton, "Fit");
    set(m_ui->convertAllIrButton, "Convert All…");
    set(m_ui->closeIrImportButton, "Close");
    set(m_ui->useIrSignalButton, "Use");
    m_ui->irImportFileField->setPlaceholderText(
        translated(QStringLiteral("Flipper .ir, LIRC lircd.conf, learned-IR or Pronto list")));
    m_ui->irImportFilterField->setPlaceholderText(translated(QStringLiteral("Part of a signal's name")));
    // Names for screen readers: the buddy labels name the fields; these have no caption beside them.
    m_ui->irSignalTable->setAccessibleName(translated(QStringLiteral("IR signals")));
    m_ui->irSignalScrollArea->setAccessibleName(translated(QStringLiteral("Signal picture")));
    m_view->setAccessibleName(translated(QStringLiteral("Signal picture")));
    m_ui->irImportStatusLabel->setAccessibleName(translated(QStringLiteral("Import status")));
    // Derived from the label text: "File:" becomes "File" in whatever language is set.
    m_ui->irImportFileField->setAccessibleName(translated(QStringLiteral("File:")).remove(QLatin1Char(':')).trimmed());
    m_ui->irImportFilterField->setAccessibleName(
        translated(QStringLiteral("Filter by name:")).remove(QLatin1Char(':')).trimmed());
    // Shows the stored status again, now in the new language.
    showStatus(m_status, m_statusIsError);
    describeSelection();
}

bool KVIrImportDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->irSignalScrollArea->viewport() && event->type() == QEvent::Resize) {
        // The picture takes the view's height; its width is the signal's at the chosen scale.
        m_view->resize(m_view->sizeHint().width(), m_ui->irSignalScrollArea->viewport()->height());
        // Returns false so the viewport still handles its own resize.
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (watched == m_ui->irImportFilterField && (key->key() == Qt::Key_Down || key->key() == Qt::Key_PageDown)) {
            // From the filter straight into the list, as in a search field.
            m_ui->irSignalTable->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (watched == m_ui->irImportFileField && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // Enter in the path field opens that file rather than using the selected signal.
            if (!m_ui->irImportFileField->text().trimmed().isEmpty())
                loadFile(m_ui->irImportFileField->text().trimmed());
            // Consumed even when the field is empty, so Enter here never reaches the dialog's
            // default button.
            return true;
        }
    }
    // All other events go on as usual.
    return QDialog::eventFilter(watched, event);
}

void KVIrImportDialog::chooseFilePressed() {
    // The answer may arrive after the dialog is gone; the QPointer turns that case into no action.
    const QPointer<KVIrImportDialog> self(this);
    const QStringList filters = {translated(QStringLiteral("IR library files (*.ir *.conf *.lircd *.txt)")),
                                 translated(QStringLiteral("All files (*)"))};
    RememberedFileDialog(m_remembered, KVRememberedSettings::Folder::IrImport)
        .chooseFileToOpen(this, filters, [self](const std::optional<QString>& path) {
            if (self && path)
                self->loadFile(*path);
        });
}

bool KVIrImportDialog::loadFile(const QString& path) {
    // The path stays in the field even when reading fails, so the user can correct it and press
    // Enter.
    m_ui->irImportFileField->setText(QDir::toNativeSeparators(path));
    IrLibraryReader::Library library = IrLibraryReader::readFile(path);
    if (!library.ok()) {
        // Clearing m_path makes convertAllPressed do nothing until a file loads.
        m_path.clear();
        m_model->setSignals({});
        m_view->setDurations({});
        m_ui->convertAllIrButton->setEnabled(false);
        selectionChanged();
        showStatus(library.problem, true);
        return false;
    }
    m_path = path;
    // Counted before the entries are moved into the model.
    const qsizetype unusable =
        std::count_if(library.entries.cbegin(), library.entries.cend(), [](const IrSignal& s) { return !s.usable(); });
    const qsizetype count = library.entries.size();
    m_model->setSignals(std::move(library.entries));
    // Needs at least one usable entry. For example, 10 entries with 3 unusable enable it, while 0
    // entries give 0 < 0 and leave it off.
    m_ui->convertAllIrButton->setEnabled(unusable < count);
    if (unusable > 0)
        showStatus({QStringLiteral("Signals: %1. Signals that cannot be used: %2."),
                    {QString::number(count), QString::number(unusable)}},
                   false);
    else
        showStatus({QStringLiteral("Signals: %1."), {QString::number(count)}}, false);
    // Applies the current filter text to the new rows and picks a row to select.
    filterChanged(m_ui->irImportFilterField->text());
    return true;
}

const IrSignal* KVIrImportDialog::selectedSignal() const {
    // One row at a time is selected, and it is the current one.
    const QModelIndex current = m_ui->irSignalTable->currentIndex();
    if (!current.isValid())
        return nullptr;
    // The current index belongs to the proxy; its row is mapped back to the model's row.
    return m_model->signalAt(m_filter->mapToSource(current).row());
}

void KVIrImportDialog::filterChanged(const QString& text) {
    // Trimmed, so leading or trailing spaces match the same as none.
    m_filter->setNameFilter(text.trimmed());
    // Keep a signal selected while any is shown, so that Enter uses what the filter found.
    QTableView* table = m_ui->irSignalTable;
    if (!selectedSignal() && m_filter->rowCount() > 0)
        table->selectRow(0);
    // With nothing shown, the current index is cleared so selectedSignal gives nullptr.
    if (m_filter->rowCount() == 0)
        table->setCurrentIndex({});
    // Called even when the current row did not change, so the button and picture match the new
    // file.
    selectionChanged();
}

void KVIrImportDialog::selectionChanged() {
    const IrSignal* signal = selectedSignal();
    m_ui->useIrSignalButton->setEnabled(signal && signal->usable());
    // With no selection, the picture is emptied.
    m_view->setDurations(signal ? signal->durations : QList<quint32>());
    // Scaled first, because the size hint's width depends on the scale.
    m_view->fitToWidth(m_ui->irSignalScrollArea->viewport()->width());
    m_view->resize(m_view->sizeHint().width(), m_ui->irSignalScrollArea->viewport()->height());
    m_ui->irSignalScrollArea->horizontalScrollBar()->setValue(0);
    describeSelection();
}

void KVIrImportDialog::describeSelection() {
    const IrSignal* signal = selectedSignal();
    QString title;
    QString description;
    if (signal && signal->usable()) {
        const QLocale locale;
        // For example, a signal named "Power" with 34 pairs and 67 500 µs gives "Power: 34 pairs,
        // 67.5 ms", with the decimal mark of the locale.
        title = translated(QStringLiteral("%1: %2 pairs, %3 ms"))
                    .arg(signal->name)
                    .arg(signal->pairs())
                    .arg(locale.toString(double(signal->lengthMicroseconds()) / 1000.0, 'f', 1));
        description =
            translated(QStringLiteral("Marks and spaces of %1 on a time axis; + and − zoom")).arg(signal->name);
    } else if (signal) {
        // An unusable signal shows its problem in both places. With no selection, title and
        // description both stay empty.
        title = m_model->problemText(*signal);
        description = title;
    }
    m_ui->irSignalTitleLabel->setText(title);
    m_view->setAccessibleDescription(description.isEmpty() ? title : description);
}

void KVIrImportDialog::usePressed() {
    const IrSignal* signal = selectedSignal();
    // Checked again because a double-click reaches this even while the Use button is off.
    if (!signal || !signal->usable())
        return;
    const QString code = IrPronto::fieldCode(*signal);
    // With no code, the dialog stays open and nothing is emitted.
    if (code.isEmpty())
        return;
    // Emitted before accept, so receivers get the code while the dialog is still open.
    emit codeChosen(code);
    accept();
}

void KVIrImportDialog::convertAllPressed() {
    if (m_path.isEmpty() || m_model->entries().isEmpty())
        return;
    const QFileInfo input(m_path);
    // Proposes the default output name in the folder of the file being imported.
    const QString proposed = input.dir().filePath(KorbitConversion::defaultOutputFileName(m_path));
    const QPointer<KVIrImportDialog> self(this);
    FileDialogProvider::current().chooseFileToSave(
        this, proposed, translated(QStringLiteral("Convert All…")).remove(QStringLiteral("…")),
        [self](const std::optional<QString>& path) {
            // An empty path is ignored like a cancel.
            if (self && path && !path->isEmpty())
                self->writeAll(*path);
        });
}

void KVIrImportDialog::writeAll(const QString& outputPath) {
    // The signals are already read, but writing over the file they came from would lose it.
    if (KorbitConversion::isSameFile(m_path, outputPath)) {
        showStatus({QStringLiteral("%1 is the file being imported; choose another file to save to."), {outputPath}},
                   true);
        return;
    }
    // Without a port supplier, port "1" is used.
    const QString port = m_portText ? m_portText() : QStringLiteral("1");
    const IrEmitFile::Result result = IrEmitFile::write(m_model->entries(), port, outputPath);
    if (!result.ok()) {
        showStatus(result.problem, true);
        return;
    }
    // written counts lines and skipped counts signals left out, as the message says.
    showStatus({QStringLiteral("Lines written: %1. Signals left out: %2. Saved to %3"),
                {QString::number(result.written), QString::number(result.skipped), outputPath}},
               false);
}

void KVIrImportDialog::showStatus(const KorbitConversion::Message& message, bool isError) {
    // The untranslated message is kept so retranslate can show it again.
    m_status = message;
    m_statusIsError = isError;
    m_ui->irImportStatusLabel->setStyleSheet(isError ? QStringLiteral("color: #c62828;") : QString());
    // An empty wording clears the label. Otherwise the wording is translated at display time and
    // message.text makes the final text from it.
    m_ui->irImportStatusLabel->setText(message.wording.isEmpty() ? QString()
                                                                 : message.text(translated(message.wording)));
}
