// Discovery on a computer with two networks, as on an installer's laptop with Wi-Fi and a cable. The test
// moves itself into a network namespace of its own and builds, from veth pairs, one network per gateway,
// each gateway a varnel-sim in a further namespace:
//
//   vnet-a 192.0.2.1/24     <->  gw-a 192.0.2.10/24     gateway A, on this computer's network
//   vnet-b 198.51.100.1/24  <->  gw-b 203.0.113.12/24   gateway B, still on an address of another subnet
//
// The addresses are documentation ranges and every packet stays inside these namespaces. Child namespaces
// are held by `unshare --net` processes (not `ip netns`, which needs /run/netns), so this also works as the
// mapped root of `unshare --map-root-user`. Everything goes when the test ends, even by a crash: the helper
// processes die with it, and with them their namespaces and both ends of each veth pair.

#include "../cli/VarnelctlRunner.h"
#include "discovery/KVVarnelFindManager.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QProcess>
#include <QThread>
#include <QtTest>

#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <memory>

namespace {

bool g_ownNamespace = false;

// A child process that dies with this one.
std::unique_ptr<QProcess> startChild(const QString& program, const QStringList& arguments) {
    auto process = std::make_unique<QProcess>();
    process->setProgram(program);
    process->setArguments(arguments);
    process->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process->start();
    return process;
}

// Runs a command to its end; gives "" on success, else what went wrong.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("%1 %2 failed: %3")
            .arg(program, arguments.join(u' '), QString::fromLocal8Bit(process.readAllStandardError()));
    return {};
}

// The namespace's own name ("net:[4026531840]"), "" while the link cannot be read.
QByteArray namespaceOf(const QString& pid) {
    char target[64];
    const ssize_t length = readlink(qPrintable(QStringLiteral("/proc/%1/ns/net").arg(pid)), target, sizeof target);
    return length > 0 ? QByteArray(target, length) : QByteArray();
}

struct GatewayNetwork {
    QString localInterface;
    QString localSubnet;
    QString gatewayInterface;
    QString gatewayAddress;
    std::unique_ptr<QProcess> holder;
    std::unique_ptr<QProcess> simulator;

    QString pid() const { return QString::number(holder->processId()); }
    QString inNamespace(const QStringList& command) const {
        return run(QStringLiteral("nsenter"),
                   QStringList{QStringLiteral("--net=/proc/%1/ns/net").arg(pid())} + command);
    }

    // Empty on success, else the step that failed.
    QString setUp() {
        holder = startChild(QStringLiteral("unshare"),
                            {QStringLiteral("--net"), QStringLiteral("sleep"), QStringLiteral("600")});
        if (!holder->waitForStarted(5000))
            return QStringLiteral("unshare did not start");
        // The link is unreadable for a moment while the process starts; only a readable, different one
        // says that unshare has taken effect.
        const QByteArray own = namespaceOf(QStringLiteral("self"));
        for (QDeadlineTimer deadline(5000); namespaceOf(pid()).isEmpty() || namespaceOf(pid()) == own;) {
            if (deadline.hasExpired())
                return QStringLiteral("unshare --net did not take effect");
            QThread::msleep(10);
        }
        const QString ip = QStringLiteral("ip");
        QString error =
            run(ip, {"link", "add", localInterface, "type", "veth", "peer", "name", gatewayInterface, "netns", pid()});
        if (error.isEmpty())
            error = run(ip, {"addr", "add", localSubnet, "dev", localInterface});
        if (error.isEmpty())
            error = run(ip, {"link", "set", localInterface, "up"});
        if (error.isEmpty())
            error = inNamespace({ip, "addr", "add", gatewayAddress + QStringLiteral("/24"), "dev", gatewayInterface});
        if (error.isEmpty())
            error = inNamespace({ip, "link", "set", gatewayInterface, "up"});
        return error;
    }

    QString startSimulator() {
        simulator =
            startChild(QStringLiteral("nsenter"),
                       {QStringLiteral("--net=/proc/%1/ns/net").arg(pid()),
                        QStringLiteral(VARNEL_BINARY_DIR "/sim/varnel-sim"), "--address", gatewayAddress, "--mask",
                        "255.255.255.0", "--interface", gatewayInterface, "--ttl", "1", "--port", "0", "--quiet"});
        QByteArray output;
        for (QDeadlineTimer deadline(10000); !output.contains("answering discovery");) {
            if (deadline.hasExpired() || simulator->state() == QProcess::NotRunning)
                return QStringLiteral("simulator on %1 did not start: %2%3")
                    .arg(gatewayAddress, QString::fromLocal8Bit(output),
                         QString::fromLocal8Bit(simulator->readAllStandardError()));
            simulator->waitForReadyRead(100);
            output += simulator->readAllStandardOutput();
        }
        return {};
    }

    void stopSimulator() {
        if (!simulator)
            return;
        simulator->terminate();
        simulator->waitForFinished(5000);
        simulator.reset();
    }

    void tearDown() {
        stopSimulator();
        if (holder) {
            holder->kill();
            holder->waitForFinished(5000);
            holder.reset();
        }
    }
};

int rowOf(const KVVarnelFindManager& manager, const QString& ip) {
    const QList<KVVarnelC>& set = manager.varnelCSet();
    for (int row = 0; row < set.size(); ++row) {
        if (set.at(row).ipAddress() == ip)
            return row;
    }
    return -1;
}

} // namespace

class TestDiscoveryNetworks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void coreFindsBothNetworks();
    void varnelctlFindsBothNetworks();
    // Last: stops gateway B.
    void silentGatewayIsShownAsNotAnswering();

private:
    GatewayNetwork m_a{"vnet-a", "192.0.2.1/24", "gw-a", "192.0.2.10", {}, {}};
    GatewayNetwork m_b{"vnet-b", "198.51.100.1/24", "gw-b", "203.0.113.12", {}, {}};
};

void TestDiscoveryNetworks::initTestCase() {
    if (!g_ownNamespace)
        QSKIP("cannot create a network namespace here (needs root, or ./test.sh's --map-root-user namespace)");
    QCOMPARE(run(QStringLiteral("ip"), {"link", "set", "lo", "up"}), QString());
    // Replies from gateway B come from an address this namespace has no route to; strict reverse-path
    // filtering, where a host has it on, would drop them before discovery sees them.
    for (const char* scope : {"all", "default"}) {
        QFile filter(QStringLiteral("/proc/sys/net/ipv4/conf/%1/rp_filter").arg(QLatin1String(scope)));
        if (filter.open(QIODevice::WriteOnly))
            filter.write("0");
    }
    for (GatewayNetwork* network : {&m_a, &m_b}) {
        QString error = network->setUp();
        if (error.isEmpty())
            error = network->startSimulator();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    // The probe is lost while a veth pair is still coming up.
    QTRY_VERIFY_WITH_TIMEOUT(
        QNetworkInterface::interfaceFromName(QStringLiteral("vnet-a")).flags().testFlag(QNetworkInterface::IsRunning) &&
            QNetworkInterface::interfaceFromName(QStringLiteral("vnet-b"))
                .flags()
                .testFlag(QNetworkInterface::IsRunning),
        10000);
}

void TestDiscoveryNetworks::cleanupTestCase() {
    m_a.tearDown();
    m_b.tearDown();
}

void TestDiscoveryNetworks::coreFindsBothNetworks() {
    KVVarnelFindManager manager;
    manager.startVarnelDiscovery();
    QTRY_COMPARE_WITH_TIMEOUT(manager.varnelCSet().size(), 2, 10000);

    const int a = rowOf(manager, QStringLiteral("192.0.2.10"));
    const int b = rowOf(manager, QStringLiteral("203.0.113.12"));
    QVERIFY(a >= 0 && b >= 0);
    QCOMPARE(manager.sightings().at(a).interfaceNames, QStringList{QStringLiteral("vnet-a")});
    QCOMPARE(manager.sightings().at(b).interfaceNames, QStringList{QStringLiteral("vnet-b")});
    QVERIFY(!manager.isOutsideLocalSubnets(a));
    QVERIFY(manager.isOutsideLocalSubnets(b));
    QCOMPARE(manager.varnelCSet().at(b).subnetAddress(), QStringLiteral("255.255.255.0"));
}

void TestDiscoveryNetworks::varnelctlFindsBothNetworks() {
    const VarnelctlRun json = runVarnelctl({"discover", "--timeout", "1500", "--json"});
    QCOMPARE(json.exitCode, 0);
    const QJsonArray list = QJsonDocument::fromJson(json.out.toUtf8()).array();
    QCOMPARE(list.size(), 2);
    QMap<QString, QJsonObject> byIp;
    for (const QJsonValue& value : list)
        byIp.insert(value.toObject().value(QLatin1String("ip")).toString(), value.toObject());
    const QJsonObject a = byIp.value(QStringLiteral("192.0.2.10"));
    const QJsonObject b = byIp.value(QStringLiteral("203.0.113.12"));
    QCOMPARE(a.value(QLatin1String("interfaces")).toArray(), QJsonArray{QStringLiteral("vnet-a")});
    QCOMPARE(a.value(QLatin1String("onLocalNetwork")).toBool(false), true);
    QCOMPARE(a.value(QLatin1String("hint")).toString(QStringLiteral("missing")), QString());
    QCOMPARE(b.value(QLatin1String("interfaces")).toArray(), QJsonArray{QStringLiteral("vnet-b")});
    QCOMPARE(b.value(QLatin1String("onLocalNetwork")).toBool(true), false);
    QCOMPARE(b.value(QLatin1String("hint")).toString(),
             QStringLiteral("Not on this computer's network (203.0.113.12/24): connecting will fail until the "
                            "gateway or this computer gets an address in the same subnet"));

    const VarnelctlRun table = runVarnelctl({"discover", "--timeout", "1500"});
    QCOMPARE(table.exitCode, 0);
    const QStringList lines = table.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines.at(0).contains(QLatin1String("Interface")), qPrintable(table.out));
    for (const QString& line : lines.mid(1)) {
        if (line.startsWith(QLatin1String("192.0.2.10 "))) {
            QVERIFY2(line.endsWith(QLatin1String(" vnet-a")), qPrintable(line));
        } else {
            QVERIFY2(line.startsWith(QLatin1String("203.0.113.12 ")), qPrintable(line));
            QVERIFY2(line.contains(QLatin1String(" vnet-b ")), qPrintable(line));
            QVERIFY2(line.contains(QLatin1String("Not on this computer's network (203.0.113.12/24)")),
                     qPrintable(line));
        }
    }
}

void TestDiscoveryNetworks::silentGatewayIsShownAsNotAnswering() {
    KVVarnelFindManager manager;
    manager.setRepeatInterval(200);
    manager.startVarnelDiscovery();
    manager.startRepeating();
    QTRY_COMPARE_WITH_TIMEOUT(manager.varnelCSet().size(), 2, 10000);
    const int a = rowOf(manager, QStringLiteral("192.0.2.10"));
    const int b = rowOf(manager, QStringLiteral("203.0.113.12"));

    m_b.stopSimulator();
    QTRY_VERIFY_WITH_TIMEOUT(!manager.isAnswering(b), 10000);
    QVERIFY(manager.isAnswering(a));
    QCOMPARE(manager.varnelCSet().size(), 2);
    QCOMPARE(rowOf(manager, QStringLiteral("203.0.113.12")), b);
}

int main(int argc, char** argv) {
    // Before any thread exists: the whole test, and every process it starts, lives in this namespace.
    g_ownNamespace = unshare(CLONE_NEWNET) == 0;
    QCoreApplication app(argc, argv);
    TestDiscoveryNetworks test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_discovery_networks.moc"
