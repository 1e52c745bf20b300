#pragma once

#include <QString>

#include <optional>

// A code typed or pasted into the IR field, as the panel (and varnelctl) send it.
namespace IRCodeEntry {

// The text with every line feed, carriage return, "\x0D" and "\x0A" escape text removed, in that order.
QString cleanedCode(const QString& fieldText);

// The command text to send for the field's text and the port text, ending in the escape text "\x0D":
// the "$IREMIT" command for a Pronto raw ("0000…"), Global Caché ("sendir…") or Keene ("K…") code, or
// the terminator alone when the code is too short, not recognised or not convertible. The code is
// recognised and converted with white space at both ends trimmed. nullopt when the cleaned text is empty:
// nothing is to be sent (white space alone still sends the terminator).
std::optional<QString> commandForFieldText(const QString& fieldText, const QString& portText);

} // namespace IRCodeEntry
