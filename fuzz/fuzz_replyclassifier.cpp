// Control-port reply bytes through strict UTF-8 decoding, marker classification and routing.
//
// Besides the sanitizers' own findings, the classification is checked against the marker rules: each
// flag matches a plain search, and an address value is present only when its marker is and it passes
// its validation, with no space, CR or LF left in it; input states and COM parameters read from a line
// have their shape.
#include "link/KVVarnelSocketManager.h"
#include "link/NetworkValidation.h"
#include "link/ReplyClassifier.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QByteArray& bytes) {
    std::fprintf(stderr, "%s\n line: %s\n", what, bytes.toHex(' ').constData());
    std::abort();
}

void checkAddress(const std::optional<QString>& value,
                  const QString& line,
                  const QString& marker,
                  bool subnet,
                  const QByteArray& bytes) {
    if (!value)
        return;
    if (!line.contains(marker))
        fail("address value without its marker", bytes);
    if (value->contains(u' ') || value->contains(u'\r') || value->contains(u'\n'))
        fail("address value keeps a space, CR or LF", bytes);
    if (*value != ReplyClassifier::addressValue(line, marker))
        fail("address value differs from the stripped line", bytes);
    const bool valid =
        subnet ? NetworkValidation::isValidSubnetAddress(*value) : NetworkValidation::isValidIPAddress(*value);
    if (!valid)
        fail("address value that fails its validation", bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const std::optional<QString> line = ReplyClassifier::decodeUtf8(bytes);
    if (line) {
        if (line->toUtf8() != bytes && !bytes.startsWith("\xEF\xBB\xBF"))
            fail("decoded line does not encode back to its bytes", bytes);
        const ReplyClassification r = ReplyClassifier::classify(*line);
        if (r.relayStatus != line->contains(QStringLiteral("RELAY")) ||
            r.inputStatus != line->contains(QStringLiteral("INPUTSTATUS ")) ||
            r.comParameters != line->contains(QStringLiteral(" IS SET TO : ")))
            fail("marker flag differs from a plain search", bytes);
        checkAddress(r.ipAddress, *line, QStringLiteral("IP : "), false, bytes);
        checkAddress(r.subnetAddress, *line, QStringLiteral("SN : "), true, bytes);
        checkAddress(r.gatewayAddress, *line, QStringLiteral("GW : "), false, bytes);
        // The readings the panel and varnelctl make of input status and COM parameter lines.
        if (r.inputStatus) {
            const std::optional<QString> states = ReplyClassifier::inputStates(*line);
            if (states && (states->size() != 16 || states->contains(u'\r') || states->contains(u'\n')))
                fail("input states that are not sixteen characters without CR or LF", bytes);
        }
        if (r.comParameters) {
            const std::optional<QStringList> values = ReplyClassifier::comParameters(*line);
            if (values && (values->size() != 4 || values->join(u',').size() + 18 > line->size()))
                fail("COM parameters that are not four pieces of the line", bytes);
        }
        // The parsers behind the validation, straight on the line.
        NetworkValidation::getIPFromString(*line);
        NetworkValidation::isValidSubnetAddress(*line);
        NetworkValidation::isValidIPAddress(*line);
    }

    // Routing with nobody listening posts into the void and must not trip on anything.
    KVVarnelSocketManager::routeReplyLine(bytes);
    return 0;
}
