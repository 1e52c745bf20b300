/*
 * Builds the application icon from bundled PNG files at 48, 128 and 256 pixels.
 */
#include "AppIcon.h"

namespace AppIcon {

QIcon icon() {
    QIcon icon;
    for (const int size : {48, 128, 256})
        icon.addFile(QStringLiteral(":/icons/app/%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace AppIcon
