/*
 * Builds the find bar and turns its input into signals: the Previous and Next buttons and Enter in
 * the field emit searchRequested, Escape and Close emit closeRequested, and the field's edits are
 * passed on as textEdited. The owner answers a search with showFound, and the bar keeps that
 * answer so retranslate can reword a shown "No match" without a new search.
 */
#include "KVLogFindBar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

KVLogFindBar::KVLogFindBar(QWidget* parent)
    : QWidget(parent), m_label(new QLabel(this)), m_field(new QLineEdit(this)), m_previous(new QToolButton(this)),
      m_next(new QToolButton(this)), m_status(new QLabel(this)), m_close(new QToolButton(this)) {
    setObjectName(QStringLiteral("findBar"));
    m_field->setObjectName(QStringLiteral("findField"));
    m_previous->setObjectName(QStringLiteral("findPreviousButton"));
    m_next->setObjectName(QStringLiteral("findNextButton"));
    m_status->setObjectName(QStringLiteral("findStatusLabel"));
    m_close->setObjectName(QStringLiteral("findCloseButton"));
    m_label->setBuddy(m_field);
    m_field->setClearButtonEnabled(true);
    m_field->setMinimumWidth(80);
    // Compact buttons leave the field room in a narrow log.
    for (QToolButton* button : {m_previous, m_next, m_close}) {
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // Tab focus only: a click on a button leaves the keyboard focus in the field, so Enter
        // goes on searching.
        button->setFocusPolicy(Qt::TabFocus);
    }
    setAutoFillBackground(true);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(m_label);
    layout->addWidget(m_field, 1);
    layout->addWidget(m_previous);
    layout->addWidget(m_next);
    layout->addWidget(m_status);
    layout->addWidget(m_close);

    // The filter sees the field's key presses before the field does, which is how Enter and Escape
    // become signals.
    m_field->installEventFilter(this);
    connect(m_field, &QLineEdit::textEdited, this, &KVLogFindBar::textEdited);
    connect(m_previous, &QToolButton::clicked, this, [this] { emit searchRequested(m_field->text(), true); });
    connect(m_next, &QToolButton::clicked, this, [this] { emit searchRequested(m_field->text(), false); });
    connect(m_close, &QToolButton::clicked, this, &KVLogFindBar::closeRequested);
    // The English texts stand until the owner retranslates; this call also fills the no-match
    // text, which is empty before it.
    retranslate([](const QString& text) { return text; });
}

void KVLogFindBar::retranslate(const std::function<QString(const QString&)>& translate) {
    m_label->setText(translate(QStringLiteral("Find:")));
    m_field->setAccessibleName(m_label->text());
    m_previous->setText(translate(QStringLiteral("Previous")));
    m_next->setText(translate(QStringLiteral("Next")));
    m_close->setText(translate(QStringLiteral("Close")));
    m_noMatchText = translate(QStringLiteral("No match"));
    // Shows the current status again, in the new wording.
    showFound(m_found);
}

void KVLogFindBar::showFound(bool found) {
    m_found = found;
    m_status->setText(found ? QString() : m_noMatchText);
}

bool KVLogFindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Shift held means backward, as the Previous button does.
            emit searchRequested(m_field->text(), key->modifiers() & Qt::ShiftModifier);
            // Consumed, so the field does not act on the key as well.
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            emit closeRequested();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
