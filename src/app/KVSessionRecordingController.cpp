/*
 * Drives a SessionRecorder from two menu actions and reports its state on the bottom bar.
 * recordSessionPressed() proposes a file name built from the connected gateway, or else the typed
 * address, in the Documents folder (or the home folder). It asks through RememberedFileDialog,
 * whose callback calls startRecording(), and stopRecordingPressed() stops the recorder. Every
 * change goes through showStatus(), which stores m_status, writes the translated line, enables the
 * two actions according to the recorder's real state and sets the line's accessible texts. The
 * recorder's recordingFailed signal maps its failure kind to a status, with the reason kept in
 * m_reason for the text.
 */
#include "KVSessionRecordingController.h"

#include "KVBottomView.h"
#include "KVMainMenu.h"
#include "link/KVVarnelSocketManager.h"
#include "panel/RememberedFileDialog.h"
#include "session/SessionRecorder.h"
#include "uicommon/AppContext.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStandardPaths>

namespace {
// The gateway is cut to this many characters before it is filtered for the file name.
constexpr qsizetype maxGatewayNameLength = 64;
constexpr const char* programName = "varnel-tester";
} // namespace

KVSessionRecordingController::KVSessionRecordingController(const AppContext& context,
                                                           KVMainMenu* menu,
                                                           KVBottomView* bottomView,
                                                           QObject* parent)
    : QObject(parent), m_context(context), m_menu(menu), m_bottomView(bottomView),
      m_recorder(new SessionRecorder(this)) {
    connect(menu->recordSessionAction(), &QAction::triggered, this,
            &KVSessionRecordingController::recordSessionPressed);
    connect(menu->stopRecordingAction(), &QAction::triggered, this,
            &KVSessionRecordingController::stopRecordingPressed);
    // m_reason is set before showStatus() because the failure texts include it; any failure kind
    // not named here shows as Failed.
    connect(m_recorder, &SessionRecorder::recordingFailed, this, [this](const QString& reason) {
        m_reason = reason;
        switch (m_recorder->failure()) {
        case SessionRecorder::Failure::FileLost:
            showStatus(Status::FileLost);
            break;
        case SessionRecorder::Failure::WriterStalled:
            showStatus(Status::WriterStalled);
            break;
        default:
            showStatus(Status::Failed);
            break;
        }
    });
}

KVSessionRecordingController::~KVSessionRecordingController() {
    // Whatever is still gathered reaches the file when the window closes; the bar may be gone by then.
    m_recorder->disconnect(this);
    m_recorder->stop();
}

QString KVSessionRecordingController::defaultFileName(const QString& gateway, const QDateTime& when) {
    QString safe;
    // Each character other than an ASCII letter, a digit, '.', '-' or '_' becomes '_'; for example
    // "fe80::1%eth0" gives "fe80__1_eth0".
    for (const QChar c : gateway.left(maxGatewayNameLength)) {
        const bool keep = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                          c == u'.' || c == u'-' || c == u'_';
        safe += keep ? c : u'_';
    }
    // Dots alone would read as a folder reference to some tools.
    if (safe.count(u'.') == safe.size())
        safe.clear();
    // The time uses dots rather than colons, which some file systems do not allow in names;
    // 14:05:09 becomes "14.05.09".
    const QString time = when.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    return safe.isEmpty() ? QStringLiteral("Varnel-C %1.log").arg(time)
                          : QStringLiteral("Varnel-C %1 %2.log").arg(safe, time);
}

QString KVSessionRecordingController::connectedGateway() const {
    // A missing socket manager or socket gives an empty gateway, the same as being disconnected.
    if (!m_context.isConnected() || !m_context.socketManager() || !m_context.socketManager()->socket())
        return QString();
    return m_context.socketManager()->socket()->connectedHost();
}

void KVSessionRecordingController::recordSessionPressed() {
    if (m_recorder->isRecording())
        return;
    // When not connected, the typed address still names the file.
    QString gateway = connectedGateway();
    if (gateway.isEmpty() && m_context.IPAddressTextField())
        gateway = m_context.IPAddressTextField()->text().trimmed();
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    // The dialog's callback may run after this method returns; if the controller is destroyed by
    // then, the QPointer is null and nothing starts.
    const QPointer<KVSessionRecordingController> self(this);
    RememberedFileDialog(m_remembered, KVRememberedSettings::Folder::Recording)
        .chooseFileToSave(m_context.window(), defaultFileName(gateway, QDateTime::currentDateTime()), folder,
                          translated(QStringLiteral("Record")), [self](const std::optional<QString>& path) {
                              // A cancelled dialog gives no path or an empty one, and nothing
                              // starts.
                              if (self && path && !path->isEmpty())
                                  self->startRecording(*path);
                          });
}

void KVSessionRecordingController::startRecording(const QString& path) {
    if (m_recorder->isRecording())
        return;
    // The path is stored before starting, so a failure message names the file that was attempted.
    m_path = path;
    const QString gateway = connectedGateway();
    // Whether a connection exists is passed as whether a gateway was found.
    if (!m_recorder->start(path, QString::fromLatin1(programName), QCoreApplication::applicationVersion(), gateway,
                           !gateway.isEmpty())) {
        m_reason = m_recorder->errorString();
        showStatus(Status::CouldNotStart);
        return;
    }
    showStatus(Status::Recording);
}

void KVSessionRecordingController::stopRecordingPressed() {
    if (!m_recorder->isRecording())
        return;
    // If the final write fails, the failure handler has already moved m_status off Recording, and
    // its message stays.
    m_recorder->stop();
    // Stopping writes what was gathered; that last write can fail too.
    if (m_status == Status::Recording)
        showStatus(Status::Saved);
}

void KVSessionRecordingController::setLanguage() {
    // Rewording the current status reuses the stored m_path and m_reason.
    showStatus(m_status);
}

QString KVSessionRecordingController::translated(const QString& text) const {
    return m_context.getTranslationForString(text, m_context.currentLanguage());
}

void KVSessionRecordingController::showStatus(Status status) {
    m_status = status;
    const QString path = QDir::toNativeSeparators(m_path);
    QString text;
    // Only Idle, Recording and Saved clear the error flag.
    bool isError = true;
    switch (status) {
    // Idle leaves the text empty, which clears the line.
    case Status::Idle:
        isError = false;
        break;
    case Status::Recording:
        text = QStringLiteral("● ") + translated(QStringLiteral("Recording to %1")).arg(path);
        isError = false;
        break;
    case Status::Saved:
        text = translated(QStringLiteral("Recording saved to %1")).arg(path);
        isError = false;
        break;
    case Status::CouldNotStart:
        text = translated(QStringLiteral("Could not record to %1 (%2)")).arg(path, m_reason);
        break;
    case Status::Failed:
        text = translated(QStringLiteral("Recording stopped: could not write %1 (%2)")).arg(path, m_reason);
        break;
    case Status::FileLost:
        text = translated(QStringLiteral("Recording stopped: %1 was deleted or moved while recording")).arg(path);
        break;
    case Status::WriterStalled:
        // Milliseconds become whole seconds by integer division, so 1500 ms shows as "1".
        text = translated(QStringLiteral("Recording stopped: %1 took no data for %2 s; the session goes on"))
                   .arg(path, QString::number(SessionRecorder::maxWriterWaitMs / 1000));
        break;
    }
    m_bottomView->setRecordingStatus(text, isError);
    // The actions follow the recorder and not the status; after CouldNotStart, Record stays
    // enabled.
    const bool recording = m_recorder->isRecording();
    m_menu->recordSessionAction()->setEnabled(!recording);
    m_menu->stopRecordingAction()->setEnabled(recording);
    // A screen reader reads the whole line, however much of it the bar has room for; with nothing to say,
    // the line is named for what it is about.
    QLabel* line = m_bottomView->recordingStatusLabel();
    const QString caption = translated(QStringLiteral("Session recording"));
    // An empty line is announced as "Session recording"; otherwise the full status text is read.
    line->setAccessibleName(text.isEmpty() ? caption : text);
    line->setAccessibleDescription(caption);
}
