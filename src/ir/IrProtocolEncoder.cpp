#include "IrProtocolEncoder.h"

#include "IrDurationBuilder.h"

#include <vector>

namespace {

struct Field {
    quint64 value;
    int bits;
};

enum class Coding {
    PulseDistance, // each bit a mark and a space, told apart by their lengths
    RC5,           // Manchester: 0 = mark then space, 1 = space then mark
    RC6,           // Manchester: 1 = mark then space, 0 = space then mark; the trailer bit twice as long
};

// Timings in units of `unit` microseconds. The sources are the protocols' public descriptions: the IRP
// notation of the JP1 community's DecodeIR protocol documentation (carrier, unit, lead-in, bit forms,
// frame period or lead-out), with the Philips and Sony figures as SB-Projects' IR knowledge base
// describes them. A frame with a period ends with the space that fills it up; otherwise with the lead-out.
struct Timing {
    const char* name;
    Coding coding;
    qint32 carrier;
    quint32 unit;
    quint32 leadMark, leadSpace;
    quint32 zeroMark, zeroSpace, oneMark, oneSpace; // PulseDistance only
    quint32 stopMark;
    quint32 periodUs;
    quint32 leadOut;
    bool msbFirst;
    int addressBits, commandBits;
};

// clang-format off
constexpr Timing timings[] = {
    // NEC1: {38.4k,564}<1,-1|1,-3>(16,-8,D:8,S:8,F:8,~F:8,1,^108m) with S = ~D.
    {"NEC",       Coding::PulseDistance, 38400, 564, 16, 8, 1, 1, 1, 3, 1, 108000, 0, false, 8, 8},
    // NEC1 with its 16-bit device (D and S written out): the same frame.
    {"NECext",    Coding::PulseDistance, 38400, 564, 16, 8, 1, 1, 1, 3, 1, 108000, 0, false, 16, 16},
    // The 42-bit NEC form (Aiwa): {38k,550}<1,-1|1,-3>(16,-8,D:8,S:5,~D:8,~S:5,F:8,~F:8,1,-42).
    {"NEC42",     Coding::PulseDistance, 38000, 550, 16, 8, 1, 1, 1, 3, 1, 0, 42, false, 13, 8},
    // Samsung's NECx1 form: {38.4k,564}<1,-1|1,-3>(8,-8,D:8,S:8,F:8,~F:8,1,^108m) with S = D.
    {"Samsung32", Coding::PulseDistance, 38400, 564, 8, 8, 1, 1, 1, 3, 1, 108000, 0, false, 8, 8},
    // Philips RC-5: 36 kHz, 889 us half-bits, 14 bits MSB first, repeated every 113.778 ms (64 bit times).
    {"RC5",       Coding::RC5, 36000, 889, 0, 0, 0, 0, 0, 0, 0, 113778, 0, true, 5, 7},
    {"RC5X",      Coding::RC5, 36000, 889, 0, 0, 0, 0, 0, 0, 0, 113778, 0, true, 5, 7},
    // Philips RC-6 mode 0: {36k,444,msb}<-1,1|1,-1>(6,-2,1:1,0:3,<-2,2|2,-2>(T:1),D:8,F:8,^107m).
    {"RC6",       Coding::RC6, 36000, 444, 6, 2, 0, 0, 0, 0, 0, 107000, 0, true, 8, 8},
    // Sony SIRC: {40k,600}<1,-1|2,-1>(4,-1,F:7,D:5,^45m); 15 bits: D:8; 20 bits: D:5,S:8.
    {"SIRC",      Coding::PulseDistance, 40000, 600, 4, 1, 1, 1, 2, 1, 0, 45000, 0, false, 5, 7},
    {"SIRC15",    Coding::PulseDistance, 40000, 600, 4, 1, 1, 1, 2, 1, 0, 45000, 0, false, 8, 7},
    {"SIRC20",    Coding::PulseDistance, 40000, 600, 4, 1, 1, 1, 2, 1, 0, 45000, 0, false, 13, 7},
    // Kaseikyo (Panasonic and the Japanese makers' 48-bit code): {37k,432}<1,-1|1,-3>(8,-4,...48 bits...,1,-173).
    {"Kaseikyo",  Coding::PulseDistance, 37000, 432, 8, 4, 1, 1, 1, 3, 1, 0, 173, false, 26, 10},
    // RCA: {58k,460,msb}<1,-2|1,-4>(8,-8,D:4,F:8,~D:4,~F:8,1,-16).
    {"RCA",       Coding::PulseDistance, 58000, 460, 8, 8, 1, 2, 1, 4, 1, 0, 16, true, 4, 8},
    // Pioneer: {40k,564}<1,-1|1,-3>(16,-8,D:8,S:8,F:8,~F:8,1,^108m) with S = ~D.
    {"Pioneer",   Coding::PulseDistance, 40000, 564, 16, 8, 1, 1, 1, 3, 1, 108000, 0, false, 8, 8},
};
// clang-format on

const Timing* timingFor(const QString& protocol) {
    for (const Timing& t : timings)
        if (protocol == QLatin1StringView(t.name))
            return &t;
    return nullptr;
}

quint64 mask(int bits) {
    return bits >= 64 ? ~quint64(0) : (quint64(1) << bits) - 1;
}

// The fields of one frame, in the order they are sent, for the Flipper form's address and command.
std::vector<Field> fieldsOf(const QString& p, quint64 a, quint64 c) {
    const auto inv = [](quint64 v, int bits) { return ~v & mask(bits); };
    if (p == QLatin1StringView("NEC") || p == QLatin1StringView("Pioneer"))
        return {{a, 8}, {inv(a, 8), 8}, {c, 8}, {inv(c, 8), 8}};
    if (p == QLatin1StringView("NECext"))
        return {{a, 16}, {c, 16}};
    if (p == QLatin1StringView("NEC42"))
        return {{a, 13}, {inv(a, 13), 13}, {c, 8}, {inv(c, 8), 8}};
    if (p == QLatin1StringView("Samsung32"))
        return {{a, 8}, {a, 8}, {c, 8}, {inv(c, 8), 8}};
    // RC5 takes a seven-bit command, its seventh bit sent inverted as the second start bit (the
    // extended RC-5 command set); RC5X is that set's upper half: the second start bit is 0 and the
    // command field holds the lower six bits.
    if (p == QLatin1StringView("RC5"))
        return {{1, 1}, {((c >> 6) & 1) ^ 1, 1}, {0, 1}, {a, 5}, {c & 0x3F, 6}};
    if (p == QLatin1StringView("RC5X"))
        return {{1, 1}, {0, 1}, {0, 1}, {a, 5}, {c & 0x3F, 6}};
    if (p == QLatin1StringView("RC6"))
        return {{a, 8}, {c, 8}}; // after the leader, start bit, mode and trailer bit
    if (p == QLatin1StringView("SIRC") || p == QLatin1StringView("SIRC15") || p == QLatin1StringView("SIRC20")) {
        const int addressBits = timingFor(p)->addressBits;
        return {{c, 7}, {a, addressBits}};
    }
    if (p == QLatin1StringView("Kaseikyo")) {
        // Address: bits 0-3 genre 2, 4-7 genre 1, 8-23 the maker's code, 24-25 the id; the command has ten
        // bits. On air: maker's code, its four nibbles' parity, genre 1, genre 2, command, id, then the
        // parity byte of the three bytes before it.
        const quint64 vendor = (a >> 8) & 0xFFFF;
        const quint64 vendorParity = (vendor ^ (vendor >> 4) ^ (vendor >> 8) ^ (vendor >> 12)) & 0xF;
        const quint64 byte3 = vendorParity | ((a >> 4) & 0xF) << 4;
        const quint64 byte4 = (a & 0xF) | (c & 0xF) << 4;
        const quint64 byte5 = ((c >> 4) & 0x3F) | ((a >> 24) & 0x3) << 6;
        return {{vendor, 16}, {byte3, 8}, {byte4, 8}, {byte5, 8}, {byte3 ^ byte4 ^ byte5, 8}};
    }
    if (p == QLatin1StringView("RCA"))
        return {{a, 4}, {c, 8}, {inv(a, 4), 4}, {inv(c, 8), 8}};
    return {};
}

bool bitAt(const Field& f, int i, bool msbFirst) {
    return (f.value >> (msbFirst ? f.bits - 1 - i : i)) & 1;
}

} // namespace

namespace IrProtocolEncoder {

QStringList protocolNames() {
    QStringList names;
    for (const Timing& t : timings)
        names << QLatin1StringView(t.name);
    return names;
}

Frame encode(const QString& protocol, quint64 address, quint64 command) {
    Frame frame;
    const Timing* t = timingFor(protocol);
    if (!t) {
        frame.problem = {QStringLiteral("the protocol '%1' is not one this tool can encode"), {protocol}};
        return frame;
    }
    if (address > mask(t->addressBits)) {
        frame.problem = {QStringLiteral("the address 0x%1 does not fit the %2 bits of %3's address"),
                         {QString::number(address, 16).toUpper(), QString::number(t->addressBits), protocol}};
        return frame;
    }
    if (command > mask(t->commandBits)) {
        frame.problem = {QStringLiteral("the command 0x%1 does not fit the %2 bits of %3's command"),
                         {QString::number(command, 16).toUpper(), QString::number(t->commandBits), protocol}};
        return frame;
    }
    const quint32 u = t->unit;
    IrDurationBuilder b;
    b.mark(t->leadMark * u);
    b.space(t->leadSpace * u);
    const auto manchester = [&](bool markFirst, quint32 halfUs) {
        if (markFirst) {
            b.mark(halfUs);
            b.space(halfUs);
        } else {
            b.space(halfUs);
            b.mark(halfUs);
        }
    };
    if (t->coding == Coding::RC6) {
        manchester(true, u); // start bit 1
        for (int i = 0; i < 3; ++i)
            manchester(false, u); // mode 0
        manchester(false, 2 * u); // trailer (toggle) bit 0
    }
    for (const Field& f : fieldsOf(protocol, address, command)) {
        for (int i = 0; i < f.bits; ++i) {
            const bool one = bitAt(f, i, t->msbFirst);
            switch (t->coding) {
            case Coding::PulseDistance:
                b.mark((one ? t->oneMark : t->zeroMark) * u);
                b.space((one ? t->oneSpace : t->zeroSpace) * u);
                break;
            case Coding::RC5:
                manchester(!one, u);
                break;
            case Coding::RC6:
                manchester(one, u);
                break;
            }
        }
    }
    b.mark(t->stopMark * u);
    // The frame's last space: what fills the period up (the lead-out when the frame overruns it).
    quint64 rest = t->leadOut * u;
    if (t->periodUs > 0)
        rest = b.total() < t->periodUs ? t->periodUs - b.total() : 0;
    b.space(rest);
    frame.durations = b.take();
    frame.carrier = t->carrier;
    return frame;
}

} // namespace IrProtocolEncoder
