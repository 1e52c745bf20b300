// Protocol encoders: published codes for each protocol, and a decoder written here from the protocols'
// descriptions that reads every encoded frame back to its address and command.
#include "ir/IrProtocolEncoder.h"

#include <QRandomGenerator>
#include <QTest>

#include <optional>
#include <vector>

namespace {

using Bits = std::vector<bool>;

// How a protocol is told apart on air, from its public description (unit and lead-in in microseconds).
struct AirForm {
    // SpaceWidth carries a bit in the space after each mark and MarkWidth in the mark's length;
    // RC5 and RC6 are Manchester codes read in half-bit units. leadMark and leadSpace are the
    // lead-in, matched exactly (0 for RC5, which has none), and bits is the frame's bit count.
    enum Coding { SpaceWidth, MarkWidth, RC5, RC6 } coding;
    quint32 unit;
    quint32 leadMark, leadSpace;
    int bits;
};

// Any name not matched above falls through to the RC6 form; the lead-ins are whole units, for
// example 3456 = 8 * 432 and 1728 = 4 * 432 for Kaseikyo.
AirForm airForm(const QString& p) {
    if (p == "NEC" || p == "NECext" || p == "Pioneer")
        return {AirForm::SpaceWidth, 564, 9024, 4512, 32};
    if (p == "Samsung32")
        return {AirForm::SpaceWidth, 564, 4512, 4512, 32};
    if (p == "NEC42")
        return {AirForm::SpaceWidth, 550, 8800, 4400, 42};
    if (p == "Kaseikyo")
        return {AirForm::SpaceWidth, 432, 3456, 1728, 48};
    if (p == "RCA")
        return {AirForm::SpaceWidth, 460, 3680, 3680, 24};
    if (p == "SIRC")
        return {AirForm::MarkWidth, 600, 2400, 600, 12};
    if (p == "SIRC15")
        return {AirForm::MarkWidth, 600, 2400, 600, 15};
    if (p == "SIRC20")
        return {AirForm::MarkWidth, 600, 2400, 600, 20};
    if (p == "RC5" || p == "RC5X")
        return {AirForm::RC5, 889, 0, 0, 14};
    return {AirForm::RC6, 444, 2664, 888, 16};
}

// The levels of the frame in half-bit units (true = mark), for the Manchester codes.
std::vector<bool> levels(const QList<quint32>& d, quint32 unit, qsizetype from) {
    std::vector<bool> out;
    for (qsizetype i = from; i < d.size(); ++i) {
        // Rounds to the nearest whole unit: 1778 us at 889 gives (1778 + 444) / 889 = 2 half-bits.
        // Both callers pass an even start, so even indexes are marks.
        const quint32 n = (d[i] + unit / 2) / unit;
        for (quint32 k = 0; k < n; ++k)
            out.push_back(i % 2 == 0);
    }
    return out;
}

// The frame's bits in the order they are sent, or nullopt when the frame does not have the form.
std::optional<Bits> bitsOnAir(const QString& protocol, const QList<quint32>& d) {
    const AirForm f = airForm(protocol);
    Bits bits;
    if (f.coding == AirForm::SpaceWidth || f.coding == AirForm::MarkWidth) {
        // The lead-in must match to the microsecond; any other timing makes the frame unreadable
        // here.
        if (d.size() < 2 || d[0] != f.leadMark || d[1] != f.leadSpace)
            return std::nullopt;
        // Reading stops after the protocol's bit count, which leaves out the stop mark and the
        // lead-out. A 1 is a space longer than two units (over 1128 us for NEC's 564) or a mark
        // longer than one and a half (over 900 us for SIRC's 600).
        for (qsizetype i = 2; i + 1 < d.size() && int(bits.size()) < f.bits; i += 2)
            bits.push_back(f.coding == AirForm::SpaceWidth ? d[i + 1] > 2 * f.unit : d[i] > f.unit * 3 / 2);
    } else if (f.coding == AirForm::RC5) {
        std::vector<bool> l = levels(d, f.unit, 0);
        l.insert(l.begin(), false); // the first start bit's silent half
        // Each bit is two halves that must differ; the second half is the bit, so a mark there
        // reads as 1.
        for (size_t i = 0; i + 1 < l.size() && int(bits.size()) < f.bits; i += 2) {
            if (l[i] == l[i + 1])
                return std::nullopt;
            bits.push_back(l[i + 1]);
        }
    } else {
        if (d.size() < 2 || d[0] != f.leadMark || d[1] != f.leadSpace)
            return std::nullopt;
        // RC6 levels start after the lead-in, and the whole header is checked before any data bit.
        const std::vector<bool> l = levels(d, f.unit, 2);
        // start bit 1, mode 000, trailer bit 0 (two units each half): 10 01 01 01 0011
        const std::vector<bool> head = {1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1};
        if (l.size() < head.size() || !std::equal(head.begin(), head.end(), l.begin()))
            return std::nullopt;
        // In RC6 the first half is the bit, mark then space for 1, the opposite sense to RC5.
        for (size_t i = head.size(); i + 1 < l.size() && int(bits.size()) < f.bits; i += 2) {
            if (l[i] == l[i + 1])
                return std::nullopt;
            bits.push_back(l[i]);
        }
    }
    // A frame cut short, or one that holds too few bit cells, is refused rather than padded.
    if (int(bits.size()) != f.bits)
        return std::nullopt;
    return bits;
}

// The bits as one number written in hexadecimal, the first bit sent the most significant.
QString hexOf(Bits bits) {
    // Zero bits are added in front up to a multiple of four: RC5's 14 bits 11 0 00000 001100
    // become 0011 0000 0000 1100, read as 300C.
    bits.insert(bits.begin(), (4 - bits.size() % 4) % 4, false);
    QString out;
    for (size_t i = 0; i < bits.size(); i += 4)
        out += QString::number(bits[i] * 8 + bits[i + 1] * 4 + bits[i + 2] * 2 + bits[i + 3], 16).toUpper();
    return out;
}

// Reads n bits starting at index at, putting the first one at bit n-1 when msbFirst and at bit 0
// otherwise, then moves at past them.
quint64 take(const Bits& bits, size_t& at, int n, bool msbFirst) {
    quint64 v = 0;
    for (int i = 0; i < n; ++i)
        if (bits[at + size_t(i)])
            v |= quint64(1) << (msbFirst ? n - 1 - i : i);
    at += size_t(n);
    return v;
}

// Address and command in the Flipper form's layout, or nullopt when a check value does not match.
std::optional<std::pair<quint64, quint64>> fieldsOf(const QString& p, const Bits& b) {
    size_t at = 0;
    const auto lsb = [&](int n) { return take(b, at, n, false); };
    const auto msb = [&](int n) { return take(b, at, n, true); };
    quint64 a = 0, c = 0;
    // NEC-style frames send address, check, command and inverted command, each least significant
    // bit first; Samsung32's check repeats the address, the others send its inverse masked to n
    // bits.
    if (p == "NEC" || p == "Pioneer" || p == "Samsung32" || p == "NEC42") {
        const int n = p == "NEC42" ? 13 : 8;
        a = lsb(n);
        const quint64 a2 = lsb(n);
        c = lsb(8);
        const quint64 c2 = lsb(8);
        const quint64 expected = p == "Samsung32" ? a : ~a & ((1u << n) - 1);
        if (a2 != expected || c2 != (~c & 0xFF))
            return std::nullopt;
    } else if (p == "NECext") {
        a = lsb(16);
        c = lsb(16);
    } else if (p == "RC5" || p == "RC5X") {
        // Bit 0 is the first start bit, bit 1 the second, which carries the inverted seventh
        // command bit, and bit 2 the toggle; address and command follow most significant bit
        // first.
        if (!b[0] || b[2]) // first start bit 1, toggle 0
            return std::nullopt;
        at = 3;
        a = msb(5);
        // A cleared second start bit adds 0x40: RC5 command 0x68 at address 0x10 is sent as 10 0
        // 10000 101000, hex 2428.
        c = msb(6) | (b[1] ? 0 : 0x40);
    } else if (p == "RC6") {
        a = msb(8);
        c = msb(8);
    } else if (p.startsWith("SIRC")) {
        // SIRC sends the 7 command bits first, least significant first, and the rest of the frame
        // (5, 8 or 13 bits) is the address; address 1 with command 0x15 goes out as 1010100 10000,
        // hex A90.
        c = lsb(7);
        a = lsb(int(b.size()) - 7);
    } else if (p == "Kaseikyo") {
        // Kaseikyo fields in order: 16 vendor bits, a parity nibble, two genre nibbles, 10 command
        // bits, 2 id bits and a check byte that is the XOR of bytes 3 to 5.
        const quint64 vendor = lsb(16);
        const quint64 parity = lsb(4);
        const quint64 genre1 = lsb(4), genre2 = lsb(4);
        c = lsb(10);
        const quint64 id = lsb(2);
        const quint64 check = lsb(8);
        const quint64 b3 = parity | genre1 << 4, b4 = genre2 | (c & 0xF) << 4, b5 = c >> 4 | id << 6;
        // The parity nibble is the XOR of the vendor's four nibbles.
        if (parity != ((vendor ^ vendor >> 4 ^ vendor >> 8 ^ vendor >> 12) & 0xF) || check != (b3 ^ b4 ^ b5))
            return std::nullopt;
        // Packed as the published row expects: address 0x00200280 is id 0, vendor 0x2002, genre
        // nibbles 8 and 0.
        a = id << 24 | vendor << 8 | genre1 << 4 | genre2;
    } else if (p == "RCA") {
        // RCA sends 4 address bits and 8 command bits most significant first, then both again
        // inverted.
        a = msb(4);
        c = msb(8);
        if (msb(4) != (~a & 0xF) || msb(8) != (~c & 0xFF))
            return std::nullopt;
    }
    return std::make_pair(a, c);
}

// Sum of all durations: the frame's start-to-start time when the frame ends with its lead-out.
quint64 total(const QList<quint32>& d) {
    quint64 t = 0;
    for (quint32 v : d)
        t += v;
    return t;
}

} // namespace

class TestIrProtocolEncoder : public QObject {
    Q_OBJECT
private slots:
    void publishedCodes_data();
    void publishedCodes();
    void framesEndReadyForRepeat_data();
    void framesEndReadyForRepeat();
    void decodesBackToAddressAndCommand_data();
    void decodesBackToAddressAndCommand();
    void refusesWhatDoesNotFit_data();
    void refusesWhatDoesNotFit();
};

// Each row is a known remote code. bitsHex lists the bits in sending order with the first bit most
// significant, so NEC address 0x04 sent least significant first reads 00100000 = 20, then its
// inverse DF, and command 0x08 reads 10, then EF.
void TestIrProtocolEncoder::publishedCodes_data() {
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<quint64>("address");
    QTest::addColumn<quint64>("command");
    QTest::addColumn<qint32>("carrier");
    QTest::addColumn<QString>("bitsHex"); // the bits in the order sent, as remote-code lists write them
    // LG TV power, the code lists' 0x20DF10EF.
    QTest::newRow("NEC LG power") << "NEC" << quint64(0x04) << quint64(0x08) << 38400 << "20DF10EF";
    QTest::newRow("NEC all ones") << "NEC" << quint64(0xFF) << quint64(0xFF) << 38400 << "FF00FF00";
    QTest::newRow("NECext 16-bit device") << "NECext" << quint64(0x4664) << quint64(0xA25D) << 38400 << "2662BA45";
    QTest::newRow("NEC42") << "NEC42" << quint64(0x0051) << quint64(0x1F) << 38000 << "2280EBFF807";
    // Samsung TV power, the code lists' 0xE0E040BF.
    QTest::newRow("Samsung32 TV power") << "Samsung32" << quint64(0x07) << quint64(0x02) << 38400 << "E0E040BF";
    // Philips TV standby, system 0 command 12: start bits 11, toggle 0, 00000, 001100.
    QTest::newRow("RC5 standby") << "RC5" << quint64(0) << quint64(12) << 36000 << "300C";
    QTest::newRow("RC5 seventh command bit") << "RC5" << quint64(0x10) << quint64(0x68) << 36000 << "2428";
    QTest::newRow("RC5X") << "RC5X" << quint64(0x10) << quint64(0x0F) << 36000 << "240F";
    QTest::newRow("RC6 standby") << "RC6" << quint64(0) << quint64(0x0C) << 36000 << "000C";
    // Sony TV power, the code lists' 12-bit 0xA90.
    QTest::newRow("SIRC TV power") << "SIRC" << quint64(1) << quint64(0x15) << 40000 << "A90";
    QTest::newRow("SIRC15") << "SIRC15" << quint64(0x97) << quint64(0x15) << 40000 << "54E9";
    QTest::newRow("SIRC20") << "SIRC20" << quint64(0x1C5A) << quint64(0x7D) << 40000 << "BEB47";
    // Panasonic TV power, the code lists' 0x40040100BCBD (maker 0x2002, device 0x80, function 0x3D).
    QTest::newRow("Kaseikyo Panasonic power")
        << "Kaseikyo" << quint64(0x00200280) << quint64(0x3D0) << 37000 << "40040100BCBD";
    // RCA TV power: device 15, function 0x54, then both inverted.
    QTest::newRow("RCA TV power") << "RCA" << quint64(0xF) << quint64(0x54) << 58000 << "F540AB";
    // Pioneer receiver power, the code lists' 0xA55A38C7.
    QTest::newRow("Pioneer power") << "Pioneer" << quint64(0xA5) << quint64(0x1C) << 40000 << "A55A38C7";
}

// bitsOnAir reads the encoder's frame back, so a lead-in or bit timing that departs from the
// protocol's description fails before the hex is compared.
void TestIrProtocolEncoder::publishedCodes() {
    QFETCH(QString, protocol);
    QFETCH(quint64, address);
    QFETCH(quint64, command);
    QFETCH(qint32, carrier);
    QFETCH(QString, bitsHex);
    const IrProtocolEncoder::Frame frame = IrProtocolEncoder::encode(protocol, address, command);
    QVERIFY2(frame.problem.wording.isEmpty(), qPrintable(frame.problem.text()));
    QCOMPARE(frame.carrier, carrier);
    const std::optional<Bits> bits = bitsOnAir(protocol, frame.durations);
    QVERIFY(bits);
    QCOMPARE(hexOf(*bits), bitsHex);
}

// A nonzero period is checked against the sum of all durations; a zero period means only the last
// space is checked, for example NEC42's 42 * 550 = 23100 us.
void TestIrProtocolEncoder::framesEndReadyForRepeat_data() {
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<quint64>("period");  // start to start, when the protocol fixes one
    QTest::addColumn<quint32>("leadOut"); // the last space, when it fixes that instead
    QTest::newRow("NEC") << "NEC" << quint64(108000) << 0u;
    QTest::newRow("Samsung32") << "Samsung32" << quint64(108000) << 0u;
    QTest::newRow("Pioneer") << "Pioneer" << quint64(108000) << 0u;
    QTest::newRow("RC5") << "RC5" << quint64(113778) << 0u;
    QTest::newRow("RC6") << "RC6" << quint64(107000) << 0u;
    QTest::newRow("SIRC") << "SIRC" << quint64(45000) << 0u;
    QTest::newRow("SIRC20") << "SIRC20" << quint64(45000) << 0u;
    QTest::newRow("NEC42") << "NEC42" << quint64(0) << 42 * 550u;
    QTest::newRow("Kaseikyo") << "Kaseikyo" << quint64(0) << 173 * 432u;
    QTest::newRow("RCA") << "RCA" << quint64(0) << 16 * 460u;
}

void TestIrProtocolEncoder::framesEndReadyForRepeat() {
    QFETCH(QString, protocol);
    QFETCH(quint64, period);
    QFETCH(quint32, leadOut);
    // All ones: the longest frame the protocol has.
    const IrProtocolEncoder::Frame frame = IrProtocolEncoder::encode(protocol, 0, 0x3F);
    QVERIFY(frame.durations.size() % 2 == 0); // ends with a space
    if (period)
        QCOMPARE(total(frame.durations), period);
    else
        QCOMPARE(frame.durations.last(), leadOut);
}

// The address and command widths the encoder accepts for each protocol; RC5X takes one command bit
// fewer than RC5.
void TestIrProtocolEncoder::decodesBackToAddressAndCommand_data() {
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<int>("addressBits");
    QTest::addColumn<int>("commandBits");
    QTest::newRow("NEC") << "NEC" << 8 << 8;
    QTest::newRow("NECext") << "NECext" << 16 << 16;
    QTest::newRow("NEC42") << "NEC42" << 13 << 8;
    QTest::newRow("Samsung32") << "Samsung32" << 8 << 8;
    QTest::newRow("RC5") << "RC5" << 5 << 7;
    QTest::newRow("RC5X") << "RC5X" << 5 << 6;
    QTest::newRow("RC6") << "RC6" << 8 << 8;
    QTest::newRow("SIRC") << "SIRC" << 5 << 7;
    QTest::newRow("SIRC15") << "SIRC15" << 8 << 7;
    QTest::newRow("SIRC20") << "SIRC20" << 13 << 7;
    QTest::newRow("Kaseikyo") << "Kaseikyo" << 26 << 10;
    QTest::newRow("RCA") << "RCA" << 4 << 8;
    QTest::newRow("Pioneer") << "Pioneer" << 8 << 8;
}

void TestIrProtocolEncoder::decodesBackToAddressAndCommand() {
    QFETCH(QString, protocol);
    QFETCH(int, addressBits);
    QFETCH(int, commandBits);
    // A fixed seed keeps the 200 random cases the same on every run, alongside the four corners of
    // the range.
    QRandomGenerator random(0x1E5);
    const quint64 maxA = (quint64(1) << addressBits) - 1, maxC = (quint64(1) << commandBits) - 1;
    std::vector<std::pair<quint64, quint64>> cases = {{0, 0}, {maxA, maxC}, {maxA, 0}, {0, maxC}};
    for (int i = 0; i < 200; ++i)
        cases.emplace_back(random.bounded(maxA + 1), random.bounded(maxC + 1));
    for (const auto& [a, c] : cases) {
        const IrProtocolEncoder::Frame frame = IrProtocolEncoder::encode(protocol, a, c);
        QVERIFY2(frame.problem.wording.isEmpty(), qPrintable(frame.problem.text()));
        const std::optional<Bits> bits = bitsOnAir(protocol, frame.durations);
        QVERIFY2(bits, qPrintable(QStringLiteral("%1 %2").arg(a).arg(c)));
        const auto fields = fieldsOf(protocol, *bits);
        QVERIFY(fields);
        QCOMPARE(fields->first, a);
        // RC5X sends the second start bit as 0, which fieldsOf reads as a set seventh command bit,
        // so 0x40 is expected on top of the command.
        QCOMPARE(fields->second, protocol == "RC5X" ? c | 0x40 : c);
    }
}

// Values one past the largest field, and an unknown name; the problem text quotes the value in hex
// along with the field's width.
void TestIrProtocolEncoder::refusesWhatDoesNotFit_data() {
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<quint64>("address");
    QTest::addColumn<quint64>("command");
    QTest::addColumn<QString>("problem");
    QTest::newRow("unknown protocol") << "NEC17" << quint64(0) << quint64(0)
                                      << "the protocol 'NEC17' is not one this tool can encode";
    QTest::newRow("NEC address") << "NEC" << quint64(0x100) << quint64(0)
                                 << "the address 0x100 does not fit the 8 bits of NEC's address";
    QTest::newRow("RC5 command") << "RC5" << quint64(0) << quint64(0x80)
                                 << "the command 0x80 does not fit the 7 bits of RC5's command";
    QTest::newRow("Kaseikyo address") << "Kaseikyo" << quint64(0x4000000) << quint64(0)
                                      << "the address 0x4000000 does not fit the 26 bits of Kaseikyo's address";
}

void TestIrProtocolEncoder::refusesWhatDoesNotFit() {
    QFETCH(QString, protocol);
    QFETCH(quint64, address);
    QFETCH(quint64, command);
    QFETCH(QString, problem);
    const IrProtocolEncoder::Frame frame = IrProtocolEncoder::encode(protocol, address, command);
    QCOMPARE(frame.problem.text(), problem);
    // A refused frame has no durations, so nothing can be sent from it.
    QVERIFY(frame.durations.isEmpty());
}

QTEST_GUILESS_MAIN(TestIrProtocolEncoder)
#include "tst_irprotocolencoder.moc"
