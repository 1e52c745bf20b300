#pragma once

class QCoreApplication;

// Ctrl-C and termination requests (SIGINT, SIGTERM) end the application's event loop instead of the
// process, so that a program closes its sockets and reports that it stopped. The one place that installs
// signal handlers.
namespace TerminationSignals {

// Returns false when the handlers cannot be installed.
bool quitOnTermination(QCoreApplication* application);

// The portable way, used where there is no self-pipe to wake the event loop: standard C handlers set a flag
// that a timer on the event loop looks at. Built on every system so that it can be tried everywhere.
bool quitOnTerminationPortable(QCoreApplication* application);

} // namespace TerminationSignals
