#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

class AppContext;
class KVBottomView;
class KVMainMenu;
class KVRememberedSettings;
class SessionRecorder;

// Session recording from the window: File ▸ Record Session… asks where to record (proposing a name
// after the gateway and the time in the Documents folder) and starts the recorder, File ▸ Stop Recording
// stops it, and the bottom bar says whether a recording runs and where. The recording goes on across
// disconnections and new connections; each connection opens with its own header line.
class KVSessionRecordingController : public QObject {
    Q_OBJECT

public:
    // None of the arguments is owned; context (the application's shared state) must outlive the controller.
    KVSessionRecordingController(const AppContext& context,
                                 KVMainMenu* menu,
                                 KVBottomView* bottomView,
                                 QObject* parent = nullptr);
    ~KVSessionRecordingController() override;

    void recordSessionPressed();
    void stopRecordingPressed();
    // Starts recording into path at once, without asking.
    void startRecording(const QString& path);
    // Puts the texts of the current language on the bottom bar's recording line.
    void setLanguage();
    // Where the folder recordings were last saved in is kept between runs; not owned, nullptr keeps
    // nothing.
    void setRemembered(KVRememberedSettings* remembered) { m_remembered = remembered; }

    SessionRecorder* recorder() const { return m_recorder; }

    // "Varnel-C <gateway> <date> <time>.log"; the gateway part keeps only characters that are safe in a
    // file name everywhere, and is left out when there is no gateway.
    static QString defaultFileName(const QString& gateway, const QDateTime& when);

private:
    enum class Status { Idle, Recording, Saved, CouldNotStart, Failed, FileLost, WriterStalled };

    // The gateway of the open connection, or nothing when there is none.
    QString connectedGateway() const;
    QString translated(const QString& text) const;
    void showStatus(Status status);

    const AppContext& m_context;
    KVMainMenu* m_menu;
    KVBottomView* m_bottomView;
    SessionRecorder* m_recorder;
    Status m_status = Status::Idle;
    QString m_path;   // the file of the last recording or attempt
    QString m_reason; // why it could not start or stopped by itself
    KVRememberedSettings* m_remembered = nullptr;
};
