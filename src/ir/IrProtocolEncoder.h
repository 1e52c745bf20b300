#pragma once

#include "KorbitConversion.h"

#include <QList>
#include <QString>
#include <QStringList>

// The IR protocols that IR libraries name by protocol, address and command, encoded to one frame of
// marks and spaces. Address and command carry the bit layout of the Flipper ".ir" form (values read
// from its four little-endian bytes); each protocol's timings are in the table in the .cpp file.
namespace IrProtocolEncoder {

struct Frame {
    QList<quint32> durations;          // alternately mark and space in microseconds, starting with a mark
    qint32 carrier = 0;                // Hz
    KorbitConversion::Message problem; // empty wording when the frame was made
};

// The protocol names, as the Flipper form spells them.
QStringList protocolNames();

// One frame of the protocol with its toggle bit (where it has one) 0, ending with the space the
// protocol needs before the frame is sent again. An unknown protocol, or an address or command with
// more bits than the protocol carries, gives a frame with only a problem.
Frame encode(const QString& protocol, quint64 address, quint64 command);

} // namespace IrProtocolEncoder
