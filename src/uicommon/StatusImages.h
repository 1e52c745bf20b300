#pragma once

#include <QString>

class QLabel;

// The lamp pictures of connection and input states, shown in a QLabel. The label remembers which one it
// shows (statusImage()) so the state can be read back without comparing pixels.
namespace StatusImages {

// On (green) and off (red): the two pictures the connection and input states are drawn with.
inline constexpr char available[] = "NSStatusAvailable";
inline constexpr char unavailable[] = "NSStatusUnavailable";
// Grey: before any state is known.
inline constexpr char unknown[] = "StatusUnknown";
// Amber: a connection attempt under way.
inline constexpr char connecting[] = "StatusConnecting";

// name: one of the four above; anything else shows the unavailable lamp.
void setStatusImage(QLabel* label, const QString& name);
// The lamp of a digital input: the same pictures, but on and off differ in shape as well as colour, so
// they read apart without colour: on is the filled lamp with the input's number in it, off is a hollow
// ring. statusImage() reads back the name as for setStatusImage().
void setInputLamp(QLabel* label, const QString& name, int input);
QString statusImage(const QLabel* label);

} // namespace StatusImages
