#pragma once

// Naming what a program was doing when it crashed. The one place, with TerminationWatch, that installs
// signal handlers.
namespace FatalSignals {

// On abort() and an illegal instruction, and with memoryFaults also on a bad memory access or an
// arithmetic fault (where the system has these signals), calls report and then ends the process as
// the signal would have. report runs inside a signal handler: it may only do what such a handler may.
void install(void (*report)(), bool memoryFaults);

} // namespace FatalSignals
