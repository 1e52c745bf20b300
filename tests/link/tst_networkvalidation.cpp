/*
 * Data-driven Qt tests that fix the behaviour of the NetworkValidation functions: strict IP
 * address checking for IPv4 and IPv6, subnet mask checking, turning dotted IPv4 text into a
 * number, and writing a number as binary digits. Each _data slot builds a table of rows, and
 * QtTest runs the matching test slot once per row, fetching the columns by name. The tables show
 * that isValidIPAddress accepts only the exact textual form. The mask checker and getIPFromString
 * allow whitespace, signs and padded zeros.
 */
#include "link/NetworkValidation.h"

#include <QtTest>

using namespace NetworkValidation;

class TestNetworkValidation : public QObject {
    Q_OBJECT
private slots:
    void ipAddress_data();
    void ipAddress();
    void subnetMask_data();
    void subnetMask();
    void everyContiguousMaskIsValid();
    void ipFromString_data();
    void ipFromString();
    void binaryString_data();
    void binaryString();
};

void TestNetworkValidation::ipAddress_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("null") << QString() << false;
    QTest::newRow("192.168.1.20") << "192.168.1.20" << true;
    QTest::newRow("0.0.0.0") << "0.0.0.0" << true;
    QTest::newRow("255.255.255.255") << "255.255.255.255" << true;
    // A zero-padded part makes the address invalid, while the subnet tables below accept padded
    // parts.
    QTest::newRow("leading zero in a part") << "192.168.01.20" << false;
    QTest::newRow("three parts") << "192.168.1" << false;
    QTest::newRow("five parts") << "192.168.1.20.5" << false;
    QTest::newRow("part above 255") << "256.1.1.1" << false;
    QTest::newRow("leading space") << " 192.168.1.20" << false;
    QTest::newRow("trailing space") << "192.168.1.20 " << false;
    QTest::newRow("trailing dot") << "192.168.1.20." << false;
    QTest::newRow("trailing line break") << "192.168.1.20\n" << false;
    QTest::newRow("sign") << "+192.168.1.20" << false;
    QTest::newRow("prefix length") << "192.168.1.0/24" << false;
    QTest::newRow("embedded NUL") << QString::fromLatin1("1.2.3.4\0junk", 12) << false;
    QTest::newRow("::1") << "::1" << true;
    QTest::newRow("fe80::1") << "fe80::1" << true;
    QTest::newRow("upper-case IPv6") << "2001:DB8::A" << true;
    QTest::newRow("full IPv6") << "2001:0db8:0000:0000:0000:ff00:0042:8329" << true;
    // Mixed notation with an embedded dotted IPv4 tail is accepted.
    QTest::newRow("IPv4-mapped IPv6") << "::ffff:192.168.1.20" << true;
    // A scope or zone suffix after % is rejected, as is any prefix length.
    QTest::newRow("zone suffix") << "fe80::1%eth0" << false;
    QTest::newRow("IPv6 prefix length") << "::1/128" << false;
    QTest::newRow("two double colons") << "1::2::3" << false;
    QTest::newRow("host name") << "localhost" << false;
}

void TestNetworkValidation::ipAddress() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(isValidIPAddress(text), valid);
}

void TestNetworkValidation::subnetMask_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("255.255.255.0") << "255.255.255.0" << true;
    QTest::newRow("255.255.255.255") << "255.255.255.255" << true;
    QTest::newRow("255.255.255.252") << "255.255.255.252" << true;
    QTest::newRow("128.0.0.0") << "128.0.0.0" << true;
    // Mask bits must be one contiguous run of ones from the top bit: here 16 ones, 8 zeros, then 8
    // more ones.
    QTest::newRow("hole in the ones") << "255.255.0.255" << false;
    QTest::newRow("0.0.0.0") << "0.0.0.0" << false;
    QTest::newRow("127.0.0.0") << "127.0.0.0" << false;
    QTest::newRow("0.255.255.255") << "0.255.255.255" << false;
    QTest::newRow("three parts") << "255.255.255" << false;
    QTest::newRow("five parts") << "255.255.255.0.0" << false;
    // Unlike isValidIPAddress, the mask parser accepts padded zeros, a leading plus, surrounding
    // whitespace and spaces around the dots.
    QTest::newRow("three zeros") << "255.255.255.000" << true;
    QTest::newRow("plus sign") << "+255.255.255.0" << true;
    QTest::newRow("spaces around") << "  255.255.255.0  " << true;
    QTest::newRow("line breaks around") << "\r\n255.255.255.0\r\n" << true;
    QTest::newRow("spaces between parts") << "255 . 255 .255. 0" << true;
    QTest::newRow("extra leading zeros") << "0000255.255.255.0" << true;
    QTest::newRow("part above 255") << "255.255.255.256" << false;
    // 4294967296 is 2^32, which truncates to 0 in 32 bits and would turn this into the valid
    // 255.255.255.0. Each part must therefore be range-checked before it is narrowed.
    QTest::newRow("part beyond 32 bits") << "255.255.255.4294967296" << false;
    QTest::newRow("negative part") << "255.255.255.-1" << false;
    QTest::newRow("trailing text") << "255.255.255.0x" << false;
    QTest::newRow("IPv6 loopback") << "::1" << false;
    QTest::newRow("IPv6 all ones") << "ffff:ffff:ffff:ffff::" << false;
}

void TestNetworkValidation::subnetMask() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(isValidSubnetAddress(text), valid);
}

// Builds the mask for every prefix length from 0 to 32 and expects all of them to be accepted
// except the empty one.
void TestNetworkValidation::everyContiguousMaskIsValid() {
    int valid = 0;
    for (int ones = 0; ones <= 32; ++ones) {
        // The shift is done in 64 bits and then truncated. For example, ones = 24 gives 0xFFFFFFFF
        // << 8 = 0xFFFFFFFF00, which truncates to 0xFFFFFF00, written as 255.255.255.0.
        const quint32 mask = ones == 0 ? 0 : quint32(0xFFFFFFFFull << (32 - ones));
        const QString text = QStringLiteral("%1.%2.%3.%4")
                                 .arg(mask >> 24)
                                 .arg((mask >> 16) & 0xFF)
                                 .arg((mask >> 8) & 0xFF)
                                 .arg(mask & 0xFF);
        QCOMPARE(isValidSubnetAddress(text), ones > 0);
        valid += isValidSubnetAddress(text);
    }
    // There are 33 prefix lengths and only length 0 is rejected, which leaves 32.
    QCOMPARE(valid, 32);
}

void TestNetworkValidation::ipFromString_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("value");
    // The expected values are qint64 so that 0xFFFFFFFF stays a positive number.
    QTest::newRow("10.0.0.1") << "10.0.0.1" << qint64(0x0A000001);
    QTest::newRow("255.255.255.0") << "255.255.255.0" << qint64(0xFFFFFF00);
    QTest::newRow("255.255.255.255") << "255.255.255.255" << qint64(0xFFFFFFFF);
    QTest::newRow("leading zeros") << "010.000.000.001" << qint64(0x0A000001);
    // This is the same leniency as the mask parser: sign, inner spaces and a trailing line break
    // are tolerated.
    QTest::newRow("sign and spaces") << " +10 . 0 .0. 1 \n" << qint64(0x0A000001);
    // Every rejected input yields 0 rather than an error value.
    QTest::newRow("five parts") << "1.2.3.4.5" << qint64(0);
    QTest::newRow("three parts") << "1.2.3" << qint64(0);
    QTest::newRow("empty") << "" << qint64(0);
    QTest::newRow("letters") << "a.b.c.d" << qint64(0);
    QTest::newRow("part above 255") << "1.2.3.256" << qint64(0);
    QTest::newRow("negative part") << "-1.2.3.4" << qint64(0);
    // 99999999999 needs more than 32 bits, so it must be rejected rather than wrapped.
    QTest::newRow("part beyond 32 bits") << "1.2.3.99999999999" << qint64(0);
    QTest::newRow("trailing text") << "1.2.3.4x" << qint64(0);
    QTest::newRow("trailing dot") << "1.2.3.4." << qint64(0);
}

void TestNetworkValidation::ipFromString() {
    QFETCH(QString, text);
    QFETCH(qint64, value);
    QCOMPARE(getIPFromString(text), value);
}

void TestNetworkValidation::binaryString_data() {
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("digits");
    // Digits are written without leading zeros, for example 5 gives "101".
    QTest::newRow("5") << qint64(5) << "101";
    QTest::newRow("1") << qint64(1) << "1";
    // Zero and every negative value, including the minimum, yield an empty string.
    QTest::newRow("0") << qint64(0) << "";
    QTest::newRow("-1") << qint64(-1) << "";
    QTest::newRow("minimum") << std::numeric_limits<qint64>::min() << "";
    // 0xFFFFFF00 gives 24 ones followed by 8 zeros, 32 digits in all.
    QTest::newRow("mask /24") << qint64(0xFFFFFF00) << QString(24, u'1') + QString(8, u'0');
    // The largest qint64 has 63 one bits below its sign bit.
    QTest::newRow("maximum") << std::numeric_limits<qint64>::max() << QString(63, u'1');
}

void TestNetworkValidation::binaryString() {
    QFETCH(qint64, value);
    QFETCH(QString, digits);
    QCOMPARE(getBinaryStringFromLong(value), digits);
}

// A core application is enough here because no widgets are created. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestNetworkValidation)
#include "tst_networkvalidation.moc"
