// Reply lines through the commissioning check's readings, and loopback bytes through its comparison.
//
// Each line of the input (cut at LF, its CR kept) is read every way the check reads a reply; a reading
// must have the shape the check relies on, and readings that speak of the same thing must agree. The
// input's bytes, split in two, are also compared as a loopback's sent and received bytes against a
// plain walk over both.
#include "commission/ReplyChecks.h"
#include "link/NetworkValidation.h"
#include "link/SerialParameters.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Prints at most the first 256 input bytes as spaced hex with the reason, then aborts so the
// fuzzer keeps the input as a crash.
[[noreturn]] void fail(const char* what, const QByteArray& bytes) {
    std::fprintf(stderr, "%s\n input: %s\n", what, bytes.left(256).toHex(' ').constData());
    std::abort();
}

// Runs each reply reading on one line; a reading is checked only when it returns a value, so a
// line that matches nothing passes.
void checkLine(const QString& line, const QByteArray& bytes) {
    using namespace ReplyChecks;

    if (const auto version = versionText(line)) {
        if (version->isEmpty() || version->contains(u'\r') || version->contains(u'\n') ||
            *version != version->trimmed())
            fail("version text empty, untrimmed or with a line end", bytes);
        // A line that reads as a version must not also count as an error reply.
        if (isErrorReply(line))
            fail("an error reply read as a version", bytes);
    }

    if (const auto states = inputStatus(line)) {
        if (states->size() != 16)
            fail("input status without sixteen states", bytes);
        for (const QChar c : *states) {
            if (c != u'0' && c != u'1')
                fail("input state other than 0 or 1", bytes);
        }
    }

    // A relay status may come only from a line containing RELAY, and a relay number, when present,
    // is never negative.
    const auto status = relayStatus(line);
    if (status && !line.contains(QStringLiteral("RELAY")))
        fail("relay status from a line without RELAY", bytes);
    if (status && status->relay && *status->relay < 0)
        fail("negative relay number", bytes);
    // relayClosed must agree with relayStatus both ways. Example: status {relay 2, closed} gives
    // closed for relay 2 and nothing for 1 and 8; a status with no relay number gives its closed
    // flag for all three.
    for (const int relay : {1, 2, 8}) {
        const auto closed = relayClosed(line, relay);
        if (closed && (!status || status->closed != *closed || (status->relay && *status->relay != relay)))
            fail("relayClosed disagrees with relayStatus", bytes);
        if (!closed && status && (!status->relay || *status->relay == relay))
            fail("relayClosed misses a status of its relay", bytes);
    }

    const auto named = comLinePort(line);
    // comLinePort may read a port only from a line with the COM marker.
    if (named && !line.contains(QStringLiteral(" IS SET TO : ")))
        fail("COM port from a line without the marker", bytes);
    for (int port = 1; port <= 6; ++port) {
        const auto values = comParameters(line, port);
        if (!values)
            continue;
        // A named port of 0 accepts parameters for any port from 1 to 6; any other number accepts
        // only that port.
        if (!named || (*named != 0 && *named != port))
            fail("COM parameters of a port the line does not name", bytes);
        if (values->size() != 4 || !SerialParameters::baudRates().contains(values->at(0)) ||
            !SerialParameters::dataBits().contains(values->at(1)) ||
            !SerialParameters::parities().contains(values->at(2)) ||
            !SerialParameters::stopBits().contains(values->at(3)))
            fail("COM parameters the gateway does not know", bytes);
    }
}

// Compares the verdict against a plain walk: the first differing byte in the common prefix wins
// over any length difference. Example: sent "ABC", received "AXCD" is Corrupted at 1; received
// "AB" is Short; received "ABCD" is Extra.
void checkLoopback(const QByteArray& sent, const QByteArray& received, const QByteArray& bytes) {
    using Verdict = ReplyChecks::LoopbackComparison::Verdict;
    const auto c = ReplyChecks::compareLoopback(sent, received);
    qsizetype firstDifference = -1;
    for (qsizetype i = 0; i < std::min(sent.size(), received.size()); ++i) {
        if (sent[i] != received[i]) {
            firstDifference = i;
            break;
        }
    }
    Verdict expected = Verdict::Intact;
    if (firstDifference >= 0)
        expected = Verdict::Corrupted;
    else if (received.size() < sent.size())
        expected = Verdict::Short;
    else if (received.size() > sent.size())
        expected = Verdict::Extra;
    if (c.verdict != expected)
        fail("loopback verdict differs from a plain walk", bytes);
    // Bytes are compared as quint8, so values above 0x7F are not taken as negative chars.
    if (expected == Verdict::Corrupted &&
        (c.position != firstDifference || c.expected != quint8(sent[firstDifference]) ||
         c.received != quint8(received[firstDifference])))
        fail("loopback names the wrong changed byte", bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    // One reading carries across all lines, each folded in by withIpConfigurationLine, so a later
    // line can change what an earlier one set; after every line each kept value must pass its
    // validation and have its seen flag.
    ReplyChecks::IpConfiguration reading;
    for (qsizetype from = 0; from < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', from);
        // Each line keeps its LF, and the last runs to the end without one. Example: "a\r\nb"
        // gives "a\r\n", then "b".
        end = end < 0 ? bytes.size() : end + 1;
        const QString line = QString::fromUtf8(bytes.sliced(from, end - from));
        checkLine(line, bytes);
        reading = ReplyChecks::withIpConfigurationLine(reading, line);
        if (reading.address && !NetworkValidation::isValidIPAddress(*reading.address))
            fail("an address kept that is not valid", bytes);
        if (reading.mask && !NetworkValidation::isValidSubnetAddress(*reading.mask))
            fail("a mask kept that is not valid", bytes);
        if (reading.gateway && !NetworkValidation::isValidIPAddress(*reading.gateway))
            fail("a gateway kept that is not valid", bytes);
        if ((reading.address && !reading.addressSeen) || (reading.mask && !reading.maskSeen) ||
            (reading.gateway && !reading.gatewaySeen))
            fail("a setting kept without its line seen", bytes);
        from = end;
    }

    // The loopback pattern is sent as bytes; what comes back is compared as bytes.
    if (!bytes.isEmpty()) {
        // split is below the input size, so sent is a prefix that may be empty; the three calls
        // cover the rest of the input as reply, an identical reply (Intact) and half of sent
        // (Short, or Intact when sent is empty).
        const qsizetype split = data[0] % bytes.size();
        const QByteArray sent = bytes.first(split);
        checkLoopback(sent, bytes.sliced(split), bytes);
        checkLoopback(sent, sent, bytes);
        checkLoopback(sent, sent.first(sent.size() / 2), bytes);
    }
    return 0;
}
