#pragma once

#include "commission/CommissionPlan.h"
#include "commission/CommissionReport.h"

#include <QDialog>
#include <QList>

#include <functional>
#include <memory>

class AppContext;
class CommissionRunner;
class CommissionTransport;
class KVCommissionTableModel;
class KVRememberedSettings;
class QCheckBox;

namespace Ui {
class KVCommissioningDialog;
} // namespace Ui

// The commissioning check in the window: report fields, the optional checks (relays, loopback plugs,
// serial settings, IR codes), Start, Cancel, a progress bar and a live table of results, and Save Report.
// It runs through a transport made for each run (the window's open connection), so Start is available
// only while the application is connected. Texts follow the application's language.
class KVCommissioningDialog : public QDialog {
    Q_OBJECT

public:
    using TransportFactory = std::function<std::unique_ptr<CommissionTransport>()>;

    // context is the application's shared state (whether it is connected, the language); it is not owned
    // and must outlive the dialog.
    KVCommissioningDialog(const AppContext& context, TransportFactory makeTransport, QWidget* parent = nullptr);
    ~KVCommissioningDialog() override;

    // Puts every text in the application's current language.
    void setLanguage();
    // Where the installer's name, the site and the reports' folder are kept between runs; the name and site
    // kept there are filled in at once. Not owned; nullptr keeps nothing.
    void setRemembered(KVRememberedSettings* remembered);
    // Time limits of the next runs (tests shorten them).
    void setTimeLimits(int commandMs, int loopbackMs, int discoveryMs);

    void startCheck();
    void cancelCheck();
    void saveReport();
    // Escape and the window's close button stop a run first (relays are put back); the dialog stays until
    // the run has ended.
    void reject() override;
    // The application is ending (a platform Quit, a logout, the main window closed): a run is cancelled and
    // its relay put back, waiting at most the quit wait for the gateway. Called on aboutToQuit and when the
    // dialog's window is closed while a run is under way.
    void finishBeforeQuit();
    // The longest finishBeforeQuit waits (tests shorten it).
    void setQuitWait(int ms) { m_quitWaitMs = ms; }

    // Called as a run starts; what it returns is called once the run has ended. The window uses it to put
    // back what the run's replies changed in its panel.
    using RunGuard = std::function<std::function<void()>()>;
    void setRunGuard(RunGuard guard) { m_runGuard = std::move(guard); }

    // What the controls ask for; problems() of the result says whether it can run.
    CommissionPlan plan() const;
    // The last run as a report with the fields typed in, in the current language.
    CommissionReport report() const;
    CommissionTexts::Translate translate() const;

    Ui::KVCommissioningDialog* ui() const { return m_ui.get(); }
    KVCommissionTableModel* tableModel() const { return m_model; }
    CommissionRunner* runner() const { return m_runner.get(); }
    QCheckBox* relayCheckBox(int relay) const { return m_relayBoxes.value(relay - 1); }
    QCheckBox* loopbackCheckBox(int com) const { return m_loopbackBoxes.value(com - 1); }
    QCheckBox* comSetCheckBox(int com) const { return m_comSetBoxes.value(com - 1); }
    QCheckBox* irCheckBox(int port) const { return m_irBoxes.value(port - 1); }

    // Every text the dialog shows, for the dictionaries.
    static QStringList texts();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runEnded();
    void layoutColumns();
    void updateControls();
    void updateStatus();
    void showStatus(const QString& text, bool isError = false);
    QString text(const char* english) const;

    const AppContext& m_context;
    std::unique_ptr<Ui::KVCommissioningDialog> m_ui;
    TransportFactory m_makeTransport;
    KVCommissionTableModel* m_model = nullptr;
    QList<QCheckBox*> m_relayBoxes;
    QList<QCheckBox*> m_loopbackBoxes;
    QList<QCheckBox*> m_comSetBoxes;
    QList<QCheckBox*> m_irBoxes;
    // The runner of the last run and its transport, kept for the report until the next run.
    std::unique_ptr<CommissionTransport> m_transport;
    std::unique_ptr<CommissionRunner> m_runner;
    QDateTime m_startedAt;
    int m_commandTimeoutMs = 3000;
    int m_loopbackTimeoutMs = 3000;
    int m_discoveryTimeoutMs = 2000;
    // The status line shows a message of its own (an error before a run) until the next change.
    QString m_message;
    bool m_messageIsError = false;
    // Where the shown run's report went, or why it could not be saved; shown beside its result.
    QString m_savedPath;
    QString m_saveError;
    // The connection the shown run was made on has ended: the result is another connection's.
    bool m_runOnEndedConnection = false;
    int m_quitWaitMs = 5000;
    RunGuard m_runGuard;
    std::function<void()> m_afterRun;
    KVRememberedSettings* m_remembered = nullptr;
};
