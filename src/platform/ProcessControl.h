#pragma once

#include <QtGlobal>

// Signalling child processes as a user or the system would. The one place that sends signals.
namespace ProcessControl {

// Delivers Ctrl-C (SIGINT) to a running process. False where the system cannot deliver it to one
// process from outside (Windows sends Ctrl-C to a whole console, not to a process).
bool interrupt(qint64 processId);

// Whether interrupt() can work on this system.
bool canInterrupt();

} // namespace ProcessControl
