#pragma once

#include <QtGlobal>

// The tag that travels with each write to the gateway: it names the command family. Nothing reads it back.
namespace CommandTag {
inline constexpr qint32 version = 1;
inline constexpr qint32 ipConfigurationQuery = 2;
inline constexpr qint32 networkSettings = 3;
inline constexpr qint32 irEmit = 4;
inline constexpr qint32 relays = 5;
inline constexpr qint32 inputs = 8;
inline constexpr qint32 comParameters = 9;
// Data written on a serial channel.
inline constexpr qint32 serialData = 12;
} // namespace CommandTag
