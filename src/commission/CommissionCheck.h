#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What a commissioning check looks at. Checks run in the order of this list.
enum class CheckKind {
    Version,           // "$VERSION"
    IpConfiguration,   // "$IPCONFIG": address, mask and gateway
    DiscoveryIdentity, // MAC address and product ID, when discovery finds the gateway
    Inputs,            // "$TRIGGER": sixteen-digit input status
    ComParameters,     // "$COMSTATUS n" of every COM port
    ComSetting,        // "$COM_SET n ..." then "$COMSTATUS n", to a setting the user chose
    ComLoopback,       // all 256 byte values through a COM port with a loopback plug
    Relay,             // close, read CLOSED, open, read OPEN, leave as found
    IrEmit,            // a code converted and sent: the answer cannot prove emission
};

enum class CheckResult {
    Pending, // not reached yet (or running)
    Passed,
    Failed,
    Skipped,       // nothing to check (discovery found nothing, or was turned off)
    NotVerifiable, // done, but nothing the gateway says can show whether it worked
    NotRun,        // the run ended before this check: cancelled, or the gateway went away
};

// One sentence about a check's outcome: an English text, possibly with %1, %2... placeholders, and the
// values that fill them. The text is put into the reader's language when shown; the values are gateway
// words and numbers, shown as they are.
struct CheckNote {
    QString text;
    QStringList args;

    friend bool operator==(const CheckNote&, const CheckNote&) = default;
};

struct CommissionCheck {
    CheckKind kind = CheckKind::Version;
    int target = 0; // relay, COM port or IR port number; 0 for the gateway-wide checks
    CheckResult result = CheckResult::Pending;
    QList<CheckNote> notes;
    // Control commands as written, without the carriage return that ends each one.
    QStringList commands;
    // Every control line received while the check ran, without its CR LF.
    QStringList replies;
    // Serial data written to and read back from a COM port (loopback only).
    QByteArray serialSent;
    QByteArray serialReceived;
    qint64 durationMs = 0;

    bool isFinished() const { return result != CheckResult::Pending; }
};

// Who the gateway is, as the run found out.
struct GatewayIdentity {
    QString host; // the address the check was run against
    QString version;
    QString ipAddress;
    QString subnetMask;
    QString gatewayAddress;
    QString macAddress;
    QString productID;
};

// What a run came to, counted by result.
struct CommissionSummary {
    int passed = 0;
    int failed = 0;
    int skipped = 0;
    int notVerifiable = 0;
    int notRun = 0;

    static CommissionSummary of(const QList<CommissionCheck>& checks);

    // What the run as a whole says, the one rule the window, the reports and varnelctl's exit code follow:
    // a failed check fails the run; a check left out (cancelled, or the gateway went away) leaves it
    // incomplete; only a run with neither passed.
    enum class Verdict { Passed, Failed, Incomplete };
    Verdict verdict() const {
        if (failed > 0)
            return Verdict::Failed;
        return notRun > 0 ? Verdict::Incomplete : Verdict::Passed;
    }
    // Every check that ran passed (or could not be verified, or had nothing to check), and none was left out.
    bool allPassed() const { return verdict() == Verdict::Passed; }
};
