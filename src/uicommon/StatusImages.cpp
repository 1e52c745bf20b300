#include "StatusImages.h"

#include <QLabel>
#include <QPixmap>
#include <QVariant>

// The lamp images are linked in from a static library, whose resource registration the linker would
// otherwise drop.
static void registerLampImages() {
    Q_INIT_RESOURCE(resources);
}

namespace StatusImages {

namespace {
constexpr char property[] = "statusImage";
}

void setStatusImage(QLabel* label, const QString& name) {
    static const bool registered = (registerLampImages(), true);
    Q_UNUSED(registered);
    QString shown = name;
    QString path;
    if (name == QLatin1String(available)) {
        path = QStringLiteral(":/icons/lamp-green.png");
    } else if (name == QLatin1String(unknown)) {
        path = QStringLiteral(":/icons/lamp-grey.png");
    } else if (name == QLatin1String(connecting)) {
        path = QStringLiteral(":/icons/lamp-amber.png");
    } else {
        shown = QString::fromLatin1(unavailable);
        path = QStringLiteral(":/icons/lamp-red.png");
    }
    label->setPixmap(QPixmap(path));
    label->setProperty(property, shown);
}

QString statusImage(const QLabel* label) {
    return label->property(property).toString();
}

} // namespace StatusImages
