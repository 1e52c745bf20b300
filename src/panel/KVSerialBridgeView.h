#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class KVSerialBridgeController;
class SerialBridge;
class QTimer;
namespace Ui {
class KVSerialBridgeView;
}

// The COM Ports tab's row for sharing the chosen port as a local serial port: the switch, the local name
// with a Copy button, and what is happening on it (idle, in use by a program, bytes each way, the line as
// set, a setting the gateway does not offer).
class KVSerialBridgeView : public QWidget {
    Q_OBJECT
public:
    explicit KVSerialBridgeView(QWidget* parent = nullptr);
    ~KVSerialBridgeView() override;

    // Not owned; the view shows its bridges.
    void setController(KVSerialBridgeController* controller);
    // The port whose row is shown, 1 to 6.
    void setComPort(qint32 comPortNo);
    qint32 comPort() const { return m_comPort; }
    void setTranslation(const std::function<QString(const QString&)>& translate);

private:
    void shareToggled(bool on);
    void copyPressed();
    void refresh();
    void bridgesChanged(qint32 comPortNo);
    QString translated(const QString& text) const { return m_translate ? m_translate(text) : text; }

    std::unique_ptr<Ui::KVSerialBridgeView> m_ui;
    KVSerialBridgeController* m_controller = nullptr;
    const SerialBridge* m_shownBridge = nullptr;
    std::function<QString(const QString&)> m_translate;
    QTimer* m_refreshTimer = nullptr;
    QString m_error;
    qint32 m_comPort = 1;
};
