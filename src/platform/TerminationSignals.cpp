/*
 * Makes SIGINT and SIGTERM quit the Qt event loop without doing Qt work inside a handler. On Unix
 * the handler writes a byte to a pipe whose read end a QSocketNotifier watches. The portable way
 * sets a flag that a timer checks every FlagPollMs. Both objects are parented to the application,
 * so they live as long as it does.
 */
#include "TerminationSignals.h"

#include <QCoreApplication>
#include <QTimer>

#include <csignal>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>
#endif

namespace TerminationSignals {

namespace {

volatile std::sig_atomic_t terminationRequested = 0;

void onTerminationFlag(int) {
    terminationRequested = 1;
}

// How often the portable way looks at its flag: quick enough for a person pressing Ctrl-C.
constexpr int FlagPollMs = 100;

#ifdef Q_OS_UNIX
int signalPipe[2] = {-1, -1};

void onTerminationPipe(int) {
    const char byte = 1;
    // Only async-signal-safe work here: the event loop picks the byte up and quits.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}
#endif

} // namespace

bool quitOnTerminationPortable(QCoreApplication* application) {
    // Cleared before the handlers go in, so a request left over from an earlier install does not
    // cause an immediate quit.
    terminationRequested = 0;
    if (std::signal(SIGINT, onTerminationFlag) == SIG_ERR || std::signal(SIGTERM, onTerminationFlag) == SIG_ERR)
        return false;
    auto* timer = new QTimer(application);
    QObject::connect(timer, &QTimer::timeout, application, [] {
        if (terminationRequested)
            QCoreApplication::quit();
    });
    timer->start(FlagPollMs);
    return true;
}

bool quitOnTermination(QCoreApplication* application) {
#ifdef Q_OS_UNIX
    // The pipe is made once and reused on later calls.
    if (signalPipe[0] < 0 && ::pipe(signalPipe) != 0)
        return false;
    ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
    // A nonblocking write end means a burst of signals that fills the pipe cannot block inside the
    // handler. SA_RESTART lets interrupted system calls resume rather than fail with EINTR.
    struct sigaction action {};
    action.sa_handler = onTerminationPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGINT, &action, nullptr) != 0 || ::sigaction(SIGTERM, &action, nullptr) != 0)
        return false;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, application);
    QObject::connect(notifier, &QSocketNotifier::activated, application, [] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(signalPipe[0], &byte, 1);
        QCoreApplication::quit();
    });
    return true;
#else
    return quitOnTerminationPortable(application);
#endif
}

} // namespace TerminationSignals
