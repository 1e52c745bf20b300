// The IR import dialog on its own: listing, filtering as the user types, the picture, Use, Convert All,
// refused files, keyboard use and the window's language.
#include "panel/FileDialogProvider.h"
#include "panel/KVIrImportDialog.h"
#include "panel/KVIrSignalTableModel.h"
#include "panel/KVIrSignalView.h"
#include "ui_KVIrImportDialog.h"
#include "uicommon/Localisation.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Answers every file chooser at once, inside the call, with the preset answer instead of opening a
// window. It also records the filters and the proposed name the dialog passed in, so tests can
// check what the dialog asked for.
class AnsweringFileDialogs : public FileDialogProvider {
public:
    // Handed unchanged to done by both open choosers. init() replaces the whole object, so it
    // starts empty in every test.
    std::optional<QString> openAnswer;
    std::optional<QString> saveAnswer;
    // Filters from the last chooseFileToOpen call; listsEverySignal checks that the first one
    // accepts .ir files.
    QStringList openFilters;
    // Name the dialog suggested for saving. convertAllWritesEveryUsableSignal checks that it is
    // built from the imported file's folder and base name, with its space kept.
    QString proposedName;

    // The text-file chooser records nothing; it only answers.
    void chooseTextFileToOpen(QWidget*, const Done& done) override { done(openAnswer); }
    void chooseFileToOpen(QWidget*, const QStringList& filters, const Done& done) override {
        openFilters = filters;
        done(openAnswer);
    }
    void chooseFileToSave(QWidget*, const QString& proposed, const QString&, const Done& done) override {
        proposedName = proposed;
        done(saveAnswer);
    }
};

const QByteArray library = "Filetype: IR signals file\nVersion: 1\n"
                           "#\nname: Power\ntype: raw\nfrequency: 38000\nduty_cycle: 0.33\ndata: 9000 4500 560 560\n"
                           "#\nname: Vol_up\ntype: parsed\nprotocol: NEC\naddress: 04 00 00 00\ncommand: 02 00 00 00\n"
                           "#\nname: Vol_dn\ntype: parsed\nprotocol: NEC\naddress: 04 00 00 00\ncommand: 03 00 00 00\n"
                           "#\nname: Broken\ntype: raw\nfrequency: 38000\ndata: 9000 oops\n";

// Gives an empty array when the file cannot be opened, so a missing output fails the comparison
// instead of stopping the test.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each slot gets a fresh dialog from init() and a library file written into the shared temporary
// folder, then drives the dialog by clicks and keys and checks its widgets, models and signals.
class TestIrImportDialog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void listsEverySignal();
    void filtersAsTheUserTypes_data();
    void filtersAsTheUserTypes();
    void useHandsOverTheCode();
    void unusableSignalCannotBeUsed();
    void convertAllWritesEveryUsableSignal();
    void convertAllRefusesTheImportedFile();
    void refusedFileSaysWhy();
    void pictureZoomsAndScrolls();
    void followsTheLanguage();

private:
    // The default name contains a space, which the proposed save name must keep.
    QString writeLibrary(const QByteArray& bytes, const QString& name = QStringLiteral("Living Room.ir"));
    // Owned here and destroyed in cleanup() before the provider registration is cleared.
    std::unique_ptr<KVIrImportDialog> m_dialog;
    // Registered by address as the current provider, so it has to outlive every dialog made in
    // init().
    AnsweringFileDialogs m_files;
    // One folder for the whole run. Writing the same name again truncates and replaces the earlier
    // file.
    QTemporaryDir m_dir;
};

// Returns an empty path when the file cannot be opened or not every byte is written. The caller's
// later loadFile or open answer then fails the test.
QString TestIrImportDialog::writeLibrary(const QByteArray& bytes, const QString& name) {
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

void TestIrImportDialog::init() {
    // Assigning a fresh object clears the answers and recorded values left by the previous test.
    m_files = AnsweringFileDialogs();
    // The provider is registered before the dialog exists, so the dialog's choosers reach these
    // answers.
    FileDialogProvider::setCurrent(&m_files);
    m_dialog = std::make_unique<KVIrImportDialog>();
    // The "3" returned here appears as the port in every "$IREMIT 3" line that Convert All writes.
    m_dialog->setPortText([] { return QStringLiteral("3"); });
    m_dialog->show();
    // Focus changes and key clicks below only reach widgets in an exposed window.
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
}

// The dialog is destroyed first, so no dialog exists while the current provider is null.
void TestIrImportDialog::cleanup() {
    m_dialog.reset();
    FileDialogProvider::setCurrent(nullptr);
}

void TestIrImportDialog::listsEverySignal() {
    m_files.openAnswer = writeLibrary(library);
    // The chooser answers inside the click, so the table is already filled when the click returns.
    QTest::mouseClick(m_dialog->ui()->chooseIrFileButton, Qt::LeftButton);
    QVERIFY(m_files.openFilters.value(0).contains(QStringLiteral("*.ir")));
    const QAbstractItemModel* model = m_dialog->ui()->irSignalTable->model();
    QCOMPARE(model->rowCount(), 4);
    const auto cell = [&](int row, int column) { return model->index(row, column).data().toString(); };
    QCOMPARE(cell(0, KVIrSignalTableModel::NameColumn), QStringLiteral("Power"));
    QCOMPARE(cell(0, KVIrSignalTableModel::SignalColumn), QStringLiteral("raw"));
    // 38000 Hz is shown with one decimal in kHz.
    QCOMPARE(cell(0, KVIrSignalTableModel::CarrierColumn), QStringLiteral("38.0 kHz"));
    // Power's durations add up to 9000 + 4500 + 560 + 560 = 14620 us, shown as 14.6 ms.
    QCOMPARE(cell(0, KVIrSignalTableModel::LengthColumn), QStringLiteral("14.6 ms"));
    // Four durations make two mark/space pairs.
    QCOMPARE(cell(0, KVIrSignalTableModel::PairsColumn), QStringLiteral("2"));
    // Address bytes 04 00 00 00 and command bytes 02 00 00 00 are shown as 0x4 and 0x2.
    QCOMPARE(cell(1, KVIrSignalTableModel::SignalColumn), QStringLiteral("NEC 0x4 0x2"));
    // The file gives no durations for a parsed signal, so this length comes from its protocol.
    QCOMPARE(cell(1, KVIrSignalTableModel::LengthColumn), QStringLiteral("108.0 ms"));
    QCOMPARE(cell(3, KVIrSignalTableModel::ProblemColumn),
             QStringLiteral("line 25: 'oops' is not a duration in microseconds"));
    // The count includes the unusable Broken row.
    QCOMPARE(m_dialog->ui()->irImportStatusLabel->text(),
             QStringLiteral("Signals: 4. Signals that cannot be used: 1."));
    // The first signal is selected and drawn at once.
    QCOMPARE(m_dialog->selectedSignal()->name, QStringLiteral("Power"));
    QCOMPARE(m_dialog->signalView()->durations(), (QList<quint32>{9000, 4500, 560, 560}));
    QVERIFY(m_dialog->ui()->useIrSignalButton->isEnabled());
}

// The rows cover matching part of a name in any case, a single match, no match, and spaces around
// the typed text being ignored.
void TestIrImportDialog::filtersAsTheUserTypes_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("part of names, any case") << "VOL" << QStringList{"Vol_up", "Vol_dn"};
    QTest::newRow("one") << "dn" << QStringList{"Vol_dn"};
    QTest::newRow("none") << "mute" << QStringList{};
    QTest::newRow("white space around") << " power " << QStringList{"Power"};
}

void TestIrImportDialog::filtersAsTheUserTypes() {
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    // Every row loads the file afresh, so the filter starts empty.
    QVERIFY(m_dialog->loadFile(writeLibrary(library)));
    QTest::keyClicks(m_dialog->ui()->irImportFilterField, typed);
    const QAbstractItemModel* model = m_dialog->ui()->irSignalTable->model();
    QStringList names;
    // Reads column 0 of the model the table shows, which holds only the rows left after filtering.
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data().toString();
    QCOMPARE(names, shown);
    // What is shown first is selected, so that Enter uses it; with nothing shown nothing can be used.
    QCOMPARE(m_dialog->selectedSignal() ? m_dialog->selectedSignal()->name : QString(), shown.value(0));
    QCOMPARE(m_dialog->ui()->useIrSignalButton->isEnabled(), !shown.isEmpty());
    // The picture is cleared exactly when no row is shown.
    QCOMPARE(m_dialog->signalView()->durations().isEmpty(), shown.isEmpty());
}

void TestIrImportDialog::useHandsOverTheCode() {
    QVERIFY(m_dialog->loadFile(writeLibrary(library)));
    QSignalSpy chosen(m_dialog.get(), &KVIrImportDialog::codeChosen);
    // Keyboard only: into the list from the filter, down one row, Enter.
    m_dialog->ui()->irImportFilterField->setFocus();
    // Down in the filter field moves the keyboard into the table.
    QTest::keyClick(m_dialog->ui()->irImportFilterField, Qt::Key_Down);
    QVERIFY(m_dialog->ui()->irSignalTable->hasFocus());
    // From Power in row 0, one step down reaches Vol_up.
    QTest::keyClick(m_dialog->ui()->irSignalTable, Qt::Key_Down);
    QCOMPARE(m_dialog->selectedSignal()->name, QStringLiteral("Vol_up"));
    // Return emits codeChosen once with the Pronto text and hides the dialog.
    QTest::keyClick(m_dialog->ui()->irSignalTable, Qt::Key_Return);
    QCOMPARE(chosen.size(), 1);
    const QString code = chosen.at(0).at(0).toString();
    // NEC at 38.4 kHz: frequency word 4145146 / 38400 = 107.9 -> 006C; 34 pairs; 9024 us (16 x 564) =
    // 346.3 periods -> 015A, 4512 us -> 00AD.
    QVERIFY2(code.startsWith(QStringLiteral("0000 006C 0000 0022 015A 00AD ")), qPrintable(code));
    QVERIFY(!m_dialog->isVisible());
}

void TestIrImportDialog::unusableSignalCannotBeUsed() {
    QVERIFY(m_dialog->loadFile(writeLibrary(library)));
    QSignalSpy chosen(m_dialog.get(), &KVIrImportDialog::codeChosen);
    // Row 3 is Broken. It can still be selected and drawn, but it cannot be used.
    m_dialog->ui()->irSignalTable->selectRow(3);
    QCOMPARE(m_dialog->selectedSignal()->name, QStringLiteral("Broken"));
    QVERIFY(!m_dialog->ui()->useIrSignalButton->isEnabled());
    // For an unusable signal, the title shows the problem text instead of the name.
    QCOMPARE(m_dialog->ui()->irSignalTitleLabel->text(),
             QStringLiteral("line 25: 'oops' is not a duration in microseconds"));
    // Return on an unusable row emits nothing and leaves the dialog open.
    QTest::keyClick(m_dialog->ui()->irSignalTable, Qt::Key_Return);
    QCOMPARE(chosen.size(), 0);
    QVERIFY(m_dialog->isVisible());
}

void TestIrImportDialog::convertAllWritesEveryUsableSignal() {
    const QString input = writeLibrary(library);
    QVERIFY(m_dialog->loadFile(input));
    // The filter narrows the table to the two Vol rows, yet Power is still written below.
    QTest::keyClicks(m_dialog->ui()->irImportFilterField, QStringLiteral("vol")); // the filter does not limit it
    const QString output = m_dir.filePath(QStringLiteral("out.txt"));
    m_files.saveAnswer = output;
    QTest::mouseClick(m_dialog->ui()->convertAllIrButton, Qt::LeftButton);
    // Same folder as the imported file, with a prefix, the input's base name and .txt.
    QCOMPARE(m_files.proposedName, m_dir.filePath(QStringLiteral("Varnel-C-Living Room.txt")));
    // Splitting at each newline gives four parts: three written lines and the empty piece after
    // the last newline.
    const QList<QByteArray> lines = contentsOf(output).split('\n');
    QCOMPARE(lines.size(), 4);
    // Power is raw, so its whole line is fixed. The NEC lines are checked by prefix only.
    QCOMPARE(lines[0], QByteArray("Power: $IREMIT 3 9470,1,1,156,AB,15,15"));
    // Vol_up's first pair, 15A and AD, matches the Pronto pair 015A 00AD in useHandsOverTheCode.
    QVERIFY2(lines[1].startsWith("Vol_up: $IREMIT 3 9470,1,1,15A,AD,16,"), lines[1].constData());
    QVERIFY(lines[2].startsWith("Vol_dn: $IREMIT 3 "));
    // Broken is left out and counted, not written.
    QCOMPARE(m_dialog->ui()->irImportStatusLabel->text(),
             QStringLiteral("Lines written: 3. Signals left out: 1. Saved to ") + output);
}

void TestIrImportDialog::convertAllRefusesTheImportedFile() {
    const QString input = writeLibrary(library);
    QVERIFY(m_dialog->loadFile(input));
    // The save chooser answers with the very file that was loaded.
    m_files.saveAnswer = input;
    QTest::mouseClick(m_dialog->ui()->convertAllIrButton, Qt::LeftButton);
    // The imported file is left byte for byte as it was.
    QCOMPARE(contentsOf(input), library);
    QCOMPARE(m_dialog->ui()->irImportStatusLabel->text(),
             input + QStringLiteral(" is the file being imported; choose another file to save to."));
}

void TestIrImportDialog::refusedFileSaysWhy() {
    QVERIFY(m_dialog->loadFile(writeLibrary(library)));
    // A second, unreadable file does not keep the earlier list. The table empties and both actions
    // turn off.
    QVERIFY(!m_dialog->loadFile(writeLibrary("Dear installer,\nhere are the codes\n", QStringLiteral("letter.txt"))));
    QCOMPARE(m_dialog->ui()->irSignalTable->model()->rowCount(), 0);
    QVERIFY(!m_dialog->ui()->convertAllIrButton->isEnabled());
    QVERIFY(!m_dialog->ui()->useIrSignalButton->isEnabled());
    QCOMPARE(m_dialog->ui()->irImportStatusLabel->text(),
             QStringLiteral("the file is not a Flipper .ir file, a LIRC lircd.conf file, a learned-IR file or a "
                            "list of named Pronto codes"));
    // Typing a path and Enter opens it, rather than using a signal.
    QSignalSpy chosen(m_dialog.get(), &KVIrImportDialog::codeChosen);
    // Typing a path and pressing Return in the file field loads that file. codeChosen stays silent
    // even though a signal becomes selected.
    m_dialog->ui()->irImportFileField->setText(writeLibrary(library, QStringLiteral("again.ir")));
    QTest::keyClick(m_dialog->ui()->irImportFileField, Qt::Key_Return);
    QCOMPARE(m_dialog->ui()->irSignalTable->model()->rowCount(), 4);
    QCOMPARE(chosen.size(), 0);
}

void TestIrImportDialog::pictureZoomsAndScrolls() {
    // A long air-conditioner code: 200 pairs.
    QByteArray data = "data:";
    // 400 values alternating 500 and 1600 us make 200 pairs and 200 x 2100 = 420000 us in all.
    for (int i = 0; i < 400; ++i)
        data += i % 2 ? " 1600" : " 500";
    QVERIFY(m_dialog->loadFile(writeLibrary(QByteArray("Filetype: IR signals file\nVersion: 1\n#\nname: Cool 22\n"
                                                       "type: raw\nfrequency: 38000\n") +
                                            data + "\n")));
    KVIrSignalView* view = m_dialog->signalView();
    QScrollArea* area = m_dialog->ui()->irSignalScrollArea;
    // Fitted at first: the whole code in view.
    QVERIFY(view->width() <= area->viewport()->width() + 1);
    const double fitted = view->microsecondsPerPixel();
    view->setFocus();
    // Each Plus divides microseconds per pixel by 1.5, so two presses give fitted / 2.25.
    QTest::keyClick(view, Qt::Key_Plus);
    QTest::keyClick(view, Qt::Key_Plus);
    // The exact double comparison holds only if the view divides in the same order.
    QCOMPARE(view->microsecondsPerPixel(), fitted / 1.5 / 1.5);
    QVERIFY(view->width() > area->viewport()->width());
    QVERIFY(area->horizontalScrollBar()->maximum() > 0);
    // Zoom out undoes one step, back to fitted / 1.5.
    QTest::mouseClick(m_dialog->ui()->irZoomOutButton, Qt::LeftButton);
    QCOMPARE(view->microsecondsPerPixel(), fitted / 1.5);
    // Fit returns to the first value because the viewport has not changed size.
    QTest::mouseClick(m_dialog->ui()->irZoomFitButton, Qt::LeftButton);
    QCOMPARE(view->microsecondsPerPixel(), fitted);
    // The picture gives screen readers a description as well as its drawing.
    QVERIFY(!view->accessibleDescription().isEmpty());
}

void TestIrImportDialog::followsTheLanguage() {
    constexpr qint32 chinese = 6;
    // Setting the translation updates texts already on screen, including the window title.
    m_dialog->setTranslation([](const QString& text) { return Localisation::getTranslationForString(text, chinese); });
    // The refusal message is produced in the language set just before.
    QVERIFY(!m_dialog->loadFile(writeLibrary("nothing here\n", QStringLiteral("empty.txt"))));
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("导入红外代码"));
    QCOMPARE(m_dialog->ui()->useIrSignalButton->text(), QStringLiteral("使用"));
    QCOMPARE(
        m_dialog->ui()->irImportStatusLabel->text(),
        QStringLiteral("该文件不是 Flipper .ir 文件、LIRC lircd.conf 文件、学习的红外文件或命名的 Pronto 代码列表"));
    QVERIFY(m_dialog->loadFile(writeLibrary(library)));
    m_dialog->ui()->irSignalTable->selectRow(3);
    // The problem text is translated with its line number kept.
    QCOMPARE(m_dialog->ui()->irSignalTitleLabel->text(), QStringLiteral("第 25 行：“oops”不是以微秒为单位的时长"));
    // "Name" is one entry the whole window shares.
    QCOMPARE(m_dialog->ui()->irSignalTable->model()->headerData(0, Qt::Horizontal).toString(),
             Localisation::getTranslationForString(QStringLiteral("Name"), chinese));
    // Shows the dictionary really holds an entry for "Name" that differs from English.
    QVERIFY(m_dialog->ui()->irSignalTable->model()->headerData(0, Qt::Horizontal).toString() != QStringLiteral("Name"));
    // Back to English: every text, the status included, follows.
    m_dialog->setTranslation([](const QString& text) { return Localisation::getTranslationForString(text, 0); });
    QCOMPARE(m_dialog->ui()->irImportStatusLabel->text(),
             QStringLiteral("Signals: 4. Signals that cannot be used: 1."));
    // Every control can be named by a screen reader: by its own name, its caption or its buddy label.
    const auto* ui = m_dialog->ui();
    const QList<QWidget*> named = {ui->irImportFileField,  ui->irImportFilterField, ui->irSignalTable,
                                   m_dialog->signalView(), ui->irSignalScrollArea,  ui->irImportStatusLabel};
    for (QWidget* w : named)
        QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    // A button counts as named if it has either visible text or an accessible name.
    for (QPushButton* b : m_dialog->findChildren<QPushButton*>())
        QVERIFY2(!b->text().isEmpty() || !b->accessibleName().isEmpty(), qPrintable(b->objectName()));
}

QTEST_MAIN(TestIrImportDialog)
#include "tst_irimportdialog.moc"
