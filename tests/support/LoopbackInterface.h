#pragma once

#include <QNetworkInterface>
#include <QString>

// The name of this system's loopback interface, where a test hears its own gateways: "lo" on Linux,
// something else on Windows.
inline QString loopbackInterfaceName() {
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        if (interface.flags().testFlag(QNetworkInterface::IsLoopBack))
            return interface.name();
    }
    return QString();
}
