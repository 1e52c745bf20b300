#include "ConnectionReset.h"

#if defined(Q_OS_UNIX)
#include <sys/socket.h>
#elif defined(Q_OS_WIN)
#include <winsock2.h>
#endif

namespace ConnectionReset {

bool resetOnClose(qintptr socketDescriptor) {
    if (socketDescriptor < 0)
        return false;
#if defined(Q_OS_UNIX) || defined(Q_OS_WIN)
    // Lingering for no time at all is what turns a close into a reset.
    linger option{};
    option.l_onoff = 1;
    option.l_linger = 0;
#if defined(Q_OS_WIN)
    return setsockopt(SOCKET(socketDescriptor), SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&option),
                      sizeof option) == 0;
#else
    return setsockopt(int(socketDescriptor), SOL_SOCKET, SO_LINGER, &option, sizeof option) == 0;
#endif
#else
    return false;
#endif
}

} // namespace ConnectionReset
