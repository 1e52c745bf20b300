#pragma once

#include <QStringList>

// The serial parameter values exactly as the gateway writes them in "$COM_SET" and in its
// "COM n IS SET TO : baud,data,parity,stop" reply. The panel's pop-up titles, the simulator and the
// command-line tool all use these lists, so a value sent is a value the gateway reports back.
namespace SerialParameters {
inline const QStringList& baudRates() {
    static const QStringList values{QStringLiteral("300"),   QStringLiteral("600"),   QStringLiteral("1200"),
                                    QStringLiteral("2400"),  QStringLiteral("4800"),  QStringLiteral("9600"),
                                    QStringLiteral("14400"), QStringLiteral("19200"), QStringLiteral("38400"),
                                    QStringLiteral("57600"), QStringLiteral("115200")};
    return values;
}
inline const QStringList& dataBits() {
    static const QStringList values{QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")};
    return values;
}
inline const QStringList& parities() {
    static const QStringList values{QStringLiteral("NONE"), QStringLiteral("ODD"), QStringLiteral("EVEN"),
                                    QStringLiteral("MARK"), QStringLiteral("SPACE")};
    return values;
}
inline const QStringList& stopBits() {
    static const QStringList values{QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("2")};
    return values;
}
// Power-on setting of every port.
inline QStringList defaults() {
    return {QStringLiteral("9600"), QStringLiteral("8"), QStringLiteral("NONE"), QStringLiteral("1")};
}
} // namespace SerialParameters
