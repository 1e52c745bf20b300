#include "TerminationWatch.h"

#include <QTimer>

#include <csignal>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// How often the portable way looks at its flag: quick enough for a person pressing Ctrl-C.
constexpr int FlagPollMs = 100;

volatile std::sig_atomic_t terminationRequested = 0;
// The portable watches share the flag; the innermost one takes it, as the innermost pipe does.
const void* innermostPortableWatch = nullptr;

void onTerminationFlag(int signal) {
    // Where signal() resets the handler before calling it (Windows' C runtime does), a second Ctrl-C
    // would end the program at once: take the signal again. The C standard allows this call here.
    std::signal(signal, onTerminationFlag);
    terminationRequested = 1;
}

#ifdef Q_OS_UNIX
// The write end of the innermost watch's pipe.
volatile std::sig_atomic_t pipeWriteEnd = -1;

void onTerminationPipe(int) {
    const char byte = 1;
    // Only async-signal-safe work here: the event loop reads the byte.
    [[maybe_unused]] const ssize_t written = ::write(pipeWriteEnd, &byte, 1);
}
#endif

} // namespace

struct TerminationWatch::Private {
    bool watching = false;
    Mechanism mechanism = Mechanism::System;
    std::unique_ptr<QTimer> timer;
    const void* outerPortableWatch = nullptr;
    void (*oldIntHandler)(int) = SIG_DFL;
    void (*oldTermHandler)(int) = SIG_DFL;
#ifdef Q_OS_UNIX
    int pipe[2] = {-1, -1};
    std::sig_atomic_t oldPipeWriteEnd = -1;
    struct sigaction oldInt {};
    struct sigaction oldTerm {};
    std::unique_ptr<QSocketNotifier> notifier;
#endif

    bool watchPortably(const std::function<void()>& onTermination) {
        terminationRequested = 0;
        oldIntHandler = std::signal(SIGINT, onTerminationFlag);
        if (oldIntHandler == SIG_ERR)
            return false;
        oldTermHandler = std::signal(SIGTERM, onTerminationFlag);
        if (oldTermHandler == SIG_ERR) {
            std::signal(SIGINT, oldIntHandler);
            return false;
        }
        outerPortableWatch = innermostPortableWatch;
        innermostPortableWatch = this;
        timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, timer.get(), [this, onTermination] {
            if (!terminationRequested || innermostPortableWatch != this)
                return;
            terminationRequested = 0;
            onTermination();
        });
        timer->start(FlagPollMs);
        return true;
    }

#ifdef Q_OS_UNIX
    bool watchWithPipe(const std::function<void()>& onTermination) {
        if (::pipe(pipe) != 0)
            return false;
        ::fcntl(pipe[0], F_SETFD, FD_CLOEXEC);
        ::fcntl(pipe[1], F_SETFD, FD_CLOEXEC);
        ::fcntl(pipe[1], F_SETFL, O_NONBLOCK);
        oldPipeWriteEnd = pipeWriteEnd;
        pipeWriteEnd = pipe[1];
        struct sigaction action {};
        action.sa_handler = onTerminationPipe;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        if (::sigaction(SIGINT, &action, &oldInt) != 0) {
            closePipe();
            return false;
        }
        if (::sigaction(SIGTERM, &action, &oldTerm) != 0) {
            ::sigaction(SIGINT, &oldInt, nullptr);
            closePipe();
            return false;
        }
        notifier = std::make_unique<QSocketNotifier>(pipe[0], QSocketNotifier::Read);
        const int readEnd = pipe[0];
        QObject::connect(notifier.get(), &QSocketNotifier::activated, notifier.get(), [readEnd, onTermination] {
            char byte = 0;
            [[maybe_unused]] const ssize_t got = ::read(readEnd, &byte, 1);
            onTermination();
        });
        return true;
    }

    void closePipe() {
        pipeWriteEnd = oldPipeWriteEnd;
        for (int& end : pipe) {
            if (end >= 0)
                ::close(end);
            end = -1;
        }
    }
#endif

    // Puts back what was there before; only called for handlers that were installed.
    void restore() {
        if (mechanism == Mechanism::Portable) {
            timer.reset();
            innermostPortableWatch = outerPortableWatch;
            std::signal(SIGINT, oldIntHandler);
            std::signal(SIGTERM, oldTermHandler);
            return;
        }
#ifdef Q_OS_UNIX
        ::sigaction(SIGINT, &oldInt, nullptr);
        ::sigaction(SIGTERM, &oldTerm, nullptr);
        notifier.reset();
        closePipe();
#endif
    }
};

TerminationWatch::TerminationWatch(std::function<void()> onTermination, Mechanism mechanism)
    : d(std::make_unique<Private>()) {
#ifndef Q_OS_UNIX
    mechanism = Mechanism::Portable;
#endif
    d->mechanism = mechanism;
#ifdef Q_OS_UNIX
    if (mechanism == Mechanism::System) {
        d->watching = d->watchWithPipe(onTermination);
        return;
    }
#endif
    d->watching = d->watchPortably(onTermination);
}

TerminationWatch::~TerminationWatch() {
    if (d->watching)
        d->restore();
}

bool TerminationWatch::isWatching() const {
    return d->watching;
}
