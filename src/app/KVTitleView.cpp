/*
 * Builds the title bar from its generated form, which it owns.
 */
#include "KVTitleView.h"

#include "ui_KVTitleView.h"

KVTitleView::KVTitleView(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::KVTitleView>()) {
    m_ui->setupUi(this);
}

KVTitleView::~KVTitleView() = default;
