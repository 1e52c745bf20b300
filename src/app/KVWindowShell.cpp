/*
 * Builds the main window's central widget as a vertical stack with no margins or spacing: title
 * band, separator line, content area, separator line, bottom band. Only the content area has a
 * stretch factor, so it takes all extra height. Bar heights are set as fixed heights and read back
 * as minimum heights. fill() places a view into any of the three containers, creating a
 * zero-margin vertical layout the first time. restoreGeometryOnScreen() applies saved geometry and
 * then checks that the top-left corner of the frame shows on some screen.
 */
#include "KVWindowShell.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// A horizontal sunken line, named so it can be found by object name.
QFrame* separator(QWidget* parent, const char* name) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}
} // namespace

KVWindowShell::KVWindowShell(QWidget* parent) : QMainWindow(parent) {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("windowShellCentralView"));
    m_titleBarView = new QWidget(central);
    m_titleBarView->setObjectName(QStringLiteral("titleBarView"));
    m_contentView = new QWidget(central);
    m_contentView->setObjectName(QStringLiteral("contentView"));
    m_bottomBarView = new QWidget(central);
    m_bottomBarView->setObjectName(QStringLiteral("bottomBarView"));

    // The bands take a slightly darker shade of the window colour so they read as bars.
    for (QWidget* band : {m_titleBarView, m_bottomBarView}) {
        band->setAutoFillBackground(true);
        QPalette palette = band->palette();
        // QColor::darker(106) divides the colour's value by 1.06, a slight shade of the band's own
        // window colour.
        palette.setColor(QPalette::Window, palette.color(QPalette::Window).darker(106));
        band->setPalette(palette);
    }

    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_titleBarView);
    layout->addWidget(separator(central, "titleBarSeparator"));
    layout->addWidget(m_contentView, 1);
    layout->addWidget(separator(central, "bottomBarSeparator"));
    layout->addWidget(m_bottomBarView);
    setCentralWidget(central);
}

int KVWindowShell::titleBarHeight() const {
    // After setTitleBarHeight() the fixed height is also the minimum; before it, this is the
    // widget's default minimum of 0.
    return m_titleBarView->minimumHeight();
}

void KVWindowShell::setTitleBarHeight(int height) {
    m_titleBarView->setFixedHeight(height);
}

int KVWindowShell::bottomBarHeight() const {
    return m_bottomBarView->minimumHeight();
}

void KVWindowShell::setBottomBarHeight(int height) {
    m_bottomBarView->setFixedHeight(height);
}

void KVWindowShell::fill(QWidget* container, QWidget* view) {
    QLayout* layout = container->layout();
    // An existing layout is reused, so a second view is stacked below the first.
    if (!layout) {
        layout = new QVBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    view->setParent(container);
    // Sizing the view at once gives it the container's size before the layout next runs.
    view->setGeometry(container->rect());
    layout->addWidget(view);
}

bool KVWindowShell::restoreGeometryOnScreen(const QByteArray& geometry) {
    // Empty or unreadable data returns false.
    if (geometry.isEmpty() || !restoreGeometry(geometry))
        return false;
    // The left end of the title bar, where the window is grabbed to move it, has to be on some screen.
    const QRect frame = frameGeometry();
    // The grip is the frame's top-left 100×20 pixels, or less for a smaller window.
    const QRect grip(frame.topLeft(), QSize(std::min(frame.width(), 100), std::min(frame.height(), 20)));
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        const QRect shown = screen->availableGeometry().intersected(grip);
        // Half the grip in each direction must be on a single screen: at least 50×10 of a 100×20
        // grip.
        if (shown.width() >= grip.width() / 2 && shown.height() >= grip.height() / 2)
            return true;
    }
    // The window is moved to the primary screen's top-left and keeps its size; it still counts as
    // restored.
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        move(primary->availableGeometry().topLeft());
    return true;
}
