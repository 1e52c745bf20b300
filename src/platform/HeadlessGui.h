#pragma once

// The Qt platform a command-line program uses when it needs a GUI application without showing a window
// (drawing a PDF report). Linux's offscreen platform finds the system's fonts through fontconfig;
// Windows' offscreen platform has no font database and would draw every letter as a box, while the
// windows platform needs no display there and uses the system's fonts.
namespace HeadlessGui {

const char* platformName();

} // namespace HeadlessGui
