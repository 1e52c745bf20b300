/*
 * Checks that KVVarnelC::decodeReply reads a reply datagram made of a kind byte, a stated length
 * byte and then type-length-value entries. It also checks that KVVarnelFindManager::handleDatagram
 * keeps or rejects decoded replies. The decoding rows give hand-built datagrams with the fields
 * they should yield, where an empty string stands for a field the reply lacks. The manager tests
 * count didFindVarnelC notifications through an observer on the default NotificationCenter, which
 * is removed before the counter it captures goes out of scope.
 */
#include "discovery/KVVarnelC.h"
#include "discovery/KVVarnelFindManager.h"
#include "events/EventNames.h"
#include "events/NotificationCenter.h"

#include <QtTest>

namespace {

// Product ID 1.144, MAC 00:1a:2b:3c:4d:5e, IP 192.168.1.100, mask 255.255.255.0; stated length 26.
const QByteArray exampleReply = QByteArray::fromHex("021A010201900206001A2B3C4D5E0304C0A80164"
                                                    "0404FFFFFF00");

} // namespace

class TestKVVarnelC : public QObject {
    Q_OBJECT

private slots:
    void decodeReply_data();
    void decodeReply();
    void cutReply_data();
    void cutReply();
    void equalityIsByMacText();
    void acceptedRepliesKeepFirstRecordPerMacInFoundOrder();
    void rejectedRepliesPostNothing_data();
    void rejectedRepliesPostNothing();
};

void TestKVVarnelC::decodeReply_data() {
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("decoded");
    QTest::addColumn<QString>("productID");
    QTest::addColumn<QString>("macAddress");
    QTest::addColumn<QString>("ipAddress");
    QTest::addColumn<QString>("subnetAddress");

    // Reading the example: 02 is the kind and 1A is a stated length of 26 that includes these two
    // bytes. Type 01 with bytes 01 90 gives product 1.144, type 02 holds six MAC bytes, and types
    // 03 and 04 hold four bytes each; every byte is written in decimal and joined by dots.
    QTest::newRow("example") << exampleReply << true << "1.144"
                             << "00:1a:2b:3c:4d:5e"
                             << "192.168.1.100"
                             << "255.255.255.0";
    // Only kind 02 is decoded; 01 and 00 give nothing, even with a well-formed entry after them.
    QTest::newRow("kind 01") << QByteArray::fromHex("011A01020190") << false << ""
                             << ""
                             << ""
                             << "";
    QTest::newRow("kind 00") << QByteArray::fromHex("000601020190") << false << ""
                             << ""
                             << ""
                             << "";
    QTest::newRow("product 1.144.0") << QByteArray::fromHex("020501030190 00") << true << "1.144.0"
                                     << ""
                                     << ""
                                     << "";
    // Two one-byte product entries, 01 then 90, build the same 1.144 as one two-byte entry.
    QTest::newRow("product in two TLVs") << QByteArray::fromHex("0208010101010190") << true << "1.144"
                                         << ""
                                         << ""
                                         << "";
    QTest::newRow("upper-case MAC bytes give lower-case text")
        << QByteArray::fromHex("020A0206ABCDEF0A0B0C") << true << ""
        << "ab:cd:ef:0a:0b:0c"
        << ""
        << "";
    // A stated length of 2 or 0 still lets the first entry be read, while the address entry after
    // it is ignored.
    QTest::newRow("length 2 reads only the first TLV")
        << QByteArray::fromHex("020201020190 0304C0A80164") << true << "1.144"
        << ""
        << ""
        << "";
    QTest::newRow("length 0 reads only the first TLV")
        << QByteArray::fromHex("020001020190 0304C0A80164") << true << "1.144"
        << ""
        << ""
        << "";
    // Types 00 and 05 are skipped by their own length bytes. The one-byte address entry 0A shows
    // that an address of any length is read, here as 10.
    QTest::newRow("types 0 and 5 skipped")
        << QByteArray::fromHex("021000020102 0502FFFF 01020190 03010A") << true << "1.144"
        << ""
        << "10"
        << "";
    // An entry of length 0 is read as empty, and the next entry follows at once.
    QTest::newRow("zero-length TLV") << QByteArray::fromHex("020A0300 01020190 0400") << true << "1.144"
                                     << ""
                                     << ""
                                     << "";
    QTest::newRow("no MAC") << QByteArray::fromHex("020C01020190 0304C0A80164") << true << "1.144"
                            << ""
                            << "192.168.1.100"
                            << "";
    // The stated length 06 ends right after the product entry, so the address bytes that follow
    // are not read.
    QTest::newRow("length below the data stops early")
        << QByteArray::fromHex("020601020190 0304C0A80164") << true << "1.144"
        << ""
        << ""
        << "";
    // A stated length past the datagram is accepted when the datagram ends exactly between
    // entries. It is refused when the datagram ends inside an entry or inside an entry's two-byte
    // header.
    QTest::newRow("length beyond the datagram, TLVs end at its end")
        << QByteArray::fromHex("021E01020190 0304C0A80164") << true << "1.144"
        << ""
        << "192.168.1.100"
        << "";
    QTest::newRow("length beyond the datagram, last TLV cut part-way")
        << QByteArray::fromHex("021E01020190 0304C0A801") << false << ""
        << ""
        << ""
        << "";
    QTest::newRow("length beyond the datagram, cut inside a TLV header")
        << QByteArray::fromHex("021E01020190 03") << false << ""
        << ""
        << ""
        << "";
}

void TestKVVarnelC::decodeReply() {
    QFETCH(QByteArray, datagram);
    QFETCH(bool, decoded);
    const std::optional<KVVarnelC> record = KVVarnelC::decodeReply(datagram);
    QCOMPARE(record.has_value(), decoded);
    if (!record)
        return;
    // QTEST compares each getter with the column of the same name in the current row.
    QTEST(record->productID(), "productID");
    QTEST(record->macAddress(), "macAddress");
    QTEST(record->ipAddress(), "ipAddress");
    QTEST(record->subnetAddress(), "subnetAddress");
}

void TestKVVarnelC::cutReply_data() {
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("decoded");
    QTest::addColumn<QString>("macAddress");
    // The example cut at every length: a cut between two TLVs keeps the TLVs before it (its stated length
    // of 26 then reaches past the end), a cut inside the header or a TLV drops the reply.
    const QMap<qsizetype, QString> tlvEnds{{2, ""}, {6, ""}, {14, "00:1a:2b:3c:4d:5e"}, {20, "00:1a:2b:3c:4d:5e"}};
    // For example, a cut at 14 bytes ends just after the MAC entry and decodes with the MAC, while
    // a cut at 10 ends inside it and decodes nothing. Cuts at 0 and 1 split the header itself.
    for (qsizetype length = 0; length < exampleReply.size(); ++length)
        QTest::addRow("first %d bytes", int(length))
            << exampleReply.left(length) << tlvEnds.contains(length) << tlvEnds.value(length);
}

void TestKVVarnelC::cutReply() {
    QFETCH(QByteArray, datagram);
    QFETCH(bool, decoded);
    // A copy in its own allocation, so that ASan sees any read past the end.
    const QByteArray exact(datagram.constData(), datagram.size());
    const std::optional<KVVarnelC> record = KVVarnelC::decodeReply(exact);
    QCOMPARE(record.has_value(), decoded);
    if (record)
        QTEST(record->macAddress(), "macAddress");
}

void TestKVVarnelC::equalityIsByMacText() {
    KVVarnelC a;
    a.setMacAddress(QStringLiteral("00:1a:2b:3c:4d:5e"));
    a.setIpAddress(QStringLiteral("10.0.0.1"));
    KVVarnelC b;
    b.setMacAddress(QStringLiteral("00:1a:2b:3c:4d:5e"));
    b.setIpAddress(QStringLiteral("10.0.0.2"));
    b.setProductID(QStringLiteral("1.144"));
    KVVarnelC upper;
    upper.setMacAddress(QStringLiteral("00:1A:2B:3C:4D:5E"));
    // Records with the same MAC text are equal and hash alike, whatever their address or product.
    // The comparison uses the exact text, so upper-case digits make a different record, and two
    // records without a MAC are equal.
    QVERIFY(a.isEqual(b));
    QCOMPARE(qHash(a), qHash(b));
    QVERIFY(!a.isEqual(upper));
    QVERIFY(KVVarnelC().isEqual(KVVarnelC()));
}

void TestKVVarnelC::acceptedRepliesKeepFirstRecordPerMacInFoundOrder() {
    KVVarnelFindManager manager;
    int events = 0;
    // The observer checks that each notification carries no object and no user info, then counts
    // it.
    NotificationCenter::defaultCenter().addObserver(this, EventNames::didFindVarnelC, [&events](const Notification& n) {
        QVERIFY(!n.object && !n.userInfo);
        ++events;
    });
    const QByteArray second = QByteArray::fromHex("021401020190 0206AABBCCDDEEFF 03040A000002");
    QByteArray sameMacNewIp = exampleReply;
    // Byte 19 is the last address byte, 0x64 or 100, so this reply repeats the example's MAC with
    // the address 192.168.1.101.
    sameMacNewIp[19] = '\x65';
    const QByteArray noMacA = QByteArray::fromHex("020601020190");
    const QByteArray noMacB = QByteArray::fromHex("020C01020190 03040A000009");

    // Every reply is accepted and posts an event, but the set keeps only the first record per MAC,
    // in the order first seen. That gives the second reply, then the example with its first
    // address, then noMacA; noMacB shares noMacA's empty MAC and is dropped.
    for (const QByteArray& datagram : {second, exampleReply, sameMacNewIp, noMacA, noMacB})
        QVERIFY(manager.handleDatagram(datagram));
    NotificationCenter::defaultCenter().removeObserver(this);

    QCOMPARE(events, 5);
    const QList<KVVarnelC>& set = manager.varnelCSet();
    QCOMPARE(set.size(), 3);
    QCOMPARE(set[0].macAddress(), QStringLiteral("aa:bb:cc:dd:ee:ff"));
    QCOMPARE(set[1].macAddress(), QStringLiteral("00:1a:2b:3c:4d:5e"));
    QCOMPARE(set[1].ipAddress(), QStringLiteral("192.168.1.100"));
    QCOMPARE(set[2].macAddress(), QString());
    QCOMPARE(set[2].ipAddress(), QString());
}

void TestKVVarnelC::rejectedRepliesPostNothing_data() {
    QTest::addColumn<QByteArray>("datagram");
    QTest::newRow("kind 01") << QByteArray::fromHex("011A010201900206001A2B3C4D5E");
    // decodeReply accepts product 1.144.0, so refusing it here shows that the manager checks the
    // product itself and takes only 1.144.
    QTest::newRow("product 1.144.0") << QByteArray::fromHex("020501030190 00");
    QTest::newRow("product 1.145") << QByteArray::fromHex("020601020191");
    QTest::newRow("no product TLV") << QByteArray::fromHex("020A0206001A2B3C4D5E");
    // The bytes of the manager's own probe are not read as a reply either.
    QTest::newRow("the probe itself") << KVVarnelFindManager::probeDatagram();
    // Ten bytes end inside the MAC entry, so decoding fails before any product check.
    QTest::newRow("cut inside the MAC") << exampleReply.left(10);
    QTest::newRow("empty") << QByteArray();
}

void TestKVVarnelC::rejectedRepliesPostNothing() {
    QFETCH(QByteArray, datagram);
    KVVarnelFindManager manager;
    int events = 0;
    NotificationCenter::defaultCenter().addObserver(this, EventNames::didFindVarnelC,
                                                    [&events](const Notification&) { ++events; });
    // A refused datagram returns false, posts no event and leaves the set empty.
    QVERIFY(!manager.handleDatagram(datagram));
    NotificationCenter::defaultCenter().removeObserver(this);
    QCOMPARE(events, 0);
    QVERIFY(manager.varnelCSet().isEmpty());
}

// Runs under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestKVVarnelC)
#include "tst_kvvarnelc.moc"
