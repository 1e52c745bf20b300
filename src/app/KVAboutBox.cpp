#include "KVAboutBox.h"

#include "AppIcon.h"
#include "ui_KVAboutBox.h"

#include <QCoreApplication>

namespace {
constexpr int IconSize = 96;
const char* const productName = "Varnel-C Test Tool";
const char* const copyrightNotice = "© 2026 Kelvora";

// A translated pattern with its one argument filled in; a missing translation stays empty.
QString filled(const QString& pattern, const QString& value) {
    // Checking first keeps a missing translation empty instead of passing an empty pattern to arg.
    return pattern.isEmpty() ? QString("") : pattern.arg(value);
}
} // namespace

KVAboutBox::KVAboutBox(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::KVAboutBox>()) {
    m_ui->setupUi(this);
    setWindowModality(Qt::WindowModal);
    // Drawn at 96 by 96 from the sizes that the shared icon holds.
    m_ui->aboutIconLabel->setPixmap(AppIcon::icon().pixmap(IconSize, IconSize));
    m_ui->aboutIconLabel->setAccessibleName(QString::fromUtf8(productName));
    m_ui->aboutNameLabel->setAccessibleName(QString::fromUtf8(productName));
    m_ui->aboutCopyrightLabel->setText(QString::fromUtf8(copyrightNotice));
    m_ui->aboutCopyrightLabel->setAccessibleName(QString::fromUtf8(copyrightNotice));
    connect(m_ui->aboutCloseButton, &QPushButton::clicked, this, &QDialog::accept);
}

KVAboutBox::~KVAboutBox() = default;

void KVAboutBox::setLanguage(const std::function<QString(const QString&)>& translate) {
    const auto text = [&translate](const char* english) { return translate(QString::fromUtf8(english)); };
    // Sets the text on a label or push button. Every control, including one that is neither, also
    // gets the accessible name, so a screen reader reads the translated text.
    const auto show = [](QWidget* control, const QString& shown) {
        if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(shown);
        else if (auto* button = qobject_cast<QPushButton*>(control))
            button->setText(shown);
        control->setAccessibleName(shown);
    };
    setWindowTitle(text("About Varnel-C Test Tool"));
    // The version and the Qt version fill the translated pattern's %1. Where that pattern has no
    // translation, the label stays empty.
    show(m_ui->aboutVersionLabel, filled(text("Version %1"), QCoreApplication::applicationVersion()));
    show(m_ui->aboutDescriptionLabel, text("A test tool for the Varnel-C network gateway."));
    show(m_ui->aboutQtLabel, filled(text("Uses Qt %1"), QString::fromLatin1(qVersion())));
    show(m_ui->aboutLicenseLabel, text("Released under the MIT License."));
    show(m_ui->aboutCloseButton, text("Close"));
}
