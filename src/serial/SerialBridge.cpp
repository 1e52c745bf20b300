#include "SerialBridge.h"

#include "link/NetworkValidation.h"
#include "link/SerialParameters.h"

#include <QDir>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

namespace {

// How often the bridge looks whether a program has opened the port and how it set the line. Closing and
// bytes are noticed at once; an opening only this way, since the system tells the controlling side
// nothing about it.
constexpr int WatchIntervalMs = 50;
// Bytes read from the program at one go, and at most per wake-up so six ports share the loop fairly.
constexpr qsizetype ReadChunk = 16 * 1024;
constexpr int ReadsPerWake = 4;
// What the device may send ahead of a program that does not read: a serial line has no more room either.
constexpr qsizetype MaxWaitingForProgram = 4 * 1024 * 1024;

QString parityName(PseudoTerminal::Parity parity) {
    switch (parity) {
    case PseudoTerminal::Parity::None:
        return QStringLiteral("NONE");
    case PseudoTerminal::Parity::Odd:
        return QStringLiteral("ODD");
    case PseudoTerminal::Parity::Even:
        return QStringLiteral("EVEN");
    case PseudoTerminal::Parity::Mark:
        return QStringLiteral("MARK");
    case PseudoTerminal::Parity::Space:
        return QStringLiteral("SPACE");
    }
    return QString();
}

} // namespace

SerialBridge::Translation SerialBridge::gatewayParametersFor(const PseudoTerminal::LineSettings& line,
                                                             const QStringList& current) {
    Translation result;
    result.parameters = current.size() == 4 ? current : SerialParameters::defaults();
    const auto take = [&result](int index, const QStringList& offered, const QString& value, const QString& refusal) {
        if (offered.contains(value))
            result.parameters[index] = value;
        else
            result.refused.append(refusal);
    };
    // Rate 0 is a program dropping the line (hanging up), not a rate to set.
    if (line.baudRate && *line.baudRate > 0) {
        const QString baud = QString::number(*line.baudRate);
        take(0, SerialParameters::baudRates(), baud, QStringLiteral("%1 baud").arg(baud));
    }
    if (line.dataBits) {
        const QString bits = QString::number(*line.dataBits);
        take(1, SerialParameters::dataBits(), bits, QStringLiteral("%1 data bits").arg(bits));
    }
    if (line.parity) {
        const QString parity = parityName(*line.parity);
        take(2, SerialParameters::parities(), parity, QStringLiteral("parity %1").arg(parity));
    }
    if (line.stopBits) {
        const QString stop = QString::number(*line.stopBits);
        take(3, SerialParameters::stopBits(), stop, QStringLiteral("%1 stop bits").arg(stop));
    }
    return result;
}

QString SerialBridge::defaultLinkPath(const QString& gatewayAddress, qint32 comPortNo) {
    if (!NetworkValidation::isValidIPAddress(gatewayAddress) || comPortNo < 1 || comPortNo > 6)
        return QString();
    // An IPv6 address may carry a zone ("fe80::1%eth0"); a valid address never holds a slash, so the
    // address is one folder name.
    if (gatewayAddress.contains(u'/') || gatewayAddress.startsWith(u'.'))
        return QString();
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return QString();
    return QDir(runtime).filePath(QStringLiteral("varnel-c/%1/COM%2").arg(gatewayAddress).arg(comPortNo));
}

SerialBridge::SerialBridge(qint32 comPortNo, QObject* parent)
    : QObject(parent), m_comPortNo(comPortNo), m_gatewayParameters(SerialParameters::defaults()) {}

SerialBridge::~SerialBridge() {
    stop();
}

bool SerialBridge::start(const QString& linkPath) {
    stop();
    m_error.clear();
    if (!m_pty.open()) {
        m_error = m_pty.error();
        return false;
    }
    if (!linkPath.isEmpty() && !m_pty.createLink(linkPath)) {
        m_error = m_pty.error();
        m_pty.close();
        return false;
    }
    applyGatewayParametersLocally();
    m_lastLine = m_pty.lineSettings();

    const auto fd = m_pty.descriptor();
    m_readNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    m_readNotifier->setEnabled(false);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &SerialBridge::readProgram);
    m_writeNotifier = new QSocketNotifier(fd, QSocketNotifier::Write, this);
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, &SerialBridge::writeProgram);
    m_watchTimer = new QTimer(this);
    connect(m_watchTimer, &QTimer::timeout, this, &SerialBridge::watch);
    m_watchTimer->start(WatchIntervalMs);
    watch();
    return true;
}

void SerialBridge::stop() {
    delete m_readNotifier;
    m_readNotifier = nullptr;
    delete m_writeNotifier;
    m_writeNotifier = nullptr;
    delete m_watchTimer;
    m_watchTimer = nullptr;
    m_pty.close();
    m_toProgram.clear();
    m_inUse = false;
}

void SerialBridge::deliverFromGateway(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return;
    m_bytesFromGateway += bytes.size();
    // A program may have opened the port since the last look.
    if (!m_inUse && m_pty.isOpen() && m_pty.isHeldOpen())
        setInUse(true);
    if (!m_inUse || m_toProgram.size() + bytes.size() > MaxWaitingForProgram) {
        m_bytesDropped += bytes.size();
        emit stateChanged();
        return;
    }
    m_toProgram.append(bytes);
    writeProgram();
    emit stateChanged();
}

void SerialBridge::setGatewayReachable(bool reachable) {
    if (m_reachable == reachable)
        return;
    m_reachable = reachable;
    if (reachable && m_parametersOwed) {
        m_parametersOwed = false;
        emit parametersChosen(m_gatewayParameters);
    }
    emit stateChanged();
}

void SerialBridge::setGatewayParameters(const QStringList& parameters) {
    if (parameters.size() != 4 || parameters == m_gatewayParameters)
        return;
    m_gatewayParameters = parameters;
    if (m_pty.isOpen()) {
        applyGatewayParametersLocally();
        // What the bridge itself set is no change by the program.
        m_lastLine = m_pty.lineSettings();
    }
    emit stateChanged();
}

void SerialBridge::applyGatewayParametersLocally() {
    PseudoTerminal::LineSettings line;
    bool ok = false;
    const int baud = m_gatewayParameters.value(0).toInt(&ok);
    if (ok)
        line.baudRate = baud;
    // 1.5 stop bits has no setting of its own on a terminal; it shows as two.
    line.stopBits = m_gatewayParameters.value(3) == u"1" ? 1 : 2;
    if (!m_pty.setLineSettings(line)) {
        // A rate the system has no constant for (14400): the stop bits alone.
        line.baudRate.reset();
        m_pty.setLineSettings(line);
    }
}

void SerialBridge::watch() {
    if (!m_pty.isOpen())
        return;
    setInUse(m_pty.isHeldOpen());
    if (m_inUse)
        checkLine();
}

void SerialBridge::setInUse(bool inUse) {
    if (m_inUse == inUse)
        return;
    m_inUse = inUse;
    // While no program holds the port the system reports it as hung up without end; reading waits until
    // one opens it again.
    if (m_readNotifier)
        m_readNotifier->setEnabled(inUse);
    if (!inUse) {
        m_bytesDropped += m_toProgram.size();
        m_toProgram.clear();
        if (m_writeNotifier)
            m_writeNotifier->setEnabled(false);
    }
    emit stateChanged();
}

void SerialBridge::checkLine() {
    const PseudoTerminal::LineSettings line = m_pty.lineSettings();
    if (line == m_lastLine)
        return;
    m_lastLine = line;
    const Translation translation = gatewayParametersFor(line, m_gatewayParameters);
    for (const QString& refused : translation.refused)
        emit settingRefused(refused);
    if (translation.parameters != m_gatewayParameters) {
        m_gatewayParameters = translation.parameters;
        if (m_reachable)
            emit parametersChosen(m_gatewayParameters);
        else
            m_parametersOwed = true;
    }
    emit stateChanged();
}

void SerialBridge::readProgram() {
    // A program that sets the line and writes at once: the new parameters go out before its bytes.
    checkLine();
    qint64 forwarded = 0;
    for (int i = 0; i < ReadsPerWake; ++i) {
        QByteArray bytes;
        const PseudoTerminal::ReadResult result = m_pty.read(&bytes, ReadChunk);
        if (result == PseudoTerminal::ReadResult::Data) {
            if (m_reachable) {
                m_bytesToGateway += bytes.size();
                forwarded += bytes.size();
                emit bytesForGateway(bytes);
            } else {
                m_bytesDropped += bytes.size();
            }
            if (bytes.size() < ReadChunk)
                break;
            continue;
        }
        if (result == PseudoTerminal::ReadResult::NoProgram || result == PseudoTerminal::ReadResult::Failed)
            setInUse(false);
        break;
    }
    if (forwarded > 0 || !m_reachable)
        emit stateChanged();
}

void SerialBridge::writeProgram() {
    while (!m_toProgram.isEmpty()) {
        const qint64 done = m_pty.write(m_toProgram.constData(), m_toProgram.size());
        if (done < 0) {
            setInUse(false);
            return;
        }
        if (done == 0)
            break;
        m_toProgram.remove(0, done);
    }
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(!m_toProgram.isEmpty());
}
