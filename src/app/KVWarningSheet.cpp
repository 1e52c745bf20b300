#include "KVWarningSheet.h"

#include "ui_KVWarningSheet.h"

KVWarningSheet::KVWarningSheet(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::KVWarningSheet>()),
      m_translate([](const QString& text) { return text; }) {
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("warningSheet"));
    setWindowModality(Qt::WindowModal);
}

KVWarningSheet::~KVWarningSheet() = default;

void KVWarningSheet::setLanguage(const Translate& translate) {
    m_translate = translate;
    const auto text = [&translate](const char* english) { return translate(QString::fromUtf8(english)); };
    const QString warning = text("Warning!");
    const QString cannotConnect = text("Cannot connect to the IP Gateway");
    m_ui->warningTitle->setText(warning);
    m_ui->warningText->setText(cannotConnect);
    m_ui->warningDetail->clear();
    m_ui->warningDetail->hide();
    m_ui->reconnectButton->hide();
    setAccessibleName(warning);
    setAccessibleDescription(cannotConnect);
    m_ui->closeButton->setText(text("Close"));
    m_ui->reconnectButton->setText(text("Reconnect"));
}

void KVWarningSheet::showWarning(const QString& title,
                                 const QString& message,
                                 const QString& detail,
                                 const QString& reconnectHost) {
    m_ui->warningTitle->setText(title);
    m_ui->warningText->setText(message);
    // A lost connection says what happened, where that is known, and offers the next step.
    m_reconnectHost = reconnectHost;
    QString explanation = detail;
    if (!m_reconnectHost.isEmpty()) {
        // Sentences written with full-width stops follow one another without a space.
        const QString separator = explanation.endsWith(u'\u3002') ? QString() : QStringLiteral(" ");
        explanation +=
            separator + m_translate(QStringLiteral("Press Reconnect to connect to %1 again.")).arg(m_reconnectHost);
    }
    m_ui->warningDetail->setText(explanation.trimmed());
    m_ui->warningDetail->setVisible(!m_ui->warningDetail->text().isEmpty());
    m_ui->reconnectButton->setVisible(!m_reconnectHost.isEmpty());
    // The sheet grows with a longer explanation instead of cutting its last line off.
    layout()->activate();
    const int neededHeight = layout()->totalHeightForWidth(width());
    if (neededHeight > height())
        resize(width(), neededHeight);
    // Enter takes the offered next step; Escape still closes.
    m_ui->reconnectButton->setDefault(!m_reconnectHost.isEmpty());
    m_ui->closeButton->setDefault(m_reconnectHost.isEmpty());
    // A screen reader announces the sheet by its title and reads the message with it.
    setAccessibleName(m_ui->warningTitle->text());
    // The explanation counts by its text: before the sheet opens no label of it is visible yet.
    setAccessibleDescription(m_ui->warningDetail->text().isEmpty()
                                 ? m_ui->warningText->text()
                                 : m_ui->warningText->text() + u' ' + m_ui->warningDetail->text());
    open();
}

QLabel* KVWarningSheet::warningTitle() const {
    return m_ui->warningTitle;
}

QLabel* KVWarningSheet::warningText() const {
    return m_ui->warningText;
}

QLabel* KVWarningSheet::warningDetail() const {
    return m_ui->warningDetail;
}

QPushButton* KVWarningSheet::closeButton() const {
    return m_ui->closeButton;
}

QPushButton* KVWarningSheet::reconnectButton() const {
    return m_ui->reconnectButton;
}
