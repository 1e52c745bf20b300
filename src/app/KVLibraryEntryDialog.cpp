/*
 * Provides a modal form that edits one LibraryNode, whether a group or an entry. setNode loads a
 * node and keeps it as m_original, node() builds the result from that original plus the fields,
 * and problem() validates that result. Every field change runs updateControls, which shows only
 * the rows that fit the chosen kind, rebuilds the port list and enables OK only while problem() is
 * empty. Groups show just the name and the note. Texts go through an optional translate function
 * and are reapplied by applyTexts.
 */
#include "KVLibraryEntryDialog.h"

#include "library/LibrarySendPlan.h"
#include "link/SerialParameters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Each item shows n and carries n as its data, from 1 to count; index i therefore stands for
// number i + 1.
QComboBox* numbers(int count, const char* name) {
    auto* popUp = named(new QComboBox, name);
    for (int n = 1; n <= count; ++n)
        popUp->addItem(QString::number(n), n);
    return popUp;
}

} // namespace

KVLibraryEntryDialog::KVLibraryEntryDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("libraryEntryDialog"));
    setWindowModality(Qt::WindowModal);
    m_nameLabel = new QLabel;
    m_name = named(new QLineEdit, "libraryEntryNameField");
    m_noteLabel = new QLabel;
    m_note = named(new QLineEdit, "libraryEntryNoteField");
    m_kindLabel = new QLabel;
    m_kind = named(new QComboBox, "libraryEntryKindPopUp");
    // The four items get their texts in applyTexts; their index is taken as
    // int(LibraryAction::Kind) in setNode, node() and updateControls.
    for (int i = 0; i < 4; ++i)
        m_kind->addItem(QString());
    m_textLabel = new QLabel;
    m_text = named(new QLineEdit, "libraryEntryTextField");
    m_portLabel = new QLabel;
    m_port = named(new QComboBox, "libraryEntryPortPopUp");
    m_relayLabel = new QLabel;
    m_relay = numbers(LibraryAction::relayCount, "libraryEntryRelayPopUp");
    m_relayOperation = named(new QComboBox, "libraryEntryRelayOperationPopUp");
    for (int i = 0; i < 3; ++i)
        m_relayOperation->addItem(QString());
    m_setCom = named(new QCheckBox, "libraryEntryComParametersCheckBox");
    // values, names and SerialParameters::defaults() are all read by the same index 0 to 3: baud
    // rate, data bits, parity, stop bits.
    const QList<QStringList> values{SerialParameters::baudRates(), SerialParameters::dataBits(),
                                    SerialParameters::parities(), SerialParameters::stopBits()};
    const char* names[] = {"libraryEntryBaudRatePopUp", "libraryEntryDataBitsPopUp", "libraryEntryParityPopUp",
                           "libraryEntryStopBitsPopUp"};
    auto* comRow = new QHBoxLayout;
    comRow->addWidget(m_setCom);
    for (int i = 0; i < 4; ++i) {
        auto* popUp = named(new QComboBox, names[i]);
        popUp->addItems(values.at(i));
        popUp->setCurrentText(SerialParameters::defaults().at(i));
        m_comParameters << popUp;
        comRow->addWidget(popUp);
    }
    m_expectBox = named(new QCheckBox, "libraryEntryExpectCheckBox");
    m_expect = named(new QLineEdit, "libraryEntryExpectField");
    m_timeoutLabel = new QLabel;
    m_timeout = named(new QSpinBox, "libraryEntryTimeoutField");
    // The limit runs from 1 ms up to 24 hours (86,400,000 ms), stepping by 100.
    m_timeout->setRange(1, 24 * 3600 * 1000);
    m_timeout->setSingleStep(100);
    m_timeout->setValue(LibraryExpect::defaultTimeoutMs);
    m_problem = named(new QLabel, "libraryEntryProblemLabel");
    m_problem->setStyleSheet(QStringLiteral("color: #c62828;"));
    m_problem->setWordWrap(true);
    m_buttons = named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel), "libraryEntryButtons");

    auto* relayRow = new QHBoxLayout;
    relayRow->addWidget(m_relay);
    relayRow->addWidget(m_relayOperation);
    auto* expectRow = new QHBoxLayout;
    expectRow->addWidget(m_expectBox);
    expectRow->addWidget(m_expect, 1);
    expectRow->addWidget(m_timeoutLabel);
    expectRow->addWidget(m_timeout);

    auto* form = new QFormLayout;
    form->addRow(m_nameLabel, m_name);
    form->addRow(m_noteLabel, m_note);
    form->addRow(m_kindLabel, m_kind);
    form->addRow(m_textLabel, m_text);
    form->addRow(m_portLabel, m_port);
    form->addRow(m_relayLabel, relayRow);
    form->addRow(QString(), comRow);
    form->addRow(QString(), expectRow);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_problem);
    layout->addWidget(m_buttons);
    for (auto [label, field] : {std::pair<QLabel*, QWidget*>{m_nameLabel, m_name},
                                {m_noteLabel, m_note},
                                {m_kindLabel, m_kind},
                                {m_textLabel, m_text},
                                {m_portLabel, m_port},
                                {m_relayLabel, m_relay},
                                {m_timeoutLabel, m_timeout}})
        label->setBuddy(field);
    setMinimumWidth(560);

    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Every input that affects visibility or validity reruns updateControls, so the problem label
    // and the OK button stay current.
    connect(m_kind, &QComboBox::currentIndexChanged, this, &KVLibraryEntryDialog::updateControls);
    connect(m_relayOperation, &QComboBox::currentIndexChanged, this, &KVLibraryEntryDialog::updateControls);
    for (QLineEdit* field : {m_name, m_text, m_expect})
        connect(field, &QLineEdit::textChanged, this, &KVLibraryEntryDialog::updateControls);
    connect(m_setCom, &QCheckBox::toggled, this, &KVLibraryEntryDialog::updateControls);
    connect(m_expectBox, &QCheckBox::toggled, this, &KVLibraryEntryDialog::updateControls);
    connect(m_port, &QComboBox::currentIndexChanged, this, &KVLibraryEntryDialog::updateControls);
    applyTexts();
    // The dialog starts on an empty entry, so it is consistent before any setNode call.
    setNode(LibraryNode::entry(QString(), {}));
}

void KVLibraryEntryDialog::setTranslate(Translate translate) {
    m_translate = std::move(translate);
    applyTexts();
}

// Without a translate function, the English text is returned as is.
QString KVLibraryEntryDialog::translated(const char* text) const {
    const QString english = QString::fromUtf8(text);
    return m_translate ? m_translate(english) : english;
}

void KVLibraryEntryDialog::applyTexts() {
    // The title depends on m_original, which is why setNode ends with applyTexts.
    setWindowTitle(translated(m_original.isGroup() ? "Edit Group" : "Library Entry"));
    m_nameLabel->setText(translated("Name:"));
    m_noteLabel->setText(translated("Note:"));
    m_kindLabel->setText(translated("Sends:"));
    const char* kinds[] = {"Control command", "IR code", "Serial data", "Relay"};
    for (int i = 0; i < 4; ++i)
        m_kind->setItemText(i, translated(kinds[i]));
    const char* operations[] = {"Open", "Close", "Status"};
    for (int i = 0; i < 3; ++i)
        m_relayOperation->setItemText(i, translated(operations[i]));
    m_relayLabel->setText(translated("Relay:"));
    m_setCom->setText(translated("Set COM parameters first"));
    m_expectBox->setText(translated("Expect an answer containing:"));
    m_timeoutLabel->setText(translated("within (ms):"));
    m_buttons->button(QDialogButtonBox::Ok)->setText(translated("OK"));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(translated("Cancel"));
    for (const auto which : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel})
        m_buttons->button(which)->setAccessibleName(m_buttons->button(which)->text());
    m_name->setAccessibleName(translated("Name"));
    m_note->setAccessibleName(translated("Note"));
    m_kind->setAccessibleName(translated("What the entry sends"));
    m_text->setAccessibleName(translated("Text to send"));
    m_port->setAccessibleName(translated("Port"));
    m_relay->setAccessibleName(translated("Relay"));
    m_relayOperation->setAccessibleName(translated("Relay action"));
    const char* parameterNames[] = {"Baud rate", "Data bits", "Parity", "Stop bits"};
    for (int i = 0; i < 4; ++i)
        m_comParameters[i]->setAccessibleName(translated(parameterNames[i]));
    m_setCom->setAccessibleName(m_setCom->text());
    m_expectBox->setAccessibleName(m_expectBox->text());
    m_expect->setAccessibleName(translated("Expected answer"));
    m_timeout->setAccessibleName(translated("Time limit in milliseconds"));
    m_problem->setAccessibleName(translated("Problem"));
    // updateControls sets the text and port labels and the problem text, so it runs after the
    // translate function changes.
    updateControls();
}

void KVLibraryEntryDialog::setNode(const LibraryNode& node) {
    m_original = node;
    m_name->setText(node.name);
    m_note->setText(node.note);
    const LibraryAction& action = node.action;
    // If the kind changes, this already triggers updateControls through currentIndexChanged; the
    // explicit call below covers an unchanged kind.
    m_kind->setCurrentIndex(int(action.kind));
    m_text->setText(action.text);
    // updateControls must run before the port is set: it rebuilds m_port with the item count for
    // this kind, so port - 1 falls inside the list.
    updateControls();
    m_port->setCurrentIndex(action.port - 1);
    m_relay->setCurrentIndex(action.relay - 1);
    m_relayOperation->setCurrentIndex(int(action.relayOperation));
    m_setCom->setChecked(action.comParameters.has_value());
    if (action.comParameters)
        for (int i = 0; i < 4; ++i)
            m_comParameters[i]->setCurrentText(action.comParameters->at(i));
    m_expectBox->setChecked(node.expect.has_value());
    m_expect->setText(node.expect ? node.expect->text : QString());
    m_timeout->setValue(node.expect ? node.expect->timeoutMs : LibraryExpect::defaultTimeoutMs);
    applyTexts();
}

LibraryNode KVLibraryEntryDialog::node() const {
    // Starting from m_original keeps every field the dialog does not show, so only the edited ones
    // change.
    LibraryNode node = m_original;
    node.name = m_name->text().trimmed();
    node.note = m_note->text();
    if (node.isGroup())
        return node;
    LibraryAction& action = node.action;
    // std::max turns index -1 (no selection) into the first kind.
    action.kind = LibraryAction::Kind(std::max(0, m_kind->currentIndex()));
    action.text = action.kind == LibraryAction::Kind::Relay ? QString() : m_text->text();
    // Only IR and serial entries keep the chosen port; other kinds store port 1.
    action.port = action.kind == LibraryAction::Kind::Ir || action.kind == LibraryAction::Kind::Serial
                      ? m_port->currentIndex() + 1
                      : 1;
    action.relay = m_relay->currentIndex() + 1;
    action.relayOperation = LibraryAction::RelayOperation(std::max(0, m_relayOperation->currentIndex()));
    action.comParameters.reset();
    // COM parameters are stored only for serial entries with the box checked; otherwise they are
    // cleared.
    if (action.kind == LibraryAction::Kind::Serial && m_setCom->isChecked()) {
        QStringList values;
        for (const QComboBox* popUp : m_comParameters)
            values << popUp->currentText();
        action.comParameters = values;
    }
    node.expect.reset();
    if (m_expectBox->isChecked()) {
        // Fields of an existing expect that the dialog does not show are kept; only the text and
        // the timeout are replaced.
        LibraryExpect expect = m_original.expect.value_or(LibraryExpect());
        expect.text = m_expect->text();
        expect.timeoutMs = m_timeout->value();
        node.expect = expect;
    }
    return node;
}

// Checks run in order and the first failing one is reported. A name of only spaces is empty once
// trimmed. A group needs nothing more than a name. An entry is then checked by LibrarySendPlan,
// whose English wording is translated.
QString KVLibraryEntryDialog::problem() const {
    const LibraryNode current = node();
    if (current.name.isEmpty())
        return translated("The entry needs a name.");
    if (current.isGroup())
        return QString();
    if (current.expect && current.expect->text.isEmpty())
        return translated("The expected answer is empty.");
    LibraryMessage error;
    if (!LibrarySendPlan::forAction(current.action, &error))
        return translated(error.wording.toUtf8().constData());
    return QString();
}

void KVLibraryEntryDialog::updateControls() {
    const bool group = m_original.isGroup();
    const auto kind = LibraryAction::Kind(std::max(0, m_kind->currentIndex()));
    const bool hasPort = kind == LibraryAction::Kind::Ir || kind == LibraryAction::Kind::Serial;
    const int ports = kind == LibraryAction::Kind::Ir ? LibraryAction::irPortCount : LibraryAction::comPortCount;
    // The port list is rebuilt only when its item count does not fit the kind. The blocker stops
    // clear() and addItem from rerunning updateControls midway. The earlier index is clamped into
    // the new range, so a selection past the end lands on the last port.
    if (hasPort && m_port->count() != ports) {
        const int previous = m_port->currentIndex();
        const QSignalBlocker blocker(m_port);
        m_port->clear();
        for (int n = 1; n <= ports; ++n)
            m_port->addItem(kind == LibraryAction::Kind::Serial ? QStringLiteral("COM%1").arg(n) : QString::number(n));
        m_port->setCurrentIndex(std::clamp(previous, 0, ports - 1));
    } else if (hasPort) {
        // When the counts already match, only the item texts change, for example from "1" to
        // "COM1" when switching from IR to serial.
        for (int n = 1; n <= m_port->count(); ++n)
            m_port->setItemText(n - 1, kind == LibraryAction::Kind::Serial ? QStringLiteral("COM%1").arg(n)
                                                                           : QString::number(n));
    }
    // Indexed by int(kind). Relay has no label because its text field is hidden.
    const char* textLabels[] = {"Command:", "IR code:", "Data:", ""};
    m_textLabel->setText(translated(textLabels[int(kind)]));
    m_portLabel->setText(translated(kind == LibraryAction::Kind::Serial ? "COM port:" : "IR port:"));
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_kind, m_kindLabel, m_expectBox, m_expect, m_timeout, m_timeoutLabel})
        widget->setVisible(!group);
    m_textLabel->setVisible(!group && kind != LibraryAction::Kind::Relay);
    m_text->setVisible(!group && kind != LibraryAction::Kind::Relay);
    m_portLabel->setVisible(!group && hasPort);
    m_port->setVisible(!group && hasPort);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_relayLabel, m_relay, m_relayOperation})
        widget->setVisible(!group && kind == LibraryAction::Kind::Relay);
    m_setCom->setVisible(!group && kind == LibraryAction::Kind::Serial);
    for (QComboBox* popUp : m_comParameters) {
        popUp->setVisible(!group && kind == LibraryAction::Kind::Serial);
        // The parameter lists stay visible for serial entries but can be changed only while "Set
        // COM parameters first" is checked.
        popUp->setEnabled(m_setCom->isChecked());
    }
    m_expect->setEnabled(m_expectBox->isChecked());
    m_timeout->setEnabled(m_expectBox->isChecked());
    // The problem is recomputed from node() on every change; OK is enabled only when it is empty.
    const QString why = problem();
    m_problem->setText(why);
    m_problem->setVisible(!why.isEmpty());
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(why.isEmpty());
}
