#include "HeadlessGui.h"

#include <QtGlobal>

namespace HeadlessGui {

// Chosen at compile time: windows on Windows, offscreen everywhere else.
const char* platformName() {
#ifdef Q_OS_WIN
    return "windows";
#else
    return "offscreen";
#endif
}

} // namespace HeadlessGui
