/*
 * Routes fatal signals to one stored report callback: install() sets the callback and the
 * handlers, and each handler calls it once before ending the process.
 */
#include "FatalSignals.h"

#include <csignal>
#include <initializer_list>

namespace FatalSignals {

namespace {

void (*g_report)() = nullptr;

void onFatalSignal(int signal) {
    if (g_report)
        g_report();
    // Restoring the default action before re-raising ends the process with the signal's own
    // outcome instead of re-entering this handler.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

void install(void (*report)(), bool memoryFaults) {
    g_report = report;
    for (const int signal : {SIGABRT, SIGILL})
        std::signal(signal, onFatalSignal);
    if (!memoryFaults)
        return;
    for (const int signal : {SIGSEGV, SIGFPE})
        std::signal(signal, onFatalSignal);
#ifdef SIGBUS
    std::signal(SIGBUS, onFatalSignal);
#endif
}

} // namespace FatalSignals
