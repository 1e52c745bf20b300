#include "StandardStreams.h"

#include <QtGlobal>

#include <cstdio>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace StandardStreams {

// Flushes first so that text already buffered in text mode goes out before the mode changes; on
// other systems nothing changes.
void useBinaryMode() {
#ifdef Q_OS_WIN
    std::fflush(stdout);
    std::fflush(stderr);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
}

// The result is discarded, since nothing in a signal handler could act on a failed write.
void writeErrorFromSignalHandler(const char* bytes, std::size_t size) {
#ifdef Q_OS_WIN
    [[maybe_unused]] const int written = _write(2, bytes, unsigned(size));
#else
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, bytes, size);
#endif
}

} // namespace StandardStreams
