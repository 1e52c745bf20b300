#pragma once

#include <functional>
#include <memory>

// While it lives, Ctrl-C and termination requests (SIGINT, SIGTERM) call a function on the event loop instead
// of ending the process, so that a program can put things back, close its sockets and say that it stopped.
// The handlers that were there before are put back when it goes; watches may nest. The one place that
// installs signal handlers.
class TerminationWatch {
public:
    enum class Mechanism {
        // A self-pipe that wakes the event loop at once, where the system has one.
        System,
        // Standard C handlers that set a flag, and a timer on the event loop that looks at it: works
        // everywhere, and is what systems without a self-pipe use.
        Portable,
    };

    explicit TerminationWatch(std::function<void()> onTermination, Mechanism mechanism = Mechanism::System);
    ~TerminationWatch();
    TerminationWatch(const TerminationWatch&) = delete;
    TerminationWatch& operator=(const TerminationWatch&) = delete;

    // False when the handlers could not be installed.
    bool isWatching() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
