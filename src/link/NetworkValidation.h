#pragma once

#include <QString>

// Address tests shared by the static IP settings and the reply parser.
namespace NetworkValidation {
// Strict: an IPv4 or IPv6 address as inet_pton reads it, nothing around it.
bool isValidIPAddress(const QString& text);
// Lenient reading (white space, sign, leading zeros) of four parts forming a contiguous mask, 128.0.0.0
// to 255.255.255.255.
bool isValidSubnetAddress(const QString& text);
// Dotted four-part value, first part in the highest byte; 0 when the text cannot be read.
qint64 getIPFromString(const QString& text);
// Base-2 digits, most significant first, no leading zeros; "" for 0 and negative numbers.
QString getBinaryStringFromLong(qint64 value);
} // namespace NetworkValidation
