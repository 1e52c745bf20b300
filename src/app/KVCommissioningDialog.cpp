/*
 * Runs a commissioning check on the main window's open connection and shows it live. The form
 * gathers the installer, site and notes, plus the optional relay, loopback, COM-setting and IR
 * choices, into a CommissionPlan. startCheck makes a fresh transport and CommissionRunner for that
 * plan. It feeds the runner's checkStarted, checkChanged and checkFinished signals into the table
 * model and the progress bar. One status line is rebuilt from a one-off message, the runner's
 * state and the save outcome. Cancel, Close and quitting all stop a running check through the
 * runner's cancel.
 */
#include "KVCommissioningDialog.h"

#include "KVCommissionTableModel.h"
#include "commission/CommissionRunner.h"
#include "commission/CommissionTransport.h"
#include "events/EventNames.h"
#include "events/NotificationCenter.h"
#include "link/SerialParameters.h"
#include "panel/RememberedFileDialog.h"
#include "ui_KVCommissioningDialog.h"
#include "uicommon/AppContext.h"
#include "uicommon/Localisation.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {

// The dialog's own texts; the check and report texts are CommissionTexts'.
namespace DialogText {
constexpr char windowTitle[] = "Commissioning Check";
constexpr char optionalChecks[] = "Optional checks";
constexpr char optionalChecksNote[] = "These move relays and send on the gateway's ports.";
constexpr char relaysLabel[] = "Relays to close and open";
constexpr char loopbackLabel[] = "COM ports with a loopback plug";
constexpr char comSetLabel[] = "COM ports to set";
constexpr char comSetValuesLabel[] = "Set them to";
constexpr char irPortsLabel[] = "IR ports to send a code on";
constexpr char irCode[] = "IR code";
constexpr char start[] = "Start";
constexpr char cancel[] = "Cancel";
constexpr char saveReport[] = "Save Report…";
constexpr char close[] = "Close";
constexpr char progress[] = "Progress";
constexpr char results[] = "Results";
constexpr char status[] = "Status";
constexpr char ready[] = "Ready";
constexpr char notConnected[] = "Not connected";
constexpr char checking[] = "Checking: %1";
constexpr char cancelling[] = "Cancelling: a relay is being put back as it was found…";
constexpr char irCodeCannotConvert[] = "The IR code cannot be converted";
constexpr char reportSaved[] = "Report saved to %1";
constexpr char notStarted[] = "Not started";
constexpr char earlierConnection[] = "Run on %1 over a connection that has ended";
constexpr char earlierConnectionMac[] = "Run on %1 (MAC address %2) over a connection that has ended";
constexpr char reportNotSaved[] = "The report could not be saved: %1";
constexpr char pdfDocument[] = "PDF document";
constexpr char webPage[] = "Web page";
constexpr char jsonData[] = "JSON data";
// Existing texts of the panel, used for the serial value pop-ups.
constexpr char baudRate[] = "Baud Rate:";
constexpr char dataBits[] = "Data Bits:";
constexpr char parity[] = "Parity:";
constexpr char stopBits[] = "Stop Bits:";
} // namespace DialogText

// Makes check boxes labelled 1 to count, named prefix plus their number, and pushes them left with
// a trailing stretch. The list is in number order, which checkedNumbers relies on.
QList<QCheckBox*> addNumberBoxes(QHBoxLayout* layout, const QString& prefix, int count) {
    QList<QCheckBox*> boxes;
    for (int n = 1; n <= count; ++n) {
        auto* box = new QCheckBox(QString::number(n));
        box->setObjectName(prefix + QString::number(n));
        layout->addWidget(box);
        boxes << box;
    }
    layout->addStretch();
    return boxes;
}

// Turns ticked boxes back into 1-based numbers by position. Example: with boxes 2 and 4 ticked,
// the result is {2, 4}.
QList<int> checkedNumbers(const QList<QCheckBox*>& boxes) {
    QList<int> numbers;
    for (int i = 0; i < boxes.size(); ++i) {
        if (boxes.at(i)->isChecked())
            numbers << i + 1;
    }
    return numbers;
}

void fill(QComboBox* popUp, const QStringList& values, const QString& selected) {
    popUp->addItems(values);
    // A selected value that is not in the list gives index -1, which leaves the pop-up with
    // nothing selected.
    popUp->setCurrentIndex(static_cast<int>(values.indexOf(selected)));
}

// The HTML language code of the language number.
QString languageCode(qint32 language) {
    static const QHash<QString, QString> codes{
        {QStringLiteral("English"), QStringLiteral("en")},   {QStringLiteral("Spanish"), QStringLiteral("es")},
        {QStringLiteral("French"), QStringLiteral("fr")},    {QStringLiteral("Deutsch"), QStringLiteral("de")},
        {QStringLiteral("Portugues"), QStringLiteral("pt")}, {QStringLiteral("Chinese"), QStringLiteral("zh")}};
    // Any language whose resource name is not in the table falls back to "en".
    return codes.value(Localisation::resourceNameForLanguage(language), QStringLiteral("en"));
}

// A file name that any file system takes: the host's characters outside letters, digits, dot and dash
// become dashes.
QString proposedFileName(const QString& host, const QDateTime& when) {
    QString safeHost = host;
    for (QChar& c : safeHost) {
        if (!c.isLetterOrNumber() && c != u'.' && c != u'-')
            c = u'-';
    }
    // Example: host "gw 1:7500" becomes "gw-1-7500", followed by the start time in the form
    // yyyyMMdd-HHmm.
    return QStringLiteral("commissioning-%1-%2.pdf").arg(safeHost, when.toString(QStringLiteral("yyyyMMdd-HHmm")));
}

} // namespace

KVCommissioningDialog::KVCommissioningDialog(const AppContext& context, TransportFactory makeTransport, QWidget* parent)
    : QDialog(parent), m_context(context), m_ui(std::make_unique<Ui::KVCommissioningDialog>()),
      m_makeTransport(std::move(makeTransport)) {
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("commissioningDialog"));
    // On the main window like its sheets: the check uses the window's connection, which must not be
    // driven from the panel at the same time.
    setWindowModality(Qt::WindowModal);

    // Box n stands for relay or port n of the plan. The counts come from CommissionPlan, so the
    // boxes match what a plan can hold.
    m_relayBoxes = addNumberBoxes(m_ui->relayBoxes, QStringLiteral("relayCheckBox"), CommissionPlan::relayCount);
    m_loopbackBoxes =
        addNumberBoxes(m_ui->loopbackBoxes, QStringLiteral("loopbackCheckBox"), CommissionPlan::comPortCount);
    m_comSetBoxes = addNumberBoxes(m_ui->comSetBoxes, QStringLiteral("comSetCheckBox"), CommissionPlan::comPortCount);
    m_irBoxes = addNumberBoxes(m_ui->irBoxes, QStringLiteral("irCheckBox"), CommissionPlan::irPortCount);
    // The four pop-ups start on entries 0 to 3 of the defaults list, read in the order baud rate,
    // data bits, parity, stop bits.
    const QStringList defaults = SerialParameters::defaults();
    fill(m_ui->comSetBaudRatePopUp, SerialParameters::baudRates(), defaults.at(0));
    fill(m_ui->comSetDataBitsPopUp, SerialParameters::dataBits(), defaults.at(1));
    fill(m_ui->comSetParityPopUp, SerialParameters::parities(), defaults.at(2));
    fill(m_ui->comSetStopBitsPopUp, SerialParameters::stopBits(), defaults.at(3));

    // Keyboard order follows the form from top to bottom; the boxes made here would otherwise come last.
    QList<QWidget*> order{m_ui->installerTextField, m_ui->siteTextField, m_ui->notesTextView};
    for (const QList<QCheckBox*>* boxes : {&m_relayBoxes, &m_loopbackBoxes, &m_comSetBoxes}) {
        for (QCheckBox* box : *boxes)
            order << box;
    }
    order << m_ui->comSetBaudRatePopUp << m_ui->comSetDataBitsPopUp << m_ui->comSetParityPopUp
          << m_ui->comSetStopBitsPopUp;
    for (QCheckBox* box : std::as_const(m_irBoxes))
        order << box;
    order << m_ui->irCodeTextField << m_ui->startButton << m_ui->cancelRunButton << m_ui->saveReportButton
          << m_ui->closeButton << m_ui->resultsTableView;
    // Chains each widget to the next one, so Tab moves through order from first to last.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));

    // No count before the first run; an empty bar alone would read as a text field.
    m_ui->progressBar->setRange(0, 1);
    m_ui->progressBar->setValue(0);

    m_model = new KVCommissionTableModel(this);
    m_ui->resultsTableView->setModel(m_model);
    QHeaderView* header = m_ui->resultsTableView->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    // The widths follow the table's width (layoutColumns): Details gets what is spare, the raw Commands and
    // Replies (whole in their tooltips) the least.
    m_ui->resultsTableView->viewport()->installEventFilter(this);
    m_ui->resultsTableView->verticalHeader()->setDefaultSectionSize(22);

    connect(m_ui->startButton, &QPushButton::clicked, this, &KVCommissioningDialog::startCheck);
    connect(m_ui->cancelRunButton, &QPushButton::clicked, this, &KVCommissioningDialog::cancelCheck);
    connect(m_ui->saveReportButton, &QPushButton::clicked, this, &KVCommissioningDialog::saveReport);
    connect(m_ui->closeButton, &QPushButton::clicked, this, &KVCommissioningDialog::reject);
    // The installer stays the same from site to site, and a site often takes several runs.
    connect(m_ui->installerTextField, &QLineEdit::textChanged, this, [this](const QString& name) {
        // m_remembered is null until setRemembered is called, so typing before then is not stored.
        if (m_remembered)
            m_remembered->setInstallerName(name);
    });
    connect(m_ui->siteTextField, &QLineEdit::textChanged, this, [this](const QString& site) {
        if (m_remembered)
            m_remembered->setLastSite(site);
    });

    // Every connection status change clears the one-off message, so the line is rebuilt from the
    // new state. If a runner exists while the connection is down, its result is marked as coming
    // from an ended connection. Only the next startCheck clears that mark.
    NotificationCenter::defaultCenter().addObserver(this, EventNames::connectionStatusDidChange,
                                                    [this](const Notification&) {
                                                        m_message.clear();
                                                        // A result belongs to the connection it was made on.
                                                        if (m_runner && !m_context.isConnected())
                                                            m_runOnEndedConnection = true;
                                                        updateControls();
                                                    });
    // A Quit from the platform (or a logout) ends the program without closing this dialog first.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &KVCommissioningDialog::finishBeforeQuit);
    // Filtering the main window's events routes a Close of that window to finishBeforeQuit.
    // Closing the window during a check therefore cancels it and waits.
    if (QWidget* window = parentWidget() ? parentWidget()->window() : nullptr)
        window->installEventFilter(this);
    // Sets every text once in the current language, and then the state of the controls.
    setLanguage();
}

KVCommissioningDialog::~KVCommissioningDialog() {
    // Removes the observer first, so no status notification reaches the dialog while it is being
    // torn down.
    NotificationCenter::defaultCenter().removeObserver(this);
    // The runner lets go of its transport's handlers as it goes, so it goes first.
    m_runner.reset();
    // The transport goes after the runner, which holds only a raw pointer to it.
    m_transport.reset();
}

QString KVCommissioningDialog::text(const char* english) const {
    return CommissionTexts::text(translate(), english);
}

// The function captures a pointer to the context rather than to the dialog, and asks for the
// current language on each call. Copies given to the model or the report therefore follow language
// changes, and they are usable only while the context lives.
CommissionTexts::Translate KVCommissioningDialog::translate() const {
    const AppContext* context = &m_context;
    return [context](const QString& english) {
        return context->getTranslationForString(english, context->currentLanguage());
    };
}

// Every English text that the dialog itself shows, as raw strings. The list must stay in step with
// DialogText.
QStringList KVCommissioningDialog::texts() {
    QStringList list;
    const char* const all[] = {DialogText::windowTitle,
                               DialogText::optionalChecks,
                               DialogText::optionalChecksNote,
                               DialogText::relaysLabel,
                               DialogText::loopbackLabel,
                               DialogText::comSetLabel,
                               DialogText::comSetValuesLabel,
                               DialogText::irPortsLabel,
                               DialogText::irCode,
                               DialogText::start,
                               DialogText::cancel,
                               DialogText::saveReport,
                               DialogText::close,
                               DialogText::progress,
                               DialogText::results,
                               DialogText::status,
                               DialogText::ready,
                               DialogText::notConnected,
                               DialogText::checking,
                               DialogText::cancelling,
                               DialogText::irCodeCannotConvert,
                               DialogText::reportSaved,
                               DialogText::notStarted,
                               DialogText::earlierConnection,
                               DialogText::earlierConnectionMac,
                               DialogText::reportNotSaved,
                               DialogText::pdfDocument,
                               DialogText::webPage,
                               DialogText::jsonData,
                               DialogText::baudRate,
                               DialogText::dataBits,
                               DialogText::parity,
                               DialogText::stopBits};
    for (const char* t : all)
        list << QString::fromUtf8(t);
    return list;
}

void KVCommissioningDialog::setLanguage() {
    namespace Txt = CommissionTexts;
    setWindowTitle(text(DialogText::windowTitle));
    // Gives the label the translated text and gives its control the same text as its accessible
    // name, so a screen reader names the field.
    const auto label = [this](QLabel* label, QWidget* control, const char* english) {
        label->setText(text(english));
        control->setAccessibleName(text(english));
    };
    label(m_ui->installerLabel, m_ui->installerTextField, Txt::installer);
    label(m_ui->siteLabel, m_ui->siteTextField, Txt::site);
    label(m_ui->notesLabel, m_ui->notesTextView, Txt::notes);
    label(m_ui->irCodeLabel, m_ui->irCodeTextField, DialogText::irCode);
    m_ui->optionalChecksBox->setTitle(text(DialogText::optionalChecks));
    m_ui->optionalChecksNote->setText(text(DialogText::optionalChecksNote));
    m_ui->relaysLabel->setText(text(DialogText::relaysLabel));
    m_ui->loopbackLabel->setText(text(DialogText::loopbackLabel));
    m_ui->comSetLabel->setText(text(DialogText::comSetLabel));
    m_ui->comSetValuesLabel->setText(text(DialogText::comSetValuesLabel));
    m_ui->irPortsLabel->setText(text(DialogText::irPortsLabel));
    // Each box's accessible name is the translated pattern with the box's 1-based number in %1.
    const auto name = [this](const QList<QCheckBox*>& boxes, const char* english) {
        for (int i = 0; i < boxes.size(); ++i)
            boxes.at(i)->setAccessibleName(text(english).arg(i + 1));
    };
    name(m_relayBoxes, Txt::relay);
    name(m_loopbackBoxes, Txt::comLoopback);
    name(m_comSetBoxes, Txt::comSetting);
    name(m_irBoxes, Txt::irPort);
    m_ui->comSetBaudRatePopUp->setAccessibleName(text(DialogText::baudRate));
    m_ui->comSetDataBitsPopUp->setAccessibleName(text(DialogText::dataBits));
    m_ui->comSetParityPopUp->setAccessibleName(text(DialogText::parity));
    m_ui->comSetStopBitsPopUp->setAccessibleName(text(DialogText::stopBits));
    const auto button = [this](QPushButton* button, const char* english) {
        button->setText(text(english));
        button->setAccessibleName(text(english));
    };
    button(m_ui->startButton, DialogText::start);
    button(m_ui->cancelRunButton, DialogText::cancel);
    button(m_ui->saveReportButton, DialogText::saveReport);
    button(m_ui->closeButton, DialogText::close);
    m_ui->progressBar->setAccessibleName(text(DialogText::progress));
    m_ui->resultsTableView->setAccessibleName(text(DialogText::results));
    m_ui->statusLine->setAccessibleDescription(text(DialogText::status));
    // Before any run the bar shows the not-started text; during and after a run it keeps the count
    // format.
    if (!m_runner)
        m_ui->progressBar->setFormat(text(DialogText::notStarted));
    // Handing the model a new translate function makes it redraw all of its cells and headers.
    m_model->setTranslate(translate());
    updateControls();
}

void KVCommissioningDialog::setRemembered(KVRememberedSettings* remembered) {
    m_remembered = remembered;
    // A null store leaves the fields unchanged.
    if (!m_remembered)
        return;
    // Setting the text fires textChanged, which writes the same value back to the store.
    m_ui->installerTextField->setText(m_remembered->installerName());
    m_ui->siteTextField->setText(m_remembered->lastSite());
}

void KVCommissioningDialog::setTimeLimits(int commandMs, int loopbackMs, int discoveryMs) {
    m_commandTimeoutMs = commandMs;
    m_loopbackTimeoutMs = loopbackMs;
    m_discoveryTimeoutMs = discoveryMs;
}

// Builds the plan from the form as it is now. Every ticked COM-set port gets the same four pop-up
// values, and every ticked IR port the same IR code text.
CommissionPlan KVCommissioningDialog::plan() const {
    CommissionPlan plan;
    plan.relays = checkedNumbers(m_relayBoxes);
    plan.loopbackPorts = checkedNumbers(m_loopbackBoxes);
    const QStringList values{m_ui->comSetBaudRatePopUp->currentText(), m_ui->comSetDataBitsPopUp->currentText(),
                             m_ui->comSetParityPopUp->currentText(), m_ui->comSetStopBitsPopUp->currentText()};
    for (int port : checkedNumbers(m_comSetBoxes))
        plan.comSettings << ComSetting{port, values};
    for (int port : checkedNumbers(m_irBoxes))
        plan.irEmissions << IrEmission{port, m_ui->irCodeTextField->text()};
    plan.commandTimeoutMs = m_commandTimeoutMs;
    plan.loopbackTimeoutMs = m_loopbackTimeoutMs;
    plan.discoveryTimeoutMs = m_discoveryTimeoutMs;
    return plan;
}

void KVCommissioningDialog::startCheck() {
    // Does nothing while a run is under way or when there is no connection. updateControls also
    // disables Start in both cases.
    if ((m_runner && m_runner->isRunning()) || !m_context.isConnected())
        return;
    const CommissionPlan wanted = plan();
    // Every IR emission is converted first, so a code that cannot be converted stops the start
    // before any transport or runner is made.
    for (const IrEmission& emission : wanted.irEmissions) {
        if (!CommissionPlan::irCommand(emission)) {
            showStatus(text(DialogText::irCodeCannotConvert), true);
            m_ui->irCodeTextField->setFocus();
            return;
        }
    }
    m_message.clear();
    m_savedPath.clear();
    m_saveError.clear();
    m_runOnEndedConnection = false;
    // The old runner is destroyed before the new transport replaces the old one, because it holds
    // the old transport's pointer.
    m_runner.reset();
    m_transport = m_makeTransport();
    // When set, m_runGuard is called once per run. The function it returns is kept in m_afterRun,
    // and runEnded calls it.
    if (m_runGuard)
        m_afterRun = m_runGuard();
    m_runner = std::make_unique<CommissionRunner>(m_transport.get(), wanted);
    // The start time dates the report and names the saved file.
    m_startedAt = QDateTime::currentDateTime();
    m_model->setChecks(m_runner->checks());
    m_ui->progressBar->setRange(0, static_cast<int>(m_runner->checks().size()));
    m_ui->progressBar->setValue(0);
    // The bar shows finished checks over the total, for example 3 / 12.
    m_ui->progressBar->setFormat(QStringLiteral("%v / %m"));

    // The lambdas capture the raw runner pointer. Because the runner is the sender and this dialog
    // is the context, Qt drops the connections when either one is destroyed.
    CommissionRunner* runner = m_runner.get();
    // A started check becomes the running row, is scrolled into view, and is named in the status
    // line.
    connect(runner, &CommissionRunner::checkStarted, this, [this, runner](int index) {
        m_model->setRunningRow(index);
        m_ui->resultsTableView->scrollTo(m_model->index(index, 0));
        updateStatus();
    });
    connect(runner, &CommissionRunner::checkChanged, this,
            [this, runner](int index) { m_model->updateCheck(index, runner->checks().at(index)); });
    connect(runner, &CommissionRunner::checkFinished, this, [this, runner](int index) {
        m_model->updateCheck(index, runner->checks().at(index));
        // The bar counts all finished checks again each time, so its value always matches the
        // table.
        m_ui->progressBar->setValue(
            static_cast<int>(std::count_if(runner->checks().begin(), runner->checks().end(),
                                           [](const CommissionCheck& c) { return c.isFinished(); })));
    });
    connect(runner, &CommissionRunner::finished, this, &KVCommissioningDialog::runEnded);
    // All connections are made before start, so no signal from the first check can be missed.
    runner->start();
    updateControls();
}

void KVCommissioningDialog::cancelCheck() {
    if (!m_runner || !m_runner->isRunning())
        return;
    // cancel does not end the run at once. Until finished arrives, isCancelling keeps Cancel
    // disabled and the cancelling text on the status line.
    m_runner->cancel();
    updateControls();
}

void KVCommissioningDialog::runEnded() {
    // Clears the running marker. A run that ends after the connection has dropped is marked as
    // belonging to the ended connection.
    m_model->setRunningRow(-1);
    if (!m_context.isConnected())
        m_runOnEndedConnection = true;
    // std::exchange empties m_afterRun before calling it, so the function runs at most once per
    // run.
    if (auto afterRun = std::exchange(m_afterRun, nullptr))
        afterRun();
    updateControls();
}

void KVCommissioningDialog::finishBeforeQuit() {
    // Returns at once when no check is running.
    if (!m_runner || !m_runner->isRunning())
        return;
    m_runner->cancel();
    updateControls();
    // The event loop may already have ended: events are served here until the relay is back or the wait
    // is over, so a gateway that no longer answers cannot hold the program open.
    QDeadlineTimer deadline(m_quitWaitMs);
    // The 20 ms timer keeps events arriving, so WaitForMoreEvents wakes up regularly and the
    // deadline is checked even when nothing else happens.
    QTimer tick;
    tick.start(20);
    // The loop ends as soon as the run stops or m_quitWaitMs has passed.
    while (m_runner && m_runner->isRunning() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool KVCommissioningDialog::eventFilter(QObject* watched, QEvent* event) {
    // This filter is installed on the table viewport and the main window. A viewport resize lays
    // the columns out again, and a Close on the window first finishes a running check.
    if (watched == m_ui->resultsTableView->viewport() && event->type() == QEvent::Resize)
        layoutColumns();
    else if (watched != m_ui->resultsTableView->viewport() && event->type() == QEvent::Close)
        finishBeforeQuit();
    return QDialog::eventFilter(watched, event);
}

void KVCommissioningDialog::layoutColumns() {
    using Model = KVCommissionTableModel;
    QHeaderView* header = m_ui->resultsTableView->horizontalHeader();
    const int available = m_ui->resultsTableView->viewport()->width();
    // Fixed shares for the short columns; Commands and Replies give way first when space is short, and
    // Details keeps the rest (never less than they have).
    const int check = 150;
    const int result = 100;
    const int duration = 70;
    const int spare = std::max(0, available - check - result - duration);
    const int raw = std::clamp(spare / 5, 60, 160);
    header->resizeSection(Model::CheckColumn, check);
    header->resizeSection(Model::ResultColumn, result);
    header->resizeSection(Model::CommandsColumn, raw);
    header->resizeSection(Model::RepliesColumn, raw);
    header->resizeSection(Model::DurationColumn, duration);
    header->resizeSection(Model::DetailsColumn, std::max(raw, spare - 2 * raw));
}

void KVCommissioningDialog::reject() {
    // Closing while a run is under way cancels the run and keeps the dialog open.
    if (m_runner && m_runner->isRunning()) {
        cancelCheck();
        return;
    }
    QDialog::reject();
}

// Takes the installer, site and notes from the form as they are now, and the identity and checks
// from the runner. Without a run, those last two keep their defaults.
CommissionReport KVCommissioningDialog::report() const {
    CommissionReport report;
    report.date = m_startedAt;
    report.installer = m_ui->installerTextField->text();
    report.site = m_ui->siteTextField->text();
    report.notes = m_ui->notesTextView->toPlainText();
    report.languageCode = languageCode(m_context.currentLanguage());
    if (m_runner) {
        report.identity = m_runner->identity();
        report.checks = m_runner->checks();
    }
    return report;
}

void KVCommissioningDialog::saveReport() {
    // Saving needs a run that has stopped.
    if (!m_runner || m_runner->isRunning())
        return;
    const QStringList filters{text(DialogText::pdfDocument) + QStringLiteral(" (*.pdf)"),
                              text(DialogText::webPage) + QStringLiteral(" (*.html)"),
                              text(DialogText::jsonData) + QStringLiteral(" (*.json)")};
    // The file dialog may call back after this dialog is gone. The QPointer turns that into a
    // no-op, as does a cancelled choice with no path.
    const QPointer<KVCommissioningDialog> self(this);
    RememberedFileDialog(m_remembered, KVRememberedSettings::Folder::Report)
        .chooseFileToSaveAs(this, proposedFileName(m_runner->identity().host, m_startedAt), QString(), filters,
                            [self](const std::optional<QString>& path) {
                                if (!self || !path)
                                    return;
                                QString error;
                                // The report is built when the file is chosen, so it takes the
                                // form fields as they are at that moment. A success clears any
                                // earlier error and a failure clears any earlier path, so the line
                                // shows only the latest outcome.
                                if (self->report().save(*path, self->translate(), &error)) {
                                    self->m_savedPath = *path;
                                    self->m_saveError.clear();
                                } else {
                                    self->m_savedPath.clear();
                                    self->m_saveError = error;
                                }
                                self->updateStatus();
                            });
}

// A message set here wins over every other status until a connection change or the next start
// clears it.
void KVCommissioningDialog::showStatus(const QString& message, bool isError) {
    m_message = message;
    m_messageIsError = isError;
    updateStatus();
}

void KVCommissioningDialog::updateControls() {
    const bool connected = m_context.isConnected();
    const bool running = m_runner && m_runner->isRunning();
    m_ui->startButton->setEnabled(connected && !running);
    // Cancel is off once cancelling has begun. Save Report is on only when a run exists and has
    // stopped.
    m_ui->cancelRunButton->setEnabled(running && !m_runner->isCancelling());
    m_ui->saveReportButton->setEnabled(m_runner && !running);
    // The optional choices are frozen during a run, since the plan was taken at its start.
    m_ui->optionalChecksBox->setEnabled(!running);
    updateStatus();
}

void KVCommissioningDialog::updateStatus() {
    QString line;
    bool isError = false;
    // Priority: a set message, then cancelling, then the check under way, then the summary of a
    // stopped run, then ready or not connected.
    if (!m_message.isEmpty()) {
        line = m_message;
        isError = m_messageIsError;
    } else if (m_runner && m_runner->isCancelling()) {
        line = text(DialogText::cancelling);
    } else if (m_runner && m_runner->isRunning()) {
        // A currentIndex below zero, before the first check starts, leaves the line empty.
        const int index = m_runner->currentIndex();
        line = index >= 0
                   ? text(DialogText::checking).arg(CommissionTexts::title(m_runner->checks().at(index), translate()))
                   : QString();
    } else if (m_runner) {
        const CommissionSummary summary = CommissionSummary::of(m_runner->checks());
        // The overall verdict and the counts go into the translated withCounts pattern. Any result
        // other than a pass makes the line an error.
        line = text(CommissionTexts::withCounts)
                   .arg(text(CommissionTexts::overallResult).arg(CommissionTexts::verdict(summary, translate())),
                        CommissionTexts::countsText(summary, translate()));
        isError = !summary.allPassed();
        // Whose result this is, once the connection it was made on has ended.
        if (m_runOnEndedConnection) {
            // With no MAC address known, the shorter text names only the host.
            const GatewayIdentity& identity = m_runner->identity();
            line += QStringLiteral(" · ") +
                    (identity.macAddress.isEmpty()
                         ? text(DialogText::earlierConnection).arg(identity.host)
                         : text(DialogText::earlierConnectionMac).arg(identity.host, identity.macAddress));
        }
        // At most one of the saved path and the save error is set at a time, since saveReport and
        // startCheck clear the other.
        if (!m_savedPath.isEmpty())
            line += QStringLiteral(" · ") + text(DialogText::reportSaved).arg(m_savedPath);
        else if (!m_saveError.isEmpty())
            line += QStringLiteral(" · ") + text(DialogText::reportNotSaved).arg(m_saveError);
    } else {
        line = text(m_context.isConnected() ? DialogText::ready : DialogText::notConnected);
    }
    // Adds "Not connected" to a stopped run's summary when the connection is down. Before any run,
    // the last branch above already says so, hence the m_runner test.
    if (!m_context.isConnected() && !(m_runner && m_runner->isRunning()) && m_message.isEmpty() && m_runner)
        line += QStringLiteral(" · ") + text(DialogText::notConnected);
    m_ui->statusLine->setText(line);
    // A screen reader reads the line itself; what the line is for goes in its description.
    m_ui->statusLine->setAccessibleName(line);
    // An error colours the line through a fixed style sheet; an empty sheet restores the default
    // colour.
    m_ui->statusLine->setStyleSheet(isError ? QStringLiteral("color: #c62828;") : QString());
}
