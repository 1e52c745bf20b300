/*
 * Turns the English text constants into what a person reads. Every lookup goes through text(),
 * which falls back to the English when there is no translator or the dictionary answers with an
 * empty string. The title, result, verdict and count functions pick a constant by enum value and
 * fill its placeholders with QString::arg. Notes are translated before their values go in, then
 * chained with the translated join pattern. seconds and durationText format milliseconds, and
 * all() hands every constant to the dictionaries.
 */
#include "CommissionTexts.h"

namespace CommissionTexts {

// An empty Translate counts as no dictionary, and an empty answer counts as no entry; either way
// the English source is returned.
QString text(const Translate& translate, const char* english) {
    const QString source = QString::fromUtf8(english);
    const QString translated = translate ? translate(source) : QString();
    return translated.isEmpty() ? source : translated;
}

QString title(const CommissionCheck& check, const Translate& translate) {
    switch (check.kind) {
    case CheckKind::Version:
        return text(translate, version);
    case CheckKind::IpConfiguration:
        return text(translate, ipConfiguration);
    case CheckKind::DiscoveryIdentity:
        return text(translate, discoveryIdentity);
    case CheckKind::Inputs:
        return text(translate, inputs);
    case CheckKind::ComParameters:
        // check.target fills %1 in the translated pattern; with target 3 the English reads "COM 3
        // parameters".
        return text(translate, comParameters).arg(check.target);
    case CheckKind::ComSetting:
        return text(translate, comSetting).arg(check.target);
    case CheckKind::ComLoopback:
        return text(translate, comLoopback).arg(check.target);
    case CheckKind::Relay:
        return text(translate, relay).arg(check.target);
    case CheckKind::IrEmit:
        return text(translate, irPort).arg(check.target);
    }
    // Reached only for a kind value outside the listed cases, which gets no title.
    return QString();
}

QString resultName(CheckResult result, const Translate& translate) {
    switch (result) {
    case CheckResult::Pending:
        // A check still pending has no result name to show.
        return QString();
    case CheckResult::Passed:
        return text(translate, passed);
    case CheckResult::Failed:
        return text(translate, failed);
    case CheckResult::Skipped:
        return text(translate, skipped);
    case CheckResult::NotVerifiable:
        return text(translate, notVerifiable);
    case CheckResult::NotRun:
        return text(translate, notRun);
    }
    return QString();
}

QString noteText(const CheckNote& note, const Translate& translate) {
    // note.text is the English key with its placeholders still in it, so it is looked up like the
    // constants before any value is put in.
    QString filled = text(translate, note.text.toUtf8().constData());
    // One pass over all values, so a value holding "%2" is never taken for a placeholder.
    switch (note.args.size()) {
    case 0:
        return filled;
    case 1:
        return filled.arg(note.args[0]);
    case 2:
        return filled.arg(note.args[0], note.args[1]);
    case 3:
        return filled.arg(note.args[0], note.args[1], note.args[2]);
    case 4:
        return filled.arg(note.args[0], note.args[1], note.args[2], note.args[3]);
    // Notes with more than five values fill only the first five.
    default:
        return filled.arg(note.args[0], note.args[1], note.args[2], note.args[3], note.args[4]);
    }
}

QString notesText(const CommissionCheck& check, const Translate& translate) {
    QString joined;
    // With the English pattern "%1. %2", notes A, B and C read "A. B" and then "A. B. C". The
    // multi-argument arg keeps a "%2" inside an earlier note from being filled. An empty note
    // leaves joined empty, so the next note starts again without a separator.
    for (const CheckNote& note : check.notes)
        joined = joined.isEmpty() ? noteText(note, translate)
                                  : text(translate, notesJoin).arg(joined, noteText(note, translate));
    return joined;
}

QString verdict(const CommissionSummary& summary, const Translate& translate) {
    // Passed breaks out of the switch, so it and any unlisted value both read as passed.
    switch (summary.verdict()) {
    case CommissionSummary::Verdict::Failed:
        return text(translate, failed);
    case CommissionSummary::Verdict::Incomplete:
        return text(translate, incomplete);
    case CommissionSummary::Verdict::Passed:
        break;
    }
    return text(translate, passed);
}

QString countsText(const CommissionSummary& summary, const Translate& translate) {
    // The five counts go in the order of the pattern's %1 to %5, in a single multi-argument arg
    // call.
    return text(translate, counts)
        .arg(QString::number(summary.passed), QString::number(summary.failed), QString::number(summary.skipped),
             QString::number(summary.notVerifiable), QString::number(summary.notRun));
}

QString seconds(qint64 ms) {
    // Tenths are what a person reads; a time too short for a tenth keeps one significant digit.
    if (ms > 0 && ms < 50)
        return QString::number(ms / 1000.0, 'g', 1);
    // The value is rounded to whole tenths by (ms + 50) / 100. A decimal is shown only when the
    // tenth is not zero. For example, 3456 gives 35 tenths and "3.5", 3000 gives 30 tenths and
    // "3", and 1950 gives 20 tenths and "2".
    return QString::number(static_cast<double>((ms + 50) / 100) / 10.0, 'f', (ms + 50) / 100 % 10 ? 1 : 0);
}

QString durationText(qint64 ms) {
    // The " ms" and " s" units are not passed through a translator. For example, 40 gives "40 ms"
    // and 3456 gives "3.5 s".
    return ms < 1000 ? QStringLiteral("%1 ms").arg(ms) : QStringLiteral("%1 s").arg(seconds(ms));
}

QStringList all() {
    // A constant left out of this array never reaches the dictionaries, so a new text has to be
    // added here as well as in the header.
    const char* const texts[] = {version,
                                 ipConfiguration,
                                 discoveryIdentity,
                                 inputs,
                                 comParameters,
                                 comSetting,
                                 comLoopback,
                                 relay,
                                 irPort,
                                 passed,
                                 failed,
                                 skipped,
                                 notVerifiable,
                                 notRun,
                                 incomplete,
                                 running,
                                 versionIs,
                                 addressMaskGateway,
                                 noValidAddress,
                                 macAndProduct,
                                 notFoundByDiscovery,
                                 differentMacAddresses,
                                 discoveryOff,
                                 inputStates,
                                 serialSettings,
                                 setAndReadBack,
                                 readsAfterSet,
                                 loopbackIntact,
                                 loopbackDataBits,
                                 loopbackNothing,
                                 loopbackShort,
                                 loopbackCorrupted,
                                 loopbackExtra,
                                 channelNotOpen,
                                 channelNotOpenInTime,
                                 relayWorked,
                                 readAfterClosing,
                                 readAfterOpening,
                                 noRelayStatus,
                                 leftAsFound,
                                 notReturned,
                                 sentNotVerifiable,
                                 errorAnswer,
                                 unexpectedAnswer,
                                 noAnswer,
                                 noExpectedAnswer,
                                 gatewayStopped,
                                 connectionClosed,
                                 cancelled,
                                 reportTitle,
                                 summary,
                                 overallResult,
                                 counts,
                                 gateway,
                                 ipAddress,
                                 subnetMask,
                                 gatewayAddress,
                                 macAddress,
                                 productId,
                                 date,
                                 installer,
                                 site,
                                 notes,
                                 checks,
                                 check,
                                 result,
                                 details,
                                 commands,
                                 replies,
                                 duration,
                                 bytes,
                                 madeWith,
                                 pageOf,
                                 signOff,
                                 customer,
                                 name,
                                 signature,
                                 notesJoin,
                                 withCounts};
    // Each text is converted from UTF-8 in array order.
    QStringList list;
    for (const char* t : texts)
        list << QString::fromUtf8(t);
    return list;
}

} // namespace CommissionTexts
