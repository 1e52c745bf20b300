/*
 * Ties an address field to the remembered gateway addresses. A string-list model filled from the
 * remembered settings backs a pop-up completer that matches anywhere in an address, ignoring case,
 * and a button action at the field's end opens the whole list. reload() refreshes the model after
 * an address is remembered, hides the button while the list is empty and rewords the texts.
 * showTexts() words the button, the pop-up and the field's description through m_translate, which
 * passes text through unchanged until setLanguage() replaces it. The event filter turns Down or
 * Alt+Down in the field into showList().
 */
#include "KVRecentGateways.h"

#include "uicommon/KVRememberedSettings.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStringListModel>
#include <QStyle>
#include <QStyleOption>

namespace {

// The arrow the style draws on a pop-up button, so the field reads as one that opens a list.
QIcon listArrow(const QWidget* field) {
    // The pixmap is sized in device pixels so the arrow stays sharp; at a ratio of 2 it is 32×32
    // pixels drawn as 16×16.
    const qreal ratio = field->devicePixelRatioF();
    QPixmap pixmap(QSize(16, 16) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QStyleOption option;
    option.initFrom(field);
    // The 10×8 arrow sits in the middle of the 16×16 icon: 3+10+3 across and 4+8+4 down.
    option.rect = QRect(3, 4, 10, 8);
    field->style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter, field);
    return QIcon(pixmap);
}

} // namespace

// m_model is declared before m_completer, so it exists when the completer is built on it.
KVRecentGateways::KVRecentGateways(QLineEdit* field, KVRememberedSettings* remembered, QObject* parent)
    : QObject(parent), m_field(field), m_remembered(remembered), m_model(new QStringListModel(this)),
      m_completer(new QCompleter(m_model, this)),
      m_listAction(field->addAction(listArrow(field), QLineEdit::TrailingPosition)),
      m_translate([](const QString& text) { return text; }) {
    m_completer->setCompletionMode(QCompleter::PopupCompletion);
    // The last part of an address is the part people remember.
    m_completer->setFilterMode(Qt::MatchContains);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_field->setCompleter(m_completer);
    // The filter sees the field's key presses before the field does, which lets Down open the
    // list.
    m_field->installEventFilter(this);
    m_listAction->setObjectName(QStringLiteral("recentGatewaysAction"));
    connect(m_listAction, &QAction::triggered, this, &KVRecentGateways::showList);
    reload();
    // With nothing remembered, the field keeps whatever text it already had.
    const QString last = m_remembered->lastGatewayAddress();
    if (!last.isEmpty())
        m_field->setText(last);
}

void KVRecentGateways::rememberShownAddress() {
    // Whatever text is in the field is stored as is, and the list is reloaded so it is offered
    // from now on.
    m_remembered->rememberGatewayAddress(m_field->text());
    reload();
}

void KVRecentGateways::setLanguage(const std::function<QString(const QString&)>& translate) {
    m_translate = translate;
    showTexts();
}

void KVRecentGateways::showList() {
    // With an empty list or a disabled field, nothing opens.
    if (m_model->rowCount() == 0 || !m_field->isEnabled())
        return;
    // The field takes what is chosen only while it has the focus, which the button at its end does not give.
    m_field->setFocus(Qt::OtherFocusReason);
    // An empty completion prefix removes the filter, so every address is listed and not only those
    // holding the typed text.
    m_completer->setCompletionPrefix(QString());
    m_completer->complete();
}

bool KVRecentGateways::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is dropped so the Down key on the numeric keypad counts the same.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        // Only while the pop-up is hidden: once it shows, Down moves through its rows. Returning
        // true keeps the field from also handling the key.
        if (key->key() == Qt::Key_Down && (modifiers == Qt::NoModifier || modifiers == Qt::AltModifier) &&
            m_model->rowCount() > 0 && !m_completer->popup()->isVisible()) {
            showList();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void KVRecentGateways::reload() {
    m_model->setStringList(m_remembered->recentGatewayAddresses());
    m_listAction->setVisible(m_model->rowCount() > 0);
    showTexts();
}

void KVRecentGateways::showTexts() {
    const QString title = m_translate(QStringLiteral("Recent gateways"));
    m_listAction->setText(title);
    m_listAction->setToolTip(title);
    m_completer->popup()->setAccessibleName(title);
    // The hint is given only while there is a list; otherwise it is cleared so a screen reader
    // promises nothing.
    m_field->setAccessibleDescription(
        m_model->rowCount() > 0 ? m_translate(QStringLiteral("Press the Down arrow key to list recent gateways."))
                                : QString());
}
