/*
 * Sends SIGINT with kill() on Unix only; canInterrupt() reports the same compile-time choice, and
 * ids of zero or below, which kill() treats as process groups, are refused.
 */
#include "ProcessControl.h"

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/types.h>
#endif

namespace ProcessControl {

bool canInterrupt() {
#ifdef Q_OS_UNIX
    return true;
#else
    return false;
#endif
}

bool interrupt(qint64 processId) {
#ifdef Q_OS_UNIX
    return processId > 0 && ::kill(static_cast<pid_t>(processId), SIGINT) == 0;
#else
    Q_UNUSED(processId);
    return false;
#endif
}

} // namespace ProcessControl
