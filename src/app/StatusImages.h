#pragma once

#include <QString>

class QLabel;

// The two lamp pictures of connection and input states, shown in a QLabel. The label remembers which one
// it shows (statusImage()) so the state can be read back without comparing pixels.
namespace StatusImages {

inline constexpr char available[] = "NSStatusAvailable";
inline constexpr char unavailable[] = "NSStatusUnavailable";
// Before any state is known.
inline constexpr char none[] = "NSStatusNone";

// name: one of the three above; anything else shows the unavailable lamp.
void setStatusImage(QLabel* label, const QString& name);
QString statusImage(const QLabel* label);

} // namespace StatusImages
