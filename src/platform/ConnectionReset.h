#pragma once

#include <QtGlobal>

// Ending a TCP connection with a reset (RST) instead of an orderly close (FIN), as a gateway that crashes
// or reboots in the middle of a reply does. The one place that sets the socket option this needs.
namespace ConnectionReset {

// Makes the next close of the socket with this descriptor a reset: data not yet sent is dropped and the
// peer sees the connection reset. False where the system cannot do it; the close is then an orderly one.
bool resetOnClose(qintptr socketDescriptor);

} // namespace ConnectionReset
