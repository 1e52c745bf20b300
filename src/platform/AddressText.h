#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// Reading of IPv4 and IPv6 address text as inet_pton reads it. The one place that calls the system's
// address reader; where a system has none, a portable reading that accepts exactly the same texts is used.
namespace AddressText {

// A dotted-quad IPv4 address or an IPv6 address in one of its text forms (no zone, no prefix length),
// with nothing before or after it.
bool isIPAddress(const QByteArray& text);

// The 32-bit value of a dotted-quad IPv4 address, its first part in the highest byte; nothing for any other
// text.
std::optional<quint32> ipv4Value(const QByteArray& text);

// The portable reading, built on every system so that it can be compared with the system's.
std::optional<quint32> ipv4ValuePortable(QByteArrayView text);
bool isIPv4Portable(QByteArrayView text);
bool isIPv6Portable(QByteArrayView text);

} // namespace AddressText
