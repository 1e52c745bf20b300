#include "CommissionTexts.h"

namespace CommissionTexts {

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
    return QString();
}

QString resultName(CheckResult result, const Translate& translate) {
    switch (result) {
    case CheckResult::Pending:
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
    default:
        return filled.arg(note.args[0], note.args[1], note.args[2], note.args[3], note.args[4]);
    }
}

QString notesText(const CommissionCheck& check, const Translate& translate) {
    QStringList parts;
    for (const CheckNote& note : check.notes)
        parts << noteText(note, translate);
    return parts.join(QStringLiteral(". "));
}

QString verdict(const CommissionSummary& summary, const Translate& translate) {
    if (summary.failed > 0)
        return text(translate, failed);
    return text(translate, summary.notRun > 0 ? incomplete : passed);
}

QString countsText(const CommissionSummary& summary, const Translate& translate) {
    return text(translate, counts)
        .arg(QString::number(summary.passed), QString::number(summary.failed), QString::number(summary.skipped),
             QString::number(summary.notVerifiable), QString::number(summary.notRun));
}

QString seconds(int ms) {
    return QString::number(ms / 1000.0, 'g', 6);
}

QStringList all() {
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
                                 discoveryOff,
                                 inputStates,
                                 serialSettings,
                                 setAndReadBack,
                                 readsAfterSet,
                                 loopbackIntact,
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
                                 address,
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
                                 madeWith};
    QStringList list;
    for (const char* t : texts)
        list << QString::fromUtf8(t);
    return list;
}

} // namespace CommissionTexts
