#pragma once

#include "library/LibraryNode.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// Edits one library entry (or a group's name and note): name, note, the action with its port or relay,
// the COM parameters to set first, and the expected answer with its time limit. OK stays disabled while
// the entry could not be sent as it stands, and a line says why.
class KVLibraryEntryDialog : public QDialog {
    Q_OBJECT

public:
    using Translate = std::function<QString(const QString&)>;

    explicit KVLibraryEntryDialog(QWidget* parent = nullptr);

    void setTranslate(Translate translate);
    void setNode(const LibraryNode& node);
    // The node as the controls describe it (id and unknown fields of the one set are kept).
    LibraryNode node() const;
    // Why the entry cannot be saved as it is, in the current language; empty when it can.
    QString problem() const;

    QLineEdit* nameField() const { return m_name; }
    QLineEdit* noteField() const { return m_note; }
    QComboBox* kindPopUp() const { return m_kind; }
    QLineEdit* textField() const { return m_text; }
    QComboBox* portPopUp() const { return m_port; }
    QComboBox* relayPopUp() const { return m_relay; }
    QComboBox* relayOperationPopUp() const { return m_relayOperation; }
    QCheckBox* comParametersCheckBox() const { return m_setCom; }
    QCheckBox* expectCheckBox() const { return m_expectBox; }
    QLineEdit* expectField() const { return m_expect; }
    QSpinBox* timeoutField() const { return m_timeout; }
    QDialogButtonBox* buttons() const { return m_buttons; }

private:
    void applyTexts();
    void updateControls();
    QString translated(const char* text) const;

    Translate m_translate;
    LibraryNode m_original;
    QLabel* m_nameLabel;
    QLineEdit* m_name;
    QLabel* m_noteLabel;
    QLineEdit* m_note;
    QLabel* m_kindLabel;
    QComboBox* m_kind;
    QLabel* m_textLabel;
    QLineEdit* m_text;
    QLabel* m_portLabel;
    QComboBox* m_port;
    QLabel* m_relayLabel;
    QComboBox* m_relay;
    QComboBox* m_relayOperation;
    QCheckBox* m_setCom;
    QList<QComboBox*> m_comParameters;
    QCheckBox* m_expectBox;
    QLineEdit* m_expect;
    QLabel* m_timeoutLabel;
    QSpinBox* m_timeout;
    QLabel* m_problem;
    QDialogButtonBox* m_buttons;
};
