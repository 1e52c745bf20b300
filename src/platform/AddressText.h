#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Reading of IPv4 and IPv6 address text as inet_pton reads it. The one place that calls the system's
// address reader; where a system has none, a portable reading that accepts exactly the same texts is used.
namespace AddressText {

// A dotted-quad IPv4 address or an IPv6 address in one of its text forms (no zone, no prefix length),
// with nothing before or after it.
bool isIPAddress(const QByteArray& text);

// The portable reading, built on every system so that it can be compared with the system's.
bool isIPv4Portable(QByteArrayView text);
bool isIPv6Portable(QByteArrayView text);

} // namespace AddressText
