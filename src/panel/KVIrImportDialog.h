#pragma once

#include "ir/IrSignal.h"
#include "ir/KorbitConversion.h"

#include <QDialog>

#include <functional>
#include <memory>

class KVIrSignalFilterModel;
class KVRememberedSettings;
class KVIrSignalTableModel;
class KVIrSignalView;

namespace Ui {
class KVIrImportDialog;
}

// Opens an IR library file (Flipper .ir, LIRC lircd.conf, learned-IR or Pronto list), lists every signal
// in it, filters them by name as the user types, draws the selected one, and either hands its code to the
// IR tab ("Use") or writes every signal's emit command to a file ("Convert All…").
class KVIrImportDialog : public QDialog {
    Q_OBJECT
public:
    using Translate = std::function<QString(const QString&)>;
    using PortText = std::function<QString()>;

    explicit KVIrImportDialog(QWidget* parent = nullptr);
    ~KVIrImportDialog() override;

    Ui::KVIrImportDialog* ui() const { return m_ui.get(); }
    KVIrSignalTableModel* signalModel() const { return m_model; }
    KVIrSignalFilterModel* filterModel() const { return m_filter; }
    KVIrSignalView* signalView() const { return m_view; }

    // How texts are put into the window's language; applied at once and to every later text.
    void setTranslation(Translate translate);
    // The IR port text Convert All writes commands for, read when it runs.
    void setPortText(PortText portText) { m_portText = std::move(portText); }
    // Where the folder of the library files opened is kept between runs; not owned, nullptr keeps nothing.
    void setRemembered(KVRememberedSettings* remembered) { m_remembered = remembered; }

    // Reads the file and lists its signals; false (with the reason shown) when the file is refused.
    bool loadFile(const QString& path);
    // The signal of the selected row, or nullptr.
    const IrSignal* selectedSignal() const;

signals:
    // "Use": the code for the IR code field (Pronto raw, or a Global Caché code as it stands).
    void codeChosen(const QString& code);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString translated(const QString& text) const;
    void retranslate();
    void chooseFilePressed();
    void usePressed();
    void convertAllPressed();
    void writeAll(const QString& outputPath);
    void filterChanged(const QString& text);
    void selectionChanged();
    void showStatus(const KorbitConversion::Message& message, bool isError);
    void describeSelection();

    std::unique_ptr<Ui::KVIrImportDialog> m_ui;
    KVIrSignalTableModel* m_model = nullptr;
    KVIrSignalFilterModel* m_filter = nullptr;
    KVIrSignalView* m_view = nullptr;
    Translate m_translate;
    PortText m_portText;
    QString m_path;
    KorbitConversion::Message m_status;
    bool m_statusIsError = false;
    KVRememberedSettings* m_remembered = nullptr;
};
