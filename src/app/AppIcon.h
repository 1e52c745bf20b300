#pragma once

#include <QIcon>

// The application's icon: the one the desktop entry names and the hicolor theme installs, drawn by the
// window, its dialogs and the About box.
namespace AppIcon {

// The desktop entry's id, which the desktop uses to match the window to its entry.
inline constexpr char desktopId[] = "com.kelvora.VarnelTester";

// Every size the icon is drawn in (48, 128 and 256 px).
QIcon icon();

} // namespace AppIcon
