/*
 * Builds the modal Run Group dialog and drives one run of a group's entries through the shared
 * LibraryRunner. setGroup loads the group, start hands its entries with the chosen delay and stop
 * flag to the runner, and the runner's entryFinished and finished signals feed showEntry and
 * showEnding. m_running marks that this dialog started the current run, so signals from runs
 * started elsewhere on the same runner are ignored. updateControls recomputes every control's
 * enabled state from m_running, m_connected, the entry list and the runner's own busy flag, and is
 * called after each of those changes.
 */
#include "KVLibraryRunDialog.h"

#include "library/LibraryRunner.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

KVLibraryRunDialog::KVLibraryRunDialog(LibraryRunner* runner, QWidget* parent) : QDialog(parent), m_runner(runner) {
    setObjectName(QStringLiteral("libraryRunDialog"));
    // WindowModal blocks input to the parent window chain only, not to the whole application.
    setWindowModality(Qt::WindowModal);
    m_groupLabel = new QLabel;
    m_groupLabel->setObjectName(QStringLiteral("libraryRunGroupLabel"));
    m_delayLabel = new QLabel;
    m_delay = new QSpinBox;
    m_delay->setObjectName(QStringLiteral("libraryRunDelayField"));
    // Delay runs from 0 to 600000 ms, ten minutes at most, in steps of 100 ms.
    m_delay->setRange(0, 600000);
    m_delay->setSingleStep(100);
    m_delay->setValue(LibraryRunner::defaultDelayMs);
    // The buddy lets the label's mnemonic move focus to the delay field.
    m_delayLabel->setBuddy(m_delay);
    m_stop = new QCheckBox;
    m_stop->setObjectName(QStringLiteral("libraryRunStopCheckBox"));
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("libraryRunProgressBar"));
    m_results = new QPlainTextEdit;
    m_results->setObjectName(QStringLiteral("libraryRunResultsView"));
    m_results->setReadOnly(true);
    m_results->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("libraryRunStatusLabel"));
    m_start = new QPushButton;
    m_start->setObjectName(QStringLiteral("libraryRunStartButton"));
    // As the default button, Start is pressed by Enter.
    m_start->setDefault(true);
    m_cancel = new QPushButton;
    m_cancel->setObjectName(QStringLiteral("libraryRunCancelButton"));
    m_copy = new QPushButton;
    m_copy->setObjectName(QStringLiteral("libraryRunCopyButton"));
    m_close = new QPushButton;
    m_close->setObjectName(QStringLiteral("libraryRunCloseButton"));

    auto* options = new QHBoxLayout;
    options->addWidget(m_delayLabel);
    options->addWidget(m_delay);
    options->addSpacing(16);
    options->addWidget(m_stop);
    options->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_start);
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    buttons->addWidget(m_copy);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_groupLabel);
    layout->addLayout(options);
    layout->addWidget(m_progress);
    // Stretch factor 1 gives the results view all extra height when the dialog grows.
    layout->addWidget(m_results, 1);
    layout->addWidget(m_status);
    layout->addLayout(buttons);
    resize(640, 420);

    connect(m_start, &QPushButton::clicked, this, &KVLibraryRunDialog::start);
    connect(m_cancel, &QPushButton::clicked, this, &KVLibraryRunDialog::cancel);
    connect(m_copy, &QPushButton::clicked, this, &KVLibraryRunDialog::copySummary);
    connect(m_close, &QPushButton::clicked, this, &KVLibraryRunDialog::reject);
    // The runner is shared with other senders, so results are shown only while this dialog owns
    // the run.
    connect(m_runner, &LibraryRunner::entryFinished, this, [this](int index) {
        if (m_running)
            showEntry(index);
    });
    // The guard makes the ending run once and only for this dialog's run; m_running is cleared
    // before updateControls so the controls re-enable, and before runEnded so the callback already
    // sees ownsRun() as false.
    connect(m_runner, &LibraryRunner::finished, this, [this] {
        if (!m_running)
            return;
        m_running = false;
        showEnding();
        updateControls();
        if (runEnded)
            runEnded();
    });
    // applyTexts ends in updateControls, so the initial enabled state is set here too; with no
    // entries yet, Start stays disabled.
    applyTexts();
}

void KVLibraryRunDialog::setTranslate(Translate translate) {
    m_translate = std::move(translate);
    applyTexts();
}

QString KVLibraryRunDialog::translated(const char* text) const {
    const QString english = QString::fromUtf8(text);
    // Without a translator the English source text is returned unchanged.
    return m_translate ? m_translate(english) : english;
}

void KVLibraryRunDialog::applyTexts() {
    setWindowTitle(translated("Run Group"));
    // Example: name "Lights" with 3 entries gives "Group: Lights (3 entries)".
    m_groupLabel->setText(translated("Group: %1 (%2 entries)").arg(m_groupName).arg(m_entries.size()));
    m_delayLabel->setText(translated("Delay after each entry (ms):"));
    m_stop->setText(translated("Stop at the first \"no match\""));
    m_start->setText(translated("Start"));
    m_cancel->setText(translated("Cancel"));
    m_copy->setText(translated("Copy Summary"));
    m_close->setText(translated("Close"));
    m_delay->setAccessibleName(translated("Delay after each entry in milliseconds"));
    // Accessible names are copied from the texts just translated, so they follow the language.
    m_stop->setAccessibleName(m_stop->text());
    m_progress->setAccessibleName(translated("Progress"));
    m_results->setAccessibleName(translated("Results"));
    m_status->setAccessibleName(translated("Status"));
    m_groupLabel->setAccessibleName(m_groupLabel->text());
    for (QPushButton* button : {m_start, m_cancel, m_copy, m_close})
        button->setAccessibleName(button->text());
    updateControls();
}

void KVLibraryRunDialog::setGroup(const QString& name, const QList<LibraryNode>& entries) {
    // Ignored during a run so the entries that showEnding counts and the visible results are not
    // swapped mid-run.
    if (m_running)
        return;
    m_groupName = name;
    m_entries = entries;
    m_results->clear();
    m_status->clear();
    // Progress counts entries; an empty group gives the range 0 to 0.
    m_progress->setRange(0, int(entries.size()));
    m_progress->setValue(0);
    applyTexts();
}

void KVLibraryRunDialog::setConnected(bool connected) {
    m_connected = connected;
    updateControls();
}

void KVLibraryRunDialog::updateControls() {
    // Start also needs the runner idle, because a single send from elsewhere may be using it.
    m_start->setEnabled(!m_running && m_connected && !m_entries.isEmpty() && !m_runner->isRunning());
    m_cancel->setEnabled(m_running);
    // Copy is offered only once a run has ended and left lines to copy.
    m_copy->setEnabled(!m_running && !m_results->document()->isEmpty());
    m_delay->setEnabled(!m_running);
    m_stop->setEnabled(!m_running);
}

void KVLibraryRunDialog::start() {
    // Rechecked here because start is public and can be called without the button.
    if (m_running || m_runner->isRunning() || m_entries.isEmpty())
        return;
    m_results->clear();
    m_status->clear();
    m_progress->setRange(0, int(m_entries.size()));
    m_progress->setValue(0);
    // m_running is set before the runner starts, so any signal the runner emits from inside start
    // is already accepted.
    m_running = true;
    updateControls();
    m_runner->start(m_entries, {m_delay->value(), m_stop->isChecked()});
}

// Only asks the runner to stop; m_running is cleared later when the runner emits finished.
void KVLibraryRunDialog::cancel() {
    if (m_running)
        m_runner->cancel();
}

void KVLibraryRunDialog::showEntry(int index) {
    // index is zero-based while progress shows entries done, so index 2 sets the bar to 3.
    m_progress->setValue(index + 1);
    const LibraryResult& result = m_runner->results().at(index);
    // Indexed by the outcome's integer value, so this list follows the order of
    // LibraryResult::Outcome.
    static constexpr const char* names[] = {"sent", "matched", "no match", "no answer", "not sent"};
    QStringList cells{m_runner->entries().at(index).name,
                      result.sentAt.isValid() ? result.sentAt.toString(QStringLiteral("HH:mm:ss.zzz"))
                                              : QStringLiteral("-"),
                      translated(names[int(result.outcome)])};
    // A received answer wins over a reason; the reason is passed to the translator as its English
    // key.
    if (!result.received.isEmpty())
        cells << result.receivedText();
    else if (!result.reason.isEmpty())
        cells << translated(result.reason.toUtf8().constData());
    // Columns are joined by three spaces, e.g. "Power   12:00:01.250   matched".
    m_results->appendPlainText(cells.join(QStringLiteral("   ")));
    if (entryFinished)
        entryFinished(m_runner->entries().at(index), index);
}

void KVLibraryRunDialog::showEnding() {
    // Counts results whose isFailure() is false and whose outcome is not NotSent.
    qsizetype met = 0;
    for (const LibraryResult& result : m_runner->results())
        met += result.isFailure() || result.outcome == LibraryResult::Outcome::NotSent ? 0 : 1;
    const char* ending = "Done: %1 of %2 entries sent as expected.";
    switch (m_runner->ending()) {
    case LibraryRunner::Ending::Cancelled:
        ending = "Cancelled after %3 of %2 entries; %1 as expected.";
        break;
    case LibraryRunner::Ending::StoppedAtFailure:
        ending = "Stopped at the first \"no match\" after %3 of %2 entries; %1 as expected.";
        break;
    case LibraryRunner::Ending::NotConnected:
        ending = "Stopped: not connected to a gateway.";
        break;
    case LibraryRunner::Ending::Completed:
        break;
    }
    // Placeholders are filled with replace rather than arg, so a translation may use them in any
    // order or leave some out; %3 is the number of results the runner holds. Example: 1 met, 5
    // entries, 2 results gives "Cancelled after 2 of 5 entries; 1 as expected."
    m_status->setText(translated(ending)
                          .replace(QStringLiteral("%1"), QString::number(met))
                          .replace(QStringLiteral("%2"), QString::number(m_entries.size()))
                          .replace(QStringLiteral("%3"), QString::number(m_runner->results().size())));
    // The accessible name is refreshed so assistive tools read the final status.
    m_status->setAccessibleName(m_status->text());
}

void KVLibraryRunDialog::copySummary() {
    // The summary is the result lines, then the status line when there is one, ending in a
    // newline.
    QString text = m_results->toPlainText();
    if (!m_status->text().isEmpty())
        text += u'\n' + m_status->text();
    QGuiApplication::clipboard()->setText(text + u'\n');
}

void KVLibraryRunDialog::reject() {
    // Cancelling first keeps a run from continuing behind a closed dialog; cancel does nothing
    // when no run is owned.
    cancel();
    QDialog::reject();
}
