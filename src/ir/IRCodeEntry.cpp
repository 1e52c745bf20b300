#include "IRCodeEntry.h"

#include "KVIRConvert.h"
#include "link/GatewayCommands.h"

namespace IRCodeEntry {

namespace {
// Shorter texts cannot hold a code in any of the accepted formats.
constexpr qsizetype MinimumCodeLength = 11;
} // namespace

QString cleanedCode(const QString& fieldText) {
    QString text = fieldText;
    text.remove(QChar(u'\n'));
    text.remove(QChar(u'\r'));
    text.remove(QStringLiteral("\\x0D"), Qt::CaseSensitive);
    text.remove(QStringLiteral("\\x0A"), Qt::CaseSensitive);
    return text;
}

std::optional<QString> commandForFieldText(const QString& fieldText, const QString& portText) {
    const QString cleaned = cleanedCode(fieldText);
    if (cleaned.isEmpty())
        return std::nullopt;
    // A code copied from a document or a spreadsheet often brings a space or a tab with it, at either end;
    // none of the formats starts or ends with one.
    const QString code = cleaned.trimmed();
    QString command;
    if (code.size() >= MinimumCodeLength) {
        if (code.startsWith(QLatin1String("0000"))) {
            command = KVIRConvert::returnConvertedIRCodeFromRaw(code, 1, 4, portText);
        } else if (code.startsWith(QLatin1String("sendir"))) {
            const QString pronto = KVIRConvert::convertGlobalCache(code, 1);
            const qint32 repeat = KVIRConvert::decimalValue(KVIRConvert::getRepeatFromGlobalCacheCode(code));
            command = KVIRConvert::returnConvertedIRCodeFromRaw(pronto, repeat, 4, portText);
        } else if (code.startsWith(u'K')) {
            const QString pronto = KVIRConvert::convertKeene(code, 1);
            const qint32 repeat = KVIRConvert::decimalValue(KVIRConvert::getRepeatFromKeeneCode(code));
            command = KVIRConvert::returnConvertedIRCodeFromRaw(pronto, repeat, 4, portText);
        }
    }
    return GatewayCommands::terminated(command);
}

} // namespace IRCodeEntry
