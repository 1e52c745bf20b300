/*
 * Checks the pure helpers of LocalInterfaces against hand-built interface lists, and current()
 * against the host's own interfaces. makeInterface turns flag bits and "a.b.c.d/n" texts into
 * Interface values. The file-scope constants are shared by several data-driven tests, so changing
 * one changes the expectations of every row that lists it. The rows fix three things: which
 * interfaces carry discovery probes, which addresses count as local, and how a dotted mask becomes
 * a prefix length.
 */
#include "discovery/LocalInterfaces.h"

#include <QHostAddress>
#include <QtTest>

using LocalInterfaces::Interface;

namespace {

// Bit values so that flags can be OR-ed, as in up | multicast; an interface given none of them is
// down, not loopback and cannot multicast.
enum Flag { up = 1, loopback = 2, multicast = 4 };

// An interface with the given flags and "a.b.c.d/n" addresses.
Interface makeInterface(const QString& name, int flags, const QStringList& subnets = {}) {
    // Shared by every call, so each made interface, the file-scope constants included, gets its
    // own index counting up from 1.
    static int nextIndex = 1;
    Interface interface;
    interface.name = name;
    interface.index = nextIndex++;
    interface.isUp = flags & up;
    interface.isLoopback = flags & loopback;
    interface.canMulticast = flags & multicast;
    for (const QString& subnet : subnets)
        interface.ipv4.append(
            {QHostAddress(subnet.section(u'/', 0, 0)).toIPv4Address(), subnet.section(u'/', 1).toInt()});
    return interface;
}

const Interface lo = makeInterface("lo", up | loopback, {"127.0.0.1/8"});
const Interface eth0 = makeInterface("eth0", up | multicast, {"192.168.1.5/24"});
// Two addresses on one interface, so a subnet check has to look at every address, not only the
// first.
const Interface wlan0 = makeInterface("wlan0", up | multicast, {"10.20.0.7/16", "10.30.0.7/32"});
const Interface ethDown = makeInterface("eth1", multicast, {"172.16.0.2/24"});
const Interface ethNoAddress = makeInterface("eth2", up | multicast);
const Interface tun0 = makeInterface("tun0", up, {"100.64.0.2/32"});

QStringList names(const QList<Interface>& interfaces) {
    QStringList list;
    for (const Interface& interface : interfaces)
        list << interface.name;
    return list;
}

} // namespace

class TestLocalInterfaces : public QObject {
    Q_OBJECT

private slots:
    void probeInterfaces_data();
    void probeInterfaces();
    void isOutsideLocalSubnets_data();
    void isOutsideLocalSubnets();
    void addressWithPrefix_data();
    void addressWithPrefix();
    void currentListsTheLoopbackInterface();
};

// Probes go on interfaces that are up, can multicast and have an address, kept in the order given,
// with loopback left out. Loopback is used only when nothing else qualifies and it is up itself.
void TestLocalInterfaces::probeInterfaces_data() {
    QTest::addColumn<QList<Interface>>("interfaces");
    QTest::addColumn<QStringList>("chosen");
    QTest::newRow("cable and Wi-Fi, loopback left out")
        << QList<Interface>{lo, wlan0, eth0} << QStringList{"wlan0", "eth0"};
    QTest::newRow("down, no address and not multicast-capable left out")
        << QList<Interface>{lo, ethDown, ethNoAddress, tun0, eth0} << QStringList{"eth0"};
    QTest::newRow("loopback when nothing else qualifies")
        << QList<Interface>{lo, ethDown, ethNoAddress, tun0} << QStringList{"lo"};
    QTest::newRow("loopback alone") << QList<Interface>{lo} << QStringList{"lo"};
    QTest::newRow("loopback down") << QList<Interface>{makeInterface("lo", loopback, {"127.0.0.1/8"})} << QStringList{};
    QTest::newRow("nothing") << QList<Interface>{} << QStringList{};
}

void TestLocalInterfaces::probeInterfaces() {
    QFETCH(QList<Interface>, interfaces);
    QTEST(names(LocalInterfaces::probeInterfaces(interfaces)), "chosen");
}

// Only subnets of up interfaces count as local. Text that is not a four-part IPv4 address gives
// false rather than a claim of being outside.
void TestLocalInterfaces::isOutsideLocalSubnets_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("outside");
    QTest::newRow("in the cable's /24") << "192.168.1.200" << false;
    QTest::newRow("in the Wi-Fi's /16") << "10.20.255.1" << false;
    QTest::newRow("the /32 address itself") << "10.30.0.7" << false;
    QTest::newRow("next to the /32") << "10.30.0.8" << true;
    QTest::newRow("factory address elsewhere") << "10.0.0.12" << true;
    QTest::newRow("next /24") << "192.168.2.5" << true;
    QTest::newRow("on a down interface's subnet") << "172.16.0.9" << true;
    QTest::newRow("loopback") << "127.0.0.1" << false;
    QTest::newRow("empty: no claim") << "" << false;
    QTest::newRow("three parts: no claim") << "10.0.12" << false;
    QTest::newRow("five parts: no claim") << "10.0.0.12.1" << false;
    QTest::newRow("IPv6: no claim") << "fe80::1" << false;
}

void TestLocalInterfaces::isOutsideLocalSubnets() {
    QFETCH(QString, address);
    QTEST(LocalInterfaces::isOutsideLocalSubnets(address, {lo, eth0, wlan0, ethDown, tun0}), "outside");
}

void TestLocalInterfaces::addressWithPrefix_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<int>("prefixLength");
    QTest::addColumn<QString>("text");
    QTest::newRow("/24") << "255.255.255.0" << 24 << "10.0.0.12/24";
    QTest::newRow("/32") << "255.255.255.255" << 32 << "10.0.0.12/32";
    QTest::newRow("/1") << "128.0.0.0" << 1 << "10.0.0.12/1";
    QTest::newRow("/22") << "255.255.252.0" << 22 << "10.0.0.12/22";
    QTest::newRow("holes: address alone") << "255.0.255.0" << -1 << "10.0.0.12";
    QTest::newRow("zero: address alone") << "0.0.0.0" << -1 << "10.0.0.12";
    QTest::newRow("empty: address alone") << "" << -1 << "10.0.0.12";
}

void TestLocalInterfaces::addressWithPrefix() {
    QFETCH(QString, mask);
    QTEST(LocalInterfaces::prefixLength(mask), "prefixLength");
    QTEST(LocalInterfaces::addressWithPrefix(QStringLiteral("10.0.0.12"), mask), "text");
}

void TestLocalInterfaces::currentListsTheLoopbackInterface() {
    // Every test namespace has a loopback interface with 127.0.0.1/8 once it is up.
    const QList<Interface> all = LocalInterfaces::current();
    const auto it = std::find_if(all.begin(), all.end(), [](const Interface& i) { return i.isLoopback; });
    QVERIFY(it != all.end());
    QVERIFY(it->index > 0);
    // The subnet check is skipped while loopback is down, since a down interface's subnets do not
    // count as local.
    if (it->isUp)
        QVERIFY(!LocalInterfaces::isOutsideLocalSubnets(QStringLiteral("127.0.0.1"), all));
}

QTEST_GUILESS_MAIN(TestLocalInterfaces)
#include "tst_localinterfaces.moc"
