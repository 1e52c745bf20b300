#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class KVTitleView;
}

// The title bar's content: the address field and its caption, Connect, Find, the connection state and the
// language pop-up. It draws nothing of its own.
class KVTitleView : public QWidget {
    Q_OBJECT

public:
    explicit KVTitleView(QWidget* parent = nullptr);
    ~KVTitleView() override;

    Ui::KVTitleView* ui() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::KVTitleView> m_ui;
};
