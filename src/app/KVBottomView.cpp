#include "KVBottomView.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>

KVBottomView::KVBottomView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("KVBottomView"));
    m_versionLabel = new QLabel(this);
    m_versionLabel->setObjectName(QStringLiteral("versionLabel"));
    const QString version = QCoreApplication::applicationVersion();
    m_versionLabel->setText(version.isEmpty() ? QStringLiteral("Varnel-C Test Tool")
                                              : QStringLiteral("Varnel-C Test Tool %1").arg(version));
    QFont font = m_versionLabel->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    m_versionLabel->setFont(font);
    m_versionLabel->setForegroundRole(QPalette::PlaceholderText);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 0, 16, 0);
    layout->addStretch(1);
    layout->addWidget(m_versionLabel);
}
