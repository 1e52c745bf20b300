#pragma once

#include <cstddef>

// The standard streams of the command-line programs. The one place that changes how the C library
// writes them.
namespace StandardStreams {

// Standard output and standard error pass bytes through as written. Windows' C library would otherwise
// turn every LF into CR LF: raw bytes from a serial port would be altered, and a reply's own CR LF would
// become CR CR LF. Lines the programs write themselves end in LF, as on every other system.
void useBinaryMode();

// Writes to standard error with nothing but the system's own write call, so that it can be used from a
// handler of a fatal signal.
void writeErrorFromSignalHandler(const char* bytes, std::size_t size);

} // namespace StandardStreams
