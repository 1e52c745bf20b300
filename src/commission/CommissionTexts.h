#pragma once

#include "CommissionCheck.h"

#include <QString>
#include <QStringList>

#include <functional>

// Every text the commissioning check shows or writes, in English as the dictionaries hold it, and how
// a check's title, result and notes read in the chosen language.
namespace CommissionTexts {

// English text to the chosen language's text; "" when the dictionary has no entry.
using Translate = std::function<QString(const QString& english)>;

// Check titles.
inline constexpr char version[] = "Version";
inline constexpr char ipConfiguration[] = "IP configuration";
inline constexpr char discoveryIdentity[] = "Discovery identity";
inline constexpr char inputs[] = "Inputs";
inline constexpr char comParameters[] = "COM %1 parameters";
inline constexpr char comSetting[] = "COM %1 setting";
inline constexpr char comLoopback[] = "COM %1 loopback";
inline constexpr char relay[] = "Relay %1";
inline constexpr char irPort[] = "IR port %1";

// Results.
inline constexpr char passed[] = "Passed";
inline constexpr char failed[] = "Failed";
inline constexpr char skipped[] = "Skipped";
inline constexpr char notVerifiable[] = "Not verifiable";
inline constexpr char notRun[] = "Not run";
inline constexpr char incomplete[] = "Incomplete";
inline constexpr char running[] = "Running…";

// Notes on a check's outcome.
inline constexpr char versionIs[] = "Version %1";
inline constexpr char addressMaskGateway[] = "Address %1, mask %2, gateway %3";
inline constexpr char noValidAddress[] = "No valid address, mask and gateway in the answer";
inline constexpr char macAndProduct[] = "MAC address %1, product ID %2";
inline constexpr char notFoundByDiscovery[] = "Not found by discovery";
inline constexpr char differentMacAddresses[] = "Gateways with different MAC addresses answer at %1: %2";
inline constexpr char discoveryOff[] = "Discovery was turned off";
inline constexpr char inputStates[] = "Inputs 1 to 16: %1";
inline constexpr char serialSettings[] = "%1 baud, %2 data bits, parity %3, stop bits %4";
inline constexpr char setAndReadBack[] = "Set to %1 and read back";
inline constexpr char readsAfterSet[] = "Reads %1 after being set to %2";
inline constexpr char loopbackIntact[] = "All %1 byte values came back intact";
inline constexpr char loopbackDataBits[] = "The port carries %1 data bits, so only the values up to %2 were sent";
inline constexpr char loopbackNothing[] = "Nothing came back within %1 s; is the loopback plug fitted?";
inline constexpr char loopbackShort[] = "Only %1 of %2 bytes came back within %3 s";
inline constexpr char loopbackCorrupted[] = "Byte %1 came back as %2 at position %3";
inline constexpr char loopbackExtra[] = "%1 bytes came back that were never sent";
inline constexpr char channelNotOpen[] = "The COM %1 channel could not be opened: %2";
inline constexpr char channelNotOpenInTime[] = "The COM %1 channel did not open within %2 s";
inline constexpr char relayWorked[] = "Closed and opened as asked";
inline constexpr char readAfterClosing[] = "Read %1 after closing";
inline constexpr char readAfterOpening[] = "Read %1 after opening";
inline constexpr char noRelayStatus[] = "No status for relay %1 in the answer";
inline constexpr char leftAsFound[] = "Left %1, as found";
inline constexpr char notReturned[] = "Could not be returned to %1";
inline constexpr char sentNotVerifiable[] = "Sent, not verifiable";
inline constexpr char errorAnswer[] = "The gateway answered with an error: %1";
inline constexpr char unexpectedAnswer[] = "Unexpected answer: %1";
inline constexpr char noAnswer[] = "No answer within %1 s";
inline constexpr char noExpectedAnswer[] = "No answer of the expected form within %1 s";
inline constexpr char gatewayStopped[] = "The gateway stopped answering";
inline constexpr char connectionClosed[] = "The connection to the gateway closed";
inline constexpr char cancelled[] = "Cancelled";

// Report.
inline constexpr char reportTitle[] = "Commissioning Report";
inline constexpr char summary[] = "Summary";
inline constexpr char overallResult[] = "Overall result: %1";
inline constexpr char counts[] = "%1 passed, %2 failed, %3 skipped, %4 not verifiable, %5 not run";
inline constexpr char gateway[] = "Gateway";
inline constexpr char ipAddress[] = "IP address";
inline constexpr char subnetMask[] = "Subnet mask";
inline constexpr char gatewayAddress[] = "Default gateway";
inline constexpr char macAddress[] = "MAC address";
inline constexpr char productId[] = "Product ID";
inline constexpr char date[] = "Date";
inline constexpr char installer[] = "Installer";
inline constexpr char site[] = "Site";
inline constexpr char notes[] = "Notes";
inline constexpr char checks[] = "Checks";
inline constexpr char check[] = "Check";
inline constexpr char result[] = "Result";
inline constexpr char details[] = "Details";
inline constexpr char commands[] = "Commands";
inline constexpr char replies[] = "Replies";
inline constexpr char duration[] = "Duration";
inline constexpr char bytes[] = "%1 bytes";
inline constexpr char madeWith[] = "Made with the Varnel-C Test Tool";
inline constexpr char pageOf[] = "Page %1 of %2";
inline constexpr char signOff[] = "Sign-off";
inline constexpr char customer[] = "Customer";
inline constexpr char name[] = "Full name";
inline constexpr char signature[] = "Signature";

// Punctuation, which differs by language: one note after another, and a result with its counts.
inline constexpr char notesJoin[] = "%1. %2";
inline constexpr char withCounts[] = "%1 (%2)";

// The text in the chosen language, or the English text when the dictionary has none.
QString text(const Translate& translate, const char* english);
QString title(const CommissionCheck& check, const Translate& translate);
QString resultName(CheckResult result, const Translate& translate);
// The check's notes, each in the chosen language with its values filled in, one sentence after the other.
QString notesText(const CommissionCheck& check, const Translate& translate);
QString noteText(const CheckNote& note, const Translate& translate);
// "Passed", "Failed" or "Incomplete" for a whole run.
QString verdict(const CommissionSummary& summary, const Translate& translate);
QString countsText(const CommissionSummary& summary, const Translate& translate);
// A number of milliseconds as seconds a person reads, to a tenth: "3", "0.5", "3.5".
QString seconds(qint64 ms);
// How long a check took: "40 ms" below a second, "3.5 s" from a second on.
QString durationText(qint64 ms);

// Every text above, for the dictionaries.
QStringList all();

} // namespace CommissionTexts
