#pragma once

#include <QMainWindow>

class QVBoxLayout;
class QWidget;

// The main window: a title-bar band, the content area and a bottom-bar band stacked in the central
// widget, inside the desktop's own window frame.
class KVWindowShell : public QMainWindow {
    Q_OBJECT

public:
    explicit KVWindowShell(QWidget* parent = nullptr);

    int titleBarHeight() const;
    void setTitleBarHeight(int height);
    int bottomBarHeight() const;
    void setBottomBarHeight(int height);

    QWidget* titleBarView() const { return m_titleBarView; }
    QWidget* contentView() const { return m_contentView; }
    QWidget* bottomBarView() const { return m_bottomBarView; }

    // Restores a size and place saved with saveGeometry(); false when geometry holds none. A window that
    // would open off every screen (saved on a monitor no longer attached) is moved onto the primary one.
    bool restoreGeometryOnScreen(const QByteArray& geometry);

    // Puts a view into a band or the content area, filling it and following its size.
    static void fill(QWidget* container, QWidget* view);

private:
    QWidget* m_titleBarView = nullptr;
    QWidget* m_contentView = nullptr;
    QWidget* m_bottomBarView = nullptr;
};
