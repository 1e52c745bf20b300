/*
 * Shows one port's sharing row: a check box that asks the controller to start or stop a bridge,
 * the bridge's local name with a Copy button, and a state line. refresh rebuilds the whole row
 * from the controller's bridge for m_comPort and from m_error, and remembers which bridge it
 * showed. bridgesChanged refreshes at once when that bridge differs. Otherwise it arms a
 * single-shot timer that refresh itself stops, so many changes during a transfer are drawn
 * together.
 */
#include "KVSerialBridgeView.h"

#include "KVSerialBridgeController.h"
#include "ui_KVSerialBridgeView.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QSignalBlocker>
#include <QTimer>

namespace {

// Byte counts change with every chunk; the row is redrawn at most this often.
constexpr int refreshIntervalMs = 250;

} // namespace

KVSerialBridgeView::KVSerialBridgeView(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::KVSerialBridgeView>()) {
    m_ui->setupUi(this);
    m_refreshTimer = new QTimer(this);
    // Single-shot and started only when idle: the first change in a burst schedules one refresh
    // 250 ms later, and the changes that follow inside that time add nothing.
    m_refreshTimer->setSingleShot(true);
    m_refreshTimer->setInterval(refreshIntervalMs);
    connect(m_refreshTimer, &QTimer::timeout, this, &KVSerialBridgeView::refresh);
    connect(m_ui->shareAsLocalPortCheckBox, &QCheckBox::toggled, this, &KVSerialBridgeView::shareToggled);
    connect(m_ui->copyLocalPortNameButton, &QPushButton::clicked, this, &KVSerialBridgeView::copyPressed);
    // With no controller yet, the row shows port 1 unchecked, with no name and Copy disabled.
    refresh();
}

KVSerialBridgeView::~KVSerialBridgeView() = default;

void KVSerialBridgeView::setController(KVSerialBridgeController* controller) {
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
    m_controller = controller;
    if (m_controller)
        connect(m_controller, &KVSerialBridgeController::bridgesChanged, this, &KVSerialBridgeView::bridgesChanged);
    refresh();
}

void KVSerialBridgeView::setComPort(qint32 comPortNo) {
    // An out-of-range port is ignored, keeping the previous port and its error.
    if (comPortNo < 1 || comPortNo > KVSerialBridgeController::portCount)
        return;
    m_comPort = comPortNo;
    // The error belonged to the previous port's attempt.
    m_error.clear();
    refresh();
}

void KVSerialBridgeView::setTranslation(const std::function<QString(const QString&)>& translate) {
    // An empty function leaves every text as written, because translated then returns its
    // argument.
    m_translate = translate;
    m_ui->shareAsLocalPortCheckBox->setText(translated(QStringLiteral("Share as local port")));
    m_ui->copyLocalPortNameButton->setText(translated(QStringLiteral("Copy")));
    refresh();
}

void KVSerialBridgeView::bridgesChanged(qint32 comPortNo) {
    // The view is connected only while it has a controller, so m_controller is not null past this
    // point.
    if (comPortNo != m_comPort)
        return;
    // A port started or ended shows at once; counts and state follow at the refresh pace.
    if (m_controller->bridge(m_comPort) != m_shownBridge)
        refresh();
    else if (!m_refreshTimer->isActive())
        m_refreshTimer->start();
}

void KVSerialBridgeView::shareToggled(bool on) {
    if (!m_controller)
        return;
    m_error.clear();
    // Whatever happened, refresh sets the box to whether a bridge exists, so a failed start
    // unchecks it again.
    if (!m_controller->setShared(m_comPort, on))
        m_error = m_controller->error();
    refresh();
}

void KVSerialBridgeView::copyPressed() {
    const QString name = m_ui->localPortNameTextField->text();
    // With no bridge the field is empty and nothing is copied.
    if (!name.isEmpty())
        QGuiApplication::clipboard()->setText(name);
}

void KVSerialBridgeView::refresh() {
    // A full redraw makes a pending timed one pointless.
    m_refreshTimer->stop();
    const QString port = QString::number(m_comPort);
    m_ui->shareAsLocalPortCheckBox->setAccessibleName(
        translated(QStringLiteral("Share COM %1 as a local port")).arg(port));
    m_ui->localPortNameTextField->setAccessibleName(translated(QStringLiteral("Local name of COM %1")).arg(port));
    m_ui->copyLocalPortNameButton->setAccessibleName(
        translated(QStringLiteral("Copy the local name of COM %1")).arg(port));
    m_ui->localPortStateLabel->setAccessibleName(translated(QStringLiteral("State of the local port")));

    const SerialBridge* bridge = m_controller ? m_controller->bridge(m_comPort) : nullptr;
    m_shownBridge = bridge;
    {
        // Without the blocker, setChecked would emit toggled and call setShared again from inside
        // refresh.
        const QSignalBlocker blocker(m_ui->shareAsLocalPortCheckBox);
        m_ui->shareAsLocalPortCheckBox->setChecked(bridge != nullptr);
    }
    m_ui->localPortNameTextField->setText(bridge ? QDir::toNativeSeparators(bridge->linkPath()) : QString());
    m_ui->localPortNameTextField->setToolTip(bridge ? bridge->deviceName() : QString());
    m_ui->copyLocalPortNameButton->setEnabled(bridge != nullptr);
    // With no bridge the state line holds only the last error, or nothing at all.
    if (!bridge) {
        // The system's own reasons (a folder that cannot be made) have no translation and show as they are.
        const QString wording = m_error.isEmpty() ? QString() : translated(m_error);
        m_ui->localPortStateLabel->setText(wording.isEmpty() ? m_error : wording);
        return;
    }
    QStringList parts;
    // Being unreachable takes the place of the idle or in-use state.
    if (!bridge->isGatewayReachable())
        parts << translated(QStringLiteral("Not reachable"));
    else
        parts << translated(bridge->isInUse() ? QStringLiteral("In use by a program") : QStringLiteral("Idle"));
    parts << bridge->deviceName();
    const QLocale locale;
    parts << translated(QStringLiteral("%1 bytes sent, %2 bytes received"))
                 .arg(locale.toString(bridge->bytesToGateway()), locale.toString(bridge->bytesFromGateway()));
    parts << translated(QStringLiteral("Line set to %1")).arg(bridge->gatewayParameters().join(u','));
    if (const QString refused = m_controller->refusedSetting(m_comPort); !refused.isEmpty())
        parts << translated(QStringLiteral("%1 is not offered by the gateway; not sent")).arg(refused);
    // For example: "Idle · <device> · 1,024 bytes sent, 0 bytes received · Line set to
    // 19200,8,NONE,1", with numbers grouped as the locale groups them.
    m_ui->localPortStateLabel->setText(parts.join(QStringLiteral(" · ")));
}
