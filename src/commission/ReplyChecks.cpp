/*
 * Parses gateway reply lines into values the checks can compare. Each parser first looks for the
 * marker text of its reply, takes the fields from ReplyClassifier or from its own scanning, and
 * returns nothing for a line of another form. The IP configuration arrives over several lines and
 * is folded into an IpConfiguration one line at a time. The loopback comparison works on raw bytes
 * and reports the first difference.
 */
#include "ReplyChecks.h"

#include "link/ReplyClassifier.h"
#include "link/SerialParameters.h"

namespace ReplyChecks {

namespace {

const QString comMarker = QStringLiteral(" IS SET TO : ");

QString withoutLineEnds(QString line) {
    line.remove(u'\r');
    line.remove(u'\n');
    return line;
}

bool isLetter(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The word stands on its own: no letter touches it on either side.
bool containsWord(const QString& line, QStringView word) {
    // Every occurrence is tried, so "OPENED" is skipped but a later standalone "OPEN" still
    // matches. Digits and punctuation are not letters, so "RELAY3:OPEN" matches.
    for (qsizetype at = line.indexOf(word); at >= 0; at = line.indexOf(word, at + 1)) {
        const qsizetype end = at + word.size();
        if ((at == 0 || !isLetter(line.at(at - 1))) && (end == line.size() || !isLetter(line.at(end))))
            return true;
    }
    return false;
}

// Decimal digits starting at position at (at most 9, so the value fits); nothing when there are none.
std::optional<int> digitsAt(const QString& text, qsizetype at) {
    int value = 0;
    qsizetype count = 0;
    for (; at < text.size() && isDigit(text.at(at)); ++at) {
        // Nine digits at most, since 999999999 fits in an int. A tenth digit rejects the whole
        // number.
        if (++count > 9)
            return std::nullopt;
        value = value * 10 + (text.at(at).unicode() - u'0');
    }
    return count > 0 ? std::optional<int>(value) : std::nullopt;
}

bool carriesOtherReplyMarker(const QString& line) {
    for (const QStringView marker : {QStringView(u"RELAY"), QStringView(u"INPUTSTATUS "), QStringView(u" IS SET TO : "),
                                     QStringView(u"IP : "), QStringView(u"SN : "), QStringView(u"GW : ")}) {
        if (line.contains(marker))
            return true;
    }
    return false;
}

} // namespace

bool isErrorReply(const QString& line) {
    // Leading blanks are ignored, and the comparison is case-sensitive.
    return line.trimmed().startsWith(QStringView(u"ERROR"));
}

std::optional<QString> versionText(const QString& rawLine) {
    const QString line = withoutLineEnds(rawLine).trimmed();
    // A line that carries the marker of a relay, input, COM or IP reply is never taken for a
    // version.
    if (line.isEmpty() || isErrorReply(line) || carriesOtherReplyMarker(line))
        return std::nullopt;
    const qsizetype at = line.indexOf(QStringView(u"VERSION"));
    // Without "VERSION", the whole trimmed line is the version, such as "1.2.3".
    if (at < 0)
        return line;
    // 7 skips the letters of "VERSION". "VERSION : 1.2" gives "1.2", and "VERSION" alone gives
    // nothing.
    QString rest = line.mid(at + 7).trimmed();
    if (rest.startsWith(u':'))
        rest = rest.mid(1).trimmed();
    if (rest.isEmpty())
        return std::nullopt;
    return rest;
}

IpConfiguration withIpConfigurationLine(IpConfiguration reading, const QString& line) {
    const ReplyClassification c = ReplyClassifier::classify(line);
    // The reading is taken by value and returned, so successive lines accumulate. A line holding
    // several markers fills several fields, and the seen flag is set whatever value the classifier
    // gives.
    if (line.contains(QStringView(u"IP : "))) {
        reading.addressSeen = true;
        reading.address = c.ipAddress;
    }
    if (line.contains(QStringView(u"SN : "))) {
        reading.maskSeen = true;
        reading.mask = c.subnetAddress;
    }
    if (line.contains(QStringView(u"GW : "))) {
        reading.gatewaySeen = true;
        reading.gateway = c.gatewayAddress;
    }
    return reading;
}

std::optional<QString> inputStatus(const QString& line) {
    if (!line.contains(QStringView(u"INPUTSTATUS ")))
        return std::nullopt;
    const std::optional<QString> states = ReplyClassifier::inputStates(line);
    if (!states)
        return std::nullopt;
    // Any character other than 0 or 1 rejects the whole line. An empty state string passes.
    for (const QChar c : *states) {
        if (c != u'0' && c != u'1')
            return std::nullopt;
    }
    return states;
}

std::optional<RelayStatus> relayStatus(const QString& rawLine) {
    const QString line = withoutLineEnds(rawLine);
    const qsizetype at = line.indexOf(QStringView(u"RELAY"));
    if (at < 0)
        return std::nullopt;
    const bool closed = containsWord(line, u"CLOSED");
    const bool open = containsWord(line, u"OPEN");
    // Both words or neither word means the relay state cannot be told, as in "RELAY 1 OPEN
    // CLOSED".
    if (closed == open)
        return std::nullopt;
    // "RELAY 3 : CLOSED", and also "RELAYSTATUS 3 CLOSED": the number follows the word and its blanks.
    qsizetype p = at + 5;
    while (p < line.size() && isLetter(line.at(p)))
        ++p;
    while (p < line.size() && (line.at(p) == u' ' || line.at(p) == u'\t' || line.at(p) == u'_'))
        ++p;
    return RelayStatus{digitsAt(line, p), closed};
}

std::optional<bool> relayClosed(const QString& line, int relay) {
    const std::optional<RelayStatus> status = relayStatus(line);
    // A status without a relay number is accepted for whichever relay was asked about.
    if (!status || (status->relay && *status->relay != relay))
        return std::nullopt;
    return status->closed;
}

std::optional<int> comLinePort(const QString& line) {
    const qsizetype marker = line.indexOf(comMarker);
    if (marker < 0)
        return std::nullopt;
    // "COM 3 IS SET TO : ...": the digits just before the marker.
    qsizetype start = marker;
    // In "COM 3 IS SET TO : ..." the marker starts at index 5, and the scan back stops at index 4
    // on the '3'.
    while (start > 0 && isDigit(line.at(start - 1)))
        --start;
    if (start == marker)
        return 0;
    // Too many digits for a port: a number no port has.
    return digitsAt(line, start).value_or(-1);
}

std::optional<QStringList> comParameters(const QString& rawLine, int port) {
    const QString line = withoutLineEnds(rawLine);
    const std::optional<int> named = comLinePort(line);
    if (!named || (*named != 0 && *named != port))
        return std::nullopt;
    const std::optional<QStringList> values = ReplyClassifier::comParameters(line);
    if (!values)
        return std::nullopt;
    // The four values are checked in order against baud rates, data bits, parities and stop bits.
    // A single unknown value rejects the line.
    const QStringList* known[] = {&SerialParameters::baudRates(), &SerialParameters::dataBits(),
                                  &SerialParameters::parities(), &SerialParameters::stopBits()};
    for (int i = 0; i < 4; ++i) {
        if (!known[i]->contains(values->at(i)))
            return std::nullopt;
    }
    return values;
}

LoopbackComparison compareLoopback(const QByteArray& sent, const QByteArray& received) {
    LoopbackComparison comparison;
    const qsizetype common = qMin(sent.size(), received.size());
    // A mismatch within the common length wins over any length difference. For example, if 256
    // bytes are sent and the first 100 come back matching, the result is Short, but a wrong byte
    // at position 40 gives Corrupted at 40.
    for (qsizetype i = 0; i < common; ++i) {
        if (sent.at(i) != received.at(i)) {
            comparison.verdict = LoopbackComparison::Verdict::Corrupted;
            comparison.position = i;
            comparison.expected = static_cast<quint8>(sent.at(i));
            comparison.received = static_cast<quint8>(received.at(i));
            return comparison;
        }
    }
    if (received.size() < sent.size())
        comparison.verdict = LoopbackComparison::Verdict::Short;
    else if (received.size() > sent.size())
        comparison.verdict = LoopbackComparison::Verdict::Extra;
    else
        comparison.verdict = LoopbackComparison::Verdict::Intact;
    return comparison;
}

} // namespace ReplyChecks
