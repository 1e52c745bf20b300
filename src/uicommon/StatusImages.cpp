#include "StatusImages.h"

#include <QFont>
#include <QHash>
#include <QLabel>
#include <QPainter>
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

// The lamp picture drawn for an input state: the on lamp with the number written in its middle, the
// off lamp with its middle cut out. Made once per state and number, at the label's pixel ratio.
QPixmap inputLampPicture(const QString& path, bool on, int input, qreal pixelRatio) {
    static QHash<QString, QPixmap> made;
    const QString key = QStringLiteral("%1/%2/%3/%4").arg(path).arg(on).arg(input).arg(pixelRatio);
    if (const auto found = made.constFind(key); found != made.constEnd()) {
        return *found;
    }
    const QPixmap lamp(path);
    QPixmap picture(lamp.size() * pixelRatio);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(lamp.size()));
    painter.drawPixmap(area, lamp, QRectF(lamp.rect()));
    if (on) {
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(input >= 10 ? int(area.height() * 0.38) : int(area.height() * 0.45));
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(area, Qt::AlignCenter, QString::number(input));
    } else {
        // A ring: the same colour at the rim, nothing inside.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        const qreal inset = area.width() * 0.3;
        painter.drawEllipse(area.adjusted(inset, inset, -inset, -inset));
    }
    painter.end();
    made.insert(key, picture);
    return picture;
}

QString lampPath(const QString& name, QString* shown) {
    *shown = name;
    if (name == QLatin1String(StatusImages::available)) {
        return QStringLiteral(":/icons/lamp-green.png");
    }
    if (name == QLatin1String(StatusImages::unknown)) {
        return QStringLiteral(":/icons/lamp-grey.png");
    }
    if (name == QLatin1String(StatusImages::connecting)) {
        return QStringLiteral(":/icons/lamp-amber.png");
    }
    *shown = QString::fromLatin1(StatusImages::unavailable);
    return QStringLiteral(":/icons/lamp-red.png");
}
} // namespace

void setStatusImage(QLabel* label, const QString& name) {
    static const bool registered = (registerLampImages(), true);
    Q_UNUSED(registered);
    QString shown;
    const QString path = lampPath(name, &shown);
    label->setPixmap(QPixmap(path));
    label->setProperty(property, shown);
}

void setInputLamp(QLabel* label, const QString& name, int input) {
    static const bool registered = (registerLampImages(), true);
    Q_UNUSED(registered);
    QString shown;
    const QString path = lampPath(name, &shown);
    if (shown == QLatin1String(available) || shown == QLatin1String(unavailable)) {
        label->setPixmap(inputLampPicture(path, shown == QLatin1String(available), input, label->devicePixelRatioF()));
    } else {
        label->setPixmap(QPixmap(path));
    }
    label->setProperty(property, shown);
}

QString statusImage(const QLabel* label) {
    return label->property(property).toString();
}

} // namespace StatusImages
